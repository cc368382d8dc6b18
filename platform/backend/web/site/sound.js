// The game's clips through WebAudio: each fetched and decoded once, each playback a source node
// through a gain node of its own. Browsers keep the audio context suspended until the first touch
// or key; a one-shot asked for before then is skipped (the game's timing does not wait for it),
// a loop starts and is heard once the context runs.
'use strict';

function makeSound() {
  const Context = window.AudioContext || window.webkitAudioContext;
  const context = new Context();
  const clips = new Map();     // clip id -> {address, buffer, waiting: [playback ids]}
  const playing = new Map();   // playback id -> {clip, volume, loop, askedAt, source, gain}
  const heard = [];            // {clip address, page ms}: what was started on the graph, for tests
  let paused = false;

  function load(id, address) {
    const clip = { address, buffer: null, waiting: [] };
    clips.set(id, clip);
    fetch(address)
      .then((r) => { if (!r.ok) throw new Error(r.status); return r.arrayBuffer(); })
      .then((bytes) => decodeInto(clip, bytes), (e) => console.warn('cannot load the clip ' + address + ': ' + e));
  }

  function decodeInto(clip, bytes) {
    return context.decodeAudioData(bytes).then((buffer) => {
      clip.buffer = buffer;
      for (const playback of clip.waiting.splice(0)) start(playback);
    }, () => console.warn('cannot decode the clip ' + clip.address));
  }

  function decode(id, bytes) {
    const clip = { address: 'clip:' + id, buffer: null, waiting: [] };
    clips.set(id, clip);
    decodeInto(clip, bytes);
  }

  function start(id) {
    const p = playing.get(id);
    if (!p || p.source) return;
    const late = (performance.now() - p.askedAt) / 1000;
    if (!p.loop && (context.state !== 'running' || late >= p.clip.buffer.duration)) return;
    const source = context.createBufferSource();
    source.buffer = p.clip.buffer;
    source.loop = p.loop;
    const gain = context.createGain();
    gain.gain.value = p.volume;
    source.connect(gain).connect(context.destination);
    source.meadowClip = p.clip.address;
    source.onended = () => { if (playing.get(id) === p) playing.delete(id); };
    p.source = source;
    p.gain = gain;
    source.start(0, p.loop ? 0 : Math.min(late, p.clip.buffer.duration));
    heard.push({ clip: p.clip.address, at: performance.now() });
    if (heard.length > 200) heard.shift();
  }

  function play(id, clipId, volume, loop) {
    const clip = clips.get(clipId);
    if (!clip) return;
    playing.set(id, { clip, volume, loop, askedAt: performance.now(), source: null, gain: null });
    if (clip.buffer) start(id);
    else clip.waiting.push(id);
  }

  function stop(id) {
    const p = playing.get(id);
    playing.delete(id);
    if (p && p.source) { try { p.source.stop(); } catch (e) { /* never started */ } }
  }

  function setVolume(id, volume) {
    const p = playing.get(id);
    if (!p) return;
    p.volume = volume;
    if (p.gain) p.gain.gain.value = volume;
  }

  function pause(hidden) {
    paused = hidden;
    if (hidden) context.suspend();
    else context.resume();
  }

  // Called from the page's first touch, click or key: only a gesture may start the sound.
  function unlock() {
    if (!paused && context.state !== 'running') context.resume();
  }

  return { load, decode, play, stop, setVolume, pause, unlock, heard, context };
}
