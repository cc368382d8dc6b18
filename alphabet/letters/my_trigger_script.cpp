/*
 * Turns the pointer's position into a ray each frame and latches isPointTouch on the first hit,
 * which also stops further raycasts until the message handler clears it.
 */
#include "alphabet/letters/my_trigger_script.h"

#include "frame/message_bus.h"
#include "frame/settings.h"
#include "platform/core/world.h"

namespace meadow {

void MyTriggerScript::Update() {
    if (isPointTouch || Settings::get().isPauseScreenOpen) return;
    World& world = gameObject().world();
    if (!m_camera || !m_camera->isActiveAndEnabled()) m_camera = Camera::ForLayer(world, gameObject().layer());
    if (!m_camera) return;
    if (!Physics::Raycast(world, m_camera->ScreenPointToRay(world.input().pointerPosition()), hit)) return;
    // Matching is by name, so checkpoints that share a name would all report the same hit.
    if (hit.collider->gameObject().name() != gameObject().name()) return;
    isPointTouch = true;
    MessageBus::Instance().SendMessage({.Type = GameMessageType::PLAY, .IntValue = 1});
}

void MyTriggerScript::HandleMessage(GameMessage message) {
    if (message.Type == GameMessageType::RESET_ALPHABET) isPointTouch = false;
}

}  // namespace meadow
