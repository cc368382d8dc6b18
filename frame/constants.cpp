/*
 * Maps letters to tile background names and changes the scene after a delay.
 */
#include "frame/constants.h"

#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/io/log.h"

namespace meadow::Constants {
namespace {

constexpr int kLatestProgressDatabaseVersion = 1;
constexpr int kButtonBackgrounds = 6;
constexpr int kLetters = 26;

}  // namespace

const std::string IS_MIGRATE_TO_LATEST = "IS_MIGRATE_TO_LATEST_" + std::to_string(kLatestProgressDatabaseVersion);

std::string GetButtonBgFromLetter(std::string_view letter) {
    int position = 0;
    // Anything but one lowercase ASCII letter, "A" included, keeps position 0.
    if (letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'z') {
        position = letter[0] - 'a';
    } else {
        log::WarningOnce("button-bg:" + std::string(letter),
                         "no letter tile background for \"" + std::string(letter) + "\"; using the first");
    }
    // "h" is position 7, and 7 % 6 + 1 gives Letter_Button_Bg_2; "z", position 25, gives 2 as
    // well.
    return "Letter_Button_Bg_" + std::to_string(position % kButtonBackgrounds + 1);
}

std::string GetButtonBgByRandom() {
    const char letter = static_cast<char>('a' + Random::Shared().Range(0, kLetters));
    return GetButtonBgFromLetter(std::string_view(&letter, 1));
}

// sceneName is taken by value so that the coroutine keeps its own copy across the wait; a
// reference could outlive the caller's string.
Routine LoadScene(float delay, std::string sceneName) {
    co_await Wait(delay);
    World::Current().LoadScene(sceneName);
}

}  // namespace meadow::Constants
