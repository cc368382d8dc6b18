/*
 * Plays a game from a test: it finds objects by path, turns them into points, feeds pointer, back
 * and text input to the world, and steps frames so the game reacts. It either starts a headless
 * game of its own or drives a world and backend it is given. Points are in UI units from the
 * screen centre and become pixels only when input is pushed. Most actions step one frame
 * themselves; pointer actions inside Together share one. Failed actions return false and leave the
 * reason in m_lastError.
 */
#include "platform/testing/driver.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>

#include "platform/backend/headless/headless_runner.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/core/shared_state.h"
#include "platform/io/data_folder.h"
#include "platform/physics/collider.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text_entry.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"

namespace meadow::testing {
namespace {

std::filesystem::path FreshFolder() {
    std::random_device entropy;
    for (;;) {
        auto candidate = std::filesystem::temp_directory_path() /
                         ("crayon-meadow-driver-" + std::to_string(entropy()) + std::to_string(entropy()));
        // False means the name was already taken, so another is tried; other failures throw and
        // end the loop.
        if (std::filesystem::create_directory(candidate)) return candidate;
    }
}

// Lets the driver work through DriverBackend alone, whether the game is its own or a borrowed one.
// It only refers to the runner, so it must be destroyed first.
class HeadlessBackend : public DriverBackend {
public:
    explicit HeadlessBackend(HeadlessRunner& runner) : m_runner(runner) {}
    void StepFrames(int count) override { m_runner.StepFrames(count); }
    bool SaveScreenshot(const std::filesystem::path& png) override { return m_runner.SaveScreenshot(png); }
    std::vector<HeardSound> HeardSince(double gameTime) const override { return m_runner.audio().HeardSince(gameTime); }

private:
    HeadlessRunner& m_runner;
};

}  // namespace

ScratchDataFolder::ScratchDataFolder() : m_path(FreshFolder()) { DataFolder::SetOverride(m_path); }

ScratchDataFolder::~ScratchDataFolder() {
    std::error_code ignored;
    // The error-code form is used so that a failed removal does not throw out of a destructor.
    std::filesystem::remove_all(m_path, ignored);
}

Driver::Driver(DriverOptions options) : m_options(std::move(options)) {
    // A folder passed in the options is used as it stands and kept afterwards; only one made here
    // is marked for removal.
    m_dataDir = m_options.dataDir;
    if (m_dataDir.empty()) {
        m_dataDir = FreshFolder();
        m_ownsDataDir = true;
    }
    // The folder and the clock are set before StartGame, so scene registration and the first scene
    // already see them.
    DataFolder::SetOverride(m_dataDir);
    WallClock::SetFixed(kDriverNow);
    StartGame();
    if (!m_options.scene.empty()) m_world->LoadSceneNow(m_options.scene);
}

// Everything a run of the app starts with, on the data folder as it is.
void Driver::StartGame() {
    // Seeding on every start makes a restarted game draw the same random numbers as the first run.
    Random::SeedShared(m_options.seed);
    ResetSharedState();
    m_ownsGame = true;
    m_ownWorld = std::make_unique<World>();
    m_world = m_ownWorld.get();
    HeadlessOptions headless;
    headless.step = m_options.step;
    headless.screenSize = m_options.screenSize;
    // Screens are read through their objects; building every frame's draw lists would only cost time.
    headless.countDraws = false;
    m_runner = std::make_unique<HeadlessRunner>(*m_world, headless);
    m_ownBackend = std::make_unique<HeadlessBackend>(*m_runner);
    m_backend = m_ownBackend.get();
    // Runs once the world has its runner, and before any scene is loaded, since loading needs the
    // scenes registered.
    if (m_options.registerScenes) m_options.registerScenes(*m_world);
    m_fingers.clear();
}

bool Driver::StorePreference(const std::string& key, const PreferenceValue& value) {
    if (!m_preferenceWriter) return Fail("this game has no way to store a preference");
    m_preferenceWriter(key, value);
    return true;
}

bool Driver::Restart() {
    // A borrowed world belongs to the caller and cannot be torn down here.
    if (!m_ownsGame) return Fail("only a game the driver started itself can be restarted");
    // The old game ends first, as a closed app does, so nothing of it outlives its world.
    m_ownBackend.reset();
    // The backend refers to the runner and the runner to the world, so they go in that order. The
    // data folder and the fixed clock are left alone, so saved data carries over to the new run.
    m_runner.reset();
    m_ownWorld.reset();
    StartGame();
    // The world's own first scene wins, as in a normal launch; the scene from the options is used
    // only when the game names none.
    const std::string& first = m_world->firstScene().empty() ? m_options.scene : m_world->firstScene();
    if (!first.empty()) m_world->LoadSceneNow(first);
    return true;
}

// StartGame is not run, so nothing is seeded, reset or owned, and both references must outlive the
// driver. The step only turns seconds into frame counts, so it must equal the step the backend
// really takes.
Driver::Driver(World& world, DriverBackend& backend, double step) : m_world(&world), m_backend(&backend) {
    m_options.step = step;
}

Driver::~Driver() {
    // A borrowed game keeps its world, shared state and clock.
    if (!m_ownsGame) return;
    m_ownBackend.reset();
    m_runner.reset();
    m_ownWorld.reset();
    // Shared state is reset after the world has gone, so the next driver in this process does not
    // inherit what the old objects left.
    ResetSharedState();
    WallClock::SetFixed(std::nullopt);
    if (m_ownsDataDir) {
        std::error_code ignored;
        std::filesystem::remove_all(m_dataDir, ignored);
    }
}

World& Driver::world() { return *m_world; }

bool Driver::Fail(std::string why) {
    m_lastError = std::move(why);
    return false;
}

// --- coordinates

float Driver::PixelsPerUnit() const {
    // The first root with a UIRoot sets the scale; without one, the screen height is taken to span
    // kUIHeight units.
    for (auto& root : m_world->roots())
        if (auto* ui = root->GetComponent<UIRoot>()) return ui->pixelsPerUnit();
    return m_world->screenSize().y / kUIHeight;
}

Vec2 Driver::ToScreen(Vec2 ui) const {
    const Vec2 screen = m_world->screenSize();
    // On an 800 by 600 screen at 2 pixels per unit, (10, -20) becomes (420, 260). ToUi is the
    // exact inverse.
    return {screen.x / 2 + ui.x * PixelsPerUnit(), screen.y / 2 + ui.y * PixelsPerUnit()};
}

Vec2 Driver::ToUi(Vec2 pixels) const {
    const Vec2 screen = m_world->screenSize();
    const float k = PixelsPerUnit();
    return {(pixels.x - screen.x / 2) / k, (pixels.y - screen.y / 2) / k};
}

// --- acting

void Driver::StepUnlessTogether() {
    if (m_together == 0) Frames(1);
}

void Driver::Press(Vec2 ui, int finger) {
    // Remembered because a pointer-up also needs a position, and Release is given only the finger.
    m_fingers[finger] = ui;
    m_world->input().PushPointerDown(ToScreen(ui), finger);
    StepUnlessTogether();
}

void Driver::Move(Vec2 ui, int finger) {
    // Keeps Release at the place the finger was last moved to.
    m_fingers[finger] = ui;
    m_world->input().PushPointerMove(ToScreen(ui), finger);
    StepUnlessTogether();
}

void Driver::Release(int finger) {
    m_world->input().PushPointerUp(ToScreen(m_fingers[finger]), finger);
    StepUnlessTogether();
}

void Driver::Together(const std::function<void()>& steps) {
    // A count and not a flag, so nested calls step only once, when the outermost one ends. Back,
    // Type and Advance step at once even inside here.
    ++m_together;
    steps();
    --m_together;
    StepUnlessTogether();
}

bool Driver::TapTogether(const std::vector<std::string>& paths) {
    std::vector<Vec2> points;
    for (const std::string& path : paths) {
        // All the points are found before any finger goes down, so a bad path fails without
        // leaving a press behind.
        auto point = UiPointOf(path);
        if (!point) return false;
        points.push_back(*point);
    }
    // The presses land in one frame and the releases in the next, so the game sees every finger
    // down at the same time.
    Together([&] {
        for (std::size_t i = 0; i < points.size(); ++i) Press(points[i], static_cast<int>(i) + 1);
    });
    Together([&] {
        for (std::size_t i = 0; i < points.size(); ++i) Release(static_cast<int>(i) + 1);
    });
    return true;
}

void Driver::Tap(Vec2 ui) {
    Press(ui);
    Release();
}

bool Driver::Tap(std::string_view path) {
    // The point is found once; if the object moves in the frame after the press, the release does
    // not follow it.
    auto point = UiPointOf(path);
    if (!point) return false;
    Tap(*point);
    return true;
}

bool Driver::Drag(const Target& from, const Target& to, double seconds) {
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(seconds >= 0 && seconds <= kMostAdvanceSeconds))
        return Fail("cannot drag for " + std::to_string(seconds) + " s");
    // Both ends are found before the press, so a failure leaves no finger down. Resolve fills in
    // the point, which is why it can be read below without a test.
    auto a = Resolve(from), b = Resolve(to);
    if (!a || !b) return false;
    Press(*a->point);
    // Rounded to the nearest frame, with at least one so that the finger reaches the end: 0.1 s at
    // a step of 0.02 gives 5 moves, at t = 0.2 up to 1. The press and the release add a frame
    // each.
    const int frames = std::max(1, static_cast<int>(seconds / m_options.step + 0.5));
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        Move(*a->point + (*b->point - *a->point) * t);
    }
    Release();
    return true;
}

