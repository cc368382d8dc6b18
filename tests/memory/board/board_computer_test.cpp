#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memory/board/chess_piece.h"
#include "tests/memory/memory_driver.h"

namespace meadow::testing {
namespace {

Color ColourOfCover(GameObject* cover) { return cover->parentObject()->GetComponent<ChessPieceScript>()->color; }

// A board against the computer, its colours shown and covered, waiting for the first roll.
void ToTheComputersFirstChoice(Driver& d) {
    const double p = ChoosePlayers(d, 1);
    d.Advance(p + kFirstTurn + kStep - d.Now());
}

GameObject* CoverOfAnotherColour(ChessManagesScript& board, Color colour) {
    for (GameObject* cover : board.listChessPiece)
        if (!(ColourOfCover(cover) == colour)) return cover;
    return nullptr;
}

struct Picks {
    int candidate = 0;     // the random piece, the same as with an empty memory
    int remembered = 0;    // the remembered piece, when it is not also the candidate
    int other = 0;
};

// What the computer picks over many seeded generators, against its pick with an empty memory.
Picks PicksOverSeeds(ChessManagesScript& board, const std::vector<GameObject*>& memory, GameObject* watched) {
    Picks picks;
    for (std::uint32_t seed = 1; seed <= 600; ++seed) {
        board.listAIMemory.clear();
        Random forgetful(seed);
        GameObject* candidate = board.AIChoosePiece(forgetful);
        board.listAIMemory = memory;
        Random remembering(seed);
        GameObject* picked = board.AIChoosePiece(remembering);
        if (picked == candidate)
            ++picks.candidate;
        else if (picked == watched)
            ++picks.remembered;
        else
            ++picks.other;
    }
    return picks;
}

TEST(BoardComputer, ItPicksARandomPieceUnlessTwoDrawsInThreeSendItToARememberedPieceOfTheColour) {
    Driver d(MemoryAt("ChessInGame"));
    ToTheComputersFirstChoice(d);
    ChessManagesScript& board = Board(d);
    board.SelectedColor = Color{1, 0, 0, 1};
    std::vector<GameObject*> reds;
    for (GameObject* cover : board.listChessPiece)
        if (ColourOfCover(cover) == board.SelectedColor) reds.push_back(cover);
    ASSERT_GE(reds.size(), 2u);
    GameObject* red = reds[0];
    GameObject* secondRed = reds[1];
    GameObject* blue = CoverOfAnotherColour(board, board.SelectedColor);

    struct Row {
        const char* memory;
        std::vector<GameObject*> remembered;
        GameObject* watched;
        double rememberedShareMin, rememberedShareMax;
    };
    const std::vector<Row> rows = {
        {"empty", {}, red, 0, 0},
        {"another colour only", {blue, blue}, blue, 0, 0},
        {"the colour first", {red, blue}, red, 0.6, 0.74},
        {"the colour second", {blue, red}, red, 0.6, 0.74},
        // The first remembered piece of the colour wins.
        {"the colour twice", {secondRed, red}, secondRed, 0.6, 0.74},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.memory);
        const Picks picks = PicksOverSeeds(board, row.remembered, row.watched);
        EXPECT_EQ(picks.other, 0);
        const double share = picks.remembered / 600.0;
        EXPECT_GE(share, row.rememberedShareMin);
        EXPECT_LE(share, row.rememberedShareMax);
    }
}

TEST(BoardComputer, ItsPickTakesTheSeededGeneratorsCandidateFromThePiecesStillOnTheBoard) {
    Driver d(MemoryAt("ChessInGame"));
    ToTheComputersFirstChoice(d);
    ChessManagesScript& board = Board(d);
    std::vector<int> seen(board.listChessPiece.size(), 0);
    for (std::uint32_t seed = 1; seed <= 500; ++seed) {
        Random random(seed);
        GameObject* picked = board.AIChoosePiece(random);
        const auto at = std::find(board.listChessPiece.begin(), board.listChessPiece.end(), picked);
        ASSERT_NE(at, board.listChessPiece.end());
        ++seen[static_cast<std::size_t>(at - board.listChessPiece.begin())];
    }
    // Every piece on the board can be the candidate.
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_GT(seen[i], 0) << i;
}

// Rolls for the child whose turn it is; returns the panel and the circle of the rolled colour.
std::pair<std::string, std::string> RollOnce(Driver& d) {
    const std::string panel = TurnPanel(d);
    EXPECT_TRUE(d.Tap(panel + "/Button")) << d.lastError();
    d.Advance(kRollShows + 2 * kStep);
    return {panel, RolledCircle(d, panel)};
}

void TapAndJudge(Driver& d, int point) {
    ASSERT_TRUE(d.Tap(CoverOf(point))) << d.lastError();
    d.Advance(kCheckLasts + 2 * kStep);
}

// Two children: the computer's memory watches every miss, whoever makes it.
TEST(BoardComputer, ItRemembersTheFirstMissUntilFoundAndEachNewMissReplacesTheSecond) {
    Driver d(MemoryAt("ChessInGame"));
    const double p = ChoosePlayers(d, 2);
    d.Advance(p + kFirstTurn + kStep - d.Now());
    ChessManagesScript& board = Board(d);
    auto covers = [&](std::initializer_list<int> points) {
        std::vector<GameObject*> found;
        for (int point : points) found.push_back(d.Find(CoverOf(point)));
        return found;
    };

    const int first = PlayTurn(d, false);
    ASSERT_EQ(board.listAIMemory, covers({first}));
    const std::string firstColour = *d.SpriteName(CircleOf(first));

    // The same piece missed again is remembered again (turns that roll its colour find another).
    for (int turns = 0; turns < 20 && board.listAIMemory.size() < 2; ++turns) {
        const auto [panel, rolled] = RollOnce(d);
        if (rolled != firstColour) {
            TapAndJudge(d, first);
        } else {
            for (int i : CoveredPointsOf(d, rolled))
                if (i != first) {
                    TapAndJudge(d, i);
                    break;
                }
        }
    }
    ASSERT_EQ(board.listAIMemory, covers({first, first}));

    // Misses of other pieces replace the second; finding the first piece forgets it.
    bool found = false;
    int lastOther = -1;
    for (int turns = 0; turns < 80 && !found; ++turns) {
        const auto [panel, rolled] = RollOnce(d);
        int tap = -1;
        if (rolled == firstColour) {
            tap = first;
            found = true;
        } else {
            for (int i : CoveredPoints(d))
                if (i != first && d.SpriteName(CircleOf(i)) != rolled) tap = i;
        }
        ASSERT_GE(tap, 0);
        TapAndJudge(d, tap);
        if (!found) {
            EXPECT_EQ(board.listAIMemory, covers({first, tap}));
            lastOther = tap;
        }
    }
    ASSERT_TRUE(found);
    // Every memory of the found piece is gone; the last other miss stays.
    if (lastOther >= 0) {
        EXPECT_EQ(board.listAIMemory, covers({lastOther}));
    } else {
        EXPECT_TRUE(board.listAIMemory.empty());
    }
    EXPECT_EQ(std::find(board.listChessPiece.begin(), board.listChessPiece.end(), d.Find(CoverOf(first))),
              board.listChessPiece.end());
}

// The computer's pick goes through its memory only to a piece still on the board: a piece found
// by anyone is never picked again.
TEST(BoardComputer, APieceFoundByAChildIsNeverPickedThroughTheMemory) {
    Driver d(MemoryAt("ChessInGame"));
    const double p = ChoosePlayers(d, 2);
    d.Advance(p + kFirstTurn + kStep - d.Now());
    ChessManagesScript& board = Board(d);
    const int missed = PlayTurn(d, false);
    GameObject* cover = d.Find(CoverOf(missed));
    const std::string colour = *d.SpriteName(CircleOf(missed));
    for (int turns = 0; turns < 80 && d.IsActive(CoverOf(missed)); ++turns) {
        const auto [panel, rolled] = RollOnce(d);
        int tap = rolled == colour ? missed : -1;
        if (tap < 0)
            for (int i : CoveredPoints(d))
                if (i != missed && d.SpriteName(CircleOf(i)) != rolled) tap = i;
        ASSERT_GE(tap, 0);
        TapAndJudge(d, tap);
    }
    ASSERT_FALSE(d.IsActive(CoverOf(missed)));
    board.SelectedColor = ColourOfCover(cover);
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        Random random(seed);
        EXPECT_NE(board.AIChoosePiece(random), cover) << seed;
    }
}

}  // namespace
}  // namespace meadow::testing
