/*
 * Polls the held pointer each frame and reports the tile under it once, with isPointTouch blocking
 * repeats until it is cleared.
 */
#include "alphabet/games/my_match_trigger_script.h"

#include "frame/message_bus.h"
#include "frame/settings.h"
#include "platform/core/world.h"

namespace meadow {

void MyMatchTriggerScript::Update() {
    World& world = gameObject().world();
    if (isPointTouch || Settings::get().isPauseScreenOpen || !world.input().GetPointer()) return;
    if (!m_camera || !m_camera->isActiveAndEnabled()) m_camera = Camera::ForLayer(world, gameObject().layer());
    if (!m_camera) return;
    if (!Physics::Raycast(world, m_camera->ScreenPointToRay(world.input().pointerPosition()), hit)) return;
    // Tiles are told apart by name alone, so names must differ within the grid; DrawMatch uses "0"
    // to "7".
    if (hit.collider->gameObject().name() != gameObject().name()) return;
    // Set before sending, so a re-arm during the send is not overwritten.
    isPointTouch = true;
    MessageBus::Instance().SendMessage({.Type = GameMessageType::OBJECT_MATCH_TOUCH_TRUE, .GameObjectValue = &gameObject()});
}

void MyMatchTriggerScript::HandleMessage(GameMessage message) {
    if (message.Type == GameMessageType::OBJECT_MATCH_TOUCH_FALSE) isPointTouch = false;
}

}  // namespace meadow
