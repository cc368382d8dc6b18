/*
 * Assembles the two tournament panels, progress and help, and hands their parts to the scripts
 * that run them. Each function makes an overlay with a card, adds the script to the overlay's
 * object, builds both bracket forms through AddBracketDiagram and stores the pointers the script
 * needs. The progress panel leaves its nodes blank for its script to fill, while the help panel
 * writes fixed descriptions into them at once. Sizes and positions depend on the diagram's own
 * measurements, so a change there has to be checked against the constants here.
 */
#include "memory/tournament/tournament_panels.h"

#include <string>
#include <utility>
#include <vector>

#include "frame/kit/button.h"
#include "frame/kit/look.h"
#include "frame/kit/overlay.h"
#include "frame/kit/scene_parts.h"
#include "memory/tournament/bracket_diagram.h"
#include "memory/tournament/tournament_bracket.h"
#include "memory/tournament/tournament_help.h"
#include "memory/tournament/tournament_progress.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"

namespace meadow {
namespace {

constexpr Vec2 kTournamentPanelsCardSize{940, 660};
constexpr float kTournamentPanelsTitleY = 272;
constexpr float kTitleSize = 44;
constexpr float kButtonsY = -256;
// Fits between the bottom row of nodes, whose lower edge is at -125 - 56 = -181, and the buttons
// at -256.
constexpr float kWinnerY = -205;
constexpr float kWinnerSize = 32;
constexpr Color kWinnerColour{0.75f, 0.3f, 0.05f, 1};

// The indicator: a glow behind the node and an arrow at its left pointing at it.
constexpr Vec2 kTournamentPanelsGlowSize{190, 160};
constexpr Color kGlowColour{1, 0.6f, 0.1f, 0.9f};
// A node's left edge is at -65, so the arrow's centre lies 37 outside it.
constexpr Vec3 kTournamentPanelsArrowAt{-102, 0, 0};
constexpr float kArrowTurn = 90;

constexpr float kTabsY = 272;
constexpr float kTabsApart = 150;
constexpr Vec3 kTournamentPanelsCloseAt{418, 278, 0};
constexpr float kHelpDiagramY = 50;
// The lowest node edge, 181 below the diagram's centre, comes to 50 - 181 * 0.7, about -77, which
// leaves room for the text at -180.
constexpr float kHelpDiagramScale = 0.7f;
constexpr float kHelpTextY = -180;
constexpr float kHelpTextWidth = 760;

// The points named in both help texts repeat what TournamentBracket::Points gives, 2, 1, 0 for
// three players and 3, 2, 1, 0 for four, so a change of scoring has to be made here too.
constexpr const char* kThreePlayerHelp =
    "Three matches for all three: 2 points for first place, 1 for second. The leader goes straight "
    "to the final; second and third play for the other place. The final's winner wins the cup!";
constexpr const char* kFourPlayerHelp =
    "Three matches for all four: 3 points for first place, 2 for second, 1 for third. Then 1st plays "
    "4th and 2nd plays 3rd; the two winners play the final for the cup!";

GameObject& AddCard(Panel& panel, const std::string& sprite, int depth) {
    return AddSprite(panel.gameObject(), "Card", sprite, {}, depth, kTournamentPanelsCardSize).gameObject();
}

void AddIndicator(GameObject& parent, TournamentProgressScript& progress, int depth) {
    GameObject& indicator = parent.AddChild("Indicator");
    // Shares the connectors' depth, one below the nodes, so it shows only around a node: 190 by
    // 160 behind 130 by 112 leaves 30 at either side and 24 above and below.
    AddSprite(indicator, "Glow", "Glow", {}, depth, kTournamentPanelsGlowSize).color = kGlowColour;
    // Ranks above the nodes' text and the crown, at depth + 2 and depth + 3. This matters in the
    // four-player final: the winners node is 155 to its left on the same row, so the arrow's
    // centre falls 12 inside that node's right edge.
    Sprite& arrow = AddSprite(indicator, "Arrow", "Bracket_Indicator", kTournamentPanelsArrowAt, depth + 4);
    arrow.transform().SetLocalEulerAngles({0, 0, kArrowTurn});
    indicator.SetActive(false);
    // The script gets the group rather than its sprites, so moving or showing it carries glow and
    // arrow together.
    progress.m_Indicator = &indicator;
}

// What each match of a form is, for the help's diagrams.
void DescribeMatches(const BracketDiagram& diagram, int players) {
    const std::string all = players == 4 ? "all 4" : "all 3";
    std::vector<std::pair<std::pair<int, int>, std::string>> texts = {
        {{0, 0}, "Match 1\n" + all},
        {{0, 1}, "Match 2\n" + all},
        {{0, 2}, "Match 3\n" + all},
        {{0, TournamentBracket::kResultMatch}, "Add up\npoints"}};
    // These pairings repeat the rules in TournamentBracket::PlayersOf and have to change with
    // them.
    if (players == 4) {
        texts.push_back({{1, 0}, "1st v 4th"});
        texts.push_back({{1, 1}, "2nd v 3rd"});
        texts.push_back({{1, TournamentBracket::kResultMatch}, "The two\nwinners"});
    } else {
        texts.push_back({{1, 0}, "2nd v 3rd"});
    }
    texts.push_back({{2, 0}, "Final"});
    // The label is found by the child name AddBracketDiagram gives it. If the two names differed,
    // the node would stay blank without an error.
    for (const auto& [key, text] : texts)
        if (Sprite* node = diagram.Node(key.first, key.second))
            if (Transform* label = node->transform().Find("lbl_Rank"))
                label->gameObject().GetComponent<Label>()->SetText(text);
    // Null in the four-player form, where nobody waits in the final.
    if (diagram.firstFinalist) diagram.firstFinalist->SetText("1st");
}

}  // namespace

TournamentProgressScript& AddTournamentProgressPanel(GameObject& ui, int depth) {
    Panel& panel = AddOverlay(ui, "TournamentProgress", depth);
    GameObject& card = AddCard(panel, "Panel_Purple", look::kContentDepth);
    // The script is added before the title label, which takes its first text from the script's
    // m_DefaultTitle.
    auto* progress = panel.gameObject().AddComponent<TournamentProgressScript>();
    const int inside = look::kContentDepth + 1;
    progress->m_TournamentTitle =
        &AddLabel(card, "TournamentTitle", progress->m_DefaultTitle, kTitleSize, look::kTitle, {0, kTournamentPanelsTitleY, 0}, inside);

    // Both forms are centred on the same point of the card, so they would overlap if shown
    // together.
    const BracketDiagram three = AddBracketDiagram(card, "3PlayerTournament", 3, {}, inside);
    progress->m_3PlayerTournamentUI = three.root;
    progress->m_3p_l0m0 = three.Node(0, 0);
    progress->m_3p_l0m1 = three.Node(0, 1);
    progress->m_3p_l0m2 = three.Node(0, 2);
    progress->m_3p_l0m100 = three.Node(0, TournamentBracket::kResultMatch);
    progress->m_3p_l1m0 = three.Node(1, 0);
    progress->m_3p_l2m0 = three.Node(2, 0);
    progress->m_3p_l0Lines = three.levelZeroLines;
    progress->m_3p_l1Lines = three.levelOneLines;
    progress->lbl_FirstFinalist = three.firstFinalist;

    // This form adds a second semi-final and a level 1 result node but has no waiting leader, so
    // lbl_FirstFinalist comes from the three-player diagram alone.
    const BracketDiagram four = AddBracketDiagram(card, "4PlayerTournament", 4, {}, inside);
    progress->m_4PlayerTournamentUI = four.root;
    progress->m_4p_l0m0 = four.Node(0, 0);
    progress->m_4p_l0m1 = four.Node(0, 1);
    progress->m_4p_l0m2 = four.Node(0, 2);
    progress->m_4p_l0m100 = four.Node(0, TournamentBracket::kResultMatch);
    progress->m_4p_l1m0 = four.Node(1, 0);
    progress->m_4p_l1m1 = four.Node(1, 1);
    progress->m_4p_l1m100 = four.Node(1, TournamentBracket::kResultMatch);
    progress->m_4p_l2m0 = four.Node(2, 0);
    progress->m_4p_l0Lines = four.levelZeroLines;
    progress->m_4p_l1Lines = four.levelOneLines;

    AddIndicator(card, *progress, inside);
    Label& winner = AddLabel(card, "lbl_TournamentWinner", "", kWinnerSize, kWinnerColour, {0, kWinnerY, 0}, inside);
    winner.gameObject().SetActive(false);
    progress->lbl_TournamentWinner = &winner;
    const float apart = TournamentProgressScript::kButtonApart;
    progress->m_HomeButton = &AddButton(card, "HomeButton", {.sprite = "Button_Home"}, {-apart, kButtonsY, 0});
    progress->m_ContinueButton = &AddButton(card, "ContinueButton", {.sprite = "Button_Play"}, {apart, kButtonsY, 0});
    // Takes the middle, between the other two buttons, and starts hidden.
    progress->m_OkButton = &AddButton(card, "OkButton", {.sprite = "Button_Ok"}, {0, kButtonsY, 0});
    progress->m_OkButton->SetActive(false);
    return *progress;
}

TournamentHelpScript& AddTournamentHelpPanel(GameObject& ui, int depth, GameObject* mainPanel) {
    Panel& panel = AddOverlay(ui, "TournamentHelp", depth);
    GameObject& card = AddCard(panel, "Panel_Blue", look::kContentDepth);
    auto* help = panel.gameObject().AddComponent<TournamentHelpScript>();
    // May be null, in which case the script skips the dimming.
    help->m_MainPanel = mainPanel;
    const int inside = look::kContentDepth + 1;
    // The tab's Sprite is kept, not just its object, because SelectTab tints it; Start reaches the
    // object through the sprite to bind the tap.
    help->m_3PlayerT = AddButton(card, "3PlayerTab", {.sprite = "Button_Blue", .text = "3 players", .depth = inside},
                                 {-kTabsApart, kTabsY, 0})
                           .GetComponent<Sprite>();
    help->m_4PlayerT = AddButton(card, "4PlayerTab", {.sprite = "Button_Blue", .text = "4 players", .depth = inside},
                                 {kTabsApart, kTabsY, 0})
                           .GetComponent<Sprite>();
    help->m_CloseButton = &AddButton(card, "CloseButton", {.sprite = "Button_Close", .depth = inside}, kTournamentPanelsCloseAt);
    const std::pair<int, const char*> forms[] = {{3, kThreePlayerHelp}, {4, kFourPlayerHelp}};
    // Neither form is hidden here: the script's Start selects the three-player tab, and that hides
    // the other form.
    for (const auto& [players, text] : forms) {
        GameObject& form = AddContainer(card, std::to_string(players) + "PlayerTournament", {}, {}).gameObject();
        const BracketDiagram diagram = AddBracketDiagram(form, "Diagram", players, {0, kHelpDiagramY, 0}, inside);
        // Only the diagram's root is scaled. The help text hangs from the form beside it and keeps
        // its full size.
        diagram.root->transform().SetLocalScale({kHelpDiagramScale, kHelpDiagramScale, 1});
        DescribeMatches(diagram, players);
        Label& words = AddLabel(form, "HelpText", text, look::kSmallTextSize, look::kInk, {0, kHelpTextY, 0}, inside);
        words.SetBold(false);
        // Limits the lines to 760 of the card's 940, which leaves 90 free at either side.
        words.SetMaxWidth(kHelpTextWidth);
        (players == 3 ? help->m_3PlayerTournamentUI : help->m_4PlayerTournamentUI) = &form;
    }
    return *help;
}

}  // namespace meadow
