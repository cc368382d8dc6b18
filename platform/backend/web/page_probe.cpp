// What the page may ask of the game as it runs, for the browser tests and tools: the scene, and
// objects by path (as the test driver names them) with where they are on the canvas. Read only.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/backend/web/browser_runner.h"
#include "platform/physics/collider.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"

namespace meadow {
namespace {

std::string g_answer;  // what the last probe returned, alive until the next

const char* Answer(const nlohmann::json& json) {
    g_answer = json.dump();
    return g_answer.c_str();
}

// The object's centre in canvas pixels from the top left: its collider's middle, else its widget's.
std::optional<Vec2> CanvasPointOf(World& world, GameObject& object) {
    std::optional<Vec2> screen;
    if (auto* collider = object.GetComponent<Collider>()) {
        Vec3 lo, hi;
        collider->WorldBounds(lo, hi);
        screen = WorldToScreen(world, object.layer(), (lo + hi) * 0.5f);
    } else {
        screen = ScreenCenterOf(object);
    }
    if (!screen) return std::nullopt;
    return Vec2{screen->x, world.screenSize().y - screen->y};
}

// The alpha it is drawn with: its own and every widget's and panel's above it.
float DrawnAlpha(GameObject& object) {
    float alpha = 1;
    for (GameObject* at = &object; at; at = at->parentObject()) {
        if (auto* widget = at->GetComponent<Widget>()) alpha *= widget->alpha();
        if (auto* panel = at->GetComponent<Panel>()) alpha *= panel->alpha();
    }
    return alpha;
}

nlohmann::json Describe(World& world, GameObject& object) {
    nlohmann::json out = {{"name", object.name()}, {"active", object.activeInHierarchy()}, {"alpha", DrawnAlpha(object)}};
    if (auto point = CanvasPointOf(world, object)) out["x"] = point->x, out["y"] = point->y;
    if (auto* label = object.GetComponent<Label>()) out["text"] = label->text();
    if (auto* sprite = object.GetComponent<Sprite>()) out["sprite"] = sprite->spriteName();
    return out;
}

}  // namespace
}  // namespace meadow

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* meadow_probe_scene() {
    meadow::World* world = meadow::BrowserWorld();
    return meadow::Answer(world ? world->sceneName() : "");
}

// {"name", "active", "alpha", "x", "y", "text"?, "sprite"?, "children": [the same, one level]}; null when absent.
EMSCRIPTEN_KEEPALIVE const char* meadow_probe_object(const char* path) {
    meadow::World* world = meadow::BrowserWorld();
    meadow::GameObject* object = world ? world->Find(path, true) : nullptr;
    if (!object) return meadow::Answer(nullptr);
    nlohmann::json out = meadow::Describe(*world, *object);
    out["children"] = nlohmann::json::array();
    for (const auto& child : object->children()) out["children"].push_back(meadow::Describe(*world, *child));
    return meadow::Answer(out);
}

// {"frames", "meanMs", "maxMs"} of the frames stepped since the last call.
EMSCRIPTEN_KEEPALIVE const char* meadow_probe_frame_costs() {
    const std::vector<double> costs = meadow::TakeBrowserFrameCosts();
    double sum = 0, most = 0;
    for (double c : costs) sum += c, most = std::max(most, c);
    return meadow::Answer({{"frames", costs.size()}, {"meanMs", costs.empty() ? 0 : sum / static_cast<double>(costs.size())},
                           {"maxMs", most}});
}

// A point in UI units from the screen's centre (x right, y up) in canvas pixels from the top left.
EMSCRIPTEN_KEEPALIVE const char* meadow_probe_ui_point(float x, float y) {
    meadow::World* world = meadow::BrowserWorld();
    if (!world) return meadow::Answer(nullptr);
    float perUnit = world->screenSize().y / meadow::kUIHeight;
    for (auto& root : world->roots())
        if (auto* ui = root->GetComponent<meadow::UIRoot>()) {
            perUnit = ui->pixelsPerUnit();
            break;
        }
    const meadow::Vec2 size = world->screenSize();
    return meadow::Answer({{"x", size.x / 2 + x * perUnit}, {"y", size.y / 2 - y * perUnit}});
}
}
