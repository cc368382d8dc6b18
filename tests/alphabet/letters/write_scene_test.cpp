// What the write scene is made of: one outline and two demonstrations per letter, 26 + 26
// checkpoint groups whose checkpoints have unique names and never cover one another, and a layout
// that keeps the sheet clear on every screen shape.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "alphabet/letters/write_letter_help_script.h"
#include "platform/physics/collider.h"
#include "platform/ui/ui_rect.h"
#include "write_scene_driver.h"

namespace meadow::testing {
namespace {

bool LiesUnder(Vec3 point, const Collider& collider) {
    Vec3 lo, hi;
    collider.WorldBounds(lo, hi);
    // Strict comparisons on x and y alone: a point exactly on the edge of the bounds does not
    // count as covered, and depth is ignored.
    return point.x > lo.x && point.x < hi.x && point.y > lo.y && point.y < hi.y;
}

TEST(WriteSceneContent, EveryLetterHasAnOutlineWithADemonstrationForEachCase) {
    WriteScene scene;
    WriteSceenScript& screen = scene.screen();
    ASSERT_EQ(screen.arrLineAlphabet.size(), 26u);
    for (int n = 0; n < 26; ++n) {
        GameObject& outline = *screen.arrLineAlphabet[static_cast<std::size_t>(n)];
        const std::string upper(1, static_cast<char>('A' + n)), lower(1, static_cast<char>('a' + n));
        for (const std::string& name : {"Upper_" + upper, "Lower_" + lower}) {
            // The demonstrations are looked up by name below the outline, "Upper_A" and "Lower_a"
            // for the first letter, so renaming one in the scene fails here.
            Transform* demo = outline.transform().Find(name);
            ASSERT_NE(demo, nullptr) << name;
            auto* script = demo->gameObject().GetComponent<WriteLetterHelpScript>();
            ASSERT_NE(script, nullptr) << name;
            EXPECT_EQ(script->IsForCapLetter, name[0] == 'U');
            EXPECT_FALSE(script->ArrOfhelpRow.empty()) << name;
        }
    }
}

TEST(WriteSceneContent, CheckpointsHaveUniqueNamesAndNeverCoverOneAnother) {
    WriteScene scene;
    Driver& d = scene.d;
    std::set<std::string> names;
    std::size_t count = 0;
    for (int n = 0; n < 26; ++n)
        for (const std::string& letter : {std::string(1, static_cast<char>('A' + n)), std::string(1, static_cast<char>('a' + n))}) {
            GameObject* group = d.Find("Points_" + letter);
            ASSERT_NE(group, nullptr) << letter;
            // A group is switched on just while it is measured, and its checkpoints are compared
            // only with others of the same letter.
            group->SetActive(true);
            std::vector<Collider*> colliders = group->GetComponentsInChildren<Collider>();
            EXPECT_EQ(colliders.size(), group->children().size()) << letter;
            for (Collider* a : colliders) {
                names.insert(a->gameObject().name());
                ++count;
                // Both orders of a pair are tried, because covering is one-sided: the centre of a
                // small checkpoint at 9 lies within a box from 0 to 10, while the big one's centre
                // at 5 is outside the small box from 8 to 10.
                for (Collider* b : colliders) {
                    if (a == b) continue;
                    EXPECT_FALSE(LiesUnder(a->transform().position(), *b))
                        << a->gameObject().name() << " lies under " << b->gameObject().name();
                }
            }
            group->SetActive(false);
        }
    // The set spans both cases of the alphabet, so a name repeated in another letter's group also
    // makes it smaller than the count.
    EXPECT_EQ(names.size(), count) << "a checkpoint counts by its name";
    // More than 260 checkpoints, an average above five per letter, so empty groups cannot let the
    // test pass unnoticed.
    EXPECT_GT(count, 52u * 5);
}


// The widget's rectangle in world units.
Rect WorldRect(GameObject& object) {
    Vec3 corners[4];
    object.GetComponent<UIRect>()->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonally opposite, so their difference gives the width and height.
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

bool WriteRectsOverlap(Rect a, Rect b) {
    // Touching edges do not overlap: spans 0 to 10 and 10 to 20 fail the strict test.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class ScreenShapes : public ::testing::TestWithParam<Vec2> {};

TEST_P(ScreenShapes, NothingCoversTheSheetFromFourByThreeToWide) {
    WriteScene scene({.screenSize = GetParam()});
    Driver& d = scene.d;
    scene.WaitForFirstLetter();
    // These two buttons depend on the state of play, so they are forced on to have their places
    // measured too.
    for (const char* shown : {"EraserButton", "ReplayButton"}) d.Find(shown)->SetActive(true);
    d.Frames(1);
    const Rect paper = WorldRect(*d.Find("Paper"));
    for (const char* part : {"BackButton", "CrayonsFree/RedCrayon", "CrayonsFree/YellowCrayon", "CrayonsFree/BlueCrayon",
                             "EraserButton", "LeftArrowButton", "RightArrowButton", "ReplayButton",
                             "StarsFree/Star_1/Star_1_Off", "StarsFree/Star_3/Star_3_Off"})
        EXPECT_FALSE(WriteRectsOverlap(WorldRect(*d.Find(part)), paper)) << part;
    for (const auto& tile : scene.screen().arrBottoRow) {
        Vec3 lo, hi;
        tile->GetComponent<Collider>()->WorldBounds(lo, hi);
        // Stricter than not overlapping: the tile's lower edge must be at or above the paper's top
        // edge, even for tiles beside the paper.
        EXPECT_GE(lo.y, paper.y + paper.height) << tile->name() << " reaches onto the sheet";
    }
}

// Same height with widths of 4:3, 16:9 and 20:9.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenShapes, ::testing::Values(Vec2{960, 720}, Vec2{1280, 720}, Vec2{1600, 720}));

}  // namespace
}  // namespace meadow::testing
