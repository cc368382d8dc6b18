/*
 * Checks how the scenes of a suite are registered with a World. A builder supplied for a name is
 * used for that name, the suite's other names fall back to the placeholder maker, and names
 * outside the suite are refused with a log entry. Screen and kPlaceholder both build scenes that
 * hold a single named object, so a test can tell from World::Find which builder ran.
 */
#include "frame/scene_table.h"

#include <gtest/gtest.h>

#include "platform/io/log.h"

namespace meadow {
namespace {

// The name is captured by value because the builder runs later, when the scene is loaded.
SceneBuilder Screen(std::string objectName) {
    return [objectName](World& world) { world.CreateObject(objectName); };
}

// A stand-in that leaves an object named "Placeholder of <scene>".
const PlaceholderMaker kPlaceholder = [](const std::string& name) { return Screen("Placeholder of " + name); };

TEST(SceneTable, InGameScreenIsEachSuitesOwnScreen) {
    {
        World letters;
        RegisterSuiteScenes(letters, Suite::Letters, {{"InGameScreen", Screen("AlphabetHome")}}, kPlaceholder);
        ASSERT_TRUE(letters.LoadSceneNow("InGameScreen"));
        EXPECT_NE(letters.Find("AlphabetHome"), nullptr);
    }
    World memory;
    RegisterSuiteScenes(memory, Suite::Memory, {{"InGameScreen", Screen("CardMatch")}}, kPlaceholder);
    ASSERT_TRUE(memory.LoadSceneNow("InGameScreen"));
    EXPECT_NE(memory.Find("CardMatch"), nullptr);
    EXPECT_EQ(memory.Find("AlphabetHome"), nullptr);
}

TEST(SceneTable, EveryNameWithoutAScreenGetsItsPlaceholder) {
    for (Suite suite : {Suite::Letters, Suite::Memory}) {
        World world;
        RegisterSuiteScenes(world, suite, {{"InGameScreen", Screen("Built")}}, kPlaceholder);
        for (const std::string& name : SceneNames(suite)) {
            ASSERT_TRUE(world.LoadSceneNow(name)) << name;
            // Both sides are booleans: the placeholder must be missing for "InGameScreen", which
            // has a builder, and present for every other name.
            EXPECT_EQ(world.Find("Placeholder of " + name) != nullptr, name != "InGameScreen") << name;
        }
    }
    EXPECT_EQ(FirstScene(Suite::Letters), "InGameScreen");
    EXPECT_EQ(FirstScene(Suite::Memory), "SplashScreen");
}

TEST(SceneTable, NamesOfTheOtherSuiteAreUnknownAndLogged) {
    World memory;
    RegisterSuiteScenes(memory, Suite::Memory, {}, kPlaceholder);
    memory.LoadSceneNow("SplashScreen");
    // Created after SplashScreen has loaded, so the message found below belongs to the request for
    // ModeScene.
    log::Capture captured;
    memory.LoadScene("ModeScene");
    // LoadScene is given a frame before the check, so that a switch put off to the next step would
    // show up in sceneName.
    memory.Step(1.0 / 60);
    EXPECT_EQ(memory.sceneName(), "SplashScreen");
    EXPECT_TRUE(captured.Contains("ModeScene"));
}

TEST(SceneTable, ABuilderForAForeignNameIsLoggedAndLeftOut) {
    World letters;
    log::Capture captured;
    RegisterSuiteScenes(letters, Suite::Letters, {{"ChessInGame", Screen("Board")}}, kPlaceholder);
    EXPECT_TRUE(captured.Contains("\"ChessInGame\" is not a scene of this suite"));
    EXPECT_FALSE(letters.HasScene("ChessInGame"));
}

}  // namespace
}  // namespace meadow
