#pragma once
// The advert service stand-in: it only ever shows the app's own house adverts, packaged with the game,
// and never reaches the network. Whatever draws adverts reads what is on screen from here and reports
// when the child closes an interstitial.

#include <memory>
#include <string>
#include <vector>

#include "platform/services/advert_service.h"
#include "platform/services/main_thread_queue.h"

namespace meadow {

struct HouseAdvert {
    std::string spriteName;  // the picture to show
    std::string address;     // the store page a tap on it opens
};

class HouseAdvertService : public AdvertService {
public:
    // Adverts are shown in turn; with none, every load fails.
    HouseAdvertService(MainThreadQueue& queue, std::vector<HouseAdvert> adverts);

    void Initialize(std::function<void()> initialized) override;
    void LoadInterstitial(const std::string& adUnitId, InterstitialEvents events) override;
    bool IsInterstitialLoaded() const override;
    bool ShowInterstitial() override;
    void DestroyInterstitial() override;
    void LoadBanner(const std::string& adUnitId) override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    // The interstitial on screen now, or null.
    const HouseAdvert* ShownInterstitial() const;
    // Called when the child closes the interstitial on screen.
    void CloseInterstitial();
    // The banner on screen now, or null.
    const HouseAdvert* VisibleBanner() const;

private:
    struct State;
    MainThreadQueue& m_queue;
    std::shared_ptr<State> m_state;  // shared with queued events, which skip their work once it is gone
};

}  // namespace meadow