void Driver::Back() {
    m_world->input().PushBack();
    Frames(1);
}

bool Driver::Type(std::string_view text) {
    TextEntry& entry = TextEntry::Of(*m_world);
    // Without this test the text would go nowhere and the caller would see a success.
    if (!entry.focused()) return Fail("no text input has the focus");
    entry.Push(std::string(text));
    Frames(1);
    return true;
}

void Driver::Advance(double seconds) {
    // A day of frames at most: a wait that is no number, or none a test could sit through, is a
    // mistake of the caller, not a pass.
    if (!(seconds >= 0 && seconds <= kMostAdvanceSeconds))
        throw std::invalid_argument("cannot advance by " + std::to_string(seconds) + " s");
    // A hair under a whole number of steps is that number, not one more.
    Frames(static_cast<int>(std::ceil(seconds / m_options.step - 1e-6)));
}

void Driver::Frames(int count) { m_backend->StepFrames(count); }

// --- reading

GameObject* Driver::Find(std::string_view path) const { return m_world->Find(path, true); }

bool Driver::IsActive(std::string_view path) const {
    GameObject* o = Find(path);
    // A missing object counts as inactive, so a false result does not prove that the path exists.
    return o && o->activeInHierarchy();
}

std::optional<Vec3> Driver::LocalPosition(std::string_view path) const {
    if (GameObject* o = Find(path)) return o->transform().localPosition();
    return std::nullopt;
}

