// What the players see and hear, from the moment the scene starts:
//  1. 0 s: 25 covered pieces; the player-count choice, its play button gray until a choice is
//     tapped. Its close goes home at once.
//  2. Play: before the first board game of the run the how-to-play panel shows; its close (or the
//     back key) plays the tap sound. Then the panels are seated and the colour preview begins (p).
//  3. p: the countdown label shows, empty. From p + 0.5 s, one piece every 0.1 s (the last at
//     p + 2.9 s): its cover lifts over 0.3 s and grows see-through while its colour fades in
//     0.5 s later over 0.3 s.
//  4. p + 3.3 s, 4.3 s, 5.3 s: "3", "2", "1", each fading in from faint and shrinking from 6
//     times to twice its size over 0.5 s.
//  5. p + 6.3 s: every piece is covered again, its cover settling back over 0.15 s.
//  6. p + 6.6 s: "Go". p + 7.1 s: the label goes, the pause button shows and a random player's
//     turn begins on their panel (the panel's own timeline has the roll: 0.6 s).
// A turn, from the roll r that shows the colour:
//  7. The computer picks at r + 1 s. With nobody tapping: half the pieces wobble at r + 3 s, the
//     pointer shows on the board from r + 5 s to r + 6.5 s, the player's panel pulses until
//     r + 8 s, and it all comes round again every 6.5 s (r + 9.5 s, ...).
//  8. A tap (or the computer's pick) c: the tap sound; one frame later MOVEING_SOUND and the cover
//     bounces. c + 0.65 s: the colour shows and its token flies to the middle over 0.7 s, with a
//     glow of its colour from c + 0.85 s. c + 1.65 s: CORRECT_SOUND or INCORRECT_SOUND, the glow
//     fades. c + 1.85 s: a found token flies into the player's count and the piece stays empty; a
//     missed one flies back onto its piece, which is covered again. c + 2.05 s: the next turn.
// The end, from the check of the last find e:
//  9. e + 1 s: the first crown, then one every 0.5 s, best first (equal tokens in turn order).
// 10. 1 s after the last crown: the podium, with WINNING_SOUND.
// The pause screen stops nothing; the back key closes the how-to-play panel, closes the choice (home),
// leaves from the podium (home) or opens and closes the pause screen once the pause button shows.
#include "memory/board/board_screen.h"

#include <algorithm>
#include <array>

#include "data/util/util.h"
#include "frame/back_key.h"
#include "frame/kit/bind_taps.h"
#include "frame/kit/controller_helpers.h"
#include "frame/kit/scene_references.h"
#include "frame/settings.h"
#include "frame/sound_manager.h"
#include "memory/board/board_colours.h"
#include "memory/board/chess_piece.h"
#include "memory/board/choose_player.h"
#include "memory/board/player_panel.h"
#include "memory/board/podium_screen.h"
#include "memory/common/avatars.h"
#include "platform/core/world.h"
#include "platform/io/log.h"
#include "platform/physics/collider.h"
#include "platform/ui/tap_handler.h"
#include "platform/ui/tween/tween_alpha.h"
#include "platform/ui/tween/tween_color.h"
#include "platform/ui/tween/tween_position.h"
#include "platform/ui/tween/tween_scale.h"

