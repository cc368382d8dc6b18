#pragma once
// The test driver: starts a suite headless at a named scene with a fresh data folder, a fixed
// seed and a fixed clock (or takes over a game started in a real window), then plays it as a
// child would. Points are UI units from the centre of the screen (x right, y up). Paths name
// objects as World::Find does, inactive ones included. Fingers are numbered from 1; finger 1, the
// one the steps use unless told otherwise, is the primary pointer whenever it touches first.
//
//   Driver d({.registerScenes = RegisterLettersSuite, .scene = "ReadScene"});
//   d.Advance(2.7);
//   d.Tap("ExitButton");
//   EXPECT_TRUE(d.IsActive("Exit_Panel"));
//   EXPECT_TRUE(d.Heard("Sounds/onec/ButtonTap", d.Now() - 0.1));

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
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

// A day: the longest Advance (and drag) a driver takes at once; a long soak advances in steps.
inline constexpr double kMostAdvanceSeconds = 24 * 3600;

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
    void Press(Vec2 ui, int finger = 1);
    void Move(Vec2 ui, int finger = 1);
    void Release(int finger = 1);
    // The presses, moves and releases made inside `steps` land in one frame: several fingers at
    // once (one finger's press and release still land in frames of their own).
    void Together(const std::function<void()>& steps);
    // Finger 1 taps the first object, finger 2 the second, and so on, all in the same frames.
    bool TapTogether(const std::vector<std::string>& paths);
    bool Drag(const Target& from, const Target& to, double seconds);
    void Back();
    // Into the focused text input, as a keyboard types; false when no input has the focus.
    bool Type(std::string_view text);
    // Writes a stored preference as the game's own store does (the app sets how: the engine does not
    // know the store's keys); false, with lastError(), when no writer is set. Settings the game
    // reads once at its start take effect after Restart.
    using PreferenceValue = std::variant<std::int32_t, std::string>;
    using PreferenceWriter = std::function<void(const std::string& key, const PreferenceValue& value)>;
    void SetPreferenceWriter(PreferenceWriter writer) { m_preferenceWriter = std::move(writer); }
    bool StorePreference(const std::string& key, const PreferenceValue& value);
    // A new game on the same data folder, as when the app is closed and opened again: the shared
    // settings, store and catalogues are read from disk afresh and the world's first scene (else
    // the one the driver started with) is loaded. world() and runner() are new objects after it.
    // False for a game the driver took over (a real window's).
    bool Restart();
    // Throws std::invalid_argument for a time that is not a number from 0 to kMostAdvanceSeconds.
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
    // The object's widget colour; a line's start colour when the object draws a line instead.
    std::optional<Color> Colour(std::string_view path) const;
    // How much of the object's sprite is drawn (1 unless it is a filled sprite).
    std::optional<float> FillAmount(std::string_view path) const;
    // Where the object's line starts and ends on the screen, in UI units; none for fewer than 2 points.
    std::optional<std::pair<Vec2, Vec2>> LineEnds(std::string_view path) const;
    // Where a tap on the object lands: its collider's centre, else its widget's, in UI units.
    std::optional<Vec2> UiPointOf(std::string_view path) const;
    std::optional<Target> Resolve(const Target& target) const;

    double Now() const;
    std::vector<HeardSound> HeardSince(double gameTime) const;
    bool Heard(std::string_view clipPath, double sinceGameTime) const;
    bool Screenshot(const std::filesystem::path& png);

    const std::string& lastError() const { return m_lastError; }

private:
    void StartGame();
    void StepUnlessTogether();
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
    std::map<int, Vec2> m_fingers;  // where each finger was last pressed or moved to
    int m_together = 0;             // depth of Together calls
    PreferenceWriter m_preferenceWriter;
    std::string m_lastError;
};

}  // namespace meadow::testing
