// The card-spotting match's scene: the players' areas along the top and bottom edges, the centre
// card between them, a picture strip down each side, the pause button in the top left corner, and
// the podium, the tournament progress and the exit screen above. The card and picture templates
// are here too: every size below is in the units of a 450-wide card face, scaled with the card.
#include "memory/match/answer_scene.h"

#include "frame/kit/button.h"
#include "frame/kit/look.h"
#include "frame/kit/overlay.h"
#include "frame/kit/scene_parts.h"
#include "memory/common/avatars.h"
#include "memory/match/answer_screen.h"
#include "memory/match/spot_card.h"
#include "memory/match/spot_item.h"
#include "memory/match/spot_podium.h"
#include "memory/tournament/tournament_panels.h"
#include "memory/tournament/tournament_progress.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/table.h"
#include "platform/ui/tween/tween_scale.h"
#include "platform/ui/widget_collider.h"

namespace meadow {
namespace {

// --- the table, in UI units from the screen's edges
constexpr float kEdge = 10;
constexpr float kStripWidth = 120;
constexpr float kStripHeight = 580;
// The side areas take 10 + 120 + 10 = 140 units, and the players' and centre areas are inset by
// this much at both ends, so cards never lie under the picture strips.
constexpr float kSideWidth = kEdge + kStripWidth + kEdge;
constexpr float kEdgeAreaHeight = 235;
constexpr float kCentreHeight = 300;
constexpr Vec2 kStripCellPadding{2, 2};
// The x of 10 + 60 = 70 is the middle of the left strip's column, which runs from 10 to 130, and y
// counts down from the top edge.
constexpr Vec3 kAnswerPauseAt{kEdge + kStripWidth / 2, -33, 0};
constexpr Vec2 kPauseSize{56, 56};

// The three overlays are stacked by these depths: the exit screen has to stay the highest, because
// the back key can open it while the podium or the tournament progress is showing.
constexpr int kAnswerPodiumDepth = 20;
constexpr int kProgressDepth = 25;
constexpr int kExitDepth = 30;

// --- a card, in face units
constexpr int kFaceDepth = look::kContentDepth;
constexpr float kFace = SpotCardScript::kFaceSize;
constexpr Vec3 kHandAt{70, -70, 0};
constexpr Vec2 kHandSize{170, 170};
constexpr float kHandPulse = 1.15f;
constexpr float kHandPulseSeconds = 0.6f;
// The hand pulses for as long as the deal waits: 30 frames a second show it as smoothly as 60.
constexpr float kHandPulseStepsPerSecond = 30;
constexpr Vec2 kLockSize{210, 210};
constexpr Vec3 kLockSecondsAt{0, -30, 0};
constexpr float kLockSecondsSize = 96;
constexpr Vec2 kAnswerRankSize{260, 300};
constexpr float kReadySize = 64;
// The badge overhangs the face's corner: its centre at 178 plus half its size, 62, reaches 240,
// while the face ends at 225.
constexpr Vec3 kAnswerCountAt{178, 178, 0};
constexpr Vec2 kAnswerCountSize{124, 124};
constexpr float kCountTextSize = 64;
// The bar straddles the lower edge of the face, from -211 to -245, and the name bar below starts
// exactly there (-288 + 43 = -245). Moving or resizing one means adjusting the other.
constexpr Vec3 kTimerAt{0, -228, 0};
constexpr Vec2 kTimerSize{380, 34};
constexpr Color kTimerColour{1, 0.55f, 0.1f, 1};
constexpr Vec3 kAnswerNameAt{0, -288, 0};
constexpr Vec2 kAnswerNameSize{400, 86};
constexpr Vec3 kAnswerAvatarAt{-152, 0, 0};
constexpr Vec2 kAnswerAvatarSize{78, 78};
constexpr Vec3 kNameTextAt{36, 0, 0};
constexpr float kNameTextSize = 48;
// The text box runs from 36 - 130 = -94 to 166 inside a bar that ends at 200. The avatar's right
// edge is at -152 + 39 = -113, so 19 units stay free between picture and name.
constexpr float kNameTextWidth = 260;

// --- the podium
constexpr Vec2 kPodiumCardSize{640, 560};
constexpr float kPodiumTitleY = 200;
constexpr Vec3 kAnswerRowsAt{0, 150, 0};
constexpr Vec2 kAnswerRowSize{460, 88};
constexpr Vec3 kRowRankAt{-170, 0, 0};
constexpr Vec2 kRowRankSize{62, 72};
constexpr Vec3 kAnswerRowAvatarAt{-95, 0, 0};
constexpr Vec2 kAnswerRowAvatarSize{64, 64};
constexpr Vec3 kAnswerRowNameAt{-50, 0, 0};
constexpr float kPodiumButtonsY = -190;
constexpr float kAnswerPodiumButtonsApart = 110;

// A template pairs a name with a function that fills a new root object. The picture starts as
// "question" and gets its real item when the match calls UpdateTapItem.
Template SpotItemTemplate() {
    return {"SpotItem", [](GameObject& root) {
                auto* item = root.AddComponent<SpotItemScript>();
                item->m_Bg = &AddSprite(root, "Bg", "Spot_Item_Bg", {}, kFaceDepth, {SpotItemScript::kMaxCell,
                                                                                      SpotItemScript::kMaxCell});
                item->_UISprite = &AddSprite(root, "Picture", "question", {}, kFaceDepth + 1);
                // The collider belongs on the root, beside the script: the match binds its tap
                // handler to the root and ItemOnTap looks for SpotItemScript on the tapped object
                // itself.
                item->_BoxCollider = root.AddComponent<BoxCollider>();
            }};
}

// Face and back have the same place, size and depth, so depth can't decide which one is seen. The
// match shows one of them at a time by switching the objects on and off.
void AddCardFaces(GameObject& card, SpotCardScript& script) {
    Sprite& face = AddSprite(card, "Face", "Spot_Card_Face", {}, kFaceDepth, {kFace, kFace});
    script.sprite = &face;
    // The face's collider is kept on the script because the copy that moves to the centre has to
    // switch it off.
    script.boxCollider = &ResizeCollider(face);
    Sprite& back = AddSprite(card, "Back", "Spot_Card_Back", {}, kFaceDepth, {kFace, kFace});
    ResizeCollider(back);
    script.TempSpotCard = &back;
    // The hand is a child of the back, so hiding the back hides it too, whatever its own active
    // flag says.
    Sprite& hand = AddSprite(back.gameObject(), "Hand", "Hand_Tap", kHandAt, kFaceDepth + 3, kHandSize);
    auto* pulse = TweenScale::Begin(hand.gameObject(), kHandPulseSeconds, {kHandPulse, kHandPulse, 1});
    pulse->style = Tweener::Style::PingPong;
    pulse->stepsPerSecond = kHandPulseStepsPerSecond;
    script.HandAnim = &hand.gameObject();
}

// Adds what lies over the face, at depths from 8 to 15 above it. The lock, rank badge, prompt and
// timer start hidden; the count badge and name bar start shown, and DrawCard hides the count until
// the opening reveals it.
void AddCardBadges(GameObject& card, SpotCardScript& script) {
    Sprite& lock = AddSprite(card, "Lock", "Lock", {}, kFaceDepth + 12, kLockSize);
    // The seconds are a child of the lock, so one switch on the lock's object shows or hides both.
    script.lbl_BlockTimer =
        &AddLabel(lock.gameObject(), "lbl_BlockTimer", "", kLockSecondsSize, look::kInk, kLockSecondsAt, kFaceDepth + 13);
    script.m_LockiCon = &lock.gameObject();
    lock.gameObject().SetActive(false);
    script.PodiumRank = &AddSprite(card, "PodiumRank", "Podium_Frist", {}, kFaceDepth + 14, kAnswerRankSize);
    script.PodiumRank->gameObject().SetActive(false);
    script.lbl_AreYouReady = &AddLabel(card, "lbl_AreYouReady", "", kReadySize, look::kTitle, {}, kFaceDepth + 15);
    script.lbl_AreYouReady->gameObject().SetActive(false);

    Sprite& count = AddSprite(card, "CardCountBg", "Count_Bg", kAnswerCountAt, kFaceDepth + 10, kAnswerCountSize);
    script.CardCountBg = &count.gameObject();
    script.lbl_CardCount =
        &AddLabel(count.gameObject(), "lbl_CardCount", "0", kCountTextSize, look::kOnColour, {}, kFaceDepth + 11);

    // An empty holder carries the bar's background and fill, so that switching the holder shows
    // both. The script gets two pointers: m_TimerBar for the holder's visibility, TimerBar for the
    // part that empties.
    GameObject& timer = card.AddChild("TimerBar");
    timer.transform().SetLocalPosition(kTimerAt);
    AddSprite(timer, "Bg", "Timer_Bar_Bg", {}, kFaceDepth + 8, kTimerSize);
    Sprite& fill = AddSprite(timer, "Fill", "Timer_Bar", {}, kFaceDepth + 9, kTimerSize);
    // A filled sprite is drawn in part according to its fill amount, so the bar can empty sideways
    // without being resized or moved.
    fill.type = Sprite::Type::Filled;
    fill.fillDirection = Sprite::FillDirection::Horizontal;
    fill.color = kTimerColour;
    script.m_TimerBar = &timer;
    script.TimerBar = &fill;
    timer.SetActive(false);

    Sprite& name = AddSprite(card, "NameBg", "Name_Bg", kAnswerNameAt, kFaceDepth + 8, kAnswerNameSize);
    script.m_NameBg = &name.gameObject();
    script.avatar = &AddSprite(name.gameObject(), "Avatar", AvatarPicture(0), kAnswerAvatarAt, kFaceDepth + 9, kAnswerAvatarSize);
    Label& label = AddLabel(name.gameObject(), "lbl_Name", "", kNameTextSize, look::kInk, kNameTextAt, kFaceDepth + 9);
    // A long name is shrunk into its 260-wide box instead of running over the avatar or out of the
    // bar.
    label.SetOverflow(Label::Overflow::ShrinkContent);
    label.SetDimensions(kNameTextWidth, kAnswerNameSize.y);
    script.lbl_Name = &label;
}

// The root carries the script, and everything drawn hangs under the "Card" child. The match's
// pulse and move act on that child, so the root keeps its place in the container while the card
// changes scale or travels.
Template SpotCardTemplate() {
    return {"SpotCard", [](GameObject& root) {
                auto* widget = root.AddComponent<Widget>();
                auto* script = root.AddComponent<SpotCardScript>();
                script->widget = widget;
                GameObject& card = AddContainer(root, "Card", {}, {kFace, kFace}).gameObject();
                script->m_Card = &card;
                AddCardFaces(card, *script);
                AddCardBadges(card, *script);
                auto* tick = root.AddComponent<AudioSource>();
                tick->clip = Audio::LoadClip("Sounds/fx/tick");
                // Looping lets one short clip last for a countdown of any length; it has to be
                // stopped when the countdown ends.
                tick->loop = true;
                script->TimerSounObj = tick;
            }};
}

// Badge and place text share one position and depth, so they would overlap if a row showed both at
// once.
Template PodiumRowTemplate() {
    return {"PodiumRow", [](GameObject& root) {
                auto* row = root.AddComponent<SpotPodiumRow>();
                // This draws nothing: it gives the row an extent of 460 by 88 that doesn't depend
                // on the pictures and text inside it.
                AddContainer(root, "Cell", {}, kAnswerRowSize);
                row->spr_Rank = &AddSprite(root, "Rank", "Podium_Frist", kRowRankAt, look::kContentDepth + 1, kRowRankSize);
                row->lbl_Place = &AddLabel(root, "Place", "", look::kTextSize, look::kQuiet, kRowRankAt, look::kContentDepth + 1);
                row->avatar = &AddSprite(root, "Avatar", AvatarPicture(0), kAnswerRowAvatarAt, look::kContentDepth + 1,
                                         kAnswerRowAvatarSize);
                Label& name = AddLabel(root, "Name", "", look::kTextSize, look::kInk, kAnswerRowNameAt, look::kContentDepth + 1);
                // With a left pivot the name grows rightwards from -50, clear of the avatar, which
                // ends at -95 + 32 = -63.
                name.pivot = Pivot::Left;
                row->lbl_Name = &name;
            }};
}

// Builds the podium panel and fills references on two scripts. The replay button is known to both,
// but it is AnswerScript that binds its tap in Start. The caller still has to give the podium its
// tournament progress panel.
SpotPodiumScript& AddPodium(GameObject& ui, AnswerScript& screen) {
    Panel& panel = AddOverlay(ui, "PodiumScreen", kAnswerPodiumDepth);
    auto* podium = panel.gameObject().AddComponent<SpotPodiumScript>();
    GameObject& card =
        AddSprite(panel.gameObject(), "Card", "Panel_Green", {}, look::kContentDepth, kPodiumCardSize).gameObject();
    AddLabel(card, "Title", "Well done!", look::kTitleSize, look::kTitle, {0, kPodiumTitleY, 0}, look::kContentDepth + 1);
    GameObject& rows = card.AddChild("Rows");
    rows.transform().SetLocalPosition(kAnswerRowsAt);
    auto* table = rows.AddComponent<Table>();
    table->columns = 1;
    // Rows hang down from the table's top, so the first place stays put however many players there
    // are.
    table->pivot = Pivot::Top;
    podium->m_RowTable = table;
    podium->m_prfb_PodiumRow = PodiumRowTemplate();
    podium->m_HomeButton =
        &AddButton(card, "HomeButton", {.sprite = "Button_Home"}, {-kAnswerPodiumButtonsApart, kPodiumButtonsY, 0});
    screen.m_PlayAgainButton =
        &AddButton(card, "ReplayButton", {.sprite = "Button_Replay"}, {kAnswerPodiumButtonsApart, kPodiumButtonsY, 0});
    podium->m_ReplayButton = screen.m_PlayAgainButton;
    podium->m_NextButton = &AddButton(card, "NextButton", {.sprite = "NextButtonOn"}, {0, kPodiumButtonsY, 0});
    screen.m_ShowPodiumScreen = &panel.gameObject();
    return *podium;
}

// Each edge is tied to the screen by a fraction of its size plus an offset in units; `right` is
// given as a positive inset and negated here. For the top area both vertical edges use fraction 1,
// with offsets -235 and 0, so it stays 235 high on any screen.
Widget& AddArea(GameObject& ui, const std::string& name, float left, float right, float bottomRelative, float bottom,
                float topRelative, float top) {
    Widget& area = AddContainer(ui, name, {}, {});
    area.SetAnchor(Side::Left, &ui, 0, left);
    area.SetAnchor(Side::Right, &ui, 1, -right);
    area.SetAnchor(Side::Bottom, &ui, bottomRelative, bottom);
    area.SetAnchor(Side::Top, &ui, topRelative, top);
    return area;
}

Widget& AddStrip(GameObject& ui, const std::string& name, const std::string& tableName, float sideRelative,
                 float side, Table*& table) {
    Widget& strip = AddContainer(ui, name, {}, {});
    // `side` is the outer edge, signed from its screen edge. On the left, 10 gives an inner edge
    // of 130; on the right, -10 gives -130. The min and max below then put the smaller offset on
    // the left in both cases.
    const float inner = sideRelative == 0 ? side + kStripWidth : side - kStripWidth;
    strip.SetAnchor(Side::Left, &ui, sideRelative, std::min(side, inner));
    strip.SetAnchor(Side::Right, &ui, sideRelative, std::max(side, inner));
    strip.SetAnchor(Side::Bottom, &ui, 0.5f, -kStripHeight / 2);
    strip.SetAnchor(Side::Top, &ui, 0.5f, kStripHeight / 2);
    // The table has to be a direct child of the strip: DrawLeftRightItems takes the cell size from
    // the widget on the table's parent.
    table = strip.gameObject().AddChild(tableName).AddComponent<Table>();
    table->columns = 1;
    table->pivot = Pivot::Center;
    table->cellAlignment = Pivot::Center;
    table->padding = kStripCellPadding;
    return strip;
}

}  // namespace

// Fills every reference that AnswerScript::Start checks. A reference left unset here makes Start
// return before it binds a button or deals a card.
void BuildAnswerScene(World& world) {
    World::BuildScope scope(world);
    GameObject& ui = MakeScreen(world, "Textures/BG_Spot");
    auto* screen = ui.AddChild("InGameScreen").AddComponent<AnswerScript>();
    screen->prfb_SpotCard = SpotCardTemplate();
    screen->prfb_SpotItem = SpotItemTemplate();

    screen->m_TopContainer = &AddArea(ui, "TopContainer", kSideWidth, kSideWidth, 1, -kEdgeAreaHeight, 1, 0);
    screen->m_BottomContainer = &AddArea(ui, "BottomContainer", kSideWidth, kSideWidth, 0, 0, 0, kEdgeAreaHeight);
    screen->m_CenterContainer =
        &AddArea(ui, "CenterContainer", kSideWidth, kSideWidth, 0.5f, -kCentreHeight / 2, 0.5f, kCentreHeight / 2);
    screen->m_Left_Container = &AddStrip(ui, "LeftStrip", "Left_Table", 0, kEdge, screen->Left_Table);
    screen->m_Right_Container = &AddStrip(ui, "RightStrip", "Right_Table", 1, -kEdge, screen->Right_Table);

    GameObject& topLeft = PinToScreen(ui, "TopLeft", {0, 1});
    screen->m_PauseButton = &AddButton(topLeft, "PauseButton", {.sprite = "Button_Pause", .size = kPauseSize}, kAnswerPauseAt);

    // The podium has to exist before the progress panel is wired, as the one progress panel is
    // shared by the match and the podium.
    SpotPodiumScript& podium = AddPodium(ui, *screen);
    screen->podiumScript = &podium;
    TournamentProgressScript& progress = AddTournamentProgressPanel(ui, kProgressDepth);
    screen->tournamentProgressScript = &progress;
    podium.tournamentProgressScript = &progress;
    const ExitPanel exit = AddExitPanel(ui, "ExitScreen", kExitDepth);
    screen->m_ExitScreen = exit.panel;
    screen->m_ResumeButton = exit.stayButton;
    screen->m_ExitButton = exit.leaveButton;
}

}  // namespace meadow
