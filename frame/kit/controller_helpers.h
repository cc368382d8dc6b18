#pragma once
// Small null-safe steps the screen controllers share.

#include <cctype>
#include <string>

#include "platform/core/game_object.h"

namespace meadow {

// Shows or hides an object that a scene may have left out.
inline void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Whether an object a scene may have left out is there and shown (its parents included).
inline bool Shown(const GameObject* object) { return object && object->activeInHierarchy(); }

// Letters and words are plain a to z.
inline std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

inline std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace meadow
