#include "frame/scene_table.h"

#include <gtest/gtest.h>

#include "platform/io/log.h"
#include "platform/ui/label.h"

namespace meadow {
namespace {

SceneBuilder Screen(std::string objectName) {
    return [objectName](World& world) { world.CreateObject(objectName); };
}

TEST(SceneTable, InGameScreenIsEachSuitesOwnScreen) {
    {
        World letters;
        RegisterSuiteScenes(letters, Suite::Letters, {{"InGameScreen", Screen("AlphabetHome")}});
        ASSERT_TRUE(letters.LoadSceneNow("InGameScreen"));
        EXPECT_NE(letters.Find("AlphabetHome"), nullptr);
    }
    World memory;
    RegisterSuiteScenes(memory, Suite::Memory, {{"InGameScreen", Screen("CardMatch")}});
    ASSERT_TRUE(memory.LoadSceneNow("InGameScreen"));
    EXPECT_NE(memory.Find("CardMatch"), nullptr);
    EXPECT_EQ(memory.Find("AlphabetHome"), nullptr);
}

TEST(SceneTable, EveryNameWithoutAScreenShowsAPlaceholderWithItsName) {
    for (Suite suite : {Suite::Letters, Suite::Memory}) {
        World world;
        RegisterSuiteScenes(world, suite);
        for (const std::string& name : SceneNames(suite)) {
            ASSERT_TRUE(world.LoadSceneNow(name)) << name;
            GameObject* placeholder = world.Find(name);
            ASSERT_NE(placeholder, nullptr) << name;
            ASSERT_NE(placeholder->GetComponent<Label>(), nullptr) << name;
            EXPECT_EQ(placeholder->GetComponent<Label>()->text(), name);
        }
    }
    EXPECT_EQ(FirstScene(Suite::Letters), "InGameScreen");
    EXPECT_EQ(FirstScene(Suite::Memory), "SplashScreen");
}

TEST(SceneTable, NamesOfTheOtherSuiteAreUnknownAndLogged) {
    World memory;
    RegisterSuiteScenes(memory, Suite::Memory);
    memory.LoadSceneNow("SplashScreen");
    log::Capture captured;
    memory.LoadScene("ModeScene");
    memory.Step(1.0 / 60);
    EXPECT_EQ(memory.sceneName(), "SplashScreen");
    EXPECT_TRUE(captured.Contains("ModeScene"));
}

TEST(SceneTable, ABuilderForAForeignNameIsLoggedAndLeftOut) {
    World letters;
    log::Capture captured;
    RegisterSuiteScenes(letters, Suite::Letters, {{"ChessInGame", Screen("Board")}});
    EXPECT_TRUE(captured.Contains("\"ChessInGame\" is not a scene of this suite"));
    EXPECT_FALSE(letters.HasScene("ChessInGame"));
}

}  // namespace
}  // namespace meadow
