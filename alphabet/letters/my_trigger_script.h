#pragma once
// A tracing checkpoint: a dot with a collider laid on the letter. Every frame it looks along a ray
// through the pointer; when the nearest collider there is its own (by object name) it reports PLAY
// once, until the next RESET_ALPHABET. The pointer need not be pressed: on a touch screen its
// position is the last touched point.

#include "frame/message_handler.h"
#include "platform/core/ref.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"

namespace meadow {

class MyTriggerScript : public MessageHandler {
public:
    bool isPointTouch = false;
    RaycastHit hit;

    void Update() override;
    void HandleMessage(GameMessage message) override;

private:
    // The camera that renders the checkpoint, looked up once (a scene walk) and kept while it lives.
    Ref<Camera> m_camera;
};

}  // namespace meadow
