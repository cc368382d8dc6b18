/*
 * Draws the button from the stored auto-play setting when it starts; a tap flips the setting,
 * plays the tap sound and draws again.
 */
#include "alphabet/home/auto_play_button.h"

#include "frame/play_sound_clip.h"
#include "frame/settings.h"
#include "platform/ui/tap_handler.h"

namespace meadow {

void AutoPlayButtonScript::Start() {
    ShowState();
    if (spr_Button) Bind(spr_Button->gameObject(), [this](GameObject&) { ButtonOnTap(); });
}

void AutoPlayButtonScript::ButtonOnTap() {
    Settings& settings = Settings::get();
    settings.bAutoPlay(!settings.bAutoPlay());
    PlaySoundClipFromResource("Sounds/onec/ButtonTap");
    ShowState();
}

// Reads the setting afresh, so the tap handler must store the flip before it calls this.
void AutoPlayButtonScript::ShowState() {
    const bool on = Settings::get().bAutoPlay();
    if (lbl_Header) lbl_Header->SetText(on ? "Auto Play Mode ON" : "Auto Play Mode OFF");
    if (spr_Button) spr_Button->SetSpriteName(on ? "NextButtonOn" : "NextButtonOff");
}

}  // namespace meadow