std::optional<Vec3> Driver::LocalScale(std::string_view path) const {
    if (GameObject* o = Find(path)) return o->transform().localScale();
    return std::nullopt;
}

std::optional<float> Driver::Alpha(std::string_view path) const {
    GameObject* o = Find(path);
    if (!o) return std::nullopt;
    float alpha = 1;
    // Multiplies the alphas of widgets and panels from the object up to its root: a widget at 0.5
    // under a panel at 0.5 gives 0.25. Active state is not considered, so a hidden object can
    // still report 1.
    for (GameObject* at = o; at; at = at->parentObject()) {
        if (auto* widget = at->GetComponent<Widget>()) alpha *= widget->alpha();
        if (auto* panel = at->GetComponent<Panel>()) alpha *= panel->alpha();
    }
    return alpha;
}

std::optional<std::string> Driver::Text(std::string_view path) const {
    GameObject* o = Find(path);
    if (!o) return std::nullopt;
    // The object's own label comes first, so the path of a button also gives the text of a label
    // beneath it.
    auto* label = o->GetComponent<Label>();
    if (!label) label = o->GetComponentInChildren<Label>(true);
    if (!label) return std::nullopt;
    return label->text();
}

std::optional<std::string> Driver::SpriteName(std::string_view path) const {
    GameObject* o = Find(path);
    if (!o) return std::nullopt;
    auto* sprite = o->GetComponent<Sprite>();
    if (!sprite) return std::nullopt;
    return sprite->spriteName();
}

