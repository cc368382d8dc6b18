#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/sdl/pointer_mapper.h"

namespace meadow {
namespace {

SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

SDL_Event MouseMove(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

// What the world sees, frame by frame, after a list of events.
struct Seen {
    bool down, up, held, back;
    Vec2 position;
};

class PointerMapperTest : public ::testing::Test {
protected:
    // An 800x800 window: the game area is 800x600 with 100-pixel bars.
    PointerMapperTest() { mapper.SetWindow(Letterbox(800, 800), 800, 800); }

    std::vector<bool> ApplyAll(const std::vector<SDL_Event>& events) {
        std::vector<bool> used;
        for (const SDL_Event& e : events) used.push_back(mapper.Apply(e, input));
        return used;
    }
    Seen Frame() {
        input.BeginFrame();
        return {input.GetPointerDown(), input.GetPointerUp(), input.GetPointer(), input.GetBackKeyDown(),
                input.pointerPosition()};
    }

    PointerMapper mapper;
    Input input;
};

TEST_F(PointerMapperTest, TheLeftMouseButtonIsThePointerAndAMoveWithoutItIsNot) {
    EXPECT_EQ(ApplyAll({MouseMove(300, 300), MouseButton(SDL_MOUSEBUTTONDOWN, 50, 60, SDL_BUTTON_RIGHT)}),
              (std::vector<bool>{false, false}));
    Seen idle = Frame();
    EXPECT_FALSE(idle.down || idle.held);
    EXPECT_EQ(idle.position, (Vec2{0, 0}));

    ApplyAll({MouseButton(SDL_MOUSEBUTTONDOWN, 100, 150), MouseMove(120, 160)});
    Seen pressed = Frame();
    EXPECT_TRUE(pressed.down && pressed.held);
    EXPECT_EQ(pressed.position, (Vec2{100, 550}));  // where it went down: y from the game area's bottom
    Seen dragged = Frame();
    EXPECT_TRUE(dragged.held && !dragged.down);
    EXPECT_EQ(dragged.position, (Vec2{120, 540}));  // the move, in the frame after the press

    ApplyAll({MouseButton(SDL_MOUSEBUTTONUP, 130, 170), MouseMove(400, 400)});
    Seen released = Frame();
    EXPECT_TRUE(released.up);
    EXPECT_FALSE(released.held);
    EXPECT_EQ(released.position, (Vec2{130, 530}));  // the move after the release is not the pointer's
}

TEST_F(PointerMapperTest, EveryFingerIsAPointerAndTheFirstIsThePrimary) {
    const std::vector<bool> used = ApplyAll({
        Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f),
        Finger(SDL_FINGERDOWN, 8, 0.1f, 0.125f),  // a second finger
        Finger(SDL_FINGERDOWN, 8, 0.1f, 0.125f),  // reported twice
        MouseButton(SDL_MOUSEBUTTONDOWN, 400, 400, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),  // SDL's copy of the touch
        Finger(SDL_FINGERMOTION, 8, 0.2f, 0.25f),
        Finger(SDL_FINGERMOTION, 7, 0.25f, 0.625f),
        Finger(SDL_FINGERMOTION, 9, 0.3f, 0.3f),  // a finger that never went down
    });
    EXPECT_EQ(used, (std::vector<bool>{true, true, false, false, true, true, false}));
    Seen touched = Frame();
    EXPECT_TRUE(touched.down && touched.held);
    EXPECT_EQ(touched.position, (Vec2{400, 300}));  // where the first finger went down
    ASSERT_EQ(input.pointers().size(), 2u);
    EXPECT_TRUE(input.pointers()[0].primary);
    EXPECT_FALSE(input.pointers()[1].primary);
    EXPECT_TRUE(input.pointers()[1].down);
    EXPECT_EQ(input.pointers()[1].position, (Vec2{80, 600}));
    // Their moves in the next frame: the second finger's does not move the primary.
    Seen moved = Frame();
    EXPECT_EQ(moved.position, (Vec2{200, 200}));
    ASSERT_EQ(input.pointers().size(), 2u);
    EXPECT_EQ(input.pointers()[1].position, (Vec2{160, 500}));

    EXPECT_EQ(ApplyAll({Finger(SDL_FINGERUP, 8, 0.2f, 0.25f), Finger(SDL_FINGERUP, 8, 0.2f, 0.25f),
                        Finger(SDL_FINGERUP, 7, 0.25f, 0.625f)}),
              (std::vector<bool>{true, false, true}));
    Seen released = Frame();
    EXPECT_TRUE(released.up);
    EXPECT_EQ(input.pointers().size(), 2u);  // both released this frame

    // With the first finger gone, the next finger to touch is the primary; its number is free again.
    ApplyAll({Finger(SDL_FINGERDOWN, 9, 0.0f, 0.125f)});
    Seen next = Frame();
    EXPECT_TRUE(next.down);
    EXPECT_EQ(next.position, (Vec2{0, 600}));
    ASSERT_EQ(input.pointers().size(), 1u);
    EXPECT_EQ(input.pointers()[0].id, 1);
}

TEST_F(PointerMapperTest, AMouseAndAFingerAreTwoPointers) {
    EXPECT_EQ(ApplyAll({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 110), Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f)}),
              (std::vector<bool>{true, true}));
    Seen both = Frame();
    EXPECT_TRUE(both.down);
    EXPECT_EQ(both.position, (Vec2{10, 590}));  // the mouse went down first
    ASSERT_EQ(input.pointers().size(), 2u);
    EXPECT_EQ(input.pointers()[0].id, PointerMapper::kMousePointer);
    EXPECT_NE(input.pointers()[1].id, PointerMapper::kMousePointer);
}

TEST_F(PointerMapperTest, EscapeAndThePlatformBackKeyAreTheBackKey) {
    EXPECT_EQ(ApplyAll({Key(SDLK_a), Key(SDLK_ESCAPE, 1)}), (std::vector<bool>{false, false}));
    EXPECT_FALSE(Frame().back);
    ApplyAll({Key(SDLK_ESCAPE)});
    EXPECT_TRUE(Frame().back);
    ApplyAll({Key(SDLK_AC_BACK)});
    EXPECT_TRUE(Frame().back);
    EXPECT_FALSE(Frame().back);
}

}  // namespace
}  // namespace meadow
