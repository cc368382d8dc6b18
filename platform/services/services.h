#pragma once
// The app's services in one place: the backends fill it at start-up, the game calls through it.
// It starts with the headless implementations, so tests and tools need no set-up.
// Main thread only, except Queue().Post().

#include <memory>
#include <optional>
#include <string>

#include "platform/services/address_opener.h"
#include "platform/services/advert_service.h"
#include "platform/services/alert_dialog.h"
#include "platform/services/fetcher.h"
#include "platform/services/main_thread_queue.h"
#include "platform/services/screen_capture.h"

namespace meadow {

class Services {
public:
    Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    static Services& Shared();

    // Drained by the main loop once per frame; every service delivers its callbacks through it.
    MainThreadQueue& Queue() { return m_queue; }

    // Asks the main loop to end after this frame.
    void Quit() { m_quitRequested = true; }
    bool QuitRequested() const { return m_quitRequested; }

    // Refuses, with a log line, any address that IsOpenableAddress rejects.
    bool OpenAddress(const std::string& address);
    void ShowAlert(std::string title, std::string message, std::string yesText, std::string noText,
                   AlertCallback answered);
    void Fetch(std::string address, FetchLimits limits, FetchCallback done);
    AdvertService& Adverts() { return *m_adverts; }
    // A PNG of `area` (screen pixels, origin lower left) as the world draws it now.
    std::optional<std::string> CaptureScreenPng(World& world, Rect area) { return m_capture->CapturePng(world, area); }

    // Each backend is non-null, made with Queue(), and dies with this object.
    void SetAddressOpener(std::unique_ptr<AddressOpener> opener);
    void SetAlertDialog(std::unique_ptr<AlertDialog> dialog);
    void SetAdvertService(std::unique_ptr<AdvertService> adverts);
    void SetFetcher(std::unique_ptr<Fetcher> fetcher);
    void SetScreenCapture(std::unique_ptr<ScreenCapture> capture);

private:
    MainThreadQueue m_queue;  // first, so it outlives the services that post to it
    bool m_quitRequested = false;
    std::unique_ptr<AddressOpener> m_opener;
    std::unique_ptr<AlertDialog> m_alert;
    std::unique_ptr<AdvertService> m_adverts;
    std::unique_ptr<Fetcher> m_fetcher;
    std::unique_ptr<ScreenCapture> m_capture;
};

}  // namespace meadow
