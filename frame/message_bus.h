#pragma once
// The process-wide typed bus: a message goes to every subscriber of its type, at once and in the
// order of subscription, on the main thread. Delivery is re-entrant: a message sent by a handler is
// delivered completely before the outer delivery goes on, a subscriber added during a delivery of
// its type is reached by it, and one removed during it shifts the later ones forward (so the next
// one is passed over in that delivery).

#include <map>
#include <memory>
#include <vector>

#include "frame/message_handler.h"

namespace meadow {

class MessageBus {
public:
    // Created empty on first use and kept for the run, across scenes.
    static MessageBus& Instance();

    // For each of its types in order. A subscriber added twice receives twice.
    void AddSubscriber(const std::shared_ptr<MessageSubscriber>& subscriber);
    void AddSubscriberToMessage(GameMessageType messageType, const std::shared_ptr<MessageSubscriber>& subscriber);
    // One occurrence per listed type.
    void RemoveSubscriber(const std::shared_ptr<MessageSubscriber>& subscriber);
    void RemoveSubscriberToMessage(GameMessageType messageType, const std::shared_ptr<MessageSubscriber>& subscriber);

    void SendMessage(const GameMessage& message);
    void SendMessageToSubscriber(const GameMessage& message, const MessageSubscriber& subscriber);

private:
    // One list per type, made on its first subscription and kept.
    std::map<GameMessageType, std::vector<std::shared_ptr<MessageSubscriber>>> subscriberLists;
};

}  // namespace meadow
