#pragma once
// The alphabet suite's home screen ("InGameScreen"): the logo and the play button, the sound
// toggle, the more-apps and parent-section buttons behind the grown-up hold, the sample-clip
// button, and the quit question on the back key.

#include <string>

#include "alphabet/home/sample_clip.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/template.h"
#include "platform/ui/texture_widget.h"
#include "platform/ui/toggle.h"

namespace meadow {

class Loop_BG_Sound_Manager;
class ParentSectionManagerScript;

class SplashSceneScript : public Component {
public:
    GameObject* m_FingerPoint = nullptr;
    GameObject* m_MoreButton = nullptr;
    GameObject* m_Animation_abcdefg_Object = nullptr;
    GameObject* m_LogoWidget = nullptr;
    GameObject* m_ParentSectionContainer = nullptr;
    GameObject* m_DetailScreen = nullptr;
    GameObject* m_ParentSectionButton = nullptr;
    ParentSectionManagerScript* _ParentSectionScript = nullptr;
    // Inside a widget that carries its anchors.
    GameObject* m_PlayButton = nullptr;
    GameObject* m_SoundButton = nullptr;
    GameObject* m_LoadSoundButton = nullptr;
    TextureWidget* m_BackGround = nullptr;
    std::string m_UnlitTransparentColored;
    std::string m_GreyscaleShader;
    Loop_BG_Sound_Manager* loop_BG_Sound_Manager = nullptr;
    Template m_LoopBGSoundManager;
    Toggle* _UIToggle = nullptr;
    // False while the sample clip is being fetched.
    bool isSoundTapEnable = true;

    // Where the more-apps button and the sample clip lead (home_links.h has the defaults).
    std::string moreAppsAddress;
    std::string sampleClipAddress;
    FetchLimits sampleClipLimits = kSampleClipLimits;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Taps. The more-apps and parent-section buttons open after the grown-up hold; a plain tap on
    // them only plays the tap sound.
    void PlayButtonOnTap();
    void SoundButtonOnTap();
    void MoreButtonOnTap();
    void ParentSectionButtonOnTap();
    void LoadSoundButtonOnTap();

private:
    Routine IntroSequence();
    Routine PlayFingerAnim(float delay, Ref<GameObject> GoParent);
    Routine LoadScene(float delay, std::string sceneName);
    void LoadSound();
    void BindGrownUpButton(GameObject* button, void (SplashSceneScript::*opens)());
};

}  // namespace meadow