namespace meadow {
namespace {

// The waits of the timeline above, in seconds.
constexpr float kPreviewStart = 0.5f;
constexpr float kPieceStep = 0.1f;
constexpr float kLift = 0.3f;
constexpr float kColourFadeDelay = 0.5f;
constexpr float kBeforeCount = 0.3f;
constexpr float kCountFade = 0.5f;
constexpr float kCountStep = 1;
constexpr float kSettle = 0.15f;
constexpr float kBeforeGo = 0.3f;
constexpr float kGoShown = 0.5f;
constexpr float kHintDelay = 3;
constexpr float kHintWobbles = 2;
constexpr float kHintPointer = 1.5f;
constexpr float kHintPulse = 1.5f;
constexpr std::array<float, 3> kWobbleDelays = {0.2f, 0.4f, 0.3f};
constexpr float kWobble = 0.2f;
constexpr float kWobbleLasts = 0.65f;
constexpr float kPulse = 0.2f;
constexpr float kComputerThinks = 1;
constexpr float kBounce = 0.2f;
constexpr float kBounceLasts = 0.65f;
constexpr float kTokenToMiddle = 0.7f;
constexpr float kGlowDelay = 0.2f;
constexpr float kGlowIn = 0.5f;
constexpr float kBeforeVerdict = 0.3f;
constexpr float kGlowOut = 0.3f;
constexpr float kBeforeTokenLeaves = 0.2f;
constexpr float kBeforeNextTurn = 0.2f;
constexpr float kBeforeCrowns = 0.5f;
constexpr float kCrownStep = 0.5f;
constexpr float kBeforePodium = 1;

// How each look changes.
constexpr Vec3 kPieceAt{1, 1, 1};
constexpr Vec3 kLiftedCover{0, 40, 0};
constexpr float kLiftedCoverAlpha = 0.7f;
constexpr float kCountStartAlpha = 0.1f;
constexpr float kCountAlpha = 0.6f;
constexpr float kCountStartScale = 6;
constexpr float kCountScale = 2;
constexpr float kWobbleScale = 1.25f;
constexpr float kPulseScale = 1.15f;
constexpr float kBounceScale = 1.5f;
constexpr float kTokenStartScale = 0.1f;
constexpr int kTokenDepth = 11;
constexpr float kGlowAlpha = 0.9f;
// The computer's draw that decides whether it looks through its memory: 0 to 99.
constexpr int kComputerDraws = 100;

const std::array<const char*, 3> kCountdown = {"3", "2", "1"};

ChessPieceScript* PieceOf(GameObject& cover) {
    GameObject* piece = cover.parentObject();
    return piece ? piece->GetComponent<ChessPieceScript>() : nullptr;
}

void SetAlphaNow(GameObject& object, float alpha) { TweenAlpha::Begin(object, 0, alpha); }

void SetScaleNow(GameObject& object, float scale) {
    if (auto* tween = object.GetComponent<TweenScale>()) tween->SetEnabled(false);
    object.transform().SetLocalScale({scale, scale, 1});
}

// Ends a back-and-forth scale tween where it began, at its rest size.
void StopBouncing(GameObject& object) {
    if (auto* tween = object.GetComponent<TweenScale>()) tween->ResetToBeginning();
    SetScaleNow(object, 1);
}

void PingPongScale(GameObject& object, float seconds, float scale) {
    auto* tween = TweenScale::Begin(object, seconds, {scale, scale, 1});
    tween->style = Tweener::Style::PingPong;
    tween->method = Tweener::Method::EaseInOut;
}

}  // namespace

void ChessManagesScript::Start() {
    if (!SceneReferencesSet(*this, "ChessManagesScript",
                            {{"m_HowToPlayContainer", m_HowToPlayContainer}, {"m_HowToPlayClosed", m_HowToPlayClosed},
                             {"m_TapOnBoardArrow", m_TapOnBoardArrow}, {"lbl_CountDoun", lbl_CountDoun},
                             {"m_TokenGlow", m_TokenGlow}, {"tr_TokenPrent", tr_TokenPrent},
                             {"m_PauseButton", m_PauseButton}, {"m_PauseScreen", m_PauseScreen},
                             {"m_ResumeButton", m_ResumeButton}, {"m_ExitButton", m_ExitButton},
                             {"TopTable", TopTable}, {"BottomTable", BottomTable}, {"podiumScreen", podiumScreen},
                             {"choosePlayerScript", choosePlayerScript}}))
        return;
    if (arrPoints.size() != Settings::get().GetColorArray().size()) {
        log::Error("ChessManagesScript: the board needs one point per colour, it has " +
                   std::to_string(arrPoints.size()));
        SetEnabled(false);
        return;
    }
    BindTaps(*this, {{m_ResumeButton, &ChessManagesScript::ResumeButtonOnTap},
                     {m_ExitButton, &ChessManagesScript::ExitButtonOnTap},
                     {m_PauseButton, &ChessManagesScript::PauseButtonOnTap},
                     {m_HowToPlayClosed, &ChessManagesScript::HowToPlayClosedOnTap}});
    arrColors = Util::Shuffle(Settings::get().GetColorArray());
    InitChessBoard();
    choosePlayerScript->SetCallBack([this](bool b) { SelectPlayerCallBack(b); });
    choosePlayerScript->gameObject().SetActive(true);
    m_PauseButton->SetActive(false);
    lbl_CountDoun->gameObject().SetActive(false);
}

void ChessManagesScript::InitChessBoard() {
    isGameOver = false;
    listChessPiece.clear();
    listAIMemory.clear();
    World& world = gameObject().world();
    for (std::size_t i = 0; i < arrPoints.size(); ++i) {
        GameObject* made = world.Instantiate(prfb_ChessPiece, &arrPoints[i]->transform());
        auto* piece = made ? made->GetComponent<ChessPieceScript>() : nullptr;
        if (!piece || !piece->m_ChessButton) {
            log::Error("ChessManagesScript: the piece template makes no piece with a cover");
            return;
        }
        made->SetName("ChessPiece");
        made->transform().SetLocalPosition(kPieceAt);
        made->transform().SetLocalScale({1, 1, 1});
        piece->SetValues(arrColors[i]);
        Bind(*piece->m_ChessButton, [this](GameObject& cover) { ChessPieceOnTap(cover); });
        listChessPiece.push_back(piece->m_ChessButton);
    }
}

// --- choosing players and seating them

void ChessManagesScript::SelectPlayerCallBack(bool) {
    Settings& settings = Settings::get();
    settings.arrColors = settings.GetColorArray();
    if (settings.isShowHowToPlay > 0) {
        m_HowToPlayContainer->SetActive(true);
        --settings.isShowHowToPlay;
        return;
    }
    StartPlaying();
}

void ChessManagesScript::HowToPlayClosedOnTap(GameObject&) {
    if (!Shown(m_HowToPlayContainer)) return;
    m_HowToPlayContainer->SetActive(false);
    if (soundManager) soundManager->PlayAudio(SoundManager::BOTTON_TAP_SOUND);
    StartPlaying();
}

void ChessManagesScript::StartPlaying() {
    InitPlayers();
    StartRoutine(InitShowColor());
}

void ChessManagesScript::InitPlayers() {
    Players.clear();
    Settings& settings = Settings::get();
    arrAvatar.assign(kAvatarPictures.begin(), kAvatarPictures.end());
    arrName = {settings.Player1(), settings.Player2(), settings.Player3(), settings.Player4()};
    // Turns go round the board: the top table shows its panels by name, the bottom one as added.
    switch (settings.iNoUserPlayed()) {
        case 1:
            AddPlayer(*TopTable, 1, true);
            AddPlayer(*BottomTable, 1, false);
            break;
        case 3:
            AddPlayer(*TopTable, 1, false);
            AddPlayer(*BottomTable, 2, false);
            AddPlayer(*BottomTable, 1, false);
            break;
        case 4:
            AddPlayer(*TopTable, 2, false);
            AddPlayer(*TopTable, 1, false);
            AddPlayer(*BottomTable, 2, false);
            AddPlayer(*BottomTable, 1, false);
            break;
        default:
            if (settings.iNoUserPlayed() != 2)
                log::Error("ChessManagesScript: no seating for " + std::to_string(settings.iNoUserPlayed()) +
                           " players; two play");
            AddPlayer(*BottomTable, 1, false);
            AddPlayer(*TopTable, 1, false);
            break;
    }
    iPlayerIndex = Random::Shared().Range(0, static_cast<int>(Players.size()));
    SelectedPlayer = Players.empty() ? nullptr : Players[static_cast<std::size_t>(iPlayerIndex)];
}

// Each child gets one of the stored names at random, and the avatar chosen for that name when no
// one has it yet (else a free one at random). The computer is the computer.
void ChessManagesScript::AddPlayer(Table& table, int id, bool bAI) {
    GameObject* made = gameObject().world().Instantiate(prfb_ChessPlayer, &table.transform());
    auto* player = made ? made->GetComponent<PlayerScript>() : nullptr;
    if (!player || !player->spr_Avatar || !player->lbl_Name) {
        log::Error("ChessManagesScript: the player template makes no player panel");
        return;
    }
    made->SetName(std::to_string(id) + "_ChessPlayer");
    made->transform().SetLocalPosition(kPieceAt);
    made->transform().SetLocalScale({1, 1, 1});
    made->transform().SetLocalEulerAngles({});
    player->isAI = bAI;

    std::string name(bAI ? "Computer" : "");
    std::string avatar(bAI ? std::string(kComputerPicture) : "");
    if (!bAI && !arrName.empty()) {
        arrName = Util::Shuffle(arrName);
        name = arrName.front();
        arrName.erase(arrName.begin());
        const std::string own = AvatarPicture(StoredAvatarIndex(name));
        auto free = std::find(arrAvatar.begin(), arrAvatar.end(), own);
        if (free == arrAvatar.end()) {
            arrAvatar = Util::Shuffle(arrAvatar);
            free = arrAvatar.begin();
        }
        if (free != arrAvatar.end()) {
            avatar = *free;
            arrAvatar.erase(free);
        }
    }
    player->spr_Avatar->SetSpriteName(avatar);
    player->lbl_Name->SetText(name);
    Players.push_back(player);
    table.Reposition();
}

// --- the colour preview

Routine ChessManagesScript::InitShowColor() {
    lbl_CountDoun->gameObject().SetActive(true);
    lbl_CountDoun->SetText("");
    co_await Wait(kPreviewStart);

    for (GameObject* cover : listChessPiece) {
        ChessPieceScript* piece = PieceOf(*cover);
        GameObject& circle = piece->spr_ColorBg->gameObject();
        circle.SetActive(true);
        TweenAlpha::Begin(circle, kLift, 1.0f)->delay = kColourFadeDelay;
        TweenAlpha::Begin(*cover, kLift, kLiftedCoverAlpha);
        TweenPosition::Begin(*cover, kLift, kLiftedCover)->method = Tweener::Method::EaseInOut;
        co_await Wait(kPieceStep);
    }
    co_await Wait(kBeforeCount);

    for (const char* count : kCountdown) co_await ShowCount(count);

    for (GameObject* cover : listChessPiece) {
        GameObject& circle = PieceOf(*cover)->spr_ColorBg->gameObject();
        SetAlphaNow(circle, 1);
        SetAlphaNow(*cover, 1);
        circle.SetActive(false);
        cover->SetActive(true);
        TweenPosition::Begin(*cover, kSettle, Vec3{});
    }
    co_await Wait(kBeforeGo);

    lbl_CountDoun->SetText("Go");
    co_await Wait(kGoShown);

    m_PauseButton->SetActive(true);
    lbl_CountDoun->gameObject().SetActive(false);
    if (SelectedPlayer) SelectedPlayer->PlayArrowAnim([this](Color clr) { PlayerColor(clr); });
}

Routine ChessManagesScript::ShowCount(const char* text) {
    GameObject& label = lbl_CountDoun->gameObject();
    lbl_CountDoun->SetText(text);
    SetAlphaNow(label, kCountStartAlpha);
    TweenAlpha::Begin(label, kCountFade, kCountAlpha);
    SetScaleNow(label, kCountStartScale);
    TweenScale::Begin(label, kCountFade, {kCountScale, kCountScale, 1});
    co_await Wait(kCountStep);
}

// --- a turn

void ChessManagesScript::PlayerColor(Color clr) {
    bTouchEnable = true;
    SelectedColor = clr;
    if (SelectedPlayer && SelectedPlayer->isAI) StartRoutine(AIChessPieceOnTap());
    m_HintLoop = StartRoutine(TokenAnimationInt(kHintDelay));
}

void ChessManagesScript::ChessPieceOnTap(GameObject& cover) {
    if (!bTouchEnable || !SelectedPlayer || SelectedPlayer->isAI) return;
    if (soundManager) soundManager->PlayAudio(SoundManager::BOTTON_TAP_SOUND);
    bTouchEnable = false;
    StartRoutine(CheckAnswer(&cover));
}

GameObject* ChessManagesScript::AIChoosePiece(Random& random) const {
    if (listChessPiece.empty()) return nullptr;
    GameObject* candidate = listChessPiece[static_cast<std::size_t>(random.Range(0, static_cast<int>(listChessPiece.size())))];
    const int r = random.Range(0, kComputerDraws);
    if (r % 2 != 0 && r % 3 != 0) return candidate;
    for (GameObject* remembered : listAIMemory) {
        const ChessPieceScript* piece = PieceOf(*remembered);
        if (piece && piece->color == SelectedColor) return remembered;
    }
    return candidate;
}

Routine ChessManagesScript::AIChessPieceOnTap() {
    co_await Wait(kComputerThinks);
    GameObject* cover = AIChoosePiece(Random::Shared());
    bTouchEnable = false;
    if (cover) StartRoutine(CheckAnswer(cover));
}

Routine ChessManagesScript::CheckAnswer(GameObject* cover) {
    co_await NextFrame();
    ChessPieceScript* piece = PieceOf(*cover);
    PlayerScript* player = SelectedPlayer;
    bShowHandHintAni = false;
    m_HintLoop.Stop();
    m_TapOnBoardArrow->SetActive(false);
    SetScaleNow(player->gameObject(), 1);
    const bool isCorrect = piece->color == SelectedColor;
    auto* collider = cover->GetComponent<Collider>();
    if (collider) collider->SetEnabled(false);
    PingPongScale(*cover, kBounce, kBounceScale);
    if (soundManager) soundManager->PlayAudio(SoundManager::MOVEING_SOUND);
    co_await Wait(kBounceLasts);

    StopBouncing(*cover);
    piece->OpenAnim();
    GameObject& token = MakeToken(*piece);
    co_await Wait(kTokenToMiddle);
    co_await Wait(kBeforeVerdict);

    if (soundManager) soundManager->PlayAudio(isCorrect ? SoundManager::CORRECT_SOUND : SoundManager::INCORRECT_SOUND);
    Remember(cover, isCorrect);
    TweenAlpha::Begin(m_TokenGlow->gameObject(), kGlowOut, 0.0f);
    co_await Wait(kBeforeTokenLeaves);

    piece->CloseAnim(isCorrect);
    if (isCorrect) {
        player->TokenCollet(token);
        cover->SetActive(false);
        listChessPiece.erase(std::remove(listChessPiece.begin(), listChessPiece.end(), cover), listChessPiece.end());
    } else {
        player->TokenMoveBack(token, *cover);
        if (collider) collider->SetEnabled(true);
    }
    co_await Wait(kBeforeNextTurn);

    player->HideColor();
    NextPlayerChaal();
}

// The token of the piece's colour, shown where the piece is, flying to the middle and growing;
// the glow takes the colour.
GameObject& ChessManagesScript::MakeToken(ChessPieceScript& piece) {
    GameObject& token = tr_TokenPrent->gameObject().AddChild("Token");
    auto* sprite = token.AddComponent<Sprite>();
    sprite->depth = kTokenDepth;
    if (const BoardColour* entry = FindBoardColour(piece.color)) sprite->SetSpriteName(entry->tokenSprite);
    sprite->MakePixelPerfect();
    token.transform().SetPosition(piece.transform().position());
    token.transform().SetLocalScale({kTokenStartScale, kTokenStartScale, 1});
    TweenPosition::Begin(token, kTokenToMiddle, Vec3{})->method = Tweener::Method::EaseOut;
    TweenScale::Begin(token, kTokenToMiddle, {1, 1, 1})->method = Tweener::Method::EaseOut;
    TweenColor::Begin(m_TokenGlow->gameObject(), kGlowIn, piece.color.WithAlpha(kGlowAlpha))->delay = kGlowDelay;
    return token;
}

// The computer forgets a found piece; it keeps the first miss it remembers until that piece is
// found, and each new miss takes the place of the second.
void ChessManagesScript::Remember(GameObject* cover, bool isCorrect) {
    if (isCorrect) {
        std::vector<Color>& pool = Settings::get().arrColors;
        const auto found = std::find(pool.begin(), pool.end(), PieceOf(*cover)->color);
        if (found != pool.end()) pool.erase(found);
        listAIMemory.erase(std::remove(listAIMemory.begin(), listAIMemory.end(), cover), listAIMemory.end());
        return;
    }
    if (static_cast<int>(listAIMemory.size()) >= iAIMemoryLevel && !listAIMemory.empty()) listAIMemory.pop_back();
    listAIMemory.push_back(cover);
}

void ChessManagesScript::NextPlayerChaal() {
    if (Settings::get().arrColors.empty()) {
        isGameOver = true;
        StartRoutine(CalculateWinner());
        return;
    }
    if (Players.empty()) return;
    iPlayerIndex = (iPlayerIndex + 1) % static_cast<int>(Players.size());
    SelectedPlayer = Players[static_cast<std::size_t>(iPlayerIndex)];
    SelectedPlayer->PlayArrowAnim([this](Color clr) { PlayerColor(clr); });
}

// --- the end

Routine ChessManagesScript::CalculateWinner() {
    co_await Wait(kBeforeCrowns);
    std::vector<PlayerScript*> ranked = Players;
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const PlayerScript* a, const PlayerScript* b) { return a->iChessCount > b->iChessCount; });
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        co_await Wait(kCrownStep);
        ranked[i]->ShowCrown(static_cast<int>(i));
    }
    co_await Wait(kBeforePodium);

    std::vector<PodiumPlace> places;
    for (const PlayerScript* player : ranked)
        places.push_back({player->lbl_Name->text(), player->spr_Avatar->spriteName(), player->iChessCount});
    podiumScreen->SetPlaces(places);
    podiumScreen->gameObject().SetActive(true);
}

