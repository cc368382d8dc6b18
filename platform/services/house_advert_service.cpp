/*
 * Plays the part of an advert network with a fixed list of adverts, moving an interstitial from
 * None through Loading and Loaded to Showing and back. Loads finish in queued tasks that hold the
 * state weakly and carry a load number, so a task whose service has gone or whose load was
 * replaced does nothing. Interstitials and banners draw from one rotation, so a load of either
 * kind moves the other on.
 */
#include "platform/services/house_advert_service.h"


namespace meadow {

struct HouseAdvertService::State {
    enum class Interstitial { None, Loading, Loaded, Showing };

    std::vector<HouseAdvert> adverts;
    std::size_t nextAdvert = 0;

    Interstitial interstitial = Interstitial::None;
    std::size_t interstitialAdvert = 0;
    InterstitialEvents events;
    unsigned interstitialLoad = 0;  // bumped by every load and destroy, so a stale load event is dropped

    bool bannerLoaded = false;
    bool bannerHidden = false;
    std::size_t bannerAdvert = 0;
    // Guards banner loads as interstitialLoad guards interstitials; they are separate, so
    // reloading one leaves the other's pending load valid.
    unsigned bannerLoad = 0;

    // The list must not be empty, or this divides by zero; both load tasks test that first. With
    // three adverts the calls give 0, 1, 2, then 0 again.
    std::size_t TakeNextAdvert() { return nextAdvert++ % adverts.size(); }
};

namespace {

template <typename... Args>
void Call(const std::function<void(Args...)>& callback, Args... args) {
    if (callback) callback(std::move(args)...);
}

}  // namespace

HouseAdvertService::HouseAdvertService(MainThreadQueue& queue, std::vector<HouseAdvert> adverts)
    : m_queue(queue), m_state(std::make_shared<State>()) {
    m_state->adverts = std::move(adverts);
}

void HouseAdvertService::Initialize(std::function<void()> initialized) {
    m_queue.Post([alive = std::weak_ptr<State>(m_state), initialized = std::move(initialized)] {
        if (alive.lock()) Call(initialized);
    });
}

void HouseAdvertService::LoadInterstitial(const std::string&, InterstitialEvents events) {
    State& state = *m_state;
    // A load still queued from an earlier call now holds an old number and reports nothing,
    // neither loaded nor failed.
    const unsigned load = ++state.interstitialLoad;
    state.events = std::move(events);
    state.interstitial = State::Interstitial::Loading;
    m_queue.Post([alive = std::weak_ptr<State>(m_state), load] {
        const auto current = alive.lock();
        if (!current || current->interstitialLoad != load) return;
        const InterstitialEvents listeners = current->events;  // a callback may start the next load
        if (current->adverts.empty()) {
            current->interstitial = State::Interstitial::None;
            Call(listeners.failedToLoad, std::string("no house adverts"));
            return;
        }
        current->interstitialAdvert = current->TakeNextAdvert();
        current->interstitial = State::Interstitial::Loaded;
        Call(listeners.loaded);
    });
}

bool HouseAdvertService::IsInterstitialLoaded() const { return m_state->interstitial == State::Interstitial::Loaded; }

bool HouseAdvertService::ShowInterstitial() {
    if (!IsInterstitialLoaded()) return false;
    m_state->interstitial = State::Interstitial::Showing;
    // The callback is copied into the task, so a destroy or a new load before the next drain does
    // not take the event away.
    m_queue.Post([shown = m_state->events.shown] { Call(shown); });
    return true;
}

void HouseAdvertService::CloseInterstitial() {
    // Without this test a second close, or one after a destroy, would report closed again.
    if (m_state->interstitial != State::Interstitial::Showing) return;
    m_state->interstitial = State::Interstitial::None;
    m_queue.Post([closed = m_state->events.closed] { Call(closed); });
}

void HouseAdvertService::DestroyInterstitial() {
    // Cancels a load still in the queue. An interstitial destroyed while showing sends no closed
    // event.
    ++m_state->interstitialLoad;
    m_state->interstitial = State::Interstitial::None;
    m_state->events = {};
}

const HouseAdvert* HouseAdvertService::ShownInterstitial() const {
    if (m_state->interstitial != State::Interstitial::Showing) return nullptr;
    // The list does not change after construction, so the pointer holds while the service lives.
    return &m_state->adverts[m_state->interstitialAdvert];
}

void HouseAdvertService::LoadBanner(const std::string&) {
    State& state = *m_state;
    const unsigned load = ++state.bannerLoad;
    state.bannerLoaded = false;
    // Cleared here and not in the task, so a HideBanner called while the banner loads still holds
    // once it has loaded.
    state.bannerHidden = false;
    m_queue.Post([alive = std::weak_ptr<State>(m_state), load] {
        const auto current = alive.lock();
        if (!current || current->bannerLoad != load || current->adverts.empty()) return;
        current->bannerAdvert = current->TakeNextAdvert();
        current->bannerLoaded = true;
    });
}

void HouseAdvertService::ShowBanner() { m_state->bannerHidden = false; }

void HouseAdvertService::HideBanner() { m_state->bannerHidden = true; }

void HouseAdvertService::DestroyBanner() {
    ++m_state->bannerLoad;
    // The hidden flag stays as it was; ShowBanner alone cannot bring a destroyed banner back,
    // since VisibleBanner also needs a finished load.
    m_state->bannerLoaded = false;
}

const HouseAdvert* HouseAdvertService::VisibleBanner() const {
    if (!m_state->bannerLoaded || m_state->bannerHidden) return nullptr;
    return &m_state->adverts[m_state->bannerAdvert];
}

}  // namespace meadow
