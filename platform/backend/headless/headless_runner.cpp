/*
 * Drives a world frame by frame while the shared audio device and screen capture are pointed at
 * it. The constructor installs both and the destructor replaces both, so only one runner should
 * live at a time. Screenshots build the frame anew from the world, apart from the draw counting
 * done while stepping.
 */
#include "platform/backend/headless/headless_runner.h"

#include <cmath>

#include "platform/audio/audio.h"
#include "platform/backend/sdl_offscreen/file_clip_lengths.h"
#include "platform/backend/sdl_offscreen/software_screen_capture.h"
#include "platform/backend/sdl_render/ui_metrics.h"
#include "platform/render/draw_collector.h"
#include "platform/services/services.h"

namespace meadow {
namespace {

std::size_t CountDraws(const std::vector<DrawList>& lists) {
    std::size_t count = 0;
    for (const DrawList& list : lists) count += list.commands.size();
    return count;
}

}  // namespace

HeadlessRunner::HeadlessRunner(World& world, HeadlessOptions options)
    : m_world(world), m_options(std::move(options)), m_fonts(FindAndika(m_options.assets.fontFolder)) {
    m_world.SetScreenSize(m_options.screenSize);
    InstallUiMetrics(m_world, m_options.assets);
    // The device follows the stepped world's clock, even if another world is the current one.
    World* clockOf = &m_world;
    auto device = std::make_unique<RecordingAudioDevice>(
        std::make_unique<FileClipLengths>(m_options.assets.resource), [clockOf] {
            return RecordingAudioDevice::Clock{clockOf->time().time(), clockOf->time().realtimeSinceStartup()};
        });
    // Taken before the move empties `device`. It holds only while nobody else replaces the device
    // in Audio.
    m_audio = device.get();
    Audio::SetDevice(std::move(device));
    Services::Shared().SetScreenCapture(std::make_unique<SoftwareScreenCapture>(m_options.assets));
}

HeadlessRunner::~HeadlessRunner() {
    Services::Shared().SetScreenCapture(std::make_unique<NoScreenCapture>());
    Audio::SetDevice(nullptr);
}

void HeadlessRunner::StepFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // Comes before the step, so that the frame sees what the queued work changed.
        Services::Shared().Queue().Drain();
        m_world.Step(m_options.step);
        if (m_options.countDraws)
            m_frames.push_back({m_world.time().frameCount(), m_world.time().time(), CountDraws(BuildFrame(m_world))});
    }
}

// With steps of 1/60 s, 0.02 s is 1.2 steps and takes 2. Zero or negative seconds take none.
void HeadlessRunner::Advance(double seconds) {
    // A hair under a whole number of steps is that number, not one more.
    StepFrames(static_cast<int>(std::ceil(seconds / m_options.step - 1e-6)));
}

bool HeadlessRunner::SaveScreenshot(const std::filesystem::path& png) {
    const int width = static_cast<int>(std::lround(m_world.screenSize().x));
    const int height = static_cast<int>(std::lround(m_world.screenSize().y));
    // The canvas is reused until the screen size changes; replacing it ends the life of a pointer
    // got from lastScreenshot().
    if (!m_canvas || m_canvas->width() != width || m_canvas->height() != height)
        m_canvas = std::make_unique<SoftwareCanvas>(width, height, m_options.assets, m_fonts);
    if (!m_canvas->ok()) return false;
    m_canvas->Draw(BuildFrame(m_world));
    return m_canvas->SavePng(png);
}

}  // namespace meadow