// --- hints while nobody taps

// Goes round until a tap stops it; each round's pulse ends by itself while the next round waits.
Routine ChessManagesScript::TokenAnimationInt(float delay) {
    for (;;) {
        co_await Wait(delay);

        bShowHandHintAni = true;
        std::vector<GameObject*> shuffled = Util::Shuffle(listChessPiece);
        shuffled.resize(shuffled.size() / 2);
        for (std::size_t i = 0; i < shuffled.size(); ++i)
            StartRoutine(TokenAnimation(shuffled[i]->parentObject(), kWobbleDelays[i % kWobbleDelays.size()]));
        co_await Wait(kHintWobbles);

        if (bShowHandHintAni) m_TapOnBoardArrow->SetActive(true);
        co_await Wait(kHintPointer);

        m_TapOnBoardArrow->SetActive(false);
        if (SelectedPlayer) {
            PingPongScale(SelectedPlayer->gameObject(), kPulse, kPulseScale);
            StartRoutine(EndPulse(&SelectedPlayer->gameObject()));
        }
        bShowHandHintAni = false;
        delay = kHintDelay;
    }
}

Routine ChessManagesScript::EndPulse(Ref<GameObject> panel) {
    co_await Wait(kHintPulse);
    if (panel) SetScaleNow(*panel, 1);
}

