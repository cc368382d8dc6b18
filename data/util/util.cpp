/*
 * Seeds the list shuffles, passes messages to the log and clears the tournament state held by
 * Settings.
 */
#include "data/util/util.h"

#include "frame/settings.h"
#include "platform/core/clock.h"
#include "platform/io/log.h"

namespace meadow::Util {

// At most 1000 seeds exist, so calls that see the same millisecond value shuffle lists of equal
// length into the same order.
Random ShuffleGenerator() { return Random(static_cast<std::uint32_t>(WallClock::Now().millisecond)); }

void Log(std::string_view message) { log::Info(message); }

void ResetAllParameterForTournament() {
    log::Error("----- ResetAllParameterForTournament------");
    Settings& settings = Settings::get();
    settings.IsTournamentCompleted(false);
    settings.IsTournamentModeOn(false);
    settings.IsTournamentProgresSaved(false);
    settings.arrTrnPlayers.clear();
    settings.DeleteArrTrnPlayers();
    settings.FinalMatchPlayer.clear();
    settings.DeleteFinalMatchPlayer();
    // Level and match pairs; with (1, 1) and (1, 100) at the end, DeletedKey runs for eight of
    // them.
    const std::pair<int, int> firstMatches[] = {{0, 0}, {0, 1}, {0, 2}, {0, 100}, {1, 0}, {2, 0}};
    for (const auto& [level, match] : firstMatches) settings.DeletedKey(level, match);
    settings.iCurrLevel(0);
    settings.iCurrMatch(0);
    settings.IsTournament3PlayerOn(false);
    settings.IsTournament4PlayerOn(false);
    settings.DicClear();
    settings.DeletedKey(1, 1);
    settings.DeletedKey(1, 100);
}

}  // namespace meadow::Util
