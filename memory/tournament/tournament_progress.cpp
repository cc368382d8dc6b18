/*
 * Draws the bracket kept in Settings whenever the panel is enabled, and runs its buttons. OnEnable
 * lays out the buttons, wipes both forms, then hands over to the three- or four-player method,
 * which passes its nodes to DrawProgress in playing order. isCurrentMatch carries over between
 * those calls, so their order decides which node becomes the current match. A completed tournament
 * finishes in EndCompletedTournament, which names the winner and resets the stored state, so it
 * has to come after the drawing.
 */
#include "memory/tournament/tournament_progress.h"

#include <vector>

#include "data/util/util.h"
#include "frame/constants.h"
#include "frame/kit/bind_taps.h"
#include "frame/kit/controller_helpers.h"
#include "frame/settings.h"
#include "frame/sound_manager.h"
#include "memory/common/memory_sounds.h"
#include "memory/tournament/stored_tournament.h"
#include "memory/tournament/tournament_bracket.h"
#include "platform/core/world.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace meadow {
namespace {

// --- waits
constexpr float kTournamentProgressLeaveDelay = 0.3f;

constexpr const char* kRankLabel = "lbl_Rank";
constexpr const char* kSavedTitle = "Saved Tournament Status";
constexpr const char* kWinnerText = "Tournament Winner is \"";

// Gives nullptr for a null node, a node without the named child or a child without a Label, so
// callers test the result before writing text.
Label* RankLabelOf(Sprite* node) {
    if (!node) return nullptr;
    Transform* label = node->transform().Find(kRankLabel);
    return label ? label->gameObject().GetComponent<Label>() : nullptr;
}

// The break goes before a line once there is text, so none trails: "A..1" and "B..2" become two
// lines, and an empty list gives empty text.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

}  // namespace

void TournamentProgressScript::PlaySound(int soundId) {
    if (!soundManager) soundManager = FindMemorySoundManager(gameObject().world());
    if (soundManager) soundManager->PlayAudio(soundId);
}

void TournamentProgressScript::Start() {
    // The taps are bound together or not at all: one unset button leaves the other two unbound.
    for (GameObject* button : {m_ContinueButton, m_HomeButton, m_OkButton})
        if (!button) return;
    BindTaps(*this, {{m_ContinueButton, &TournamentProgressScript::ContinueButtonTap},
                     {m_HomeButton, &TournamentProgressScript::HomeButtonTap},
                     {m_OkButton, &TournamentProgressScript::OkButtonOnTap}});
}

void TournamentProgressScript::ShowButtons() {
    // The scene's positions are read once, before the first move. Of them y and z are used later;
    // x is replaced by -200 or 200 here and by 0 in EndCompletedTournament.
    if (!m_buttonsPlaced) {
        if (m_HomeButton) m_homeAt = m_HomeButton->transform().localPosition();
        if (m_ContinueButton) m_continueAt = m_ContinueButton->transform().localPosition();
        m_buttonsPlaced = true;
    }
    Show(m_ContinueButton, !m_onlyOk);
    Show(m_HomeButton, !m_onlyOk);
    Show(m_OkButton, m_onlyOk);
    if (m_HomeButton) m_HomeButton->transform().SetLocalPosition({-kButtonApart, m_homeAt.y, m_homeAt.z});
    if (m_ContinueButton)
        m_ContinueButton->transform().SetLocalPosition({kButtonApart, m_continueAt.y, m_continueAt.z});
}

void TournamentProgressScript::OnEnable() {
    // Buttons and title get their ordinary state first, because a completed tournament then hides
    // continue, moves home and, for three players, writes the winner into the title.
    ShowButtons();
    if (m_TournamentTitle) m_TournamentTitle->SetText(m_onlyOk ? kSavedTitle : m_DefaultTitle);
    Show(lbl_TournamentWinner ? &lbl_TournamentWinner->gameObject() : nullptr, false);
    Show(m_Indicator, false);
    // DrawProgress leaves nodes without a record after the current match untouched, so old colours
    // and names would remain there without this.
    ClearDiagrams();
    Settings& settings = Settings::get();
    if (settings.IsTournament3PlayerOn()) {
        Show(m_4PlayerTournamentUI, false);
        Show(m_3PlayerTournamentUI, true);
        m_showedFourPlayers = false;
        Show3PlayerProgress();
    } else if (settings.IsTournament4PlayerOn()) {
        Show(m_3PlayerTournamentUI, false);
        Show(m_4PlayerTournamentUI, true);
        m_showedFourPlayers = true;
        Show4PlayerProgress();
    } else {
        // No tournament: the form last shown, empty, rather than both forms over each other.
        Show(m_3PlayerTournamentUI, !m_showedFourPlayers);
        Show(m_4PlayerTournamentUI, m_showedFourPlayers);
    }
}

