// A player's turn on their panel, from the moment the board hands it over (t):
//  1. t: the highlight shows and the waiting die ("Dice_Waiting"); a child's panel also shows the
//     bobbing arrow and takes a tap. The computer's panel rolls by itself at t + 1.3 s.
//  2. A roll r (the tap, or the computer's): ROLL_TOKEN is heard, the arrow and waiting die go and
//     the panel takes no more taps; one frame later the rolling die shows and grows for 0.3 s,
//     then shrinks back for 0.3 s.
//  3. r + 0.6 s: the die face of the rolled colour shows and the board is told the colour.
//  4. The board ends the turn (HideColor): the die face and the highlight go.
// A won token flies into the count over 0.5 s, shrinking, while the count climbs by one over 0.3 s
// and COLLECT_TOKEN is heard; a token that was not won flies back onto its piece the same way.
// At the end the crown shows the rank, with a burst of stars that lasts 3.1 s.
#include "memory/board/player_panel.h"

#include <string>

#include "data/util/util.h"
#include "frame/kit/controller_helpers.h"
#include "frame/kit/scene_references.h"
#include "frame/settings.h"
#include "frame/sound_manager.h"
#include "memory/board/board_colours.h"
#include "memory/common/memory_sounds.h"
#include "platform/core/world.h"
#include "platform/io/log.h"
#include "platform/render/particle_system.h"
#include "platform/ui/tap_handler.h"
#include "platform/ui/tween/tween_counter.h"
#include "platform/ui/tween/tween_position.h"
#include "platform/ui/tween/tween_scale.h"

