#pragma once
// One picture of the match: on a card, placed by the card's slot layout; or in a picture strip
// beside the centre card, on a cell background, as the button a player taps to answer. The object
// is named by its item id, so a strip picture is found by what it shows.

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/physics/collider.h"

namespace meadow {

class Item;
class PCTransform;
class Sprite;

class SpotItemScript : public Component {
public:
    // The cell background (strips only), the picture, and the strip's touch collider.
    Sprite* m_Bg = nullptr;
    Sprite* _UISprite = nullptr;
    BoxCollider* _BoxCollider = nullptr;
    std::shared_ptr<Item> item;
    // The id the picture was drawn for (kept even when the catalogue has no such item).
    std::string itemId;

    // On a card: the picture at its own size, drawn one above the card face (`iDepth`), placed and
    // scaled by the slot and, unless redrawing, turned by it.
    void UpdateItemForCard(const PCTransform& pcTransform, const std::string& id, int iDepth, bool isReDraw);
    // In a strip: a square cell of min(cellW, cellH), at most kMaxCell, the picture fitted inside it
    // with a margin; the collider covers the cell.
    void UpdateTapItem(float cellW, float cellH, const std::string& id);

    static constexpr float kMaxCell = 106;
    static constexpr float kCellMargin = 24;

    // The picture's depth on its card, and where it is drawn now.
    int depth() const;
    void SetDepth(int depth);

private:
    void ShowItem(const std::string& id);
};

}  // namespace meadow
