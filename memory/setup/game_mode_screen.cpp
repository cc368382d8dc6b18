// What the child sees and hears, from the moment the scene starts:
//  1. 0 s: medium is chosen, without a sound: the marker under it, "Select 2 or 3 player from
//     list", three of the four rows ticked at random. Each row shows its stored name and the
//     avatar kept for that name (else the row's own). The tournament box is ticked green while a
//     tournament is on, else empty and black.
// Taps (each with the tap sound, silent when effects are off):
//  2. easy, medium, hard: the marker moves under it; the text and the ticked rows change at once.
//  3. a row's box ticks or unticks it, never below 2 players nor above the level's most: then a
//     random other row takes or gives up its place.
//  4. a row's avatar opens the picker beside it; a picture goes on the row and is kept for that
//     name; the picker's close keeps the row as it was.
//  5. a row's name opens the typing panel with the on-screen letters. What is typed there or on a
//     keyboard becomes the name at done, cleaned; an empty or taken name keeps the old one (a
//     taken one with a shake of the row).
//  6. go: every name and avatar is stored and the cards-per-player panel opens.
//  7. tournament: with one saved, the tournament screen (carry on, new, close); else a new one of
//     the ticked players and the match 0.3 s later, or, with only 2 players, the alert and the
//     tournament reset.                                                           (kGameModeToMatchDelay)
//  8. back: the memory home 0.3 s later.                                          (kToHomeDelay)
// The back key closes, in this order, the typing panel, the avatar picker, the cards panel, the
// alert and the tournament screen; with none open it goes home as back does.
#include "memory/setup/game_mode_screen.h"

#include <array>

#include "data/util/util.h"
#include "frame/back_key.h"
#include "frame/constants.h"
#include "frame/kit/bind_taps.h"
#include "frame/kit/letter_keyboard.h"
#include "frame/kit/scene_references.h"
#include "frame/kit/shake.h"
#include "frame/settings.h"
#include "frame/sound_manager.h"
#include "memory/common/avatars.h"
#include "memory/setup/avatar_select.h"
#include "memory/setup/player_names.h"
#include "memory/setup/user_select.h"
#include "memory/tournament/tournament_help.h"
#include "memory/tournament/tournament_progress.h"
#include "platform/core/world.h"
#include "platform/ui/tap_handler.h"