namespace meadow {
namespace {

// The waits of the timeline above, in seconds.
constexpr float kComputerRollAfter = 1.3f;
constexpr float kDieGrow = 0.3f;
constexpr float kDieShrink = 0.3f;
constexpr float kTokenFlight = 0.5f;
constexpr float kCountClimb = 0.3f;
constexpr float kBurstSeconds = 3.1f;
constexpr float kArrowBob = 0.4f;
// The arrow bobs for as long as the turn waits for its roll: 30 frames a second show it as
// smoothly as 60.
constexpr float kArrowBobStepsPerSecond = 30;

constexpr const char* kComputerRoll = "CallRollDaiOnTap";
constexpr const char* kDieFrames = "animation";
constexpr float kDieFramesPerSecond = 10;
constexpr Vec3 kArrowBobBy{0, 10, 0};
constexpr Vec3 kTokenLandsAt{1, 1, 1};
constexpr float kLandedTokenScale = 0.2f;
constexpr const char* kPlayerPanelStarBurst = "FX/FX_Prefabs/fx_AlphabetAnim";
constexpr Vec3 kBurstAt{0, 0, -100};

void Play(SoundManager* sounds, SoundManager::PLAY_LIST clip) {
    if (sounds) sounds->PlayAudio(clip);
}

// Moves `object` under `parent` where it is on the screen, at the size it is shown.
void ReparentKeepingLook(GameObject& object, Transform& parent) {
    const Vec3 shown = object.transform().lossyScale();
    object.transform().SetParent(&parent, /*keepWorldPosition=*/true);
    const Vec3 unit = parent.lossyScale();
    object.transform().SetLocalScale({unit.x != 0 ? shown.x / unit.x : 1, unit.y != 0 ? shown.y / unit.y : 1, 1});
}

}  // namespace

void PlayerScript::OnEnable() {
    if (m_Arrow) pos = m_Arrow->transform().localPosition();
    Show(m_HighLighter, false);
    if (m_Crown) m_Crown->gameObject().SetActive(false);
    if (boxCollider) boxCollider->SetEnabled(false);
    iChessCount = 0;
    StopArrowAnim();
    ShowComputerBackdrop();
}

void PlayerScript::Start() {
    if (!SceneReferencesSet(*this, "PlayerScript",
                            {{"spr_Avatar", spr_Avatar}, {"lbl_Name", lbl_Name}, {"lbl_Count", lbl_Count},
                             {"m_ComputerBg", m_ComputerBg}, {"m_Button", m_Button}, {"boxCollider", boxCollider},
                             {"m_Arrow", m_Arrow}, {"m_Dice", m_Dice}, {"DiceAnimationParent", DiceAnimationParent},
                             {"DiceAnimation", DiceAnimation}, {"ColorBg", ColorBg}, {"m_HighLighter", m_HighLighter},
                             {"m_Crown", m_Crown}, {"lbl_Rank", lbl_Rank}}))
        return;
    soundManager = FindMemorySoundManager(gameObject().world());
    pos = m_Arrow->transform().localPosition();
    Bind(*m_Button, [this](GameObject&) { RollDaiOnTap(); });
    ShowComputerBackdrop();
}

void PlayerScript::ShowComputerBackdrop() { Show(m_ComputerBg, isAI); }

void PlayerScript::StopArrowAnim() {
    if (m_Arrow) {
        if (auto* bob = m_Arrow->GetComponent<TweenPosition>()) bob->SetEnabled(false);
        m_Arrow->transform().SetLocalPosition(pos);
        m_Arrow->SetActive(false);
    }
    Show(m_Dice, false);
    if (boxCollider) boxCollider->SetEnabled(false);
}

void PlayerScript::PlayArrowAnim(std::function<void(Color)> callBack) {
    if (!isAI) {
        m_Arrow->SetActive(true);
        auto* bob = TweenPosition::Begin(*m_Arrow, kArrowBob, pos + kArrowBobBy);
        bob->style = Tweener::Style::PingPong;
        bob->method = Tweener::Method::EaseInOut;
        bob->stepsPerSecond = kArrowBobStepsPerSecond;
    }
    m_Dice->SetActive(true);
    ColorBg->gameObject().SetActive(false);
    m_HighLighter->SetActive(true);
    if (!isAI) boxCollider->SetEnabled(true);
    _CallBack = std::move(callBack);
    if (isAI) Invoke(kComputerRoll, kComputerRollAfter, [this] { CallRollDaiOnTap(); });
}

void PlayerScript::CallRollDaiOnTap() { RollDaiOnTap(); }

void PlayerScript::RollDaiOnTap() {
    if (Settings::get().arrColors.empty()) return;
    Play(soundManager, SoundManager::ROLL_TOKEN);
    StartRoutine(RollDaiOnAction());
}

Routine PlayerScript::RollDaiOnAction() {
    StopArrowAnim();
    co_await NextFrame();

    DiceAnimationParent->SetActive(true);
    DiceAnimation->SetNamePrefix(kDieFrames);
    DiceAnimation->framesPerSecond = kDieFramesPerSecond;
    DiceAnimation->loop = true;
    DiceAnimation->Play();
    const Vec3 restScale = DiceAnimationParent->transform().localScale();
    TweenScale::Begin(*DiceAnimationParent, kDieGrow, {1, 1, 1})->method = Tweener::Method::EaseIn;
    co_await Wait(kDieGrow);

    TweenScale::Begin(*DiceAnimationParent, kDieShrink, restScale)->method = Tweener::Method::EaseIn;
    co_await Wait(kDieShrink);

    DiceAnimationParent->SetActive(false);
    // The tween shows its last step after this frame's sequences; the die rests at its size now.
    DiceAnimationParent->transform().SetLocalScale(restScale);
    std::vector<Color>& pool = Settings::get().arrColors;
    if (pool.empty()) co_return;
    pool = Util::Shuffle(pool);
    const Color rolled = pool.front();
    if (const BoardColour* entry = FindBoardColour(rolled)) ColorBg->SetSpriteName(entry->dieSprite);
    ColorBg->gameObject().SetActive(true);
    if (_CallBack) _CallBack(rolled);
}

void PlayerScript::HideColor() {
    ColorBg->gameObject().SetActive(false);
    m_HighLighter->SetActive(false);
}

void PlayerScript::UpdateChessCount(int iByInc) {
    lbl_Count->SetText(std::to_string(iChessCount));
    iChessCount += iByInc;
    TweenCounter::Begin(lbl_Count->gameObject(), kCountClimb, iChessCount);
    Play(soundManager, SoundManager::COLLECT_TOKEN);
}

void PlayerScript::TokenCollet(GameObject& token) { StartRoutine(FlyToken(&token, &lbl_Count->gameObject(), true)); }

void PlayerScript::TokenMoveBack(GameObject& token, GameObject& cover) { StartRoutine(FlyToken(&token, &cover, false)); }

Routine PlayerScript::FlyToken(Ref<GameObject> token, Ref<GameObject> into, bool counts) {
    co_await NextFrame();
    if (!token) co_return;
    if (into) ReparentKeepingLook(*token, into->transform());
    TweenPosition::Begin(*token, kTokenFlight, kTokenLandsAt);
    TweenScale::Begin(*token, kTokenFlight, {kLandedTokenScale, kLandedTokenScale, 1})->method = Tweener::Method::EaseOut;
    if (counts) UpdateChessCount(1);
    gameObject().world().Destroy(token.Get(), kTokenFlight);
}

void PlayerScript::ShowCrown(int iWinnerPos) {
    if (iWinnerPos < 0 || iWinnerPos >= static_cast<int>(arrCrown.size())) {
        log::Warning("PlayerScript: no crown for finishing position " + std::to_string(iWinnerPos));
        return;
    }
    m_Crown->SetSpriteName(arrCrown[static_cast<std::size_t>(iWinnerPos)]);
    m_Crown->gameObject().SetActive(true);
    ParticalEffect(m_Crown->gameObject());
    lbl_Rank->SetText(std::to_string(iWinnerPos + 1));
}

void PlayerScript::ParticalEffect(GameObject& target) {
    World& world = gameObject().world();
    GameObject* burst = world.Instantiate(kPlayerPanelStarBurst, &target.transform());
    if (!burst) return;
    burst->SetName("fx_stars");
    burst->transform().SetLocalPosition(kBurstAt);
    // The effect's sizes are UI units already, so it keeps its own scale.
    burst->transform().SetLocalScale({1, 1, 1});
    if (auto* particles = burst->GetComponent<ParticleSystem>()) particles->sortingOrder = m_Crown->depth + 1;
    world.Destroy(burst, kBurstSeconds);
}

}  // namespace meadow
