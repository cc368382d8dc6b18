/*
 * Assembles the activity menu as a tree of objects and hands ModeSceenScript pointers to the parts
 * it works with. The corner controls hang from points pinned to the screen's top edge, while the
 * two rows of activities sit at fixed places on the screen object. No tap handler is attached
 * here: ModeSceenScript and AutoPlayButtonScript bind their buttons in Start and skip null ones,
 * so their fields must be filled before Start runs.
 */
#include "alphabet/home/mode_scene.h"

#include "frame/kit/button.h"
#include "frame/kit/hint_finger.h"
#include "frame/kit/look.h"
#include "frame/kit/scene_parts.h"
#include "alphabet/common/alphabet_music.h"
#include "alphabet/home/auto_play_button.h"
#include "alphabet/home/mode_screen.h"

namespace meadow {
namespace {

constexpr Vec3 kModeSceneCornerButton{70, -70, 0};
// Distance from the right edge; 184 against 70 sets the dot-line button 114 units left of the
// music button.
constexpr float kModeSecondCornerButtonX = 184;
constexpr Vec3 kFirstRowAt{0, 115, 0};
constexpr Vec3 kSecondRowAt{0, -135, 0};
constexpr Vec2 kModeRowPadding{14, 0};
constexpr Vec2 kAutoPlaySize{100, 100};
constexpr Vec3 kAutoPlayHeaderAt{-62, 0, 0};
constexpr float kAutoPlayHeaderSize = 28;

Table& AddRow(GameObject& ui, const std::string& name, Vec3 at) {
    GameObject& row = ui.AddChild(name);
    row.transform().SetLocalPosition(at);
    auto* table = row.AddComponent<Table>();
    table->pivot = Pivot::Center;
    table->cellAlignment = Pivot::Center;
    table->padding = kModeRowPadding;
    return *table;
}

// The position is left at zero because the row's table places its buttons when
// ModeSceenScript::Start calls Reposition.
GameObject& AddActivity(Table& row, const std::string& name, const std::string& tile) {
    return AddButton(row.gameObject(), name, {.sprite = tile}, {});
}

AutoPlayButtonScript& AddAutoPlayButton(GameObject& parent, Vec3 at) {
    GameObject& holder = parent.AddChild("AutoPlayButton");
    holder.transform().SetLocalPosition(at);
    auto* script = holder.AddComponent<AutoPlayButtonScript>();
    // This sprite and the empty header stand only until the script's Start sets both from the
    // stored setting.
    GameObject& button = AddButton(holder, "Button", {.sprite = "NextButtonOn", .size = kAutoPlaySize}, {});
    script->spr_Button = button.GetComponent<Sprite>();
    // The button is 100 wide and centred on the holder, so its left edge is at -50; a
    // right-pivoted label at -62 leaves a 12-unit gap and grows leftwards with its text.
    script->lbl_Header = &AddLabel(holder, "Header", "", kAutoPlayHeaderSize, look::kTitle, kAutoPlayHeaderAt,
                                   look::kContentDepth);
    script->lbl_Header->pivot = Pivot::Right;
    return *script;
}

}  // namespace

void BuildModeScene(World& world) {
    GameObject& ui = MakeScreen(world, "Textures/BG_Menu");
    GameObject& topLeft = PinToScreen(ui, "TopLeft", {0, 1});
    GameObject& topCentre = PinToScreen(ui, "TopCentre", {0.5f, 1});
    GameObject& topRight = PinToScreen(ui, "TopRight", {1, 1});

    auto* screen = ui.AddChild("ModeScene").AddComponent<ModeSceenScript>();
    screen->m_LoopBGSoundManager = AlphabetMusicTemplate();
    screen->m_BackGround = ScreenBackground(ui);
    screen->m_UnlitTransparentColored = kUnlitTransparentColored;
    screen->m_GreyscaleShader = kGreyscaleShader;

    screen->m_BackButton = &AddButton(topLeft, "BackButton", {.sprite = "Button_Back"}, kModeSceneCornerButton);
    screen->m_SoundButton = &AddToggleButton(topRight, "SoundButton", "Button_Music_Off", "Button_Music_On",
                                             {-kModeSceneCornerButton.x, kModeSceneCornerButton.y, 0});
    screen->m_DotLineButton = &AddToggleButton(topRight, "DotLineButton", "Button_DotLine_Off", "Button_DotLine_On",
                                               {-kModeSecondCornerButtonX, kModeSceneCornerButton.y, 0});
    // The menu gets the holder, not the tappable child; both share one origin, so the hint finger
    // still lands on the button.
    screen->m_AutoPlayButton = &AddAutoPlayButton(topCentre, {0, kModeSceneCornerButton.y, 0}).gameObject();

    Table& first = AddRow(ui, "FirstRow", kFirstRowAt);
    screen->m_FristRowButtons = &first;
    screen->m_ReadButton = &AddActivity(first, "ReadButton", "Menu_Read");
    screen->m_WriteUpperButton = &AddActivity(first, "WriteUpperButton", "Menu_Write_Upper");
    screen->m_WriteLowerButton = &AddActivity(first, "WriteLowerButton", "Menu_Write_Lower");
    screen->m_SpellButton = &AddActivity(first, "SpellButton", "Menu_Spell");

    Table& second = AddRow(ui, "SecondRow", kSecondRowAt);
    screen->m_SecoundRowButtons = &second;
    screen->m_CardScene = &AddActivity(second, "CardButton", "Menu_Cards");
    screen->m_ShapeScene = &AddActivity(second, "ShapeButton", "Menu_Shapes");
    screen->m_MatchObjectButton = &AddActivity(second, "MatchObjectButton", "Menu_Match");
    screen->m_BlackBoardButton = &AddActivity(second, "BlackBoardButton", "Menu_BlackBoard");

    screen->m_FingerPoint = &AddHintFinger(ui);
}

}  // namespace meadow
