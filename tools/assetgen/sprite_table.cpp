// The table of drawn sprites. Names the screens ask for are kept exactly, misspellings included
// ("Frist_1", "Squre"); the others are Title_Case names listed in tools/assetgen/README.md.

#include <array>
#include <string>

#include "tools/assetgen/sprite_art.h"

namespace meadow::assetgen {
namespace {

using namespace palette;

// Names one chalk of the blackboard set. BuildTable appends the suffix to "Chalk_", so "Red"
// becomes "Chalk_Red"; changing a suffix renames the sprite.
struct Family {
    const char* suffix;
    Colour colour;
};

// The suffix ends the names of both the circle and the token, so "red" gives "colour-circle-red"
// and "tokens-red". The die face takes its name from kDieNames instead, matched by position.
struct BoardColour {
    const char* suffix;
    Colour colour;
    const char* symbol;  // drawn on its piece, token and die face, for children who tell colours apart poorly
};

// The board game's six colours, in the friendlier shades the sprites show.
constexpr std::array<BoardColour, 6> kBoardColours = {{
    {"red", Colour::Hex(0xE53935), "heart"},
    {"blue", Colour::Hex(0x1E7BE5), "drop"},
    {"green", Colour::Hex(0x3DB04A), "leaf"},
    {"yellow", Colour::Hex(0xFFD60A), "sun"},
    {"gray", Colour::Hex(0x9AA0A6), "cloud"},
    {"black", Colour::Hex(0x2B2D42), "moon"},
}};

// Die faces use the colour's name with a capital.
constexpr std::array<const char*, 6> kDieNames = {"Dice-Red", "Dice-Blue", "Dice-Green",
                                                  "Dice-Yellow", "Dice-Gray", "Dice-Black"};

// Letter tiles, in the order "Letter_Button_Bg_1" to "_6".
constexpr std::array<Colour, 6> kTileColours = {Colour::Hex(0xFF8FA3), Colour::Hex(0xFFB86B), Colour::Hex(0xFFE066),
                                                Colour::Hex(0x8BE08B), Colour::Hex(0x7CC6FE), Colour::Hex(0xC3A6FF)};

// Report rows "Report_Read_Row_Bg-0" to "-4": soft pastels so the black tick and text stay clear.
constexpr std::array<Colour, 5> kRowColours = {Colour::Hex(0xFFD6DE), Colour::Hex(0xFFE8C7), Colour::Hex(0xFFF5C0),
                                               Colour::Hex(0xD4F5D0), Colour::Hex(0xD3ECFF)};

// The name does two jobs: it is the sprite's name and also the detail that tells DrawSprite which
// shape to draw. Changing the spelling here therefore changes both.
struct ShapeRow {
    const char* name;
    int width, height;
    Colour colour;
};
// Each row yields two sprites of the same size, the filled shape and its "_Outline".
constexpr std::array<ShapeRow, 5> kShapes = {{
    {"Equilateraltriangle", 180, 164, kRed},
    {"Circle", 164, 164, kBlue},
    {"Rectangle", 210, 136, kGreen},
    {"RegularHexagon", 176, 160, kPurple},
    {"Squre", 150, 150, kOrange},
}};

// The glyph ends up in the row's detail. Several buttons may share one: Button_Speaker and
// Button_Sound_On both use "sound_on" and differ in colour.
struct ButtonRow {
    const char* name;
    Colour colour;
    const char* glyph;
};
// The count must follow the rows. One row too many does not compile, but one too few leaves a last
// row with a null name, and building a std::string from null is undefined behaviour. The same
// holds for the other counted tables of names here.
constexpr std::array<ButtonRow, 29> kRoundButtons = {{
    {"Button_Back", kOrange, "back"},
    {"Button_Home", kBlue, "home"},
    {"Button_Pause", kOrange, "pause"},
    {"Button_Replay", kGreen, "replay"},
    {"Button_Close", kRed, "close"},
    {"Button_Left", kBlue, "left"},
    {"Button_Right", kBlue, "right"},
    {"Button_Play", kGreen, "play"},
    {"Button_Ok", kGreen, "tick"},
    {"Button_Sound_On", kTeal, "sound_on"},
    {"Button_Sound_Off", kGrey, "sound_off"},
    {"Button_Music_On", kPurple, "music_on"},
    {"Button_Music_Off", kGrey, "music_off"},
    {"Button_Listen", kOrange, "listen"},
    {"Button_Speaker", kOrange, "sound_on"},
    {"Button_Settings", kBlue, "settings"},
    {"Button_Help", kPurple, "help"},
    {"Button_Info", kBlue, "info"},
    {"Button_More", kPink, "more"},
    {"Button_Parent", kTeal, "lock"},
    {"Button_Rate", kPink, "heart"},
    {"Button_Trophy", kGold, "trophy"},
    {"Button_Undo", kOrange, "undo"},
    {"Button_Redo", kOrange, "redo"},
    {"Button_Save", kTeal, "save"},
    {"Button_Loop", kPurple, "loop"},
    {"Button_Wipe", kBlue, "wipe"},
    {"Button_DotLine_On", kTeal, "dots"},
    {"Button_DotLine_Off", kGrey, "dots_off"},
}};

// The icon is passed on as the detail and the caption as the text. An icon starting with "tiles:"
// is not a Noto name but describes letters or shapes to draw on the tile.
struct TileRow {
    const char* name;
    Colour colour;
    const char* icon;
    const char* caption;
};
constexpr std::array<TileRow, 11> kMenuTiles = {{
    {"Menu_Read", kBlue, "open-book", "Read"},
    {"Menu_Write_Upper", kOrange, "pencil", "ABC"},
    {"Menu_Write_Lower", kPink, "pencil", "abc"},
    {"Menu_Spell", kGreen, "tiles:CAT", "Spell"},
    {"Menu_Cards", kPurple, "joker", "Cards"},
    {"Menu_Shapes", kTeal, "tiles:shapes", "Shapes"},
    {"Menu_Match", kYellow, "link", "Aa"},
    {"Menu_BlackBoard", kBrown, "artist-palette", "Draw"},
    {"Menu_Board", kBlue, "game-die", "Colours"},
    {"Menu_Spot", kOrange, "eyes", "Spot it"},
    {"Menu_Tournament", kGold, "trophy", "Cup"},
}};

// Holds no name because the position supplies it: the first row becomes "avatar_1".
struct AvatarRow {
    Colour colour;
    const char* icon;
};
// Add new avatars at the end. Inserting one before "panda" would turn avatar_2 into a different
// animal and shift those after it.
constexpr std::array<AvatarRow, 6> kAvatars = {{
    {kOrange, "fox"}, {kBlue, "panda"}, {kPink, "rabbit-face"},
    {kGreen, "frog"}, {kYellow, "lion"}, {kPurple, "cat-face"},
}};

// Appends rows in the order written, with no sorting, which is what keeps the table's order
// stable. Numbered names do not share one base: report rows count from 0, while tiles, medals,
// avatars and animation frames count from 1.
std::vector<SpriteDrawing> BuildTable() {
    std::vector<SpriteDrawing> t;
    // Fills in the trailing fields a sprite does not need: white, no detail, no text, number 0.
    // Arguments are positional, so a call that needs only the number still passes {} for detail
    // and text.
    auto add = [&](const char* atlas, std::string name, int w, int h, Art art, Colour colour = kWhite,
                   std::string detail = {}, std::string text = {}, int number = 0) {
        // The values follow the field order of SpriteDrawing. Swapping two fields of the same type
        // there, such as width and height, would still compile but put the values in the wrong
        // place.
        t.push_back({atlas, std::move(name), w, h, art, colour, std::move(detail), std::move(text), number});
    };

    // Letters: tiles, strip marker, tracing dots, crayons, stars.
    for (std::size_t i = 0; i < kTileColours.size(); ++i)
        add("Letters", "Letter_Button_Bg_" + std::to_string(i + 1), 120, 120, Art::Tile, kTileColours[i]);
    // Measures 40 more than a 120 letter tile each way, so centred on one it reaches 20 beyond
    // every edge.
    add("Letters", "Highlighter", 160, 160, Art::Ring, kYellow);
    add("Letters", "Trace_Dot", 30, 30, Art::Dot, kWhite);
    add("Letters", "Demo_Dot", 36, 36, Art::Dot, kOrange);
    add("Letters", "Crayon_Red", 64, 180, Art::Crayon, Colour::Hex(0xE8343B));
    add("Letters", "Crayon_Yellow", 64, 180, Art::Crayon, Colour::Hex(0xFFD60A));
    add("Letters", "Crayon_Blue", 64, 180, Art::Crayon, Colour::Hex(0x2F6FE4));
    add("Letters", "Eraser", 120, 90, Art::Eraser, kPink);
    // The two {} skip detail and text so that the 1 lands in number, which is what makes a star
    // lit or a box ticked.
    add("Common", "Star_On", 100, 100, Art::Star, kGold, {}, {}, 1);
    add("Common", "Star_Off", 100, 100, Art::Star, kGrey, {}, {}, 0);
    add("Common", "checked_checkbox", 64, 64, Art::CheckBox, kWhite, {}, {}, 1);
    add("Common", "unchecked_checkbox", 64, 64, Art::CheckBox, kWhite, {}, {}, 0);
    add("Common", "Tick_Mark", 56, 56, Art::Tick, kGreen);
    add("Common", "Glow", 200, 200, Art::Glow, kWhite);
    add("Common", "Pointer_Arrow", 70, 84, Art::Pointer, kOrange, "down");
    add("Common", "Marker_Arrow", 60, 60, Art::Pointer, kRed, "up");

    // Parent section rows and report background.
    for (std::size_t i = 0; i < kRowColours.size(); ++i)
        add("Parent", "Report_Read_Row_Bg-" + std::to_string(i), 480, 100, Art::Row, kRowColours[i]);
    add("Parent", "Details_Bg", 900, 560, Art::Panel, kTeal);
    add("Parent", "Note_Bg", 560, 46, Art::Pill, kYellow.Lighter(0.6));

    // Buttons and panels.
    for (const auto& b : kRoundButtons) add("Buttons", b.name, 96, 96, Art::RoundButton, b.colour, b.glyph);
    // These use the same art as kRoundButtons but stand apart because the loop over that table
    // fixes the size at 96 by 96.
    add("Buttons", "Button_Play_Big", 200, 200, Art::RoundButton, kGreen, "play");
    add("Buttons", "Recording_Button", 100, 100, Art::RoundButton, kRed, "record");
    add("Buttons", "Play_Button", 100, 100, Art::RoundButton, kGreen, "play");
    // The on and off versions share size and glyph, so colour alone tells them apart and one can
    // replace the other in place.
    add("Buttons", "NextButtonOn", 120, 120, Art::RoundButton, kGreen, "next");
    add("Buttons", "NextButtonOff", 120, 120, Art::RoundButton, kGrey, "next");
    // Only the first entry spells out std::pair. Its deduced type, a const char* with a Colour, is
    // the one the other braces convert to, so whichever entry comes first must keep it.
    for (const auto& [name, colour] : {std::pair{"Button_Green", kGreen}, {"Button_Orange", kOrange},
                                       {"Button_Blue", kBlue}, {"Button_Red", kRed},
                                       {"Button_Purple", kPurple}, {"Button_Yellow", kYellow}})
        add("Buttons", name, 260, 96, Art::Pill, colour);
    add("Panels", "Panel_Blue", 640, 440, Art::Panel, kBlue);
    add("Panels", "Panel_Orange", 640, 440, Art::Panel, kOrange);
    add("Panels", "Panel_Green", 640, 440, Art::Panel, kGreen);
    add("Panels", "Panel_Purple", 640, 500, Art::Panel, kPurple);

    // Menus and logos.
    for (const auto& m : kMenuTiles) add("Menu", m.name, 200, 200, Art::IconTile, m.colour, m.icon, m.caption);
    // The words go in text, not detail, hence the {} before them.
    add("Menu", "Logo_Alphabet", 720, 210, Art::Logo, kWhite, {}, "Crayon Meadow");
    add("Menu", "Logo_Memory", 720, 210, Art::Logo, kWhite, {}, "Memory Meadow");

    // Colour memory board: circles, tokens, dice, covers and the players' panels.
    for (std::size_t i = 0; i < kBoardColours.size(); ++i) {
        // The index ties kBoardColours to kDieNames, so both must keep the same order. For i = 2
        // the rows are colour-circle-green, tokens-green and Dice-Green, all with the leaf;
        // reordering one array alone would put the wrong colour on a die.
        const auto& c = kBoardColours[i];
        add("Board", std::string("colour-circle-") + c.suffix, 90, 90, Art::Ball, c.colour, c.symbol);
        add("Board", std::string("tokens-") + c.suffix, 72, 72, Art::Token, c.colour, c.symbol);
        add("Board", kDieNames[i], 110, 110, Art::DieFace, c.colour, c.symbol);
    }
    // Has the same 90 by 90 size as the coloured circles, so it fits exactly where one of them
    // was.
    add("Board", "colour-circle-m-t", 90, 90, Art::Socket, kGrey);
    add("Board", "Dice_Waiting", 110, 110, Art::DieBlank, kWhite);
    // The "0" is a fixed character, not padding: frame 8 gives "animation_08", but a frame 10
    // would give "animation_010". The size matches the die faces, so the picture does not jump
    // when the roll ends.
    for (int frame = 1; frame <= 8; ++frame)
        add("Board", "animation_0" + std::to_string(frame), 110, 110, Art::DieFrame, kWhite, {}, {}, frame);
    add("Board", "Chess_Cover", 100, 100, Art::Lid, Colour::Hex(0xB39DDB));
    add("Board", "Player_Panel_Bg", 300, 116, Art::Panel, kBlue);
    add("Board", "Computer_Bg", 300, 116, Art::Panel, kGrey);
    // Larger than the 300 by 116 player panels by 32 both ways, which leaves a margin of 16 on
    // each side.
    add("Board", "Player_Highlighter", 332, 148, Art::Ring, kYellow);
    for (std::size_t i = 0; i < kAvatars.size(); ++i)
        add("Board", "avatar_" + std::to_string(i + 1), 110, 110, Art::Avatar, kAvatars[i].colour, kAvatars[i].icon);
    // The order is the ranking: Frist_1 is gold, Frist_2 silver, Frist_3 bronze and Frist_4 blue.
    // They carry no text, unlike the podium medals below.
    const std::array<Colour, 4> medals = {kGold, kSilver, kBronze, kBlue};
    for (std::size_t i = 0; i < medals.size(); ++i)
        add("Board", "Frist_" + std::to_string(i + 1), 110, 130, Art::Medal, medals[i]);

    // Card spotting match.
    add("Spot", "Spot_Card_Face", 450, 450, Art::RoundCard, kWhite);
    // Face, back and finished card share one size, so they can replace each other without a change
    // of layout.
    add("Spot", "Spot_Card_Back", 450, 450, Art::CardBack, kPurple);
    add("Spot", "Spot_Card_Close", 450, 450, Art::CardDone, kGold);
    add("Spot", "Spot_Item_Bg", 106, 106, Art::Tile, kWhite);
    add("Spot", "Podium_Frist", 130, 150, Art::Medal, kGold, "1");
    add("Spot", "Podium_Second", 130, 150, Art::Medal, kSilver, "2");
    add("Spot", "Podium_Third", 130, 150, Art::Medal, kBronze, "3");
    add("Spot", "Timer_Bar", 300, 28, Art::Bar, kWhite);
    // Must stay the same size as Timer_Bar for the two to line up.
    add("Spot", "Timer_Bar_Bg", 300, 28, Art::Bar, kInk.Lighter(0.55));
    add("Spot", "Name_Bg", 230, 60, Art::Pill, kCream);
    // No detail is given, so the disc stays plain, with no glyph on it.
    add("Spot", "Count_Bg", 80, 80, Art::Ball, kRed);

    // Picture cards, shapes and the hero of the shapes game.
    add("Cards", "Card_Body", 220, 280, Art::Card, kWhite);
    for (const auto& s : kShapes) {
        add("Shapes", s.name, s.width, s.height, Art::Shape, s.colour, s.name);
        // Takes the ink colour instead of the shape's own, but the same detail and size, so the
        // outline matches the filled shape.
        add("Shapes", std::string(s.name) + "_Outline", s.width, s.height, Art::ShapeOutline, kInk, s.name);
    }
    add("Shapes", "Thought_Bubble", 320, 240, Art::Bubble, kWhite);
    // The detail names the side the gap is on, not the side the cliff stands on, so the left cliff
    // says "right" and the right cliff says "left".
    add("Shapes", "Gap_Left", 320, 260, Art::Ground, kGrass, "right");
    add("Shapes", "Gap_Right", 320, 260, Art::Ground, kGrass, "left");
    // The icon is the same in each row; only the number, 1 to 4, changes the pose.
    for (int frame = 1; frame <= 4; ++frame)
        add("Shapes", "hero_walk_0" + std::to_string(frame), 170, 170, Art::Walker, kWhite, "baby-chick", {}, frame);

    // Blackboard.
    const std::array<Family, 6> chalks = {{{"Red", Colour::Hex(0xFF6B6B)}, {"Yellow", Colour::Hex(0xFFE66D)},
                                           {"Blue", Colour::Hex(0x6BA8FF)}, {"Purple", Colour::Hex(0xE07BFF)},
                                           {"Orange", Colour::Hex(0xFFA94D)}, {"Green", Colour::Hex(0x7BE38B)}}};
    // The prefix is made a std::string first because two character pointers cannot be added.
    for (const auto& c : chalks) add("BlackBoard", std::string("Chalk_") + c.suffix, 50, 150, Art::Chalk, c.colour);
    // The picture stays 80 by 80 for each step and only the number changes, within the 1 to 6 that
    // SizeDot takes.
    for (int step = 1; step <= 6; ++step)
        add("BlackBoard", "Chalk_Size_" + std::to_string(step), 80, 80, Art::SizeDot, Colour::Hex(0x455A64), {}, {}, step);
    add("BlackBoard", "Duster", 220, 130, Art::Duster, Colour::Hex(0xC68B59));
    add("BlackBoard", "Dot_Indicator", 40, 40, Art::Dot, kWhite);
    add("BlackBoard", "Inset_Frame", 240, 240, Art::Panel, Colour::Hex(0xB07A4F));

    // Tournament brackets (tinted green or yellow by the code, so drawn white).
    add("Tournament", "Bracket_Node", 180, 90, Art::Card, kWhite);
    add("Tournament", "Bracket_Line", 16, 16, Art::Bar, kWhite);
    // Keeps the 5 to 6 proportion of Pointer_Arrow (70 by 84) at a smaller size.
    add("Tournament", "Bracket_Indicator", 60, 72, Art::Pointer, kOrange, "down");
    return t;
}

}  // namespace

// The table is built on the first call, and the language makes that initialisation thread-safe.
// Later calls return the same vector, which is never changed, so references to its rows stay
// valid.
const std::vector<SpriteDrawing>& SpriteTable() {
    static const std::vector<SpriteDrawing> table = BuildTable();
    return table;
}

}  // namespace meadow::assetgen