Routine ChessManagesScript::TokenAnimation(Ref<GameObject> piece, float delay) {
    co_await Wait(delay);
    if (!piece) co_return;
    PingPongScale(*piece, kWobble, kWobbleScale);
    co_await Wait(kWobbleLasts);
    if (piece) StopBouncing(*piece);
}

// --- pause and the back key

void ChessManagesScript::PauseButtonOnTap(GameObject&) { m_PauseScreen->SetActive(true); }

void ChessManagesScript::ResumeButtonOnTap(GameObject&) {
    if (soundManager) soundManager->PlayAudio(SoundManager::BOTTON_TAP_SOUND);
    m_PauseScreen->SetActive(false);
}

void ChessManagesScript::ExitButtonOnTap(GameObject&) {
    if (soundManager) soundManager->PlayAudio(SoundManager::BOTTON_TAP_SOUND);
    gameObject().world().LoadScene("SplashScreen");
}

void ChessManagesScript::Update() {
    if (BackKeyDown(gameObject().world())) HandleBackKey();
}

void ChessManagesScript::HandleBackKey() {
    if (Shown(m_HowToPlayContainer)) {
        HowToPlayClosedOnTap(*m_HowToPlayClosed);
    } else if (Shown(&choosePlayerScript->gameObject())) {
        choosePlayerScript->CloseButtonOnTap(choosePlayerScript->gameObject());
    } else if (isGameOver && Shown(&podiumScreen->gameObject())) {
        podiumScreen->HomeButtonTap(podiumScreen->gameObject());
    } else if (!isGameOver && Shown(m_PauseButton)) {
        if (Shown(m_PauseScreen))
            ResumeButtonOnTap(*m_ResumeButton);
        else
            PauseButtonOnTap(*m_PauseButton);
    }
}

}  // namespace meadow
