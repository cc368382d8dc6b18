// The rule both letter screens follow for a scene object their scene did not give them: they say
// which in the log and do nothing more, rather than run half wired or crash.

#include <gtest/gtest.h>

#include "alphabet/letters/read_screen.h"
#include "alphabet/letters/write_screen.h"
#include "platform/io/log.h"
#include "tests/alphabet/letters_driver.h"

namespace meadow::testing {
namespace {

template <class Screen>
void PlayWithoutItsBackButton(const char* scene, const char* controllerPath, const char* controllerName) {
    SCOPED_TRACE(scene);
    log::Capture captured;
    Driver d(LettersAt(scene));
    Screen& screen = ControllerAt<Screen>(d, controllerPath);
    GameObject* back = screen.m_BackButton;
    screen.m_BackButton = nullptr;
    d.Advance(8);
    EXPECT_TRUE(captured.Contains(std::string(controllerName) + ": the scene gave no m_BackButton"));
    EXPECT_FALSE(screen.enabled());
    EXPECT_TRUE(screen.arrBottoRow.empty()) << "no strip was built";
    // The arrow the scene shows takes no tap, and the back key opens nothing.
    d.Tap("RightArrowButton");
    d.Back();
    d.Frames(2);
    EXPECT_FALSE(d.Heard(kTapClip, 0));
    EXPECT_TRUE(back->activeSelf()) << "nothing was changed in the scene";
}

TEST(MissingSceneObject, IsNamedInTheLogAndTheScreenStaysStill) {
    PlayWithoutItsBackButton<ReadScreenScript>("ReadScene", "ReadScene", "ReadScreenScript");
    PlayWithoutItsBackButton<WriteSceenScript>("WriteScene", "WriteSceenScript", "WriteSceenScript");
}

}  // namespace
}  // namespace meadow::testing
