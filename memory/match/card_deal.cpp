/*
 * Holds back one card for the centre before dividing, so 31 cards among 3 players allow at most
 * (31 - 1) / 3 = 10 each.
 */
#include "memory/match/card_deal.h"

#include <algorithm>

namespace meadow {

int CardsPerPlayer(const DealRules& rules) {
    if (rules.players <= 0) return 0;
    const int most = (rules.deck - 1) / rules.players;
    if (most < 1) return 0;
    if (rules.oneCardEach) return 1;
    if (rules.tournament) return most;
    return std::clamp(rules.chosen, 1, most);
}

std::string PileKey(int seat) { return "User" + std::to_string(seat + 1); }

}  // namespace meadow
