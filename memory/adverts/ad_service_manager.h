#pragma once
// The memory suite's advert controller, on the persistent "AdServiceManager" object: a thin layer
// over the advertising service that loads and shows full-screen interstitials (and offers a bottom
// banner no screen uses yet). Its one instance lives for the run and every scene reaches it.
//
//   if (AdServiceManager* adverts = AdServiceManager::Instance()) adverts->ShowInterstitialAd();
//
// An interstitial that has not finished loading is never shown: asking for it starts a new load.

#include "platform/core/component.h"

namespace meadow {

class AdServiceManager : public Component {
public:
    static constexpr const char* kObjectName = "AdServiceManager";
    // The house adverts need no account; an advertising service that does reads these.
    static constexpr const char* appId = "crayon-meadow-memory";
    static constexpr const char* bannerAdUnitId = "memory-banner";
    static constexpr const char* interstitialAdUnitId = "memory-interstitial";

    // The live controller, or null before it is made (and after it is gone).
    static AdServiceManager* Instance();

    // An interstitial has been asked for and not destroyed since; the service holds the advert.
    bool interstitialAd = false;
    bool bannerView = false;

    void Awake() override;
    // Starts the service; once it is ready, an interstitial is asked for.
    void Start() override;
    void OnDestroy() override;

    void RequestAndLoadInterstitialAd();
    // True when the current interstitial has finished loading; otherwise asks for a new one.
    bool IsInterstitialAdLoad();
    // Shows the interstitial when it has loaded; otherwise asks for a new one.
    void ShowInterstitialAd();
    void DestroyInterstitialAd();

    void RequestBannerAd();
    // Shows the banner, or asks for one when there is none.
    void ShowBannerAd();
    void HideBannerAd();
    void DestroyBannerAd();

    void RefreshAllAdsType() { RequestAndLoadInterstitialAd(); }
};

}  // namespace meadow
