#pragma once
// The house adverts on screen. The advertising stand-in only keeps which advert is up; this
// overlay, kept across scenes and drawn above every screen, shows it. An interstitial covers the
// whole screen and takes every tap until its close button is tapped; its open button leads to
// the advertised store page only after the grown-up hold. A banner sits at the bottom edge.

#include <string>

#include "platform/core/component.h"
#include "platform/ui/sprite.h"

namespace meadow {

class HouseAdvertService;

class HouseAdvertOverlay : public Component {
public:
    GameObject* m_Interstitial = nullptr;
    Sprite* spr_Interstitial = nullptr;
    GameObject* m_CloseButton = nullptr;
    GameObject* m_OpenButton = nullptr;
    GameObject* m_Banner = nullptr;
    Sprite* spr_Banner = nullptr;
    GameObject* m_BannerOpenButton = nullptr;

    // The interstitial's panel, for a screen's back key to close it first.
    GameObject* interstitialPanel() const { return m_Interstitial; }
    void CloseInterstitial();

    void Start() override;
    // Shows what the advertising service shows now.
    void Update() override;

private:
    void BindOpen(GameObject* button, bool banner);
    void OpenAdvertisedPage(bool banner);
};

// The overlay on `root` (which carries its own UI root), its parts hidden until an advert is up.
HouseAdvertOverlay& AddHouseAdvertOverlay(GameObject& root);

}  // namespace meadow
