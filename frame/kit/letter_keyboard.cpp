/*
 * Lays out a grid of buttons on a panel and sends each tap, by key name, through one method. That
 * method edits whichever text input has the focus at that moment, then tells the listeners. The
 * keyboard holds no text of its own, so focus can move between inputs without any rebinding.
 */
#include "frame/kit/letter_keyboard.h"

#include "frame/constants.h"
#include "frame/kit/button.h"
#include "frame/kit/controller_helpers.h"
#include "frame/kit/scene_parts.h"
#include "platform/ui/tap_handler.h"
#include "platform/ui/text_input.h"
#include "platform/ui/widget_collider.h"

namespace meadow {
namespace {

// Three rows of letters in the order children learn them, then the space bar and done. Backspace
// ends the third row and done the fourth, on the right as on every keyboard.
constexpr const char* kLetterRows[] = {"ABCDEFGHI", "JKLMNOPQR", "STUVWXYZ"};
constexpr int kColumns = 9;
constexpr int kRows = 4;
constexpr float kKeySize = 84;  // UI units: a fingertip and a half on a tablet
constexpr float kGap = 12;
constexpr float kPadding = 40;  // inside the panel's border
// Columns 2 to 6 of 0 to 8, which leaves column 8 of that row free for the done key.
constexpr int kSpaceColumns = 5;  // the space bar spans the middle five columns
constexpr float kLetterSize = 48;

constexpr const char* kPanelSprite = "Panel_Blue";
constexpr const char* kSpaceSprite = "Button_Blue";
constexpr const char* kBackspaceSprite = "Button_Undo";
constexpr const char* kDoneSprite = "Button_Ok";

// Centres the columns on the panel with a step of 96: column 0 lands at -384, column 4 at 0 and
// column 8 at 384.
float ColumnX(float column) { return (column - (kColumns - 1) / 2.0f) * (kKeySize + kGap); }
// Rows count downwards while y grows upwards: row 0 lands at 144 and row 3 at -144.
float RowY(int row) { return ((kRows - 1) / 2.0f - static_cast<float>(row)) * (kKeySize + kGap); }

// The handler keeps its own copy of the key name but only a reference to the keyboard, so the
// keyboard must outlive the button. Here the buttons are children of the object that carries it.
void AddKey(LetterKeyboard& keyboard, GameObject& parent, const std::string& key, const ButtonLook& look, Vec3 at) {
    GameObject& button = AddButton(parent, "Key_" + key, look, at);
    Bind(button, [&keyboard, key](GameObject&) { keyboard.TypeKey(key); });
}

}  // namespace

void LetterKeyboard::TypeKey(const std::string& key) {
    if (TextInput* input = TextEntry::Of(gameObject().world()).focused()) {
        if (key == kBackspace)
            input->Backspace();
        else if (key == kDone)
            input->Submit();
        else
            input->Insert(key == kSpace ? " " : key);
    }
    // Runs after the edit, so listeners find the input already changed. They get the key's name,
    // "Space" rather than the blank that was inserted.
    onKey.Invoke(key);
}

LetterKeyboard& AddLetterKeyboard(GameObject& parent, const std::string& name, Vec3 at, int depth) {
    // Keys, gaps and padding add up to 756 + 96 + 80 = 932 wide and 336 + 36 + 80 = 452 high.
    const Vec2 size{kColumns * kKeySize + (kColumns - 1) * kGap + 2 * kPadding,
                    kRows * kKeySize + (kRows - 1) * kGap + 2 * kPadding};
    Sprite& panel = AddSprite(parent, name, kPanelSprite, at, depth, size);
    ResizeCollider(panel);
    GameObject& board = panel.gameObject();
    auto& keyboard = *board.AddComponent<LetterKeyboard>();

    const Vec2 key{kKeySize, kKeySize};
    for (int row = 0; row < 3; ++row) {
        const std::string letters = kLetterRows[row];
        for (int column = 0; column < static_cast<int>(letters.size()); ++column) {
            const std::string letter(1, letters[static_cast<std::size_t>(column)]);
            // The background is looked up by the small letter, while the label and the key name
            // keep the capital.
            const ButtonLook tile{.sprite = Constants::GetButtonBgFromLetter(Lower(letter)), .size = key, .text = letter,
                                  .textSize = kLetterSize, .textColor = look::kInk, .depth = depth + 1};
            AddKey(keyboard, board, letter, tile, {ColumnX(static_cast<float>(column)), RowY(row), 0});
        }
    }
    // The third row has only eight letters, so its last column is free for backspace.
    const float last = kColumns - 1;
    AddKey(keyboard, board, LetterKeyboard::kBackspace, {.sprite = kBackspaceSprite, .size = key, .depth = depth + 1},
           {ColumnX(last), RowY(2), 0});
    // Five keys and the four gaps between them: 420 + 48 = 468, centred on column 4.
    const float spaceWidth = kSpaceColumns * kKeySize + (kSpaceColumns - 1) * kGap;
    AddKey(keyboard, board, LetterKeyboard::kSpace,
           {.sprite = kSpaceSprite, .size = {spaceWidth, kKeySize}, .depth = depth + 1}, {ColumnX(last / 2), RowY(3), 0});
    AddKey(keyboard, board, LetterKeyboard::kDone, {.sprite = kDoneSprite, .size = key, .depth = depth + 1},
           {ColumnX(last), RowY(3), 0});
    return keyboard;
}

}  // namespace meadow
