#pragma once
// Playing the card-spotting match in tests: the settings the set-up screen leaves, the table opened
// as the children open it, and the pictures a player must (or must not) tap. What a card shows is
// read from the match's piles; everything a test does to the match is a tap.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/suites.h"
#include "frame/settings.h"
#include "memory/match/answer_screen.h"
#include "memory/match/card_deal.h"
#include "platform/testing/driver.h"

namespace meadow::testing {

inline constexpr double kMatchFrame = 1.0 / 60;
inline constexpr const char* kTapSound = "Sounds/fx/tap";
inline constexpr const char* kRightSound = "Sounds/fx/right";
inline constexpr const char* kWrongSound = "Sounds/fx/wrong";
inline constexpr const char* kWinSound = "Sounds/fx/win";
// From a right answer's tap: the card has landed, the centre is redrawn, taps come back; after the
// last-but-one finisher the podium.
inline constexpr double kRightAnswerDone = 0.8 + 0.6 + 0.2;
inline constexpr double kLastCardDone = kRightAnswerDone + 0.2;
inline constexpr double kPodiumAfterLastCard = kLastCardDone + 1;

// The memory suite with no scene yet, so a test can set up the match first.
inline DriverOptions MemorySuite() {
    DriverOptions options;
    options.registerScenes = RegisterMemorySuite;
    return options;
}

// What the set-up screen leaves for a match of single cards.
struct MatchSetUp {
    std::vector<std::string> players{"Red", "Green"};
    int level = 3;
    int cardsPerPlayer = 1;
    bool oneCardEach = false;
};

inline void StartMatch(Driver& d, const MatchSetUp& setUp) {
    Settings& settings = Settings::get();
    settings.arrOfPlayers = setUp.players;
    settings.iDiffiCutltyLevel(setUp.level);
    settings.iCardPerPlayer(setUp.cardsPerPlayer);
    settings.isDebugOn(setUp.oneCardEach);
    settings.IsComeFromSplash = true;
    d.world().LoadSceneNow("InGameScreen");
    d.Frames(1);
}

inline AnswerScript& Match(Driver& d) {
    GameObject* object = d.Find("InGameScreen");
    AnswerScript* match = object ? object->GetComponent<AnswerScript>() : nullptr;
    if (!match) throw std::runtime_error("no match on the screen");
    return *match;
}

// From the tap on the centre card's back until every face has faded in.
inline double OpeningSeconds(int players) { return 0.1 + 1.7 * players + 0.5 + 2.3 + 1.0; }

// Taps the centre card's back and waits for the faces.
inline void OpenTable(Driver& d) {
    const int players = static_cast<int>(Match(d).listUser.size());
    ASSERT_TRUE(d.Tap("Answer/Card/Back")) << d.lastError();
    d.Advance(OpeningSeconds(players) + kMatchFrame);
}

inline std::string FacePath(int seat) { return PileKey(seat) + "/Card/Face"; }

inline std::vector<std::string> TopItems(Driver& d, const std::string& pile) {
    const auto& cards = Match(d).DicCardForUser[pile];
    if (cards.empty()) return {};
    return cards.front()->Objects().value_or(std::vector<std::string>{});
}

// The picture the seat's top card shares with the centre card.
inline std::string SharedPicture(Driver& d, int seat) {
    const std::vector<std::string> centre = TopItems(d, kAnswerPile);
    for (const std::string& id : TopItems(d, PileKey(seat)))
        if (std::find(centre.begin(), centre.end(), id) != centre.end()) return id;
    return {};
}

// A picture of the centre card that the seat's top card does not show.
inline std::string WrongPicture(Driver& d, int seat) {
    const std::vector<std::string> mine = TopItems(d, PileKey(seat));
    for (const std::string& id : TopItems(d, kAnswerPile))
        if (std::find(mine.begin(), mine.end(), id) == mine.end()) return id;
    return {};
}

// The strip button of a centre picture.
inline std::string StripPath(Driver& d, const std::string& itemId) {
    for (const char* table : {"Left_Table/", "Right_Table/"})
        if (d.Find(std::string(table) + itemId)) return table + itemId;
    return "no strip picture " + itemId;
}

inline std::optional<double> FirstHeardClip(const Driver& d, std::string_view clip, double since) {
    for (const auto& sound : d.HeardSince(since))
        if (sound.path == clip) return sound.gameTime;
    return std::nullopt;
}

// Any picture the strips show now.
inline std::string AnyStripPicture(Driver& d) {
    for (const auto& child : d.Find("Left_Table")->children())
        if (child->activeSelf()) return "Left_Table/" + child->name();
    return "no strip picture";
}

inline int TimesHeardClip(const Driver& d, std::string_view clip, double since) {
    int count = 0;
    for (const auto& sound : d.HeardSince(since)) count += sound.path == clip ? 1 : 0;
    return count;
}

// The seat claims the turn and taps the shared picture; returns the game time of that tap.
inline double AnswerRight(Driver& d, int seat) {
    EXPECT_TRUE(d.Tap(FacePath(seat))) << d.lastError();
    const std::string picture = SharedPicture(d, seat);
    EXPECT_TRUE(d.Tap(StripPath(d, picture))) << d.lastError();
    return d.Now();
}

}  // namespace meadow::testing
