// The spell screen played as a child plays it: the presentation of a word, tiles tapped into the
// answer row and back, wrong and right rows with their outcomes and timings, sets of five words
// with continue, the play order's passes, the help after three wrong rows, pause and exit.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "alphabet/letters/drag_drop_item.h"
#include "alphabet/letters/spell_screen.h"
#include "data/content/spell_alphabet_manager.h"
#include "frame/constants.h"
#include "frame/kit/controller_helpers.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "tests/alphabet/letters_driver.h"

namespace meadow::testing {
namespace {

constexpr double kSpellFrame = 1.0 / 60;
// The scene starts on the first frame, and with it the first word's presentation.
constexpr double kFirstWordStarts = kSpellFrame;
// About 2.72 s. The first word is said 2.7 s into its presentation, later ones 2.1 s in, so this
// is no measure for the words after it.
constexpr double kFirstWordSaid = kFirstWordStarts + 2.7;
// The tiles follow the spoken word by 1.5 s, at about 4.22 s.
constexpr double kFirstTilesShown = kFirstWordSaid + 1.5;
constexpr const char* kSpellDone = "Sounds/onec/Spell_Done";
constexpr const char* kCorrect = "Sounds/onec/CorrectAnswer";

// "Noon" as the first word becomes id "T_0", letter clip "n", word "Noon" and word clip "noon".
// Words go into the text unescaped, so they must hold no quotes or backslashes. No words at all
// gives a valid catalogue with an empty list.
std::string SpellCatalogue(const std::vector<std::string>& words) {
    std::string json = "{\"SpellAlphabets\": [";
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        json += (i ? ", " : "") + std::string("{\"id\": \"T_") + std::to_string(i) + "\", \"charClipName\": \"" +
                Lower(w.substr(0, 1)) + "\", \"wordName\": \"" + w + "\", \"wordClipName\": \"" + Lower(w) +
                "\", \"isLoadByUrl\": false}";
    }
    return json + "]}";
}

// A spell game on a fresh data folder: the real words, only some of them visible, or a catalogue
// of the test's own in the data folder (read instead of the built one).
class SpellGame {
public:
    struct Words {
        std::vector<std::string> visible;  // WordNames of the real catalogue; empty: all
        std::vector<std::string> own;      // a catalogue of these words instead
        // A flag of its own, because an empty list in own is a case to test: it must mean a
        // catalogue without words, not the real one.
        bool ownCatalogue = false;
    };

