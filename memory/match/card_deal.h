#pragma once
// How a shuffled deck is dealt: every player the same number of cards, in seat order, and the rest
// to the centre, at least one.
//
//   const int n = CardsPerPlayer({.deck = 31, .players = 3, .chosen = settings.iCardPerPlayer()});
//   const auto piles = DealPiles(deck, 3, n);   // "User1".."User3", then "Answer"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace meadow {

struct DealRules {
    int deck = 0;
    int players = 0;
    // The set-up's choice; a stored value from another player count or deck is kept in range.
    int chosen = 0;
    // A tournament deals as many as leave one card for the centre.
    bool tournament = false;
    // The hidden one-card switch: one each, whatever else says.
    bool oneCardEach = false;
};

// Cards per player: 0 when the deck cannot give every player one and keep one for the centre.
int CardsPerPlayer(const DealRules& rules);

// The pile key of seat `seat` (0 first): "User1".."User4"; the centre's is kAnswerPile.
std::string PileKey(int seat);
inline constexpr const char* kAnswerPile = "Answer";

// Seat k takes cards k*n to (k+1)*n - 1, the centre the rest; index 0 of a pile is its top card.
template <class Card>
std::map<std::string, std::vector<Card>> DealPiles(const std::vector<Card>& deck, int players, int perPlayer) {
    std::map<std::string, std::vector<Card>> piles;
    std::size_t next = 0;
    for (int seat = 0; seat < players; ++seat) {
        std::vector<Card>& pile = piles[PileKey(seat)];
        for (int i = 0; i < perPlayer && next < deck.size(); ++i) pile.push_back(deck[next++]);
    }
    piles[kAnswerPile].assign(deck.begin() + static_cast<std::ptrdiff_t>(next), deck.end());
    return piles;
}

}  // namespace meadow
