/*
 * A card gets its sprite from InitShape and its home from Start; ResetPosition undoes a drag's
 * move to another parent.
 */
#include "alphabet/games/shape_prefab_script.h"

#include "platform/core/game_object.h"
#include "platform/ui/sprite.h"

namespace meadow {

void ShapePrefabScript::Start() {
    pos = transform().localPosition();
    parent = gameObject().parentObject();
}

void ShapePrefabScript::InitShape(const std::string& name) {
    strName = name;
    if (!m_Object) return;
    m_Object->SetSpriteName(name);
    m_Object->MakePixelPerfect();
    m_Object->keepAspectRatio = Widget::AspectRatio::BasedOnWidth;
}

void ShapePrefabScript::ResetPosition() {
    // pos is measured in the row, so the row becomes the parent again first.
    if (parent) transform().SetParent(&parent->transform());
    transform().SetLocalPosition(pos);
}

}  // namespace meadow
