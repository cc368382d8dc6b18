/*
 * Ties a bus subscription to a component's life: Subscribe fills in the fields, Start registers a
 * copy of them, and OnDestroy removes it. The fields must be set before Start, as later changes do
 * not reach the bus.
 */
#include "frame/message_subscriber_controller.h"

#include "frame/message_bus.h"
#include "platform/core/game_object.h"

namespace meadow {

void MessageSubscriberController::Start() {
    m_subscriber = std::make_shared<MessageSubscriber>(MessageSubscriber{MessageTypes, Ref<MessageHandler>(Handler)});
    MessageBus::Instance().AddSubscriber(m_subscriber);
}

// If Start never ran the pointer is null, which RemoveSubscriber ignores.
void MessageSubscriberController::OnDestroy() { MessageBus::Instance().RemoveSubscriber(m_subscriber); }

MessageSubscriberController& Subscribe(GameObject& on, MessageHandler& handler, std::vector<GameMessageType> types) {
    auto* controller = on.AddComponent<MessageSubscriberController>();
    controller->MessageTypes = std::move(types);
    controller->Handler = &handler;
    return *controller;
}

}  // namespace meadow
