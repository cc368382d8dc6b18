#pragma once
// The page's side of the browser backend (js/meadow_library.js): drawing on the canvas, WebAudio,
// fetch, new tabs, the in-page panels and the stored data. Names are passed as ids the C++ side
// gives out once (meadow_js_name); everything else is numbers, so a frame crosses in one call.

#include <cstdint>

extern "C" {

// --- names: every sprite, texture path, text and target is sent once and then named by its id
void meadow_js_name(int id, const char* utf8);

// --- drawing: one call a frame with every draw list packed as floats (canvas_renderer.cpp)
void meadow_js_draw(const float* data, int count);
// The canvas's size in pixels and how many of them make a CSS pixel.
int meadow_js_canvas_width();
int meadow_js_canvas_height();
// True once since the last call when a picture finished loading (it was drawn as missing).
int meadow_js_take_redraw();

// --- sound: clips are fetched and decoded by the page; lengths come from the asset index
void meadow_js_load_clip(int clip, const char* address);
void meadow_js_decode_clip(int clip, const std::uint8_t* bytes, int length);
void meadow_js_play(double playback, int clip, float volume, int loop);
void meadow_js_stop(double playback);
void meadow_js_set_volume(double playback, float volume);
void meadow_js_pause_audio(int paused);

// --- services
void meadow_js_fetch(int request, const char* address, double maxBytes, double timeoutSeconds);
int meadow_js_open_tab(const char* address);
void meadow_js_alert(int request, const char* title, const char* message, const char* yes, const char* no);
void meadow_js_goodbye();
// The text input's focus: the page shows the phone's keyboard while a text field has it.
void meadow_js_text_focus(int focused);

// --- the wall clock of the page, in seconds
double meadow_js_now();
}
