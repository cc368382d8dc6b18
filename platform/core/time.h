#pragma once
// Game time (scaled; time scale 0 pauses it) and real time, advanced once per frame by the world.

#include <cstdint>

namespace meadow {

class Time {
public:
    // Seconds since the world started, scaled.
    double time() const { return m_time; }
    // Seconds since the world started, whatever the time scale.
    double realtimeSinceStartup() const { return m_realTime; }
    float deltaTime() const { return m_delta; }
    float unscaledDeltaTime() const { return m_unscaledDelta; }
    float timeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale < 0 ? 0 : scale; }
    std::uint64_t frameCount() const { return m_frame; }

    void Advance(double realSeconds) {
        m_unscaledDelta = static_cast<float>(realSeconds);
        m_delta = static_cast<float>(realSeconds * m_timeScale);
        m_realTime += realSeconds;
        m_time += realSeconds * m_timeScale;
        ++m_frame;
    }

private:
    double m_time = 0;
    double m_realTime = 0;
    float m_delta = 0;
    float m_unscaledDelta = 0;
    float m_timeScale = 1;
    std::uint64_t m_frame = 0;
};

}  // namespace meadow
