/*
 * Holds the wording that the scene builder puts on the settings, help, quit and privacy cards. The
 * constants are inline, so every file that includes them shares one definition.
 */
#pragma once
// What the memory home's panels say, written for a parent reading along with a child.

namespace meadow::home_texts {

inline constexpr const char* kPrivacyTitle = "Hello, grown-ups!";
// The compiler joins the neighbouring literals into one string, so the space that ends a piece
// keeps two words apart, and "\n" starts a new paragraph.
inline constexpr const char* kPrivacy =
    "This game keeps a few things on this device only: whether sounds and music are on, and the "
    "names and pictures your players choose. Nothing is sent anywhere, and nobody can see it but you.\n"
    "The adverts show our own games and come with the app. A tap on one cannot leave the game: a "
    "grown-up has to press and hold its button first.";
inline constexpr const char* kPrivacyOkay = "OK";

inline constexpr const char* kSettingsTitle = "Settings";
inline constexpr const char* kSounds = "Sounds";
inline constexpr const char* kMusic = "Music";
inline constexpr const char* kRateUs = "Rate us";
inline constexpr const char* kMoreApps = "More apps";
inline constexpr const char* kHowToPlay = "How to play";

inline constexpr const char* kHelpTitle = "How to play";
// Describes the rules of the board game, so a change to how a turn or the ranking works has to be
// matched here.
inline constexpr const char* kHelp =
    "Watch the colours before they hide under the covers. Play with friends, or with the computer.\n"
    "On your turn, roll the die: it shows a colour. Tap the cover you think hides that colour. "
    "Right? You win a token! Wrong? The cover closes again, so remember what was under it.\n"
    "When every colour is found, the player with the most tokens comes first.";

// Used as the card's title; that card has no body text.
inline constexpr const char* kQuitQuestion = "Do you want to quit the game?";
inline constexpr const char* kYes = "Yes";
inline constexpr const char* kNo = "No";

}  // namespace meadow::home_texts
