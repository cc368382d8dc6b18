#pragma once
// Placed in a suite's first scene: makes the persistent "GameManager" and "AdServiceManager"
// objects from its templates when they do not exist yet (an empty template makes nothing). It
// looks when created and again when its scene starts; the second look normally finds both.

#include "platform/core/component.h"
#include "platform/core/template.h"

namespace meadow {

class GameInitializer : public Component {
public:
    static constexpr const char* kGameManagerName = "GameManager";
    static constexpr const char* kAdServiceManagerName = "AdServiceManager";

    Template m_GameManager;
    Template m_AdServiceManager;

    void Awake() override { CreateMissingObjects(); }
    void Start() override { CreateMissingObjects(); }

private:
    void CreateMissingObjects();
};

}  // namespace meadow
