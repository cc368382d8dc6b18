// The blackboard screen. What the child sees and hears (waits in blackboard_waits.h; the
// drawing, the wipe and the playback are told in blackboard_draw_line.cpp):
//
//  1. At the start the board is ready at once: drawing is allowed, the music plays on.
//  2. While a stroke is drawn, the close-up shows in the top right, following the finger (it
//     stays where it was near the panel's edges); it hides when the finger lifts.
//  3. Exit (a tap sound): the exit panel, and no drawing; a stroke being drawn ends there.
//     "No" (a tap sound): the panel goes and drawing is allowed again.
//     "Yes" (a tap sound): the activity menu ("ModeScene") kLeaveDelay later.
//  4. The back key (no sound): closes the panel when it shows, else opens it when the exit
//     button shows (not during a wipe or a playback started with play).
#include "alphabet/games/blackboard_screen.h"

#include <cmath>

#include "alphabet/games/blackboard_draw_line.h"
#include "alphabet/games/blackboard_waits.h"
#include "frame/back_key.h"
#include "frame/constants.h"
#include "frame/kit/controller_helpers.h"
#include "frame/loop_bg_sound_manager.h"
#include "frame/play_sound_clip.h"
#include "frame/settings.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/ui/panel.h"
#include "platform/ui/tap_handler.h"
#include "platform/ui/texture_widget.h"

namespace meadow {
namespace {

constexpr const char* kBlackboardTapClip = "Sounds/onec/ButtonTap";

}  // namespace

void BlackBoardScript::Awake() { EnsureLoopBGSoundManager(gameObject().world(), m_LoopBGSoundManager); }

void BlackBoardScript::Start() {
    loop_BG_Sound_Manager = FindLoopBGSoundManager(gameObject().world());
    Settings::get().isPauseScreenOpen = false;
    Bind(*m_ExitButton, [this](GameObject& b) { ExitButtonOnTap(b); });
    Bind(*m_YesExitButton, [this](GameObject& b) { YesButtonOnTap(b); });
    Bind(*m_NoExitButton, [this](GameObject& b) { NoButtonOnTap(b); });
    isDrawEnable = true;
    if (m_BackGround) m_BackGround->shader = m_UnlitTransparentColored;
}

void BlackBoardScript::Update() {
    HandleBackKey(gameObject().world(), {{m_Exit_Panel_p3, [this] { CloseExitPanel(); }}}, [this] {
        if (m_ExitButton->activeInHierarchy()) OpenExitPanel();
    });
    UpdateMiniCameraPosition(gameObject().world().input().pointerPosition());
}

void BlackBoardScript::UpdateMiniCameraPosition(Vec2 screenPosition) {
    const bool drawing = _DrawLine && _DrawLine->isMousePressed;
    if (m_Tex_MiniMap) Show(&m_Tex_MiniMap->gameObject(), drawing);
    // The camera draws only what the close-up shows.
    if (m_MiniCamera) m_MiniCamera->SetEnabled(drawing);
    if (!drawing || !m_MiniCamera || !m_UIPanel) return;
    const Camera* camera = Camera::ForLayer(gameObject().world(), gameObject().layer());
    if (!camera) return;
    const Vec3 local =
        transform().InverseTransformPoint(camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0}));
    const Rect panel = m_UIPanel->localRect();
    const float top = 0.5f * panel.height - kInsetEdgeMargin - (local.y > 0 ? BlackBoardDrawLine::kTopNotDrawable : 0);
    if (std::abs(local.x) <= 0.5f * panel.width - kInsetEdgeMargin && std::abs(local.y) <= top)
        m_MiniCamera->transform().SetLocalPosition({local.x, local.y, kInsetCameraZ});
}

void BlackBoardScript::OpenExitPanel() {
    Show(m_Exit_Panel_p3, true);
    isDrawEnable = false;
    Settings::get().isPauseScreenOpen = true;
}

void BlackBoardScript::CloseExitPanel() {
    Show(m_Exit_Panel_p3, false);
    isDrawEnable = true;
    Settings::get().isPauseScreenOpen = false;
}

void BlackBoardScript::ExitButtonOnTap(GameObject&) {
    PlaySoundClipFromResource(kBlackboardTapClip);
    OpenExitPanel();
}

void BlackBoardScript::NoButtonOnTap(GameObject&) {
    PlaySoundClipFromResource(kBlackboardTapClip);
    CloseExitPanel();
}

void BlackBoardScript::YesButtonOnTap(GameObject&) {
    PlaySoundClipFromResource(kBlackboardTapClip);
    StartRoutine(LoadScene(blackboard::kLeaveDelay, "ModeScene"));
}

Routine BlackBoardScript::LoadScene(float delay, std::string sceneName) {
    co_await Constants::LoadScene(delay, std::move(sceneName));
    Settings::get().isPauseScreenOpen = false;
}

void BlackBoardScript::PlaySoundClipFromResource(std::string_view path) { meadow::PlaySoundClipFromResource(path); }

}  // namespace meadow
