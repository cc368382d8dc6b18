#pragma once
// The component of the persistent "GameManager" object: it keeps its object across scenes and
// notes pauses of the app in the log. The advert timer it once drove shows nothing.

#include <cstdint>

#include "platform/core/clock.h"
#include "platform/core/component.h"

namespace meadow {

class GameManager : public Component {
public:
    bool m_bMusicOn = false;
    static inline const LocalDateTime LAST_ON_FOCUS_TIMESTAMP = WallClock::Now();
    // Seconds between interstitial adverts.
    std::int32_t iAdShowTimer = 90;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    // Cancels its own pending calls and does nothing else.
    void UpdateTimerForIntAd();
    void RefreshAd() {}
    void ShowAd() {}
};

}  // namespace meadow
