#pragma once
// The test driver: starts a suite headless at a named scene with a fresh data folder, a fixed
// seed and a fixed clock (or takes over a game started in a real window), then plays it as a
// child would. Points are UI units from the centre of the screen (x right, y up). Paths name
// objects as World::Find does, inactive ones included.
//
//   Driver d({.registerScenes = RegisterLettersSuite, .scene = "ReadScene"});
//   d.Advance(2.7);
//   d.Tap("ExitButton");
//   EXPECT_TRUE(d.IsActive("Exit_Panel"));
//   EXPECT_TRUE(d.Heard("Sounds/onec/ButtonTap", d.Now() - 0.1));

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/recording_audio_device.h"
#include "platform/core/clock.h"
#include "platform/core/world.h"
#include "platform/testing/script.h"

namespace meadow {
class HeadlessRunner;
}

namespace meadow::testing {

// Every game the driver starts sees this day and time, so clock-seeded shuffles repeat.
inline constexpr LocalDateTime kDriverNow{2026, 3, 14, 10, 0, 0, 250};

// What moves a driven world on, shows it and hears it: the headless runner, unless the caller
// drives a game of its own (in a real window).
class DriverBackend {
public:
    virtual ~DriverBackend() = default;
    virtual void StepFrames(int count) = 0;
    virtual bool SaveScreenshot(const std::filesystem::path& png) = 0;
    // The sounds started at or after `gameTime`.
    virtual std::vector<HeardSound> HeardSince(double gameTime) const = 0;
};

// A data folder of a driven game's own: empty at the start, the game's data folder while this
// lives, removed at the end, so a script never touches a family's saved settings.
class ScratchDataFolder {
public:
    ScratchDataFolder();
    ~ScratchDataFolder();
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

struct DriverOptions {
    std::function<void(World&)> registerScenes;  // the suite's scene table
    std::string scene;                           // loaded first
    std::uint32_t seed = 1;
    Vec2 screenSize{1280, 720};
    double step = 1.0 / 60;
    std::filesystem::path dataDir;  // empty: a fresh folder, removed afterwards
};

class Driver {
public:
    explicit Driver(DriverOptions options);
    // Drives a game the caller started and keeps: its world, its backend, its data folder and clock.
    Driver(World& world, DriverBackend& backend, double step = 1.0 / 60);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    World& world();
    // Only when the driver started the game itself.
    HeadlessRunner& runner() { return *m_runner; }
    const std::filesystem::path& dataDir() const { return m_dataDir; }

    // --- acting (each step lets at least one frame pass)
    // False, with lastError(), when the object is missing or hidden.
    bool Tap(std::string_view path);
    void Tap(Vec2 ui);
    void Press(Vec2 ui);
    void Move(Vec2 ui);
    void Release();
    bool Drag(const Target& from, const Target& to, double seconds);
    void Back();
    void Advance(double seconds);
    void Frames(int count);

    // --- reading
    GameObject* Find(std::string_view path) const;
    bool IsActive(std::string_view path) const;
    std::optional<Vec3> LocalPosition(std::string_view path) const;
    std::optional<Vec3> LocalScale(std::string_view path) const;
    // What the object is drawn with: its widget's alpha times every widget and panel above it.
    std::optional<float> Alpha(std::string_view path) const;
    std::optional<std::string> Text(std::string_view path) const;
    std::optional<std::string> SpriteName(std::string_view path) const;
    // Where a tap on the object lands: its collider's centre, else its widget's, in UI units.
    std::optional<Vec2> UiPointOf(std::string_view path) const;
    std::optional<Target> Resolve(const Target& target) const;

    double Now() const;
    std::vector<HeardSound> HeardSince(double gameTime) const;
    bool Heard(std::string_view clipPath, double sinceGameTime) const;
    bool Screenshot(const std::filesystem::path& png);

    const std::string& lastError() const { return m_lastError; }

private:
    Vec2 ToScreen(Vec2 ui) const;
    Vec2 ToUi(Vec2 screen) const;
    float PixelsPerUnit() const;
    bool Fail(std::string why);

    DriverOptions m_options;
    std::filesystem::path m_dataDir;
    bool m_ownsDataDir = false;
    bool m_ownsGame = false;
    std::unique_ptr<World> m_ownWorld;
    std::unique_ptr<HeadlessRunner> m_runner;
    std::unique_ptr<DriverBackend> m_ownBackend;
    World* m_world = nullptr;
    DriverBackend* m_backend = nullptr;
    Vec2 m_pointer{};
    std::string m_lastError;
};

}  // namespace meadow::testing
