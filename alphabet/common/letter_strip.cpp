/*
 * Builds the letter tiles and the strip that holds them, and keeps tile sizes, scales and the glow
 * in step. AddLetterStrip makes the table and the hidden glow; the width from LetterStripCellWidth
 * is meant for AddStripButton, which sizes each new tile with it. Choosing a tile sets the scales
 * first, because MarkStripButton lays the table out and only then reads where the chosen tile
 * ended up.
 */
#include "alphabet/common/letter_strip.h"

#include <algorithm>

#include "frame/constants.h"
#include "frame/kit/look.h"
#include "frame/kit/scene_parts.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/widget_collider.h"

namespace meadow {
namespace {

constexpr float kLetterStripTileSize = 80;
constexpr float kLetterStripTileTextSize = 52;
constexpr float kTileGap = 6;
// Caps the cell, not the tile: in a cell of 96 the sprite becomes 90 wide, more than the 80 it
// starts with.
constexpr int kWidestCell = 96;
constexpr float kStripSideMargin = 12;
constexpr float kStripTop = 10;
// Half the gap on each side of a tile: the cells of the table are then exactly the cell width apart.
constexpr Vec2 kLetterStripRowPadding{kTileGap / 2, 4};
constexpr float kGlowSize = 190;
constexpr Color kGlow{1, 0.85f, 0.3f, 0.9f};

}  // namespace

Template LetterTileTemplate() {
    return {"Alphabet", [](GameObject& tile) {
                auto* sprite = tile.AddComponent<Sprite>();
                sprite->SetSpriteName("Letter_Button_Bg_1");
                sprite->SetDimensions(kLetterStripTileSize, kLetterStripTileSize);
                sprite->depth = look::kContentDepth;
                // LetterTileLabel looks the child up by this name, so the two must change
                // together. The text stays empty until AddStripButton sets it.
                AddLabel(tile, "Label", "", kLetterStripTileTextSize, look::kInk, {}, look::kContentDepth + 1);
                ResizeCollider(*sprite);
                tile.AddComponent<UIButton>();
            }};
}

Sprite* LetterTileSprite(GameObject& tile) { return tile.GetComponent<Sprite>(); }

Label* LetterTileLabel(GameObject& tile) {
    Transform* label = tile.transform().Find("Label");
    return label ? label->gameObject().GetComponent<Label>() : nullptr;
}

LetterStrip AddLetterStrip(GameObject& ui) {
    GameObject& strip = ui.AddChild("LetterStrip");
    auto* area = strip.AddComponent<Widget>();
    area->SetAnchor(Side::Left, &ui, 0, kStripSideMargin);
    area->SetAnchor(Side::Right, &ui, 1, -kStripSideMargin);
    area->SetAnchor(Side::Top, &ui, 1, -kStripTop);
    // Top and bottom sit on the same line, 10 below the top of `ui`: the area is there for its
    // width, which LetterStripCellWidth reads.
    area->SetAnchor(Side::Bottom, &ui, 1, -kStripTop);
    area->pivot = Pivot::Top;

    GameObject& tableObject = strip.AddChild("Table");
    auto* table = tableObject.AddComponent<Table>();
    table->columns = kLetterStripColumns;
    table->pivot = Pivot::Top;
    table->padding = kLetterStripRowPadding;
    table->cellAlignment = Pivot::Center;
    // The grown tile makes room in its own row only: the other row keeps its even gaps.
    table->rowsShareColumns = false;

    // A sibling of the table, not a child, so it takes up no cell in the layout; its depth is one
    // below the tiles' so that it shows behind them.
    Sprite& glow = AddSprite(strip, "Highligher", "Glow", {}, look::kContentDepth - 1, {kGlowSize, kGlowSize});
    glow.color = kGlow;
    glow.gameObject().SetActive(false);
    return {table, &glow.gameObject()};
}

int LetterStripCellWidth(const Table& table) {
    const Widget* area = table.gameObject().GetComponentInParent<Widget>();
    const float width = area ? area->width() : kWidestCell * kLetterStripColumns;
    // The cast drops the fraction, so a row never outgrows the area: a width of 1000 gives 1000 /
    // 13.5 = 74, and 1400 gives 103, capped to 96. Without a widget, 96 * 13 = 1248 gives 92.
    return std::min(kWidestCell, static_cast<int>(width / (kLetterStripColumns + 0.5f)));
}

void FitTileToStripCell(GameObject& tile, int cellWidth) {
    if (Sprite* sprite = LetterTileSprite(tile)) sprite->SetWidth(static_cast<float>(cellWidth) - kTileGap);
    // For a cell of 74 the sprite is 68 wide and the collider 74 by 88, the tile's 80 plus the row
    // padding of 4 above and below.
    if (auto* collider = tile.GetComponent<BoxCollider>()) collider->size = {static_cast<float>(cellWidth), kLetterStripTileSize + kLetterStripRowPadding.y * 2, 0};
}

Vec3 HighlighterPositionFor(const Table& table, const GameObject& tile) {
    const Vec3 strip = table.transform().localPosition();
    const Vec3 at = tile.transform().localPosition();
    // Only y adds the table's own offset; x is the tile's as it stands, which fits the parent's
    // space as long as the table stays at x = 0.
    return {at.x, strip.y + at.y, 1};
}

GameObject* AddStripButton(const Template& tile, Table& table, StripPlace place, const std::string& letter,
                           const std::string& text, int cellWidth) {
    GameObject* button = table.gameObject().world().Instantiate(tile, &table.transform());
    if (!button) return nullptr;
    button->SetName(StripButtonName(place));
    button->transform().SetLocalPosition({});
    button->transform().SetLocalScale({1, 1, 1});
    if (Sprite* sprite = LetterTileSprite(*button)) {
        sprite->SetAlpha(0);
        sprite->SetSpriteName(Constants::GetButtonBgFromLetter(letter));
    }
    if (Label* label = LetterTileLabel(*button)) label->SetText(text);
    FitTileToStripCell(*button, cellWidth);
    return button;
}

void MarkStripButton(Table& table, GameObject& highlighter, const GameObject& chosen) {
    table.SetEnabled(true);
    // Must run before the highlighter is placed: a changed scale shifts the tiles in the row, and
    // the position read below has to be the new one.
    table.Reposition();
    highlighter.SetActive(true);
    highlighter.transform().SetLocalPosition(HighlighterPositionFor(table, chosen));
}

void ChooseStripButton(Table& table, GameObject& highlighter, const std::vector<GameObject*>& buttons,
                       GameObject& chosen) {
    // Resets the whole list, `chosen` too if it is in it, so the larger scale has to be set
    // afterwards. The pointers are used unchecked and must not be null.
    for (GameObject* button : buttons) button->transform().SetLocalScale({1, 1, 1});
    chosen.transform().SetLocalScale(kChosenTileScale);
    MarkStripButton(table, highlighter, chosen);
}

void ShowStripArrows(GameObject& previous, GameObject& next, int index, int count) {
    previous.SetActive(index > 0);
    // At index 0 or below the next arrow shows whatever the count; with 26 letters it hides at
    // index 25, as 25 < 25 fails.
    next.SetActive(index <= 0 || index < count - 1);
}

}  // namespace meadow