    // The folder must exist before Options runs, since that may write the catalogue there, and the
    // Driver is built from the result.
    explicit SpellGame(const Words& words) : m_folder(FreshFolder()), d(Options(words)) {
        if (!words.visible.empty()) {
            const auto all = SpellAlphabetManager::AllItems();
            for (const auto& word : *all) {
                // The whole list is gone through, so words not named are hidden explicitly. A word
                // without a name counts as "" and is hidden too, unless "" was asked for.
                const std::string name = word->WordName().value_or("");
                word->IsCanShow(std::find(words.visible.begin(), words.visible.end(), name) != words.visible.end());
            }
        }
        // Loaded last, when the visible words are settled. The Driver starts without a scene so
        // that this is possible.
        d.world().LoadSceneNow("SpellScene");
    }
    ~SpellGame() {
        // Passing an error code keeps remove_all from throwing on a file system error. An
        // exception leaving a destructor would end the whole test run.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    SpellScreenScript& screen() { return ControllerAt<SpellScreenScript>(d, "SpellScene"); }

    // The tiles in the order of the row's children, without those already marked for destruction.
    // The scene owns them, so the pointers are good for as long as the tiles are.
    std::vector<GameObject*> Tiles(const char* row) {
        std::vector<GameObject*> tiles;
        for (const auto& child : d.Find(row)->children())
            if (!child->destroyRequested()) tiles.push_back(child.get());
        return tiles;
    }
    // Gives the letter in the case the word has it, though the label shows it as a capital. The
    // reference lives as long as the tile.
    static const std::string& Letter(GameObject* tile) { return tile->GetComponent<DragDropItemScript>()->str; }
    // Reads the answer as the child laid it, so "act" here is a different row from "cat".
    std::string Row() {
        std::string row;
        for (GameObject* tile : Tiles("TableAnswer")) row += Letter(tile);
        return row;
    }
    // Taps the first tray tile showing `letter` (any case).
    GameObject* TapTrayTile(char letter) {
        // Both sides are lowered, so 'n' also finds a tile holding "N". The tile is returned even
        // if the screen refused it, and callers look at its parent to tell.
        for (GameObject* tile : Tiles("TableQuestions"))
            if (Lower(Letter(tile)) == std::string(1, static_cast<char>(std::tolower(letter)))) {
                EXPECT_TRUE(d.Tap("TableQuestions/" + tile->name())) << d.lastError();
                return tile;
            }
        // Records the failure and carries on, so the caller gets null.
        ADD_FAILURE() << "no tray tile shows " << letter;
        return nullptr;
    }
    void Spell(const std::string& text) {
        // The tray is read again for each character. A tile that has moved to the row is no longer
        // there, so a repeated letter finds its second tile.
        for (char c : text) TapTrayTile(c);
    }
    // Plays on until the current word's tiles are out and taps are on.
    void UntilTiles() {
        // Gives up after 1200 frames, 20 s of play. The check comes before the frame, so a call
        // with the tiles already out costs no time.
        for (int frame = 0; frame < 60 * 20; ++frame) {
            // Both are needed: touch is also on at the game-over screen, where there is nothing to
            // spell.
            if (screen().isTouchEnable && !Tiles("TableQuestions").empty()) return;
            d.Frames(1);
        }
        // This leaves the helper but not the test, which goes on with its next line.
        FAIL() << "the tiles never came";
    }
    // Spells the current word right and plays on until the next word's tiles, or the game-over screen.
    void SpellRightAndGoOn() {
        UntilTiles();
        Spell(screen().CurrentSpell);
        // Relies on touch going off as the last tile lands. The spare tiles are still in the tray
        // at that point, so otherwise the old word would be taken for the next one.
        for (int frame = 0; frame < 60 * 20; ++frame) {
            d.Frames(1);
            if (d.IsActive("GameOverScreen")) return;
            if (screen().isTouchEnable && !Tiles("TableQuestions").empty()) return;
        }
        FAIL() << "the word never ended";
    }
    // A wrong row: the word's letters, the first moved to the end.
    void SpellWrong() {
        // "cat" becomes "atc". The word needs at least two different letters, since turning "ee"
        // round would give the right row.
        const std::string& word = screen().CurrentSpell;
        Spell(word.substr(1) + word.substr(0, 1));
    }

private:
    static std::filesystem::path FreshFolder() {
        static int count = 0;
        // The process id keeps test programs running side by side apart, and the count does the
        // same for the games within one. Both are needed for a folder nobody else uses.
        auto folder = std::filesystem::temp_directory_path() /
                      ("meadow-spell-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        // Process ids come round again, so a folder left by an earlier run may have this name. It
        // is emptied away before use.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder;
    }
    DriverOptions Options(const Words& words) {
        if (words.ownCatalogue) {
            // The stream is a temporary, closed at the end of this statement, so the catalogue is
            // complete on disk before the Driver is built.
            std::ofstream(m_folder / "SpellAlphabets") << SpellCatalogue(words.own);
        }
        DriverOptions options = LettersAt("");
        options.dataDir = m_folder;
        return options;
    }

    // Must stay above d: members are built in declaration order, and d needs the folder.
    std::filesystem::path m_folder;

public:
    Driver d;
};

SpellGame::Words Visible(std::vector<std::string> words) { return {.visible = std::move(words)}; }
SpellGame::Words OwnCatalogue(std::vector<std::string> words) { return {.own = std::move(words), .ownCatalogue = true}; }

// A multiset, so that a letter the word has twice is asked for twice. The cast matters because
// tolower is undefined for a negative char.
std::multiset<char> LowerLettersOf(const std::string& text) {
    std::multiset<char> letters;
    for (char c : text) letters.insert(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return letters;
}

TEST(SpellScreen, TheTrayHoldsTheWordAndExtraLettersAndASpeakerPerLetter) {
    struct Case {
        SpellGame::Words words;
        std::string word;
        std::size_t tiles;
    };
    // A short word is filled up to ten tiles, so "cat" gets seven extra ones. A word longer than
    // ten gets a tile for each of its letters, twelve here.
    const Case cases[] = {{Visible({"cat"}), "cat", 10},
                          {Visible({"apple"}), "apple", 10},
                          {OwnCatalogue({"caterpillars"}), "caterpillars", 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        SpellGame game(c.words);
        game.UntilTiles();
        EXPECT_EQ(game.screen().CurrentSpell, c.word);
        const auto tray = game.Tiles("TableQuestions");
        ASSERT_EQ(tray.size(), c.tiles);
        std::multiset<char> inTray;
        for (GameObject* tile : tray) {
            const std::string& letter = SpellGame::Letter(tile);
            ASSERT_EQ(letter.size(), 1u);
            inTray.insert(letter[0]);
            EXPECT_EQ(game.d.Text("TableQuestions/" + tile->name() + "/Label"), Upper(letter));
            EXPECT_EQ(game.d.SpriteName("TableQuestions/" + tile->name()), Constants::GetButtonBgFromLetter(letter));
        }
        // At least as many, not exactly as many, because the extra letters may repeat one of the
        // word's. "apple" still needs two tiles with "p".
        for (char letter : LowerLettersOf(c.word)) {
            ASSERT_GE(inTray.count(letter), LowerLettersOf(c.word).count(letter)) << letter;
        }
        // Each speaker is named after its letter, so the names joined in order must spell the
        // word.
        std::string speakers;
        for (const auto& button : game.d.Find("GridHint")->children()) speakers += button->name();
        EXPECT_EQ(speakers, c.word);
        // 86 units for each letter: 258 for "cat", 1032 for "caterpillars".
        EXPECT_EQ(game.d.Find("AnswerContainer")->GetComponent<Widget>()->width(), 86.0f * c.word.size());
    }
}

TEST(SpellScreen, AWordIsPresentedStepByStep) {
    SpellGame game(Visible({"cat"}));
    Driver& d = game.d;
    d.Frames(2);
    // Half a frame of tolerance leaves room for one frame alone, the one after the start.
    EXPECT_NEAR(*FirstHeard(d, "Sounds/onec/spell_five_words", 0), kFirstWordStarts + kSpellFrame, kSpellFrame / 2);
    EXPECT_FALSE(game.screen().isTouchEnable);
    EXPECT_FALSE(d.IsActive("BackButton"));
    EXPECT_FALSE(d.IsActive("AnswerContainer"));
    EXPECT_FALSE(d.IsActive("QuestionsContainer"));
    // Small and transparent at the right edge, then grown at the centre, then settled above.
    EXPECT_FLOAT_EQ(d.LocalScale("AlphabetImageFrame")->x, 0.1f);
    EXPECT_FLOAT_EQ(d.LocalPosition("AlphabetImageFrame")->x, 640);
    EXPECT_FLOAT_EQ(*d.Alpha("AlphabetImage"), 0);
    // By now the picture has flown in: 2.5 times its size, opaque and at the centre. At 2.65 s,
    // just before the word is said, it has shrunk to 2 and moved up to 100.
    d.Advance(kFirstWordStarts + 1.2 - d.Now());
    EXPECT_EQ(d.Text("Count"), "1/5");
    EXPECT_EQ(d.SpriteName("AlphabetImage"), "cat");
    EXPECT_NEAR(d.LocalScale("AlphabetImageFrame")->x, 2.5f, 1e-3);
    EXPECT_NEAR(d.LocalPosition("AlphabetImageFrame")->x, 0, 1e-3);
    EXPECT_NEAR(*d.Alpha("AlphabetImage"), 1, 1e-3);
    d.Advance(kFirstWordStarts + 2.65 - d.Now());
    EXPECT_NEAR(d.LocalScale("AlphabetImageFrame")->x, 2, 1e-3);
    EXPECT_NEAR(d.LocalPosition("AlphabetImageFrame")->y, 100, 1e-3);

    d.Advance(kFirstTilesShown + 0.1 - d.Now());
    EXPECT_NEAR(*FirstHeard(d, "Sounds/onec/a_z words/cat", 0), kFirstWordSaid, kSpellFrame);
    // The first word is not greeted with the right-answer sound.
    EXPECT_FALSE(d.Heard(kCorrect, 0));
    EXPECT_TRUE(game.screen().isTouchEnable);
    EXPECT_TRUE(d.IsActive("BackButton"));
    EXPECT_TRUE(d.IsActive("QuestionsContainer"));

    // The picture says its word, the speakers and tiles their letters.
    double before = d.Now() + 1e-3;
    ASSERT_TRUE(d.Tap("AlphabetImage"));
    EXPECT_TRUE(d.Heard("Sounds/onec/a_z words/cat", before));
    before = d.Now() + 1e-3;
    // Speakers and tiles play the letter under its capital name, "A", although the word has "a".
    // The celebration uses the small letter, so the two paths are not interchangeable in these
    // checks.
    ASSERT_TRUE(d.Tap("GridHint/a"));
    EXPECT_TRUE(d.Heard("Sounds/onec/a_z/A", before));
    before = d.Now() + 1e-3;
    game.TapTrayTile('t');
    EXPECT_TRUE(d.Heard("Sounds/onec/a_z/T", before));
}

TEST(SpellScreen, TheTilesComeAtTheirTimeAndTheSpeakersFadeInOneByOne) {
    SpellGame game(Visible({"cat"}));
    Driver& d = game.d;
    // The speakers come with the spoken word. A tenth of a second in, the first is fading in and
    // the second has not begun; at 0.5 s the second is done and the third still on its way.
    d.Advance(kFirstWordSaid + 0.1 - d.Now());
    EXPECT_TRUE(d.IsActive("AnswerContainer"));
    EXPECT_EQ(game.Tiles("GridHint").size(), 3u);
    EXPECT_GT(*d.Alpha("GridHint/c"), 0.2f);
    EXPECT_LT(*d.Alpha("GridHint/a"), 0.01f);
    d.Advance(0.4);
    EXPECT_FLOAT_EQ(*d.Alpha("GridHint/a"), 1);
    EXPECT_LT(*d.Alpha("GridHint/t"), 1);
    EXPECT_TRUE(game.Tiles("TableQuestions").empty());
    // One frame before the tiles are due, then two frames on: they must come together at their
    // time, not one by one like the speakers.
    d.Advance(kFirstTilesShown - kSpellFrame - d.Now());
    EXPECT_TRUE(game.Tiles("TableQuestions").empty());
    d.Advance(2 * kSpellFrame);
    EXPECT_EQ(game.Tiles("TableQuestions").size(), 10u);
}

TEST(SpellScreen, AWrongRowGoesBackToTheTraySilentlyAndRefusesMoreTiles) {
    SpellGame game(Visible({"cat"}));
    Driver& d = game.d;
    game.UntilTiles();
    // All the right letters in the wrong order, so it is their order that makes the row wrong.
    game.Spell("act");
    const double full = d.Now();
    EXPECT_EQ(game.Row(), "act");
    // While the row waits for its outcome, no tile comes in or goes out.
    GameObject* other = game.Tiles("TableQuestions")[0];
    // Tap succeeds because the tile is there to be hit. That the screen refused it shows in the
    // parent, which stays the tray.
    ASSERT_TRUE(d.Tap("TableQuestions/" + other->name()));
    EXPECT_EQ(other->parentObject()->name(), "TableQuestions");
    ASSERT_TRUE(d.Tap("TableAnswer/" + game.Tiles("TableAnswer")[0]->name()));
    EXPECT_EQ(game.Row(), "act");
    // Taken after the refused taps, whose own sounds are not part of the silence checked below.
    const double quiet = d.Now() + 1e-3;
    // The full row stands for half a second before it is judged, so it must still be there one
    // frame earlier.
    d.Advance(full + 0.5 - kSpellFrame - d.Now());
    EXPECT_EQ(game.Row(), "act");
    d.Advance(2 * kSpellFrame);
    EXPECT_EQ(game.Row(), "");
    EXPECT_EQ(game.Tiles("TableQuestions").size(), 10u);
    d.Advance(0.5);
    EXPECT_TRUE(d.HeardSince(quiet).empty());
    EXPECT_EQ(game.screen().wrongRows(), 1);
    EXPECT_TRUE(game.screen().isTouchEnable);
}

TEST(SpellScreen, ATileInTheRowGoesBackOnATapAndTheRowClosesUp) {
    SpellGame game(Visible({"cat"}));
    Driver& d = game.d;
    game.UntilTiles();
    GameObject* first = game.TapTrayTile('c');
    GameObject* second = game.TapTrayTile('a');
    // Kept as a value, because the tile itself is about to leave the slot. The second tile is
    // expected at this x afterwards.
    const Vec3 firstSlot = first->transform().localPosition();
    EXPECT_GT(second->transform().localPosition().x, firstSlot.x);
    ASSERT_TRUE(d.Tap("TableAnswer/" + first->name()));
    EXPECT_EQ(first->parentObject()->name(), "TableQuestions");
    EXPECT_FLOAT_EQ(first->transform().localScale().x, 1);
    // The row closes up on the next frame, not within the tap.
    d.Frames(1);
    EXPECT_EQ(game.Row(), "a");
    EXPECT_FLOAT_EQ(second->transform().localPosition().x, firstSlot.x);
    // Ten tiles less the "a" still in the row.
    EXPECT_EQ(game.Tiles("TableQuestions").size(), 9u);
}

TEST(SpellScreen, ARightRowIsCelebratedOnceWithItsClipsInTime) {
    SpellGame game(Visible({"cat"}));
    Driver& d = game.d;
    game.UntilTiles();
    game.Spell("cat");
    const double t = d.Now();
    // Touch goes off with the last tile, half a second before the first clip, so nothing can be
    // changed while the row waits for its outcome.
    EXPECT_FALSE(game.screen().isTouchEnable);
    EXPECT_FALSE(d.IsActive("BackButton"));
    // A full row takes no more tiles.
    GameObject* refused = game.TapTrayTile(SpellGame::Letter(game.Tiles("TableQuestions")[0])[0]);
    EXPECT_EQ(refused->parentObject()->name(), "TableQuestions");

    d.Advance(t + 10 - d.Now());
    // Seconds after the last tile. The letters come 0.65 s apart from 1.81 on, and the word
    // follows one such step after the last letter, at 3.76.
    const std::pair<const char*, double> clips[] = {
        {kSpellDone, 0.51},
        {"Sounds/onec/a_z/c", 1.81},
        {"Sounds/onec/a_z/a", 2.46},
        {"Sounds/onec/a_z/t", 3.11},
        {"Sounds/onec/a_z words/cat", 3.76},
        {kCorrect, 5.96},
    };
    for (const auto& [clip, at] : clips) {
        SCOPED_TRACE(clip);
        const auto heard = FirstHeard(d, clip, t);
        ASSERT_TRUE(heard);
        EXPECT_NEAR(*heard - t, at, kSpellFrame);
    }
    EXPECT_EQ(TimesHeard(d, kSpellDone, t), 1);
    // The next word's presentation greets it, and says it 2.1 s in.
    std::vector<double> corrects;
    for (const auto& sound : d.HeardSince(t))
        if (sound.path == kCorrect) corrects.push_back(sound.gameTime - t);
    // The first ends the celebration at 5.96. The second greets the next word, whose presentation
    // begins at 6.96, and sounds 0.1 s into it.
    ASSERT_EQ(corrects.size(), 2u);
    EXPECT_NEAR(corrects[1], 6.96 + 0.1, kSpellFrame);
    std::vector<double> words;
    for (const auto& sound : d.HeardSince(t))
        if (sound.path == "Sounds/onec/a_z words/cat") words.push_back(sound.gameTime - t);
    // "cat" is the one visible word, so it is also the next: said at 3.76 in the celebration and
    // at 9.06 in the new presentation. Both lie within the ten seconds played.
    ASSERT_EQ(words.size(), 2u);
    EXPECT_NEAR(words[1], 6.96 + 2.1, 2 * kSpellFrame);
    EXPECT_EQ(d.Text("Count"), "2/5");
}

TEST(SpellScreen, TheCelebrationRowPopsLetterByLetter) {
    SpellGame game(Visible({"cat"}));
    Driver& d = game.d;
    game.UntilTiles();
    game.Spell("cat");
    const double t = d.Now();
    // After the tray and speakers are cleared, and just before the first letter is said at 1.81,
    // so all three tiles still have their resting size.
    d.Advance(t + 1.7 - d.Now());
    EXPECT_FALSE(d.IsActive("AnswerContainer"));
    EXPECT_FALSE(d.IsActive("QuestionsContainer"));
    EXPECT_TRUE(game.Tiles("GridHint").empty());
    const auto row = game.Tiles("CorectAnswerAnimation");
    ASSERT_EQ(row.size(), 3u);
    for (GameObject* tile : row) EXPECT_FLOAT_EQ(tile->transform().localScale().x, 0.85f);
    EXPECT_EQ(d.Text("CorectAnswerAnimation/100_0/Label"), "C");
    EXPECT_EQ(row[0]->GetComponent<Sprite>()->width(), 110);
    // The first letter has been said and its tile has grown. The second waits for its own clip at
    // 2.46, which ties each pop to its letter.
    d.Advance(t + 2.0 - d.Now());
    EXPECT_FLOAT_EQ(row[0]->transform().localScale().x, 1.05f);
    EXPECT_FLOAT_EQ(row[1]->transform().localScale().x, 0.85f);
    // The row stays until the right-answer clip at 5.96, then goes as a whole.
    d.Advance(t + 5.96 - 2 * kSpellFrame - d.Now());
    EXPECT_EQ(game.Tiles("CorectAnswerAnimation").size(), 3u);
    d.Advance(3 * kSpellFrame);
    EXPECT_TRUE(game.Tiles("CorectAnswerAnimation").empty());
}

TEST(SpellScreen, FiveWordsMakeASetAndContinuePlaysFiveMoreInFreshPasses) {
    // Seven words do not divide into sets of five, so the second set begins inside the first pass
    // and runs into the next.
    const std::vector<std::string> seven = {"cat", "dog", "pig", "cow", "hen", "fox", "bee"};
    SpellGame game(Visible(seven));
    Driver& d = game.d;
    std::vector<std::string> played;
    for (int word = 1; word <= 5; ++word) {
        game.UntilTiles();
        EXPECT_EQ(d.Text("Count"), std::to_string(word) + "/5");
        played.push_back(game.screen().CurrentSpell);
        game.SpellRightAndGoOn();
    }
    ASSERT_TRUE(d.IsActive("GameOverScreen"));
    EXPECT_TRUE(game.screen().isTouchEnable);
    // One pass covers the first set, as 7 is more than 5, so nothing has been appended yet.
    ASSERT_EQ(game.screen().arrSpell.size(), 7u);

    ASSERT_TRUE(d.Tap("ContinueButton"));
    EXPECT_FALSE(d.IsActive("GameOverScreen"));
    // The second set needs words 6 to 10: a second pass is appended.
    ASSERT_EQ(game.screen().arrSpell.size(), 14u);
    for (int word = 6; word <= 10; ++word) {
        game.UntilTiles();
        EXPECT_EQ(d.Text("Count"), std::to_string(word) + "/10");
        played.push_back(game.screen().CurrentSpell);
        game.SpellRightAndGoOn();
    }
    ASSERT_TRUE(d.IsActive("GameOverScreen"));
    // The back key on the game-over screen is continue.
    d.Back();
    EXPECT_FALSE(d.IsActive("GameOverScreen"));
    // Words 11 to 15 go beyond the 14 entries there are, so continue has added a third pass.
    ASSERT_EQ(game.screen().arrSpell.size(), 21u);

    // Each pass is every visible word once.
    const auto& order = game.screen().arrSpell;
    for (std::size_t pass = 0; pass < 3; ++pass) {
        // The entries are indexes into spellList. One that came twice within a pass would leave
        // the set with fewer than seven.
        std::set<int> words(order.begin() + static_cast<long>(7 * pass), order.begin() + static_cast<long>(7 * pass + 7));
        EXPECT_EQ(words.size(), 7u) << "pass " << pass;
    }
    // The words shown are the play order's.
    for (std::size_t k = 0; k < played.size(); ++k)
        EXPECT_EQ(played[k], *game.screen().spellList[static_cast<std::size_t>(order[k])]->WordName()) << k;
    // Words 6 and 7 belong to the second set but still to the first pass, so the first seven words
    // played are all different.
    EXPECT_EQ(std::set<std::string>(played.begin(), played.begin() + 7).size(), 7u);
}

TEST(SpellScreen, ACatalogueOfThreeWordsStillPlaysTenWords) {
    SpellGame game(OwnCatalogue({"sun", "hat", "egg"}));
    Driver& d = game.d;
    std::map<std::string, int> times;
    for (int word = 1; word <= 10; ++word) {
        // The fifth word ended on the game-over screen, and the sixth comes when the child
        // continues.
        if (word == 6) {
            ASSERT_TRUE(d.Tap("ContinueButton"));
        }
        game.UntilTiles();
        EXPECT_EQ(d.Text("Count"), std::to_string(word) + (word <= 5 ? "/5" : "/10"));
        ++times[game.screen().CurrentSpell];
        game.SpellRightAndGoOn();
    }
    EXPECT_TRUE(d.IsActive("GameOverScreen"));
    EXPECT_EQ(times.size(), 3u);
    // A lower bound: ten words from passes of three take at least four passes, which is 12
    // entries.
    EXPECT_GE(game.screen().arrSpell.size(), 10u);
}

TEST(SpellScreen, LettersAreMatchedWhateverTheirCase) {
    // "Noon" gives the tiles "N" and "n", which look the same: either may come first.
    SpellGame game(OwnCatalogue({"Noon"}));
    Driver& d = game.d;
    game.UntilTiles();
    for (const char* letter : {"n", "o", "o", "N"}) {
        const auto tray = game.Tiles("TableQuestions");
        // Compares with the exact case, unlike TapTrayTile, because this test must choose between
        // "N" and "n" itself. The tray is read afresh each time, as the tile tapped has left it.
        const auto tile = std::find_if(tray.begin(), tray.end(), [&](GameObject* t) { return SpellGame::Letter(t) == letter; });
        ASSERT_NE(tile, tray.end()) << letter;
        EXPECT_EQ(d.Text("TableQuestions/" + (*tile)->name() + "/Label"), Upper(letter));
        ASSERT_TRUE(d.Tap("TableQuestions/" + (*tile)->name()));
    }
    // The row differs from "Noon" in case alone, and the clip checked next shows that it counts as
    // right.
    EXPECT_EQ(game.Row(), "nooN");
    d.Advance(0.6);
    EXPECT_TRUE(d.Heard(kSpellDone, 0));
}

TEST(SpellScreen, WithNoWordToSpellTheScreenGoesBackToTheMenu) {
    SpellGame game(OwnCatalogue({}));
    // With an empty catalogue there is no presentation to wait for: the scene is still here at
    // 0.05 s and has changed by 0.15 s.
    game.d.Advance(0.05);
    EXPECT_EQ(game.d.world().sceneName(), "SpellScene");
    game.d.Advance(0.1);
    EXPECT_EQ(game.d.world().sceneName(), "ModeScene");
}

// The letters of the tray tiles that pulse.
std::string PulsingTrayLetters(SpellGame& game) {
    // The letters are joined in tray order, so a result of "c" also says that no other tile
    // pulses.
    std::string letters;
    for (GameObject* tile : game.Tiles("TableQuestions"))
        if (tile->GetComponent<DragDropItemScript>()->pulsing()) letters += SpellGame::Letter(tile);
    return letters;
}

TEST(SpellScreen, AfterThreeWrongRowsTheNextTilePulsesAndIsSaid) {
    SpellGame game(Visible({"cat"}));
    Driver& d = game.d;
    game.UntilTiles();
    for (int wrong = 1; wrong <= 2; ++wrong) {
        game.SpellWrong();
        // Longer than the 0.5 s a wrong row stands, so its tiles are back in the tray before the
        // next is spelled.
        d.Advance(0.6);
        EXPECT_EQ(PulsingTrayLetters(game), "") << wrong;
    }
    game.SpellWrong();
    const double third = d.Now();
    d.Advance(0.6);
    // Starts just after the third row was completed, which leaves out the letters said as its
    // tiles were tapped.
    const auto letterSaid = FirstHeard(d, "Sounds/onec/a_z/C", third + 1e-3);
    ASSERT_TRUE(letterSaid);
    // The help speaks at the moment the wrong row goes back, not when it was filled.
    EXPECT_NEAR(*letterSaid - third, 0.5, kSpellFrame);
    ASSERT_EQ(PulsingTrayLetters(game), "c");
    GameObject* hinted = nullptr;
    for (GameObject* tile : game.Tiles("TableQuestions"))
        if (tile->GetComponent<DragDropItemScript>()->pulsing()) hinted = tile;
    d.Advance(0.3);
    // A pulse is a change of size over time, so it is looked at a little later.
    EXPECT_GT(hinted->transform().localScale().x, 1.01f);

    // The hint follows the row: "c" in, then "a" pulses; "c" out again, "c" pulses and is said.
    ASSERT_TRUE(d.Tap("TableQuestions/" + hinted->name()));
    // The pulse must end at full size, or the tile would sit enlarged in the row.
    EXPECT_FLOAT_EQ(hinted->transform().localScale().x, 1);
    EXPECT_EQ(PulsingTrayLetters(game), "a");
    const double out = d.Now() + 1e-3;
    ASSERT_TRUE(d.Tap("TableAnswer/" + hinted->name()));
    EXPECT_TRUE(hinted->GetComponent<DragDropItemScript>()->pulsing());
    EXPECT_EQ(PulsingTrayLetters(game), "c");
    // Once for the press on the tile, once for the help as the row empties.
    EXPECT_EQ(TimesHeard(d, "Sounds/onec/a_z/C", out), 2);

    // A right row ends the help: the next word starts without it.
    game.SpellRightAndGoOn();
    // The count starts again with the new word, so the single wrong row that follows is one of
    // three and brings no help.
    EXPECT_EQ(game.screen().wrongRows(), 0);
    EXPECT_EQ(PulsingTrayLetters(game), "");
    game.SpellWrong();
    d.Advance(0.6);
    EXPECT_EQ(PulsingTrayLetters(game), "");
}

TEST(SpellScreen, ThePauseScreenComesFromTheBackButtonOrKeyAndLeadsToTheMenu) {
    SpellGame game(Visible({"cat"}));
    Driver& d = game.d;
    // Before the tiles the back key does nothing.
    d.Advance(1);
    // One second in, the word is still being presented and touch is off, so the key is ignored
    // rather than kept for later.
    d.Back();
    EXPECT_FALSE(d.IsActive("PauseScreen"));
    game.UntilTiles();
    double before = d.Now() + 1e-3;
    ASSERT_TRUE(d.Tap("BackButton"));
    EXPECT_TRUE(d.IsActive("PauseScreen"));
    EXPECT_TRUE(d.Heard(kTapClip, before));
    // The key opens and closes the screen in turn, so each press here depends on the one before.
    d.Back();
    EXPECT_FALSE(d.IsActive("PauseScreen"));
    d.Back();
    EXPECT_TRUE(d.IsActive("PauseScreen"));
    ASSERT_TRUE(d.Tap("PauseScreen/Card/ResumeButton"));
    EXPECT_FALSE(d.IsActive("PauseScreen"));
    ASSERT_TRUE(d.Tap("BackButton"));
    ASSERT_TRUE(d.Tap("PauseScreen/Card/ExitButton"));
    // The menu comes 0.1 s after the tap: two frames short of that the scene is still the old one,
    // and two frames later it has changed.
    d.Advance(0.1 - 2 * kSpellFrame);
    EXPECT_EQ(d.world().sceneName(), "SpellScene");
    d.Advance(2 * kSpellFrame);
    EXPECT_EQ(d.world().sceneName(), "ModeScene");
}

TEST(SpellScreen, TheMenuButtonOfTheGameOverScreenLeadsToTheMenu) {
    SpellGame game(Visible({"cat", "dog", "pig", "cow", "hen"}));
    Driver& d = game.d;
    // Five words fill exactly one set, so the last call ends on the game-over screen instead of a
    // sixth word's tiles.
    for (int word = 1; word <= 5; ++word) game.SpellRightAndGoOn();
    ASSERT_TRUE(d.IsActive("GameOverScreen"));
    ASSERT_TRUE(d.Tap("GameModeButton"));
    d.Advance(0.15);
    EXPECT_EQ(d.world().sceneName(), "ModeScene");
}

}  // namespace
}  // namespace meadow::testing
