/*
 * Plays the matching scene through the driver it owns, with tiles found by index under
 * "MatchGrid". Letters, finger points and used marks are read from the live scene at each call, so
 * the tiles must be laid out before a pair is drawn. A partner is found by comparing letters
 * across the rows, then joined by press, move and lift.
 */
#include "tests/alphabet/games/match_game.h"

#include "alphabet/games/my_match_trigger_script.h"
#include "frame/kit/controller_helpers.h"
#include "tests/alphabet/letters_driver.h"

namespace meadow::testing {

MatchGame::MatchGame(Vec2 screen) : d(LettersAt("MatchObjectScene", screen)) {}

ObjectMatchingScript& MatchGame::screen() { return ControllerAt<ObjectMatchingScript>(d, "ObjectMatchingScript"); }

DrawLineBetweenTwoPoint& MatchGame::drawer() {
    return ControllerAt<DrawLineBetweenTwoPoint>(d, "DrawLineBetweenTwoPoint");
}

void MatchGame::AdvanceTo(double gameTime) {
    if (gameTime > d.Now()) d.Advance(gameTime - d.Now());
}

std::string MatchGame::Tile(int k) { return "MatchGrid/" + std::to_string(k); }

std::string MatchGame::TextOf(int k) { return d.Text(Tile(k)).value_or(""); }

Vec2 MatchGame::PointOf(int k) {
    const auto point = d.UiPointOf(Tile(k));
    EXPECT_TRUE(point) << d.lastError();
    return point.value_or(Vec2{});
}

int MatchGame::PartnerOf(int k) {
    const int first = k < 4 ? 4 : 0;
    // Tile 2 is compared with tiles 4 to 7 and tile 6 with 0 to 3, without regard to case.
    for (int other = first; other < first + 4; ++other)
        if (Lower(TextOf(other)) == Lower(TextOf(k))) return other;
    ADD_FAILURE() << "tile " << k << " has no partner";
    return -1;
}

bool MatchGame::Used(int k) {
    GameObject* tile = d.Find(Tile(k));
    return tile && tile->GetComponent<MyMatchTriggerScript>()->isPointTouch;
}

void MatchGame::Draw(int a, int b, Vec2 offset) {
    d.Press(PointOf(a));
    d.Move(PointOf(b) + offset);
    d.Release();
}

double MatchGame::MakeAllPairs() {
    double last = 0;
    for (int k = 0; k < 4; ++k) {
        const int partner = PartnerOf(k);
        d.Press(PointOf(k));
        d.Move(PointOf(partner));
        // Read after the move onto the partner and before the lift, so time spent on the lift is
        // not counted.
        last = d.Now();
        d.Release();
    }
    return last;
}

int MatchGame::LinesDrawn() {
    int lines = 0;
    // A line waiting to be destroyed may still be a child, so it adds nothing.
    for (const auto& line : d.Find("Lines")->children()) lines += line->destroyRequested() ? 0 : 1;
    return lines;
}

std::vector<std::string> MatchGame::SetOnScreen() {
    std::vector<std::string> letters;
    for (int k = 4; k < 8; ++k) letters.push_back(Upper(TextOf(k)));
    return letters;
}

}  // namespace meadow::testing
