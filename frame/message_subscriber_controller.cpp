#include "frame/message_subscriber_controller.h"

#include "frame/message_bus.h"

namespace meadow {

void MessageSubscriberController::Start() {
    m_subscriber = std::make_shared<MessageSubscriber>(MessageSubscriber{MessageTypes, Ref<MessageHandler>(Handler)});
    MessageBus::Instance().AddSubscriber(m_subscriber);
}

void MessageSubscriberController::OnDestroy() { MessageBus::Instance().RemoveSubscriber(m_subscriber); }

}  // namespace meadow