namespace meadow {

// The three levels: where the marker sits under the buttons (a share of their bar's width), what
// the screen asks for, how many rows may be ticked, and the stored level.
struct MatchLevel {
    float markerAnchor;
    const char* selectPlayer;
    int iMin, iMax;
    int iDiffiCutltyLevel;
};

namespace {

constexpr float kGameModeToMatchDelay = 0.3f;
constexpr float kToHomeDelay = 0.3f;

constexpr MatchLevel kEasy{0.17f, "Select 2 player from list", 2, 2, 1};
constexpr MatchLevel kMedium{0.5f, "Select 2 or 3 player from list", 2, 3, 2};
constexpr MatchLevel kHard{0.83f, "Select 2 or 3 or 4 player from list", 2, 4, 3};

constexpr int kRaisedAvatarDepth = 8;
constexpr float kGameModeDimmed = 0.5f;
constexpr Color kTournamentOn{0, 1, 0, 1};
constexpr Color kTournamentOff{0, 0, 0, 1};

constexpr std::array<const char*, 4> kDefaultNames = {"Red", "Green", "Blue", "Yellow"};

// A stored avatar index that names one of the four pictures.
bool IsAvatarIndex(int index) { return index >= 0 && index < static_cast<int>(kAvatarPictures.size()); }

// "PLAYER3" is row 3.
int RowNumber(const UserSelectScript& row) {
    const std::string& name = row.gameObject().name();
    return name.empty() ? 0 : name.back() - '0';
}

std::string StoredName(int row) {
    Settings& settings = Settings::get();
    switch (row) {
        case 1: return settings.Player1();
        case 2: return settings.Player2();
        case 3: return settings.Player3();
        case 4: return settings.Player4();
        default: return {};
    }
}

void StoreName(int row, const std::string& name) {
    Settings& settings = Settings::get();
    switch (row) {
        case 1: settings.Player1(name); break;
        case 2: settings.Player2(name); break;
        case 3: settings.Player3(name); break;
        case 4: settings.Player4(name); break;
        default: break;
    }
}

}  // namespace

void GameModeScript::Start() {
    if (!SceneReferencesSet(*this, "GameModeScript",
                            {{"lbl_SelectPlayer", lbl_SelectPlayer}, {"ArrowWidget", ArrowWidget}, {"m_Table", m_Table},
                             {"m_EasyButton", m_EasyButton}, {"m_MediumButton", m_MediumButton},
                             {"m_HardButton", m_HardButton}, {"m_GoButton", m_GoButton},
                             {"m_BackButton", m_BackButton}, {"m_CardPerPlayerContainer", m_CardPerPlayerContainer},
                             {"m_MainPanel", m_MainPanel}, {"TrnCheckBox", TrnCheckBox},
                             {"m_TournamentModeButton", m_TournamentModeButton},
                             {"m_TournamentScreen", m_TournamentScreen}, {"m_TR_PlayButton", m_TR_PlayButton},
                             {"m_TR_ContinueButton", m_TR_ContinueButton}, {"m_TR_CloseButton", m_TR_CloseButton},
                             {"m_TR_Show_ProgressButton", m_TR_Show_ProgressButton},
                             {"m_TournamentInfoButton", m_TournamentInfoButton},
                             {"m_TournamentHelpScreen", m_TournamentHelpScreen},
                             {"tournamentProgressScript", tournamentProgressScript}, {"m_OneCardMark", m_OneCardMark},
                             {"m_AlertContainer", m_AlertContainer}, {"m_AlertOkButton", m_AlertOkButton},
                             {"avatarSelectScript", avatarSelectScript}, {"m_NamePanel", m_NamePanel},
                             {"lbl_TypedName", lbl_TypedName}, {"m_Keyboard", m_Keyboard}}))
        return;
    if (arrUserSelect.size() != 4 || arrAvatarTexture.size() != kAvatarPictures.size()) {
        SceneReferencesSet(*this, "GameModeScript", {{"the four rows and avatar textures", nullptr}});
        return;
    }
    BindTaps(*this, {{m_EasyButton, &GameModeScript::EasyButtonOnTap},
                     {m_MediumButton, &GameModeScript::MediumButtonOnTap},
                     {m_HardButton, &GameModeScript::HardButtonOnTap},
                     {m_GoButton, &GameModeScript::GoButtonOnTap},
                     {m_BackButton, &GameModeScript::BackButtonOnTap},
                     {m_TournamentModeButton, &GameModeScript::TournamentModeButtonOnTap},
                     {m_TR_PlayButton, &GameModeScript::TR_PlayButtonOnTap},
                     {m_TR_ContinueButton, &GameModeScript::TR_ContinueButtonOnTap},
                     {m_TR_CloseButton, &GameModeScript::TR_CloseButtonOnTap},
                     {m_TR_Show_ProgressButton, &GameModeScript::TR_Show_ProgressButtonOnTap},
                     {m_TournamentInfoButton, &GameModeScript::TournamentInfoButtonOnTap},
                     {m_AlertOkButton, &GameModeScript::AlertOkButtonOnTap}});
    m_Keyboard->onKey.Add([this](const std::string&) { TapSound(); });
    for (UserSelectScript* row : arrUserSelect) {
        BindRow(*row);
        row->SetCheckBox(false);
    }
    arrUserSelect = Util::Shuffle(arrUserSelect);
    DefaultSelection();
    ShowStoredPlayers();

    const bool tournament = Settings::get().IsTournamentModeOn();
    TrnCheckBox->SetSpriteName(tournament ? "checked_checkbox" : "unchecked_checkbox");
    TrnCheckBox->color = tournament ? kTournamentOn : kTournamentOff;
}

void GameModeScript::BindRow(UserSelectScript& row) {
    UserSelectScript* tapped = &row;
    if (row.CheckBox) Bind(row.CheckBox->gameObject(), [this, tapped](GameObject&) { CheckBoxTap(*tapped); });
    if (row.avatar) Bind(row.avatar->gameObject(), [this, tapped](GameObject&) { AvatarTap(*tapped); });
    if (!row.EditNameInput) return;
    Bind(row.EditNameInput->gameObject(), [this, tapped](GameObject&) { NameTap(*tapped); });
    row.EditNameInput->onChange.Add([this, tapped](const std::string&) { TypedNameChanged(*tapped); });
    row.EditNameInput->onSubmit.Add([this](const std::string&) { FinishName(); });
}

// Every row's stored name, made distinct from those above it, and the avatar kept for it.
void GameModeScript::ShowStoredPlayers() {
    std::vector<UserSelectScript*> rows(4, nullptr);
    for (UserSelectScript* row : arrUserSelect)
        if (const int n = RowNumber(*row); n >= 1 && n <= 4) rows[static_cast<std::size_t>(n - 1)] = row;
    std::vector<std::string> shown;
    for (int n = 1; n <= 4; ++n) {
        UserSelectScript* row = rows[static_cast<std::size_t>(n - 1)];
        if (!row) continue;
        std::vector<std::string> candidates = {StoredName(n), kDefaultNames[static_cast<std::size_t>(n - 1)]};
        for (int k = n; k < n + 4; ++k) candidates.push_back("Player " + std::to_string(k));
        row->SetName(FirstFreeName(candidates, shown));
        shown.push_back(row->Name());
        const int stored = Settings::get().GetTextureId(row->Name());
        const int index = IsAvatarIndex(stored) ? stored : n - 1;
        row->ShowAvatar(index, arrAvatarTexture[static_cast<std::size_t>(index)]);
    }
}

void GameModeScript::TapSound() {
    if (soundManager) soundManager->PlayAudio(SoundManager::BOTTON_TAP_SOUND);
}

// --- levels

void GameModeScript::EasyButtonOnTap(GameObject&) {
    TapSound();
    SelectLevel(kEasy);
}

void GameModeScript::MediumButtonOnTap(GameObject&) {
    TapSound();
    SelectLevel(kMedium);
}

void GameModeScript::HardButtonOnTap(GameObject&) {
    TapSound();
    SelectLevel(kHard);
}

void GameModeScript::DefaultSelection() { SelectLevel(kMedium); }

void GameModeScript::SelectLevel(const MatchLevel& level) {
    ArrowWidget->leftAnchor.relative = level.markerAnchor;
    ArrowWidget->rightAnchor.relative = level.markerAnchor;
    lbl_SelectPlayer->SetText(level.selectPlayer);
    iMin = level.iMin;
    iMax = level.iMax;
    Settings::get().iDiffiCutltyLevel(level.iDiffiCutltyLevel);
    for (UserSelectScript* row : arrUserSelect) row->SetCheckBox(false);
    for (int i = 0; i < iMax && i < static_cast<int>(arrUserSelect.size()); ++i)
        arrUserSelect[static_cast<std::size_t>(i)]->SetCheckBox(true);
    m_Table->gameObject().SetActive(true);
    m_Table->Reposition();
}

// --- rows

void GameModeScript::CheckBoxTap(UserSelectScript& row) {
    TapSound();
    const int count = Util::Count(arrUserSelect, [](const UserSelectScript* r) { return r->bStats; });
    arrUserSelect = Util::Shuffle(arrUserSelect);
    auto first = [this](bool ticked) {
        return Util::FirstOrDefault(arrUserSelect, [ticked](const UserSelectScript* r) { return r->bStats == ticked; });
    };
    if (row.bStats) {
        // Another random row takes the place, so there are never fewer than iMin.
        if (count <= iMin)
            if (UserSelectScript* other = first(false)) other->SetCheckBox(true);
        row.SetCheckBox(false);
    } else {
        // A random row gives up its place, so there are never more than iMax.
        if (count >= iMax)
            if (UserSelectScript* other = first(true)) other->SetCheckBox(false);
        row.SetCheckBox(true);
    }
}

void GameModeScript::AvatarTap(UserSelectScript& row) {
    TapSound();
    GameObject& picker = avatarSelectScript->gameObject();
    picker.SetActive(true);
    Vec3 at = picker.transform().position();
    at.y = row.transform().position().y;
    picker.transform().SetPosition(at);
    avatarSelectScript->SetCallBack([this](int avatarIndex) { UpdateAvatarIcon(avatarIndex); });
    selecteAvatarUser = &row;
    row.SetAvatarDepth(kRaisedAvatarDepth);
}

void GameModeScript::UpdateAvatarIcon(int avatarIndex) {
    if (!selecteAvatarUser) return;
    if (IsAvatarIndex(avatarIndex)) {
        selecteAvatarUser->ShowAvatar(avatarIndex, arrAvatarTexture[static_cast<std::size_t>(avatarIndex)]);
        Settings::get().SetTextureId(selecteAvatarUser->Name(), avatarIndex);
    }
    selecteAvatarUser->SetAvatarDepth(-1);
}

// The input focuses itself on this tap; typing starts from an empty name.
void GameModeScript::NameTap(UserSelectScript& row) {
    TapSound();
    m_editingRow = &row;
    m_nameBeforeEdit = row.Name();
    m_NamePanel->SetActive(true);
    row.EditNameInput->SetValue("");
    lbl_TypedName->SetText("");
}

void GameModeScript::TypedNameChanged(UserSelectScript& row) {
    if (&row != m_editingRow) return;
    // Setting the cleaned text reports a change again, which finds nothing more to clean.
    row.EditNameInput->SetValue(NameAsTyped(row.EditNameInput->value()));
    lbl_TypedName->SetText(row.EditNameInput->value());
}

void GameModeScript::FinishName() {
    m_NamePanel->SetActive(false);
    UserSelectScript* row = m_editingRow;
    if (!row) return;
    m_editingRow = nullptr;
    row->EditNameInput->Deselect();
    std::vector<std::string> others;
    for (UserSelectScript* other : arrUserSelect)
        if (other != row) others.push_back(other->Name());
    const std::string typed = CleanPlayerName(row->Name());
    const std::string name = FirstFreeName({typed, m_nameBeforeEdit}, others);
    row->SetName(name.empty() ? m_nameBeforeEdit : name);
    if (!typed.empty() && row->Name() != typed) StartRoutine(Shake(&row->gameObject()));
}

// --- go and the tournament

bool GameModeScript::Go(bool goButtonTapped) {
    TapSound();
    Settings& settings = Settings::get();
    if (goButtonTapped) settings.IsTournamentModeOn(false);
    settings.iNoUserPlayed(0);
    settings.arrOfPlayers.clear();
    const bool newTournament = settings.IsTournamentModeOn() && !settings.IsTournamentProgresSaved();
    if (newTournament) {
        settings.arrTrnPlayers.clear();
        settings.DeleteArrTrnPlayers();
        settings.IsTournament3PlayerOn(false);
        settings.IsTournament4PlayerOn(false);
    }
    int counted = 0;
    for (UserSelectScript* row : arrUserSelect) {
        if (row->bStats) {
            settings.arrOfPlayers.push_back(row->Name());
            if (newTournament) {
                settings.arrTrnPlayers.push_back(row->Name());
                ++counted;
            }
        }
        StoreName(RowNumber(*row), row->Name());
        settings.SetTextureId(row->Name(), row->avatarIndex);
    }
    if (newTournament && counted == 4) {
        settings.IsTournament4PlayerOn(true);
        settings.IsTournament3PlayerOn(false);
    } else if (newTournament && counted == 3) {
        settings.IsTournament3PlayerOn(true);
        settings.IsTournament4PlayerOn(false);
    }
    // A tournament needs three or four players, so it cannot start from the easy level.
    if (newTournament && counted <= 2) {
        m_AlertContainer->SetActive(true);
        m_TournamentScreen->SetActive(false);
        Util::ResetAllParameterForTournament();
        return false;
    }
    settings.IsComeFromSplash = true;
    if (settings.IsTournamentModeOn()) settings.IsTournamentProgresSaved(true);
    settings.UpdateArrTrnPlayers();
    m_CardPerPlayerContainer->SetActive(goButtonTapped);
    return true;
}

void GameModeScript::GoButtonOnTap(GameObject&) { Go(true); }

void GameModeScript::LoadMatch() { StartRoutine(Constants::LoadScene(kGameModeToMatchDelay, "InGameScreen")); }

void GameModeScript::TournamentModeButtonOnTap(GameObject&) {
    TapSound();
    Settings& settings = Settings::get();
    if (settings.IsTournamentProgresSaved()) {
        m_MainPanel->SetAlpha(kGameModeDimmed);
        m_TournamentScreen->SetActive(true);
        return;
    }
    settings.IsTournamentModeOn(true);
    if (Go(false)) LoadMatch();
}

void GameModeScript::TR_PlayButtonOnTap(GameObject&) {
    Settings& settings = Settings::get();
    if (settings.IsTournamentProgresSaved()) Util::ResetAllParameterForTournament();
    settings.IsTournamentModeOn(true);
    if (!Go(false)) return;
    TapSound();
    LoadMatch();
}

void GameModeScript::TR_ContinueButtonOnTap(GameObject&) {
    TapSound();
    Settings::get().IsTournamentModeOn(true);
    Go(false);
    LoadMatch();
}

void GameModeScript::TR_CloseButtonOnTap(GameObject&) {
    TapSound();
    m_MainPanel->SetAlpha(1);
    m_TournamentScreen->SetActive(false);
}

void GameModeScript::TR_Show_ProgressButtonOnTap(GameObject&) {
    TapSound();
    tournamentProgressScript->ShowOnlyOkButton();
    tournamentProgressScript->gameObject().SetActive(true);
}

void GameModeScript::TournamentInfoButtonOnTap(GameObject&) {
    TapSound();
    m_TournamentHelpScreen->SetActive(true);
}

void GameModeScript::AlertOkButtonOnTap(GameObject&) {
    TapSound();
    m_AlertContainer->SetActive(false);
    m_MainPanel->SetAlpha(1);
}

void GameModeScript::BackButtonOnTap(GameObject&) {
    TapSound();
    StartRoutine(Constants::LoadScene(kToHomeDelay, "SplashScreen"));
}

void GameModeScript::Update() {
    // The tournament help's switch can turn while this screen is open.
    m_OneCardMark->SetActive(Settings::get().isDebugOn());
    // Typing ends however the name loses the focus.
    if (m_editingRow && !m_editingRow->EditNameInput->isSelected()) FinishName();
    GameObject& picker = avatarSelectScript->gameObject();
    HandleBackKey(gameObject().world(),
                  {{m_TournamentScreen, [this] { TR_CloseButtonOnTap(*m_TR_CloseButton); }},
                   {&tournamentProgressScript->gameObject(),
                    [this] { tournamentProgressScript->OkButtonOnTap(*tournamentProgressScript->m_OkButton); }},
                   {m_TournamentHelpScreen,
                    [this] {
                        auto* help = m_TournamentHelpScreen->GetComponent<TournamentHelpScript>();
                        if (help) help->CloseButtonTap(*help->m_CloseButton);
                    }},
                   {m_AlertContainer, [this] { AlertOkButtonOnTap(*m_AlertOkButton); }},
                   {m_CardPerPlayerContainer, [this] { m_CardPerPlayerContainer->SetActive(false); }},
                   {&picker, [this] { avatarSelectScript->ClosdeButtonOnTap(); }},
                   {m_NamePanel, [this] { FinishName(); }}},
                  [this] { BackButtonOnTap(*m_BackButton); });
}

}  // namespace meadow
