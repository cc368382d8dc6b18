#pragma once
// An on-screen keyboard for typing names on a tablet, which has no keys: the letters A to Z in
// alphabetical rows, a space bar, a backspace and a done key, each big enough for a small finger.
// A tap on a key types into the focused text input (done submits it); pressing the keyboard
// leaves that focus where it is. Any finger may type, several at once.
//
//   LetterKeyboard& keys = AddLetterKeyboard(ui, "Keyboard", {0, -150, 0});
//   keys.onKey.Add([](const std::string&) { PlaySoundClipFromResource(kTap); });
//   nameInput->Select();  // or the child taps the name

#include <string>

#include "frame/kit/look.h"
#include "platform/core/game_object.h"
#include "platform/ui/callback_list.h"
#include "platform/ui/text_entry.h"

namespace meadow {

class LetterKeyboard : public KeepsTextFocus {
public:
    static constexpr const char* kSpace = "Space";
    static constexpr const char* kBackspace = "Backspace";
    static constexpr const char* kDone = "Done";

    // After every key's tap (typed or not, as with nothing focused): the letter "A" to "Z",
    // kSpace, kBackspace or kDone. Screens play their tap sound here.
    CallbackList<const std::string&> onKey;

    // What a tap on the key does.
    void TypeKey(const std::string& key);
};

// The keyboard centred at `at` under `parent`, on a panel that takes the taps between its keys.
// Keys are named "Key_A" to "Key_Z", "Key_Space", "Key_Backspace" and "Key_Done".
LetterKeyboard& AddLetterKeyboard(GameObject& parent, const std::string& name, Vec3 at,
                                  int depth = look::kAboveContentDepth);

}  // namespace meadow
