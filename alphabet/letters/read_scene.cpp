/*
 * Assembles the object tree of the read screen and hands its widgets, buttons and templates to one
 * ReadScreenScript, which drives them from then on. Side and corner buttons hang from holders
 * pinned to the screen's edges, while the letter, "for", picture and word tiles are placed
 * relative to the screen object itself. The script's Start checks the widget and button references
 * before using them, so a new one has to be assigned here as well.
 */
#include "alphabet/letters/read_scene.h"

#include "alphabet/common/alphabet_music.h"
#include "alphabet/common/letter_strip.h"
#include "alphabet/letters/read_screen.h"
#include "frame/kit/button.h"
#include "frame/kit/look.h"
#include "frame/kit/overlay.h"
#include "frame/kit/scene_parts.h"
#include "platform/ui/widget_collider.h"

namespace meadow {
namespace {

// Has to stay above the picture's depth plus one, where the controller sorts the picture's burst,
// or particles would fly over the open panel.
constexpr int kReadExitPanelDepth = 20;
constexpr Vec3 kReadSceneCornerButton{70, 70, 0};
// Measured from the left edge; the right arrow negates x, so the pair sits at 70 and -70 from
// opposite edges.
constexpr Vec3 kArrowAt{70, -20, 0};
constexpr Vec3 kLetterAt{-240, -10, 0};
constexpr float kLetterSize = 230;
constexpr Vec3 kForAt{-45, -20, 0};
constexpr float kForSize = 56;
constexpr Vec3 kPictureAt{190, -10, 0};
// The pictures are 128 units; shown larger beside the big letter.
constexpr float kPictureScale = 1.6f;
constexpr Vec3 kWordAt{0, -200, 0};
constexpr Vec2 kWordTilePadding{3, 0};

// The table starts empty: the controller fills it with one tile per character of the word and
// repositions it, and the centre pivot suits words of different lengths.
Table& AddWordTiles(GameObject& ui) {
    GameObject& tiles = ui.AddChild("NameTable");
    tiles.transform().SetLocalPosition(kWordAt);
    auto* table = tiles.AddComponent<Table>();
    table->pivot = Pivot::Center;
    table->cellAlignment = Pivot::Center;
    table->padding = kWordTilePadding;
    return *table;
}

Sprite& AddPicture(GameObject& ui) {
    // The controller makes the picture transparent at start and sets the chosen word's sprite
    // before fading it in.
    Sprite& picture = AddSprite(ui, "AlphabetImage", "apple", kPictureAt, look::kContentDepth);
    // 128 units at 1.6 come to about 205 on screen.
    picture.transform().SetLocalScale({kPictureScale, kPictureScale, 1});
    picture.autoResizeCollider = true;
    ResizeCollider(picture);
    return picture;
}

}  // namespace

void BuildReadScene(World& world) {
    GameObject& ui = MakeScreen(world, "Textures/BG_Read");
    GameObject& left = PinToScreen(ui, "Left", {0, 0.5f});
    GameObject& right = PinToScreen(ui, "Right", {1, 0.5f});
    GameObject& bottomLeft = PinToScreen(ui, "BottomLeft", {0, 0});
    GameObject& bottomRight = PinToScreen(ui, "BottomRight", {1, 0});

    auto* screen = ui.AddChild("ReadScene").AddComponent<ReadScreenScript>();
    screen->m_LoopBGSoundManager = AlphabetMusicTemplate();
    screen->m_BackGround = ScreenBackground(ui);
    screen->m_UnlitTransparentColored = kUnlitTransparentColored;
    screen->m_GreyscaleShader = kGreyscaleShader;
    // One template serves both the strip's buttons and the word's tiles, so a change to it shows
    // in both.
    screen->m_prfb_Alphabet = LetterTileTemplate();

    const LetterStrip strip = AddLetterStrip(ui);
    screen->m_Table = strip.table;
    screen->m_Highligher = strip.highlighter;

    screen->m_lbl_Alphabet = &AddLabel(ui, "Alphabet", "", kLetterSize, look::kTitle, kLetterAt, look::kContentDepth);
    screen->m_lbl_For = &AddLabel(ui, "For", "for", kForSize, look::kQuiet, kForAt, look::kContentDepth);
    screen->m_spr_AlphabetImage = &AddPicture(ui);
    // This holder is a separate object from the tile table at the same spot, so the controller can
    // hide it without hiding the tiles.
    screen->m_NameTableWidget = &AddContainer(ui, "NameTableWidget", kWordAt, {}).gameObject();
    screen->m_NameTable = &AddWordTiles(ui);

    screen->m_LeftArrowButton = &AddButton(left, "LeftArrowButton", {.sprite = "Button_Left"}, kArrowAt);
    screen->m_RightArrowButton = &AddButton(right, "RightArrowButton", {.sprite = "Button_Right"},
                                            {-kArrowAt.x, kArrowAt.y, 0});

    screen->m_BackButton = &AddButton(bottomLeft, "BackButton", {.sprite = "Button_Back"}, kReadSceneCornerButton);
    screen->m_ReplayButton = &AddButton(bottomRight, "ReplayButton", {.sprite = "Button_Replay"},
                                        {-kReadSceneCornerButton.x, kReadSceneCornerButton.y, 0});

    // The panel's stay button closes it again, and its leave button loads the activity menu.
    const ExitPanel exit = AddExitPanel(ui, "ExitScreen", kReadExitPanelDepth);
    screen->m_ExitScreen = exit.panel;
    screen->m_ResumeButton = exit.stayButton;
    screen->m_ExitButton = exit.leaveButton;
}

}  // namespace meadow
