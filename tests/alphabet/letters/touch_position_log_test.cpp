// The touch diagnostic logs where each press lands, and nothing else.

#include <gtest/gtest.h>

#include "alphabet/letters/touch_position_log.h"
#include "app/suites.h"
#include "platform/io/log.h"
#include "platform/testing/driver.h"
#include "platform/ui/ui_root.h"

namespace meadow::testing {
namespace {

// The probe sits 100 right of the UI root, so its local x must differ from the UI x: -260 - 100 =
// -360, while y stays 90. The pixel comes from the screen's centre, 640 - 260 = 380 and 360 + 90 =
// 450, and the world values are the UI ones divided by 360.
TEST(MyInputePossition, LogsEachPressOnTheScreenInTheWorldAndLocally) {
    Driver d({.registerScenes = [](World& world) {
                  RegisterLettersSuite(world);
                  world.RegisterScene("Probe", [](World& w) {
                      World::BuildScope scope(w);
                      GameObject& probe = MakeUIRoot(w, "UIRoot").gameObject().AddChild("Probe");
                      probe.transform().SetLocalPosition({100, 0, 0});
                      probe.AddComponent<MyInputePossition>();
                  });
              },
              .scene = "Probe"});
    log::Capture captured;
    d.Frames(2);
    d.Move({0, 0});
    EXPECT_EQ(captured.Count("Pointer"), 0);
    d.Press({-260, 90});
    // The count is read after the release, so a second line logged on letting go would fail the
    // test.
    d.Release();
    EXPECT_EQ(captured.Count("Pointer"), 1);
    // 1280 x 720: the UI point (-260, 90) is pixel (380, 450), world (-0.7222, 0.25), local (-360, 90).
    EXPECT_TRUE(captured.Contains("screen (380.0, 450.0) world (-0.7222, 0.2500) local (-360.0, 90.0)"))
        << captured.Text();
}

}  // namespace
}  // namespace meadow::testing
