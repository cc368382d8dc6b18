#pragma once
// The memory suite's home ("SplashScreen"): the logo and the play button that opens the colour
// memory board, the settings panel (sound effects, music, rate us, more apps, how to play), the
// help panel, the quit question on the back key, a privacy notice on the first launch, and the
// house adverts of later visits.

#include <string>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/core/template.h"

namespace meadow {

class Loop_BG_Sound_Manager;
class SoundManager;

class SplashScript : public Component {
public:
    GameObject* m_PlayButton = nullptr;
    GameObject* m_SettingsButton = nullptr;
    GameObject* m_SettingsScreen = nullptr;
    GameObject* m_StngCloseButton = nullptr;
    // Each shows "ON" or "OFF" on its label.
    GameObject* m_SFXButton = nullptr;
    GameObject* m_MusicButton = nullptr;
    // Both open their store page only after the grown-up hold.
    GameObject* m_RateUs = nullptr;
    GameObject* m_MoreAppsButton = nullptr;
    GameObject* m_HowToPlayButton = nullptr;
    GameObject* m_HelpScreen = nullptr;
    GameObject* m_HelpCloseButton = nullptr;
    GameObject* m_AlertScreen = nullptr;
    GameObject* m_YesButton = nullptr;
    GameObject* m_NoButton = nullptr;
    GameObject* m_PrivacyContainer = nullptr;
    GameObject* m_PrivacyOkayButton = nullptr;
    SoundManager* soundManager = nullptr;
    Template m_LoopBGSoundManager;
    Loop_BG_Sound_Manager* loop_BG_Sound_Manager = nullptr;

    // The app's own store page and the maker's page of apps.
    std::string rateUsAddress;
    std::string moreAppsAddress;

    void Awake() override;
    void Start() override;
    void Update() override;

    void PlayButtonOnTap(GameObject&);
    void SettingsButtonOnTap(GameObject&);
    void StngCloseButtonOnTap(GameObject&);
    void SFXButtonOnTap(GameObject&);
    void MusicButtonOnTap(GameObject&);
    void HowToPlayButtonOnTap(GameObject&);
    void HelpCloseButtonOnTap(GameObject&);
    void YesButtonOnTap(GameObject&);
    void NoButtonOnTap(GameObject&);
    void PrivacyOkayButtonOnTap(GameObject&);
    // After the grown-up hold.
    void RateUsOnTap();
    void MoreAppsButtonOnTap();

private:
    void BindGrownUpButton(GameObject* button, void (SplashScript::*opens)());
    void ShowSwitchLabels();
    void ShowAdvertOfThisVisit();
    void AskToQuit();
    void TapSound();
};

}  // namespace meadow
