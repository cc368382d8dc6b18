#pragma once
// A tile of the matching game listening for the finger: every frame the pointer is held, it looks
// along a ray through it; when the nearest collider there is its own (by object name) it sends
// OBJECT_MATCH_TOUCH_TRUE with itself, once, until it is re-armed (by the game, or by
// OBJECT_MATCH_TOUCH_FALSE). A lifted finger chooses nothing, so a tile under the last touched
// point does not choose itself again after a release.

#include "frame/message_handler.h"
#include "platform/core/ref.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"

namespace meadow {

class MyMatchTriggerScript : public MessageHandler {
public:
    bool isPointTouch = false;
    RaycastHit hit;

    void Update() override;
    void HandleMessage(GameMessage message) override;

private:
    Ref<Camera> m_camera;
};

}  // namespace meadow
