/*
 * Plays the shapes scene through a driver: it searches the cards of "SmallCardTable" for one whose
 * shape equals or differs from the target's, drags it onto "FinaleBox" and moves the clock on to
 * the next question. Cards are handed over as paths for the driver, with an empty string when none
 * fits. Row and target are read afresh at each call, so a path is good only for the cards now
 * dealt.
 */
#include "tests/alphabet/games/shapes_game.h"

#include "alphabet/games/shape_prefab_script.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "tests/alphabet/letters_driver.h"

namespace meadow::testing {

ShapesGame::ShapesGame(std::uint32_t seed) : d([seed] {
      // The options are completed in a lambda because the driver needs the seed when it is
      // constructed.
      DriverOptions options = LettersAt("ShapeMiniScene");
      options.seed = seed;
      return options;
  }()) {}

ShapeSceneScript& ShapesGame::screen() { return ControllerAt<ShapeSceneScript>(d, "ShapeSceneScript"); }

FinaleObjectScript& ShapesGame::target() { return ControllerAt<FinaleObjectScript>(d, "FinaleBox"); }

void ShapesGame::AdvanceTo(double gameTime) {
    if (gameTime > d.Now()) d.Advance(gameTime - d.Now());
}

std::string ShapesGame::CardShowing(const std::string& shape) {
    GameObject* row = d.Find("SmallCardTable");
    if (!row) return {};
    for (const auto& card : row->children()) {
        const auto* script = card->GetComponent<ShapePrefabScript>();
        if (script && !card->destroyRequested() && script->strName == shape) return "SmallCardTable/" + card->name();
    }
    return {};
}

std::string ShapesGame::RightCard() { return CardShowing(target().strName); }

std::string ShapesGame::WrongCard(int n) {
    GameObject* row = d.Find("SmallCardTable");
    if (!row) return {};
    for (const auto& card : row->children()) {
        const auto* script = card->GetComponent<ShapePrefabScript>();
        if (!script || card->destroyRequested() || script->strName == target().strName) continue;
        // Counts down over the wrong cards only: with n = 1 the first is passed over and the
        // second returned.
        if (n-- == 0) return "SmallCardTable/" + card->name();
    }
    return {};
}

double ShapesGame::DropOnTarget(const std::string& card) {
    EXPECT_TRUE(d.Drag(Target{card, {}}, Target{"FinaleBox", {}}, kShapesDragSeconds)) << d.lastError();
    return d.Now();
}

void ShapesGame::AnswerAndWait() {
    const double dropped = DropOnTarget(RightCard());
    // Once the count has reached the maximum, the extra wait for a later deal is left out.
    const bool last = screen().iCurrentQusCount >= ShapeSceneScript::MAX_QUS_OUNT;
    AdvanceTo(dropped + kNextQuestionAfterDrop + (last ? 0 : kLaterDealAfterStart) + kShapesSlack);
}

float ShapesGame::StarFill(int question) { return screen().arrStarts.at(static_cast<std::size_t>(question))->fillAmount(); }

float ShapesGame::DoneStarFill(int star) {
    return screen().arrDoneStarts.at(static_cast<std::size_t>(star))->fillAmount();
}

float ShapesGame::BaseWidth() { return screen().m_BaseContainer->width(); }

}  // namespace meadow::testing
