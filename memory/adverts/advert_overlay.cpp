/*
 * Builds the panels for a full-screen advert and a bottom banner, then copies the house-advert
 * service's state onto them at every update. AddHouseAdvertOverlay creates the objects and fills
 * the component's pointers; Start binds the buttons, and Update shows, hides and re-pictures the
 * panels. Closing goes through the service, since Update would otherwise show the panel again.
 * When the advert service in use is not the house one, Update keeps both hidden.
 */
#include "memory/adverts/advert_overlay.h"

#include "frame/kit/button.h"
#include "frame/kit/controller_helpers.h"
#include "frame/kit/grown_up_hold.h"
#include "frame/kit/look.h"
#include "frame/kit/overlay.h"
#include "frame/kit/scene_parts.h"
#include "platform/services/house_advert_service.h"
#include "platform/services/services.h"
#include "platform/ui/tap_handler.h"

namespace meadow {
namespace {

// Above every panel a screen has.
constexpr int kInterstitialDepth = 1000;
// One below the interstitial, so a full-screen advert covers the banner.
constexpr int kBannerDepth = 999;

constexpr Vec2 kPictureSize{900, 560};
// Offsets from the picture's centre: 900 / 2 - 10 and 560 / 2 - 10 give (440, 270), just inside
// the top right corner.
constexpr Vec3 kAdvertOverlayCloseAt{kPictureSize.x / 2 - 10, kPictureSize.y / 2 - 10, 0};
constexpr Vec3 kOpenAt{kPictureSize.x / 2 - 10, -kPictureSize.y / 2 + 10, 0};
constexpr Vec3 kAdvertNoteAt{-kPictureSize.x / 2 + 20, kPictureSize.y / 2 - 24, 0};
constexpr Vec3 kOpenHintAt{-60, 40, 0};

constexpr Vec2 kBannerSize{520, 96};
constexpr Vec2 kBannerPictureSize{154, 96};
// Half the strip's height, 48, above the bottom pin, so the strip's lower edge rests on the
// screen's edge.
constexpr Vec3 kBannerAt{0, kBannerSize.y / 2, 0};
// -260 + 77 = -183 puts the picture's left edge on the strip's left edge.
constexpr Vec3 kBannerPictureAt{-kBannerSize.x / 2 + kBannerPictureSize.x / 2, 0, 0};
constexpr Vec3 kBannerNoteAt{-10, 0, 0};
constexpr Vec3 kBannerOpenAt{kBannerSize.x / 2 - 50, 0, 0};
constexpr float kBannerOpenScale = 0.8f;

// The cast gives null when another kind of advert service is installed, so each caller tests the
// result.
HouseAdvertService* HouseAdverts() { return dynamic_cast<HouseAdvertService*>(&Services::Shared().Adverts()); }

GameObject& AddOpenButton(GameObject& parent, const std::string& name, Vec3 at, int depth) {
    GameObject& button = AddButton(parent, name, {.sprite = "Button_More", .depth = depth}, at);
    // Opening needs the hold, not a tap: BindOpen looks for this component on the button and hangs
    // the action on its onHeld.
    AddGrownUpHold(button, depth + 2, kOpenHintAt, Pivot::BottomRight);
    return button;
}

}  // namespace

void HouseAdvertOverlay::Start() {
    if (m_CloseButton) Bind(*m_CloseButton, [this](GameObject&) { CloseInterstitial(); });
    BindOpen(m_OpenButton, false);
    BindOpen(m_BannerOpenButton, true);
}

void HouseAdvertOverlay::BindOpen(GameObject* button, bool banner) {
    auto* hold = button ? button->GetComponent<GrownUpHold>() : nullptr;
    if (hold) hold->onHeld = [this, banner] { OpenAdvertisedPage(banner); };
}

void HouseAdvertOverlay::Update() {
    HouseAdvertService* adverts = HouseAdverts();
    const HouseAdvert* interstitial = adverts ? adverts->ShownInterstitial() : nullptr;
    const HouseAdvert* banner = adverts ? adverts->VisibleBanner() : nullptr;
    Show(m_Interstitial, interstitial != nullptr);
    Show(m_Banner, banner != nullptr);
    if (interstitial && spr_Interstitial) spr_Interstitial->SetSpriteName(interstitial->spriteName);
    if (banner && spr_Banner) spr_Banner->SetSpriteName(banner->spriteName);
}

void HouseAdvertOverlay::CloseInterstitial() {
    if (HouseAdvertService* adverts = HouseAdverts()) adverts->CloseInterstitial();
    // Hides the panel at once instead of waiting for the next Update.
    Show(m_Interstitial, false);
}

void HouseAdvertOverlay::OpenAdvertisedPage(bool banner) {
    HouseAdvertService* adverts = HouseAdverts();
    // Asks the service again at the moment of the hold, so an advert that has gone by then opens
    // nothing.
    const HouseAdvert* shown = !adverts ? nullptr : banner ? adverts->VisibleBanner() : adverts->ShownInterstitial();
    if (shown) Services::Shared().OpenAddress(shown->address);
}

HouseAdvertOverlay& AddHouseAdvertOverlay(GameObject& root) {
    auto& overlay = *root.AddComponent<HouseAdvertOverlay>();

    Panel& interstitial = AddOverlay(root, "AdvertInterstitial", kInterstitialDepth);
    GameObject& panel = interstitial.gameObject();
    overlay.m_Interstitial = &panel;
    overlay.spr_Interstitial = &AddSprite(panel, "AdvertPicture", "House_Letters", {}, look::kContentDepth, kPictureSize);
    GameObject& picture = overlay.spr_Interstitial->gameObject();
    Label& note = AddLabel(picture, "AdvertNote", "Advert", look::kSmallTextSize, look::kQuiet, kAdvertNoteAt,
                           look::kContentDepth + 1);
    note.pivot = Pivot::Left;
    overlay.m_CloseButton = &AddButton(picture, "AdvertCloseButton", {.sprite = "Button_Close",
                                                                      .depth = look::kContentDepth + 2}, kAdvertOverlayCloseAt);
    overlay.m_OpenButton = &AddOpenButton(picture, "AdvertOpenButton", kOpenAt, look::kContentDepth + 2);

    GameObject& bannerPanel = root.AddChild("AdvertBannerPanel");
    bannerPanel.AddComponent<Panel>()->depth = kBannerDepth;
    GameObject& bottom = PinToScreen(bannerPanel, "AdvertBottom", {0.5f, 0});
    Sprite& strip = AddSprite(bottom, "AdvertBanner", "Name_Bg", kBannerAt, look::kContentDepth, kBannerSize);
    // Update switches the strip, not the panel around it; the picture, note and button are its
    // children and go with it.
    overlay.m_Banner = &strip.gameObject();
    overlay.spr_Banner = &AddSprite(strip.gameObject(), "AdvertBannerPicture", "House_Letters", kBannerPictureAt,
                                    look::kContentDepth + 1, kBannerPictureSize);
    AddLabel(strip.gameObject(), "AdvertBannerNote", "Advert", look::kSmallTextSize, look::kQuiet, kBannerNoteAt,
             look::kContentDepth + 1);
    overlay.m_BannerOpenButton = &AddOpenButton(strip.gameObject(), "AdvertBannerOpenButton", kBannerOpenAt,
                                                look::kContentDepth + 1);
    overlay.m_BannerOpenButton->transform().SetLocalScale({kBannerOpenScale, kBannerOpenScale, 1});
    // Hidden until Update finds a visible banner; otherwise the strip would start out active with
    // no advert behind it.
    overlay.m_Banner->SetActive(false);
    return overlay;
}

}  // namespace meadow
