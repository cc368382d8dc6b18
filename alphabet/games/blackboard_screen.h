#pragma once
// The blackboard screen ("BlackBoardScene"): the child draws with chalk (BlackBoardDrawLine); while
// a stroke is drawn, a close-up of the board around the finger shows in the top right, seen by a
// second camera that follows it. An exit button asks before going back to the activity menu.

#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/routine.h"
#include "platform/core/template.h"

namespace meadow {

class BlackBoardDrawLine;
class Camera;
class Loop_BG_Sound_Manager;
class Panel;
class TextureWidget;

class BlackBoardScript : public Component {
public:
    // The close-up only follows the finger this far inside the panel's edges.
    static constexpr float kInsetEdgeMargin = 20;
    static constexpr float kInsetCameraZ = -5;

    // Set in the scene.
    GameObject* m_Exit_Panel_p3 = nullptr;
    GameObject* m_YesExitButton = nullptr;
    GameObject* m_NoExitButton = nullptr;
    GameObject* m_ExitButton = nullptr;
    Camera* m_MiniCamera = nullptr;
    TextureWidget* m_Tex_MiniMap = nullptr;
    Panel* m_UIPanel = nullptr;
    BlackBoardDrawLine* _DrawLine = nullptr;
    TextureWidget* m_BackGround = nullptr;
    std::string m_UnlitTransparentColored;
    Template m_LoopBGSoundManager;
    Loop_BG_Sound_Manager* loop_BG_Sound_Manager = nullptr;

    bool isDrawEnable = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void ExitButtonOnTap(GameObject& button);
    void YesButtonOnTap(GameObject& button);
    void NoButtonOnTap(GameObject& button);
    void UpdateMiniCameraPosition(Vec2 screenPosition);
    Routine LoadScene(float delay, std::string sceneName);
    void PlaySoundClipFromResource(std::string_view path);

private:
    void OpenExitPanel();
    void CloseExitPanel();
};

}  // namespace meadow
