// Clicks as SDL reports them from a real window, through the pointer mapper into a world with two
// buttons: the events of a quick click (the press and the release in one poll) or of a press that
// moves at once arrive together, between two frames, as they do from xdotool under Xvfb. The world
// must see each press where it went down, and its release in a frame of its own, as a child's tap
// through the driver is seen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/sdl/pointer_mapper.h"
#include "platform/core/world.h"
#include "platform/ui/tap_handler.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_collider.h"

namespace meadow {
namespace {

SDL_Event ClickEvent(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

class WindowClicksTest : public ::testing::Test {
protected:
    // A 1280 x 720 window, the game area filling it: a UI unit is a window pixel. Button "Left"
    // is centred at window (340, 360), "Right" at (940, 360), each 200 wide.
    WindowClicksTest() {
        world.SetScreenSize({1280, 720});
        mapper.SetWindow(Letterbox(1280, 720), 1280, 720);
        World::BuildScope scope(world);
        GameObject& ui = MakeUIRoot(world).gameObject();
        for (const auto& [name, x] : {std::pair{"Left", -300.0f}, std::pair{"Right", 300.0f}}) {
            GameObject& object = ui.AddChild(name);
            object.transform().SetLocalPosition({x, 0, 0});
            auto* widget = object.AddComponent<Widget>();
            widget->SetDimensions(200, 200);
            ResizeCollider(*widget);
            object.AddComponent<UIButton>();
            TapHandler& handler = TapHandler::Of(object);
            handler.onTap.Add([this](GameObject& o) { seen.push_back("tap " + o.name()); });
            handler.onPress.Add([this](GameObject& o, bool down) { seen.push_back((down ? "press " : "release ") + o.name()); });
        }
    }

    // What SDL reported since the last frame, then frames until the world has nothing left to apply.
    void Poll(const std::vector<SDL_Event>& events) {
        for (const SDL_Event& e : events) mapper.Apply(e, world.input());
        do {
            world.Step(1.0 / 60);
            seen.push_back("|");
        } while (world.input().HasPendingEvents());
    }
    bool Pressed(const char* name) { return world.Find(name)->GetComponent<UIButton>()->isPressed(); }

    World world;
    PointerMapper mapper;
    std::vector<std::string> seen;  // presses, releases and taps, "|" at the end of each frame
};

TEST_F(WindowClicksTest, AQuickClickIsSeenAsAPressThenAReleaseAndTaps) {
    // A move with no button, the press and the release, all in one poll.
    Poll({ClickEvent(SDL_MOUSEMOTION, 340, 360), ClickEvent(SDL_MOUSEBUTTONDOWN, 340, 360),
          ClickEvent(SDL_MOUSEBUTTONUP, 340, 360)});
    EXPECT_EQ(seen, (std::vector<std::string>{"press Left", "|", "release Left", "tap Left", "|"}));
    EXPECT_FALSE(Pressed("Left")) << "the button stays tinted";
}

TEST_F(WindowClicksTest, APressThatMovesAtOnceIsSeenWhereItWentDown) {
    // A click, then a press on the left button that moves onto the right one and is released there.
    Poll({ClickEvent(SDL_MOUSEBUTTONDOWN, 940, 360), ClickEvent(SDL_MOUSEBUTTONUP, 940, 360)});
    seen.clear();
    Poll({ClickEvent(SDL_MOUSEBUTTONDOWN, 340, 360), ClickEvent(SDL_MOUSEMOTION, 600, 360),
          ClickEvent(SDL_MOUSEMOTION, 940, 360), ClickEvent(SDL_MOUSEBUTTONUP, 940, 360)});
    // Pressed on the left, dragged off it and released over the right: no tap anywhere.
    EXPECT_EQ(seen, (std::vector<std::string>{"press Left", "|", "release Left", "|"}));
    EXPECT_FALSE(Pressed("Left"));
    EXPECT_FALSE(Pressed("Right"));
}

}  // namespace
}  // namespace meadow
