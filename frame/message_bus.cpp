/*
 * Keeps a list of subscribers for each message type and calls their handlers directly from within
 * SendMessage. Nothing is queued, so when SendMessage returns the delivery is over. There is no
 * locking either, so all calls must come from one thread.
 */
#include "frame/message_bus.h"

#include <algorithm>

namespace meadow {

MessageBus& MessageBus::Instance() {
    static MessageBus instance;
    return instance;
}

void MessageBus::AddSubscriber(const std::shared_ptr<MessageSubscriber>& subscriber) {
    if (!subscriber) return;
    for (GameMessageType type : subscriber->MessageTypes) AddSubscriberToMessage(type, subscriber);
}

void MessageBus::AddSubscriberToMessage(GameMessageType messageType,
                                        const std::shared_ptr<MessageSubscriber>& subscriber) {
    subscriberLists[messageType].push_back(subscriber);
}

void MessageBus::RemoveSubscriber(const std::shared_ptr<MessageSubscriber>& subscriber) {
    if (!subscriber) return;
    // Goes by the types listed now, so MessageTypes must not change between adding and removing,
    // or entries are left behind.
    for (GameMessageType type : subscriber->MessageTypes) RemoveSubscriberToMessage(type, subscriber);
}

void MessageBus::RemoveSubscriberToMessage(GameMessageType messageType,
                                           const std::shared_ptr<MessageSubscriber>& subscriber) {
    const auto list = subscriberLists.find(messageType);
    if (list == subscriberLists.end()) return;
    auto& subscribers = list->second;
    // Compares pointers, not contents: only the same shared subscriber that was added is found. An
    // emptied list stays in the map, so a delivery going through it keeps a valid reference.
    const auto found = std::find(subscribers.begin(), subscribers.end(), subscriber);
    if (found != subscribers.end()) subscribers.erase(found);
}

void MessageBus::SendMessage(const GameMessage& message) {
    const auto list = subscriberLists.find(message.Type);
    if (list == subscriberLists.end()) return;
    // The list may grow or shrink while handlers run: index it afresh at every step, and hold
    // the subscriber while its handler runs.
    const auto& subscribers = list->second;
    // A handler may subscribe to a new type meanwhile: std::map does not move its elements on
    // insertion, so `subscribers` stays valid.
    for (std::size_t i = 0; i < subscribers.size(); ++i) {
        const std::shared_ptr<MessageSubscriber> subscriber = subscribers[i];
        SendMessageToSubscriber(message, *subscriber);
    }
}

void MessageBus::SendMessageToSubscriber(const GameMessage& message, const MessageSubscriber& subscriber) {
    if (MessageHandler* handler = subscriber.Handler.Get()) handler->HandleMessage(message);
}

}  // namespace meadow
