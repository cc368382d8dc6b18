// Starts the game in the page: lays out the canvas (letterboxed down to 4:3, as on the desktop),
// fetches what the game reads before its first frame (the asset index, the font table, the
// catalogues, the web font), puts them in the game's file system with an empty stand-in for every
// other asset (pictures and sounds are fetched by the page when drawn or played), reads the stored
// data in, and runs crayon-meadow.js. The URL's ?suite= and ?scene= choose where it starts.
'use strict';

(function () {
  const canvas = document.getElementById('game');
  const area = document.getElementById('area');
  let redraw = false;

  // The game area in CSS pixels: the whole window down to 4:3, with bars above and below beyond that.
  function layout() {
    const w = window.innerWidth, h = window.innerHeight;
    const height = 3 * w >= 4 * h ? h : Math.round(w * 3 / 4);
    area.style.width = w + 'px';
    area.style.height = height + 'px';
    area.style.top = Math.round((h - height) / 2) + 'px';
    const ratio = Math.min(window.devicePixelRatio || 1, 2);
    canvas.width = Math.max(1, Math.round(w * ratio));
    canvas.height = Math.max(1, Math.round(height * ratio));
  }
  layout();
  window.addEventListener('resize', layout);

  if ('serviceWorker' in navigator && location.protocol.startsWith('http'))
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('no offline copy: ' + e));

  const get = (address, kind) => fetch(address).then((r) => {
    if (!r.ok) throw new Error(address + ': ' + r.status);
    return kind === 'json' ? r.json() : r.arrayBuffer();
  });
  const indexLoaded = get('assets-index.json', 'json');
  const fontTable = get('font-metrics.bin');
  const texts = indexLoaded.then((index) => Promise.all(index.texts.map((t) => get('assets/' + t).then((b) => [t, b]))));
  const faces = [['normal', 'Andika-Regular.ttf'], ['bold', 'Andika-Bold.ttf']].map(([weight, file]) => {
    const face = new FontFace('Andika', `url(assets/Fonts/${file})`, { weight });
    document.fonts.add(face);
    return face.load().catch((e) => console.warn('no web font ' + file + ': ' + e));
  });

  // Tablets go full screen at their first tap; a phone keeps its browser's bars.
  let askedFullScreen = false;
  function onGesture(e) {
    page.sound.unlock();
    const tablet = Math.min(screen.width, screen.height) >= 600;
    if (e.type === 'pointerup' && e.pointerType === 'touch' && tablet && !askedFullScreen &&
        document.fullscreenEnabled && !document.fullscreenElement) {
      askedFullScreen = true;
      document.documentElement.requestFullscreen().catch(() => {});
    }
  }

  const call = (name, ...args) => Module['_' + name](...args);
  const game = {
    pointer: (kind, id, x, y) => call('meadow_pointer', kind, id, x, y),
    back: () => call('meadow_back'),
    text: (s) => Module.ccall('meadow_text', null, ['string'], [s]),
    backspace: () => call('meadow_text_backspace'),
    submit: () => call('meadow_text_submit'),
    fetchDone(request, ok, status, body, error) {
      const length = body ? body.length : 0;
      const at = call('malloc', Math.max(1, length));
      if (body) HEAPU8.set(body, at);
      Module.ccall('meadow_fetch_done', null, ['number', 'number', 'number', 'number', 'number', 'string'],
                   [request, ok ? 1 : 0, status, at, length, error]);
      call('free', at);
    },
    alertDone: (request, pressed) => Module.ccall('meadow_alert_done', null, ['number', 'string'], [request, pressed]),
  };

  const painter = makePainter(canvas, () => { redraw = true; });
  const page = {
    canvas,
    name: painter.name,
    draw: painter.draw,
    takeRedraw() { const r = redraw; redraw = false; return r; },
    sound: makeSound(),
    services: makeServices(game),
    input: makeInput(canvas, game, onGesture),
  };
  document.addEventListener('visibilitychange', () => {
    if (Module.calledRun) call('meadow_set_paused', document.hidden ? 1 : 0);
  });

  const query = new URLSearchParams(location.search);
  const args = [];
  for (const option of ['suite', 'scene', 'seed']) if (query.get(option)) args.push('--' + option, query.get(option));
  if (query.has('verbose')) args.push('--verbose');

  let storage = null;
  window.Module = {
    canvas,
    page,
    arguments: args,
    print: (t) => console.log(t),
    printErr: (t) => console.warn(t),
    preRun: [function () {
      addRunDependency('meadow-files');
      storage = makeStorage(FS, IDBFS);
      Promise.all([indexLoaded, fontTable, texts, ...faces]).then(([index, table, textFiles]) => {
        FS.mkdirTree('/meadow');
        FS.writeFile('/meadow/font-metrics.bin', new Uint8Array(table));
        FS.writeFile('/meadow/assets-index.json', JSON.stringify(index));
        const isText = new Set(index.texts);
        for (const file of index.files) {
          const slash = file.lastIndexOf('/');
          if (slash > 0) FS.mkdirTree('/assets/' + file.slice(0, slash));
          if (!isText.has(file)) FS.writeFile('/assets/' + file, new Uint8Array(0));
        }
        for (const [file, bytes] of textFiles) FS.writeFile('/assets/' + file, new Uint8Array(bytes));
        storage.mount(() => removeRunDependency('meadow-files'));
      }, (e) => {
        document.getElementById('failed').hidden = false;
        console.error('the game cannot start: ' + e);
      });
    }],
  };

  // What tests and tools may read of the running game (read only).
  const probe = (name, ...args) => JSON.parse(Module.ccall(name, 'string', args.map((a) => typeof a === 'string' ? 'string' : 'number'), args));
  window.meadow = {
    ready: () => Boolean(Module.calledRun) && painter.firstFrameAt() !== null,
    firstFrameAt: () => painter.firstFrameAt(),
    picturesLoading: () => painter.picturesLoading(),
    picturesFailed: () => painter.picturesFailed(),
    scene: () => probe('meadow_probe_scene'),
    object: (path) => probe('meadow_probe_object', path),
    uiPoint: (x, y) => probe('meadow_probe_ui_point', x, y),
    frameCosts: () => probe('meadow_probe_frame_costs'),
    // Canvas pixels to the page's CSS pixels, where a touch lands.
    toPage(x, y) {
      const r = canvas.getBoundingClientRect();
      return { x: r.left + x * r.width / canvas.width, y: r.top + y * r.height / canvas.height };
    },
    heard: () => page.sound.heard.slice(),
    audioState: () => page.sound.context.state,
    storedWrites: () => (storage ? storage.flushed.length : 0),
  };

  const script = document.createElement('script');
  script.src = 'crayon-meadow.js';
  document.body.appendChild(script);
})();
