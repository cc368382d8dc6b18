/*
 * Advances a GameWindow in fixed steps on the driver's behalf and takes screenshots and heard
 * sounds from that same window. Once a step reports the end, m_closed stays set, and further steps
 * and screenshots are refused.
 */
#include "platform/testing/window_backend.h"

#include <algorithm>
#include <thread>

namespace meadow::testing {

WindowBackend::WindowBackend(GameWindow& window, WindowBackendOptions options)
    : m_window(window), m_options(options) {}

void WindowBackend::StepFrames(int count) {
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < count && !m_closed; ++i) {
        if (m_options.realTime) {
            // Each wait counts from the first step, not the previous one, so delays do not add up:
            // with m_steps at 120 and a step of 1/60, it waits until 2 seconds after the start.
            if (!m_start) m_start = Clock::now();
            std::this_thread::sleep_until(*m_start + std::chrono::duration_cast<Clock::duration>(
                                                         std::chrono::duration<double>(m_steps * m_options.step)));
        }
        ++m_steps;
        // The lower bound of 1 keeps the remainder from dividing by zero; a showEvery of 0 shows
        // each step.
        const bool show = m_options.realTime || m_steps % std::max(1, m_options.showEvery) == 0;
        m_closed = !m_window.StepFrame(m_options.step, show);
    }
}

bool WindowBackend::SaveScreenshot(const std::filesystem::path& png) { return !m_closed && m_window.SaveScreenshot(png); }

std::vector<HeardSound> WindowBackend::HeardSince(double gameTime) const {
    const LoggingAudioDevice* sounds = m_window.sounds();
    return sounds ? sounds->HeardSince(gameTime) : std::vector<HeardSound>{};
}

}  // namespace meadow::testing
