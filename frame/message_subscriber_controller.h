#pragma once
// Placed in a scene: subscribes its handler to its message types when the scene starts, and
// unsubscribes it when destroyed (so a finished scene's handlers hear nothing more).
//
//   Subscribe(tile, *tile.AddComponent<MyMatchTriggerScript>(), {GameMessageType::OBJECT_MATCH_TOUCH_FALSE});

#include <memory>
#include <vector>

#include "frame/message_handler.h"

namespace meadow {

class MessageSubscriberController : public Component {
public:
    std::vector<GameMessageType> MessageTypes;
    MessageHandler* Handler = nullptr;

    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<MessageSubscriber> m_subscriber;
};

// Adds a controller to `on` that subscribes `handler` to `types`.
MessageSubscriberController& Subscribe(GameObject& on, MessageHandler& handler, std::vector<GameMessageType> types);

}  // namespace meadow
