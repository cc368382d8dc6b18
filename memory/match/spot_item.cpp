/*
 * Gives an object the picture of one item and lays it out for a card slot or for a strip cell.
 * Both ways begin in ShowItem, then differ in size, depth and touch. The card way turns the
 * background and the collider off and the strip way turns them on again, so an object can pass
 * from one use to the other.
 */
#include "memory/match/spot_item.h"

#include <algorithm>

#include "data/content/item.h"
#include "data/content/items_manager.h"
#include "data/content/pc_transform.h"
#include "platform/core/game_object.h"
#include "platform/ui/sprite.h"

namespace meadow {

void SpotItemScript::ShowItem(const std::string& id) {
    itemId = id;
    gameObject().SetName(id);
    item = ItemsManager::GetItemById(id);
    if (_UISprite) _UISprite->SetSpriteName(item ? item->ImageName().value_or("") : "");
}

void SpotItemScript::UpdateItemForCard(const PCTransform& pcTransform, const std::string& id, int iDepth,
                                       bool isReDraw) {
    ShowItem(id);
    if (_UISprite) {
        _UISprite->MakePixelPerfect();
        _UISprite->depth = iDepth;
    }
    if (_BoxCollider) _BoxCollider->SetEnabled(false);
    if (m_Bg) m_Bg->gameObject().SetActive(false);
    Transform& t = transform();
    t.SetLocalPosition(pcTransform.Position());
    t.SetLocalScale(pcTransform.Scale());
    // On a redraw the object keeps the angles it already has.
    if (!isReDraw) t.SetLocalEulerAngles(pcTransform.Rotation());
}

void SpotItemScript::UpdateTapItem(float cellW, float cellH, const std::string& id) {
    ShowItem(id);
    const float side = std::min({cellW, cellH, kMaxCell});
    if (m_Bg) {
        m_Bg->gameObject().SetActive(true);
        m_Bg->SetDimensions(side, side);
    }
    if (_UISprite) {
        const auto natural = _UISprite->spriteSize().value_or(Vec2{1, 1});
        // The longer side gets the whole inner length. A 120 by 110 cell gives side 106 and inner
        // 82, so a 200 by 100 sprite is drawn 82 by 41.
        const float inner = side - kCellMargin;
        if (natural.x > natural.y)
            _UISprite->SetDimensions(inner, inner * natural.y / std::max(natural.x, 1.0f));
        else
            _UISprite->SetDimensions(inner * natural.x / std::max(natural.y, 1.0f), inner);
    }
    if (_BoxCollider) {
        _BoxCollider->size = {side, side, 0};
        _BoxCollider->SetEnabled(true);
    }
}

int SpotItemScript::depth() const { return _UISprite ? _UISprite->depth : 0; }

void SpotItemScript::SetDepth(int depth) {
    if (_UISprite) _UISprite->depth = depth;
}

}  // namespace meadow
