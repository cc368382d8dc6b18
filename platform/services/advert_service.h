#pragma once
// Full-screen interstitial adverts and a bottom banner, in the shape of a mobile advertising SDK.

#include <functional>
#include <string>

namespace meadow {

// Every event arrives on the main thread through the main-thread queue; an empty function is skipped.
struct InterstitialEvents {
    std::function<void()> loaded;
    std::function<void(std::string error)> failedToLoad;
    std::function<void()> shown;
    std::function<void()> closed;
};

class AdvertService {
public:
    virtual ~AdvertService() = default;

    virtual void Initialize(std::function<void()> initialized) = 0;

    // Drops the current interstitial, if any, and starts loading a new one.
    virtual void LoadInterstitial(const std::string& adUnitId, InterstitialEvents events) = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    // Shows the loaded interstitial, which is then used up. False, with nothing shown, when none has loaded.
    virtual bool ShowInterstitial() = 0;
    virtual void DestroyInterstitial() = 0;

    // A banner of the standard size at the bottom of the screen, shown once loaded.
    virtual void LoadBanner(const std::string& adUnitId) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
};

}  // namespace meadow
