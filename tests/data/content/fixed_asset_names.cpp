/*
 * Gathers, as plain strings, the asset names that code asks for directly. Two helpers join a
 * prefix to word tails or to a run of numbers, and the list functions call them family by family.
 * Each call builds a fresh vector, so callers may change what they get. The resource paths start
 * from the particle templates, which therefore appear in both lists.
 */
#include "tests/data/content/fixed_asset_names.h"

#include <string_view>

#include "frame/constants.h"

namespace meadow::testing {
namespace {

// Joins prefix and tail with nothing between, so a separator has to be part of the prefix:
// "Button_" and "Back" give "Button_Back". Names are appended without a check for repeats.
void AddEach(std::vector<std::string>& names, std::string_view prefix, std::initializer_list<const char*> tails) {
    for (const char* tail : tails) names.push_back(std::string(prefix) + tail);
}

// Both ends are included and the number is not padded: "avatar_" with 1 and 6 gives avatar_1 to
// avatar_6. A first above last adds nothing.
void AddNumbered(std::vector<std::string>& names, std::string_view prefix, int first, int last) {
    for (int n = first; n <= last; ++n) names.push_back(std::string(prefix) + std::to_string(n));
}

}  // namespace

std::vector<std::string> FixedSpriteNames() {
    // Spellings such as Squre and Podium_Frist belong to the names, so changing one only here
    // would make the list name a different sprite.
    std::vector<std::string> names = {
        "NextButtonOn", "NextButtonOff", "checked_checkbox", "unchecked_checkbox", "Equilateraltriangle", "Circle",
        "Rectangle", "RegularHexagon", "Squre", "colour-circle-m-t", "Podium_Frist", "Podium_Second", "Podium_Third",
        "Spot_Card_Close", "Recording_Button", "Play_Button"};
    // The view covers the loop variable itself, one character with no terminator, so it is valid
    // only during the call.
    for (char letter = 'a'; letter <= 'z'; ++letter)
        names.push_back(Constants::GetButtonBgFromLetter(std::string_view(&letter, 1)));
    AddNumbered(names, "Letter_Button_Bg_", 1, 6);
    AddNumbered(names, "Report_Read_Row_Bg-", 0, 4);
    AddNumbered(names, "avatar_", 1, 6);
    AddNumbered(names, "Frist_", 1, 4);
    // Each colour yields two names, such as colour-circle-red and tokens-red. The dice spell their
    // colours with capitals and so need a list of their own.
    for (const char* colour : {"red", "blue", "green", "yellow", "gray", "black"}) {
        names.push_back(std::string("colour-circle-") + colour);
        names.push_back(std::string("tokens-") + colour);
    }
    AddEach(names, "Dice-", {"Red", "Blue", "Green", "Yellow", "Gray", "Black"});

    // The generator's names for scenes.
    AddEach(names, "Button_",
            {"Back", "Home", "Pause", "Replay", "Close", "Left", "Right", "Play", "Ok", "Sound_On", "Sound_Off",
             "Music_On", "Music_Off", "Listen", "Speaker", "Settings", "Help", "Info", "More", "Parent", "Rate", "Trophy",
             "Undo", "Redo", "Save", "Loop", "Wipe", "DotLine_On", "DotLine_Off", "Play_Big", "Green", "Orange", "Blue",
             "Red", "Purple", "Yellow"});
    AddEach(names, "Panel_", {"Blue", "Orange", "Green", "Purple"});
    AddEach(names, "Menu_",
            {"Read", "Write_Upper", "Write_Lower", "Spell", "Cards", "Shapes", "Match", "BlackBoard", "Board", "Spot",
             "Tournament"});
    AddEach(names, "",
            {"Logo_Alphabet", "Logo_Memory", "Highlighter", "Trace_Dot", "Demo_Dot", "Crayon_Red", "Crayon_Yellow",
             "Crayon_Blue", "Eraser", "Star_On", "Star_Off", "Tick_Mark", "Glow", "Pointer_Arrow", "Marker_Arrow",
             "Details_Bg", "Note_Bg", "Chess_Cover", "Dice_Waiting", "Player_Panel_Bg", "Computer_Bg",
             "Player_Highlighter", "Spot_Card_Face", "Spot_Card_Back", "Spot_Item_Bg", "Timer_Bar", "Timer_Bar_Bg",
             "Name_Bg", "Count_Bg", "Card_Body", "Thought_Bubble", "Gap_Left", "Gap_Right", "Duster", "Dot_Indicator",
             "Inset_Frame", "Bracket_Node", "Bracket_Line", "Bracket_Indicator", "Hint_Finger", "Hand_Tap", "Crown",
             "Lock", "Trophy", "Party", "Balloon", "Robot", "Sparkles"});
    // The memory suite's house adverts.
    AddEach(names, "House_", {"Letters", "Board", "Spot"});
    for (const char* shape : {"Equilateraltriangle", "Circle", "Rectangle", "RegularHexagon", "Squre"})
        names.push_back(std::string(shape) + "_Outline");
    // The zero belongs to the prefix, giving hero_walk_01 to hero_walk_04. A range reaching 10
    // would give hero_walk_010.
    AddNumbered(names, "hero_walk_0", 1, 4);
    AddEach(names, "Chalk_", {"Red", "Yellow", "Blue", "Purple", "Orange", "Green"});
    AddNumbered(names, "Chalk_Size_", 1, 6);
    return names;
}

// Kept apart from the full names because an entry here is only the beginning of a name, which an
// exact look-up would not match.
std::vector<std::string> FixedSpritePrefixes() { return {"animation"}; }

std::vector<std::string> ParticleTemplates() {
    return {"FX/FX_Prefabs/fx_stars", "FX/FX_Prefabs/fx_read_amin", "FX/FX_Prefabs/fx_AlphabetAnim"};
}

std::vector<std::string> FixedResourcePaths() {
    // Starting from the templates means that one added there is listed here too.
    std::vector<std::string> paths = ParticleTemplates();
    // The alphabet screens' clips.
    AddEach(paths, "Sounds/onec/",
            {"ButtonTap", "Read", "Write", "Alphabets", "for", "writealetter_mediaum_daisy", "spell_five_words",
             "CorrectAnswer", "Spell_Done", "slow_Find Correct object", "slow_match", "slow_letter", "CheerUp", "Great",
             "well_done"});
    // Letter sounds are asked for under both cases.
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        paths.push_back(std::string("Sounds/onec/a_z/") + letter);
        // The sum is an int and has to be cast back to char before it can join a string: for 'b',
        // 'b' - 'a' + 'A' is 'B'. The loop adds 52 paths, two for each letter.
        paths.push_back(std::string("Sounds/onec/a_z/") + static_cast<char>(letter - 'a' + 'A'));
    }
    // The memory suite's effects, PLAY_LIST 0 to 6, its 26 words (33 to 58) and the ticking timer.
    AddEach(paths, "Sounds/fx/", {"tap", "right", "wrong", "win", "move", "roll", "collect", "tick"});
    AddEach(paths, "Sounds/onec/a_z words/",
            {"apple", "ball", "cat", "dog", "egg", "fish", "goat", "hat", "ink", "joker", "kite", "lamp", "milk",
             "nest", "owl", "pen", "queen", "red", "sun", "tray", "urn", "van", "wall", "xmas", "yak", "zero"});
    AddEach(paths, "Sounds/Music/", {"Twinkle", "MaryLamb", "RowBoat", "FrereJacques"});
    AddEach(paths, "Textures/BG_",
            {"Meadow", "Menu", "Shapes", "Memory", "Read", "Write", "Spell", "Cards", "Match", "Parent", "Blackboard",
             "Board", "Spot"});
    AddNumbered(paths, "Textures/Avatar_", 1, 4);
    AddEach(paths, "Fonts/", {"Andika-Regular", "Andika-Bold"});
    // The letter strokes the write screens draw their letters, guides and checkpoints from.
    paths.push_back("Letters/letters");
    return paths;
}

}  // namespace meadow::testing
