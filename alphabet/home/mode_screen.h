#pragma once
// The alphabet suite's activity menu ("ModeScene"): two rows of activity buttons, each noting in
// Settings that it was tapped and leaving for its activity after 0.1 s; a back button home, the
// sound toggle, the dot-line switch for tracing and the auto-play button. A finger points at the
// first activity not yet tried in this run.

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/template.h"
#include "platform/ui/table.h"
#include "platform/ui/texture_widget.h"
#include "platform/ui/toggle.h"

namespace meadow {

class Loop_BG_Sound_Manager;

class ModeSceenScript : public Component {
public:
    GameObject* m_FingerPoint = nullptr;
    GameObject* m_AutoPlayButton = nullptr;
    Table* m_FristRowButtons = nullptr;
    Table* m_SecoundRowButtons = nullptr;
    TextureWidget* m_BackGround = nullptr;
    std::string m_UnlitTransparentColored;
    std::string m_GreyscaleShader;
    GameObject* m_DotLineButton = nullptr;
    GameObject* m_BackButton = nullptr;
    GameObject* m_SoundButton = nullptr;
    GameObject* m_ReadButton = nullptr;
    GameObject* m_WriteUpperButton = nullptr;
    GameObject* m_WriteLowerButton = nullptr;
    GameObject* m_MatchObjectButton = nullptr;
    GameObject* m_SpellButton = nullptr;
    GameObject* m_BlackBoardButton = nullptr;
    GameObject* m_CardScene = nullptr;
    GameObject* m_ShapeScene = nullptr;
    Toggle* _UIToggle = nullptr;
    Loop_BG_Sound_Manager* loop_BG_Sound_Manager = nullptr;
    Template m_LoopBGSoundManager;

    void Awake() override;
    void Start() override;
    void Update() override;

    void BackButtonOnTap();
    void ReadButtonOnTap();
    void WriteUpperButtonOnTap();
    void WriteLowerButtonOnTap();
    void SpellButtonOnTap();
    void CardButtonOnTap();
    void ShapeButtonOnTap();
    void BlackBoardButtonOnTap();
    void MatchObjectButtonOnTap();
    void SoundButtonOnTap();
    void DotLineButtonOnTap();

private:
    void BindTap(GameObject* button, void (ModeSceenScript::*handler)());
    void Leave(const std::string& sceneName);
    // The first activity not yet tried in this run (the auto-play button once all were).
    GameObject* HintedButton() const;
    Routine PlayFingerAnim(float delay, Ref<GameObject> GoParent);
    Routine LoadScene(float delay, std::string sceneName);
};

}  // namespace meadow
