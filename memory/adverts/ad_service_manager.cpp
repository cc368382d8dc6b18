/*
 * Keeps two flags, interstitialAd and bannerView, in step with what has been asked of the
 * advertising service, so an advert is destroyed only if one was requested. Start initialises the
 * service and then requests the first interstitial; a later request destroys the one before it.
 * Awake publishes the component through a shared Ref that OnDestroy clears.
 */
#include "memory/adverts/ad_service_manager.h"

#include "platform/core/world.h"
#include "platform/io/log.h"
#include "platform/services/services.h"

namespace meadow {
namespace {

Ref<AdServiceManager>& SharedInstance() {
    static Ref<AdServiceManager> instance;
    return instance;
}

AdvertService& Adverts() { return Services::Shared().Adverts(); }

}  // namespace

AdServiceManager* AdServiceManager::Instance() { return SharedInstance().Get(); }

void AdServiceManager::Awake() {
    SharedInstance() = this;
    gameObject().world().MarkPersistent(gameObject());
}

void AdServiceManager::Start() {
    // The callback may come after this component is gone; the watched life has then expired and
    // the member call is skipped.
    Adverts().Initialize([this, alive = Life().Watch()] {
        if (!alive.expired()) RequestAndLoadInterstitialAd();
    });
}

void AdServiceManager::OnDestroy() {
    DestroyInterstitialAd();
    DestroyBannerAd();
    // Clears the shared reference only while it still names this component, so a late destroy does
    // not drop a newer one.
    if (Instance() == this) SharedInstance() = nullptr;
}

void AdServiceManager::RequestAndLoadInterstitialAd() {
    DestroyInterstitialAd();
    interstitialAd = true;
    InterstitialEvents events;
    events.failedToLoad = [](const std::string& error) { log::Info("interstitial advert not loaded: " + error); };
    Adverts().LoadInterstitial(interstitialAdUnitId, std::move(events));
}

bool AdServiceManager::IsInterstitialAdLoad() {
    if (interstitialAd && Adverts().IsInterstitialLoaded()) return true;
    // Also reached while a load is under way: that one is destroyed and begun again.
    RequestAndLoadInterstitialAd();
    return false;
}

void AdServiceManager::ShowInterstitialAd() {
    if (IsInterstitialAdLoad()) Adverts().ShowInterstitial();
}

void AdServiceManager::DestroyInterstitialAd() {
    if (!interstitialAd) return;
    Adverts().DestroyInterstitial();
    interstitialAd = false;
}

void AdServiceManager::RequestBannerAd() {
    DestroyBannerAd();
    bannerView = true;
    Adverts().LoadBanner(bannerAdUnitId);
}

void AdServiceManager::ShowBannerAd() {
    if (!bannerView) {
        RequestBannerAd();
        return;
    }
    Adverts().ShowBanner();
}

void AdServiceManager::HideBannerAd() {
    if (bannerView) Adverts().HideBanner();
}

void AdServiceManager::DestroyBannerAd() {
    if (!bannerView) return;
    Adverts().DestroyBanner();
    bannerView = false;
}

}  // namespace meadow
