#pragma once
// What travels on the message bus: a type and the fields that type uses (the rest stay zero,
// false or empty). A message is copied on every hand-over.

#include <cstdint>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace meadow {

enum class GameMessageType : std::int32_t {
    NONE = 0,
    // A tracing checkpoint was reached.
    PLAY = 1,
    // Reset tracing; IntValue is the letter to arm, or -1 to keep the current one.
    RESET_ALPHABET = 2,
    // A matching tile was touched; GameObjectValue is the tile.
    OBJECT_MATCH_TOUCH_TRUE = 3,
    // Re-arm the matching tiles.
    OBJECT_MATCH_TOUCH_FALSE = 4,
};

struct GameMessage {
    GameMessageType Type = GameMessageType::NONE;
    bool BoolValue = false;
    std::int32_t IntValue = 0;
    float FloatValue = 0;
    Vec3 Vector3Value{};
    // Not owned; reads as empty once the object is destroyed.
    Ref<GameObject> GameObjectValue;
    std::string GameElementId;
};

}  // namespace meadow
