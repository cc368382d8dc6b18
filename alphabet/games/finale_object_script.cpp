/*
 * Tracks which colliders overlap the outline now. Enter and stay both add to one list, exit
 * removes from it, and isFinaleObject follows whether it is empty, so one card leaving does not
 * clear the flag while another remains.
 */
#include "alphabet/games/finale_object_script.h"

#include <algorithm>

#include "alphabet/games/shape_names.h"
#include "platform/physics/collider.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween/tween_alpha.h"

namespace meadow {

void FinaleObjectScript::InitShape(const std::string& name) {
    strName = name;
    // A collider that still overlaps comes back with its next OnTriggerStay.
    m_inside.clear();
    isFinaleObject = false;
    if (!m_Object) return;
    m_Object->SetSpriteName(OutlineOf(name));
    m_Object->keepAspectRatio = Widget::AspectRatio::Free;
    m_Object->MakePixelPerfect();
    TweenAlpha::Begin(m_Object->gameObject(), kOutlineFadeSeconds, kOutlineAlpha)->method = EaseMethod::EaseInOut;
}

bool FinaleObjectScript::Holds(const Collider& collider) const {
    return std::any_of(m_inside.begin(), m_inside.end(), [&](const Ref<Collider>& in) { return in.Get() == &collider; });
}

void FinaleObjectScript::Remember(Collider& other) {
    if (!Holds(other)) m_inside.emplace_back(&other);
    isFinaleObject = true;
}

void FinaleObjectScript::OnTriggerEnter(Collider& other) { Remember(other); }

void FinaleObjectScript::OnTriggerStay(Collider& other) { Remember(other); }

void FinaleObjectScript::OnTriggerExit(Collider& other) {
    // Dead references are dropped too, so a collider destroyed while inside cannot hold the flag
    // up past the next exit.
    m_inside.erase(std::remove_if(m_inside.begin(), m_inside.end(),
                                  [&](const Ref<Collider>& in) { return !in || in.Get() == &other; }),
                   m_inside.end());
    isFinaleObject = !m_inside.empty();
}

}  // namespace meadow