void TournamentProgressScript::ClearDiagrams() {
    for (Sprite* node : {m_3p_l0m0, m_3p_l0m1, m_3p_l0m2, m_3p_l0m100, m_3p_l1m0, m_3p_l2m0, m_4p_l0m0, m_4p_l0m1,
                         m_4p_l0m2, m_4p_l0m100, m_4p_l1m0, m_4p_l1m1, m_4p_l1m100, m_4p_l2m0}) {
        if (!node) continue;
        node->color = kPlainColour;
        if (Label* label = RankLabelOf(node)) label->SetText("");
    }
    for (GameObject* lines : {m_3p_l0Lines, m_3p_l1Lines, m_4p_l0Lines, m_4p_l1Lines})
        SetAllChildColor(lines, kPlainLineColour);
    Show(lbl_FirstFinalist ? &lbl_FirstFinalist->gameObject() : nullptr, false);
}

void TournamentProgressScript::ShowOnlyOkButton() {
    // Read here and in OnEnable, so the call works before or after the panel is made visible. It
    // lasts until OK is tapped, and a later showing needs a new call.
    m_onlyOk = true;
    ShowButtons();
    if (m_TournamentTitle) m_TournamentTitle->SetText(kSavedTitle);
}

void TournamentProgressScript::Show3PlayerProgress() {
    Settings& settings = Settings::get();
    isCurrentMatch = true;
    DrawProgress(m_3p_l0m0, 0, 0);
    DrawProgress(m_3p_l0m1, 0, 1);
    DrawProgress(m_3p_l0m2, 0, 2);
    DrawProgress(m_3p_l0m100, 0, TournamentBracket::kResultMatch);
    // A result record for round 0 means the round is settled: its connectors turn green and the
    // first of the finalists is named.
    if (!settings.GetMatchInfo(0, TournamentBracket::kResultMatch).empty()) {
        SetAllChildColor(m_3p_l0Lines, kDoneColour);
        const std::vector<std::string> finalists = settings.GetFinalMatchPlayer();
        if (!finalists.empty() && lbl_FirstFinalist) {
            lbl_FirstFinalist->SetText(finalists.front());
            lbl_FirstFinalist->gameObject().SetActive(true);
        }
    }
    DrawProgress(m_3p_l1m0, 1, 0);
    if (!settings.GetMatchInfo(1, 0).empty()) SetAllChildColor(m_3p_l1Lines, kDoneColour);
    DrawProgress(m_3p_l2m0, 2, 0);
    // In this form the winner replaces the title; the four-player form has lbl_TournamentWinner
    // for it.
    if (settings.IsTournamentCompleted()) EndCompletedTournament(m_TournamentTitle);
}

void TournamentProgressScript::Show4PlayerProgress() {
    Settings& settings = Settings::get();
    isCurrentMatch = true;
    DrawProgress(m_4p_l0m0, 0, 0);
    DrawProgress(m_4p_l0m1, 0, 1);
    DrawProgress(m_4p_l0m2, 0, 2);
    DrawProgress(m_4p_l0m100, 0, TournamentBracket::kResultMatch);
    if (!settings.GetMatchInfo(0, TournamentBracket::kResultMatch).empty()) SetAllChildColor(m_4p_l0Lines, kDoneColour);
    DrawProgress(m_4p_l1m0, 1, 0);
    DrawProgress(m_4p_l1m1, 1, 1);
    DrawProgress(m_4p_l1m100, 1, TournamentBracket::kResultMatch);
    if (!settings.GetMatchInfo(1, TournamentBracket::kResultMatch).empty()) SetAllChildColor(m_4p_l1Lines, kDoneColour);
    DrawProgress(m_4p_l2m0, 2, 0);
    if (settings.IsTournamentCompleted()) {
        if (lbl_TournamentWinner && !settings.GetMatchInfo(2, 0).empty()) lbl_TournamentWinner->gameObject().SetActive(true);
        EndCompletedTournament(lbl_TournamentWinner);
    }
}

