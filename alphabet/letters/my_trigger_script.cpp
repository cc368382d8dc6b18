#include "alphabet/letters/my_trigger_script.h"

#include "frame/message_bus.h"
#include "frame/settings.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"

namespace meadow {

void MyTriggerScript::Update() {
    if (isPointTouch || Settings::get().isPauseScreenOpen) return;
    World& world = gameObject().world();
    const Camera* camera = Camera::ForLayer(world, gameObject().layer());
    if (!camera) return;
    if (!Physics::Raycast(world, camera->ScreenPointToRay(world.input().pointerPosition()), hit)) return;
    if (hit.collider->gameObject().name() != gameObject().name()) return;
    isPointTouch = true;
    MessageBus::Instance().SendMessage({.Type = GameMessageType::PLAY, .IntValue = 1});
}

void MyTriggerScript::HandleMessage(GameMessage message) {
    if (message.Type == GameMessageType::RESET_ALPHABET) isPointTouch = false;
}

}  // namespace meadow
