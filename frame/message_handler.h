#pragma once
// A component that receives bus messages, and the subscription that links it to message types.

#include <vector>

#include "frame/game_message.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace meadow {

class MessageHandler : public Component {
public:
    // Gets its own copy of the message.
    virtual void HandleMessage(GameMessage message) = 0;
};

struct MessageSubscriber {
    std::vector<GameMessageType> MessageTypes;
    // Empty once the handler is destroyed; the bus then passes it by.
    Ref<MessageHandler> Handler;
};

}  // namespace meadow