std::optional<Color> Driver::Colour(std::string_view path) const {
    GameObject* o = Find(path);
    if (!o) return std::nullopt;
    // A widget's colour is preferred; a line answers with its start colour only. Alpha from
    // parents is not applied, unlike in Alpha.
    if (auto* widget = o->GetComponent<Widget>()) return widget->color;
    if (auto* line = o->GetComponent<LineRenderer>()) return line->startColor;
    return std::nullopt;
}

std::optional<float> Driver::FillAmount(std::string_view path) const {
    GameObject* o = Find(path);
    auto* sprite = o ? o->GetComponent<Sprite>() : nullptr;
    if (!sprite) return std::nullopt;
    // A sprite of another type is drawn whole, so it counts as full whatever its stored amount.
    return sprite->type == Sprite::Type::Filled ? sprite->fillAmount() : 1.0f;
}

std::optional<std::pair<Vec2, Vec2>> Driver::LineEnds(std::string_view path) const {
    GameObject* o = Find(path);
    auto* line = o ? o->GetComponent<LineRenderer>() : nullptr;
    // Fewer than two positions make no line. With more, only the first and last count and the
    // bends between are ignored.
    if (!line || line->positionCount() < 2) return std::nullopt;
    auto onScreen = [&](Vec3 point) -> std::optional<Vec2> {
        // Positions may be relative to the object, while the camera needs world points.
        const Vec3 world = line->useWorldSpace ? point : o->transform().TransformPoint(point);
        auto screen = WorldToScreen(*m_world, o->layer(), world);
        if (!screen) return std::nullopt;
        return ToUi(*screen);
    };
    auto from = onScreen(line->positions().front());
    auto to = onScreen(line->positions().back());
    if (!from || !to) return std::nullopt;
    return std::pair{*from, *to};
}

std::optional<Vec2> Driver::UiPointOf(std::string_view path) const {
    GameObject* o = Find(path);
    // Fail stores the reason in the driver, which this const method could not otherwise do.
    auto* self = const_cast<Driver*>(this);
    if (!o) {
        self->Fail("there is no object \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    // A hidden object could not be touched by a player, so it is refused here and not tapped
    // without effect.
    if (!o->activeInHierarchy()) {
        self->Fail("\"" + std::string(path) + "\" is hidden");
        return std::nullopt;
    }
    std::optional<Vec2> screen;
    if (auto* collider = o->GetComponent<Collider>()) {
        Vec3 lo, hi;
        collider->WorldBounds(lo, hi);
        // Aims at the middle of the collider, which may lie away from the object's origin: bounds
        // from (0, 0, 0) to (4, 2, 0) give (2, 1, 0).
        screen = WorldToScreen(*m_world, o->layer(), (lo + hi) * 0.5f);
    } else {
        screen = ScreenCenterOf(*o);
    }
    if (!screen) {
        self->Fail("no camera shows \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    return ToUi(*screen);
}

std::optional<Target> Driver::Resolve(const Target& target) const {
    // A target with a point is taken as it is, even when it also has a path, so no object has to
    // exist there.
    if (target.point) return target;
    auto point = UiPointOf(target.path);
    if (!point) return std::nullopt;
    return Target{target.path, point};
}

double Driver::Now() const { return m_world->time().time(); }

std::vector<HeardSound> Driver::HeardSince(double gameTime) const {
    // A small margin: a clip started in the frame that began a window counts for it.
    return m_backend->HeardSince(gameTime - 1e-6);
}

bool Driver::Heard(std::string_view clipPath, double sinceGameTime) const {
    for (const HeardSound& s : HeardSince(sinceGameTime))
        if (s.path == clipPath) return true;
    return false;
}

bool Driver::Screenshot(const std::filesystem::path& png) {
    // A bare name such as shot.png has no parent folder to make. Errors in making one are ignored
    // here, and the caller gets the result of the save itself.
    if (!png.parent_path().empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(png.parent_path(), ignored);
    }
    return m_backend->SaveScreenshot(png);
}

}  // namespace meadow::testing
