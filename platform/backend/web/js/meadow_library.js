// The C++ side's calls into the page (js_bridge.h). Each hands over to the page object that
// site/page.js made (Module.page); strings and arrays are read out of the wasm memory here.
mergeInto(LibraryManager.library, {
  meadow_js_name: function (id, utf8) { Module.page.name(id, UTF8ToString(utf8)); },
  meadow_js_draw: function (data, count) { Module.page.draw(HEAPF32.subarray(data >> 2, (data >> 2) + count)); },
  meadow_js_canvas_width: function () { return Module.page.canvas.width; },
  meadow_js_canvas_height: function () { return Module.page.canvas.height; },
  meadow_js_take_redraw: function () { return Module.page.takeRedraw() ? 1 : 0; },
  meadow_js_load_clip: function (clip, address) { Module.page.sound.load(clip, UTF8ToString(address)); },
  meadow_js_decode_clip: function (clip, bytes, length) {
    Module.page.sound.decode(clip, HEAPU8.slice(bytes, bytes + length).buffer);
  },
  meadow_js_play: function (playback, clip, volume, loop) { Module.page.sound.play(playback, clip, volume, loop !== 0); },
  meadow_js_stop: function (playback) { Module.page.sound.stop(playback); },
  meadow_js_set_volume: function (playback, volume) { Module.page.sound.setVolume(playback, volume); },
  meadow_js_pause_audio: function (paused) { Module.page.sound.pause(paused !== 0); },
  meadow_js_fetch: function (request, address, maxBytes, timeoutSeconds) {
    Module.page.services.fetch(request, UTF8ToString(address), maxBytes, timeoutSeconds);
  },
  meadow_js_open_tab: function (address) { return Module.page.services.openTab(UTF8ToString(address)) ? 1 : 0; },
  meadow_js_alert: function (request, title, message, yes, no) {
    Module.page.services.alert(request, UTF8ToString(title), UTF8ToString(message), UTF8ToString(yes), UTF8ToString(no));
  },
  meadow_js_goodbye: function () { Module.page.services.goodbye(); },
  meadow_js_text_focus: function (focused) { Module.page.input.textFocus(focused !== 0); },
  meadow_js_now: function () { return performance.now() / 1000; },
});