void TournamentProgressScript::EndCompletedTournament(Label* winnerLabel) {
    const std::vector<std::string> final = Settings::get().GetMatchInfo(2, 0);
    // The winner is announced from a local copy before the reset, so the name does not depend on
    // what the reset clears. Without a final record nothing is announced or reset, yet continue is
    // still hidden.
    if (!final.empty()) {
        AnnounceWinnerOf(final.front(), winnerLabel);
        Util::ResetAllParameterForTournament();
    }
    Show(m_ContinueButton, false);
    // Home now stands alone, so it moves to x 0; ShowButtons puts it back at -200 on the next
    // showing.
    if (m_HomeButton) m_HomeButton->transform().SetLocalPosition({0, m_homeAt.y, m_homeAt.z});
}

void TournamentProgressScript::AnnounceWinnerOf(const std::string& winnerEntry, Label* where) {
    if (where) where->SetText(kWinnerText + TournamentBracket::NameOf(winnerEntry) + "\"");
}

// With records for matches 0 and 1 of round 0 but not for 2, the first two nodes turn green, the
// third turns yellow and clears isCurrentMatch, and later nodes without a record stay plain. A
// null node returns before touching the flag, so the next node can still become the current one.
void TournamentProgressScript::DrawProgress(Sprite* node, int iLavel, int iMatch) {
    if (!node) return;
    const std::vector<std::string> record = Settings::get().GetMatchInfo(iLavel, iMatch);
    Label* label = RankLabelOf(node);
    if (!record.empty()) {
        std::vector<std::string> lines;
        // The place in the record is the rank: entries 0 and 1 end in "..1" and "..2".
        for (std::size_t i = 0; i < record.size(); ++i)
            lines.push_back(TournamentBracket::ShortName(TournamentBracket::NameOf(record[i])) + ".." +
                            std::to_string(i + 1));
        if (label) label->SetText(JoinLines(lines));
        node->color = kDoneColour;
        return;
    }
    if (isCurrentMatch) {
        node->color = kCurrentColour;
        if (m_Indicator) {
            // The parent is changed first, as the position and scale set next are relative to the
            // new node.
            m_Indicator->transform().SetParent(&node->transform());
            m_Indicator->transform().SetLocalPosition({});
            m_Indicator->transform().SetLocalScale({1, 1, 1});
            m_Indicator->SetActive(true);
        }
        std::vector<std::string> players;
        if (const auto bracket = StoredTournament::Bracket())
            for (const std::string& name : StoredTournament::PlayersOf(*bracket, {iLavel, iMatch}))
                players.push_back(TournamentBracket::ShortName(name));
        // Without a stored bracket the list is empty and the label is blanked.
        if (label) label->SetText(JoinLines(players));
    }
    isCurrentMatch = false;
}

void TournamentProgressScript::SetAllChildColor(GameObject* group, Color colour) {
    if (!group) return;
    for (Sprite* line : group->GetComponentsInChildren<Sprite>(/*includeInactive=*/true)) line->color = colour;
}

void TournamentProgressScript::ContinueButtonTap(GameObject&) {
    PlaySound(SoundManager::BOTTON_TAP_SOUND);
    Settings& settings = Settings::get();
    // Coming from the splash, the panel just hides; otherwise the match scene is loaded after the
    // delay. The flag is cleared after this test, so a later tap takes the loading path unless it
    // is set again.
    if (settings.IsComeFromSplash)
        gameObject().SetActive(false);
    else
        StartRoutine(LoadScene(kTournamentProgressLeaveDelay, "InGameScreen"));
    settings.IsComeFromSplash = false;
}

void TournamentProgressScript::HomeButtonTap(GameObject&) {
    PlaySound(SoundManager::BOTTON_TAP_SOUND);
    StartRoutine(LoadScene(kTournamentProgressLeaveDelay, "GameModeScreen"));
}

void TournamentProgressScript::OkButtonOnTap(GameObject&) {
    PlaySound(SoundManager::BOTTON_TAP_SOUND);
    m_onlyOk = false;
    gameObject().SetActive(false);
}

// The name is taken by value because the routine outlives its caller: a reference to the temporary
// string made from the literal would dangle after the wait.
Routine TournamentProgressScript::LoadScene(float delay, std::string sceneName) {
    co_await Wait(delay);
    gameObject().world().LoadScene(sceneName);
}

}  // namespace meadow
