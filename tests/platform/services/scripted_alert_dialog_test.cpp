/*
 * Checks the alert dialog that answers from a script instead of asking a player. Alerts are
 * answered in order at the next drain, and each one is recorded with its texts.
 */
#include "platform/services/scripted_alert_dialog.h"

#include <gtest/gtest.h>

#include "platform/services/services.h"

namespace meadow {
namespace {

TEST(ScriptedAlertDialogTest, AnswersOnTheNextDrainWithTheScriptThenTheSecondButton) {
    Services services;
    auto dialog = std::make_unique<ScriptedAlertDialog>(services.Queue());
    // Kept because the pointer is moved into services, which then owns the dialog.
    ScriptedAlertDialog& scripted = *dialog;
    services.SetAlertDialog(std::move(dialog));
    // Only one answer is scripted, so the second alert falls back to its second button, "No".
    scripted.AnswerNextWith("Yes");

    std::vector<std::string> answers;
    const auto record = [&](std::string pressed) { answers.push_back(std::move(pressed)); };
    services.ShowAlert("Quit", "Do you want to quit the game?", "Yes", "No", record);
    services.ShowAlert("Quit", "Do you want to quit the game?", "Yes", "No", record);
    EXPECT_TRUE(answers.empty()) << "answers never arrive inside ShowAlert";

    services.Queue().Drain();
    EXPECT_EQ(answers, (std::vector<std::string>{"Yes", "No"}));
    ASSERT_EQ(scripted.Shown().size(), 2u);
    EXPECT_EQ(scripted.Shown()[0].title, "Quit");
    EXPECT_EQ(scripted.Shown()[0].message, "Do you want to quit the game?");
    EXPECT_EQ(scripted.Shown()[1].yesText, "Yes");
    EXPECT_EQ(scripted.Shown()[1].noText, "No");
}

}  // namespace
}  // namespace meadow
