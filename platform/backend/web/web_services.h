#pragma once
// The game's services in a browser page:
// - fetch through the page's fetch(), with the same size and time limits as on the desktop;
// - "open address" opens a new tab (the game asks only behind the grown-up hold);
// - the alert is a panel in the page over the game;
// - quitting shows a goodbye screen, since a page cannot close itself.
// Answers come back through the main-thread queue, as on the desktop.

#include <functional>
#include <map>
#include <string>

#include "platform/services/address_opener.h"
#include "platform/services/alert_dialog.h"
#include "platform/services/fetcher.h"
#include "platform/services/main_thread_queue.h"

namespace meadow {

class BrowserFetcher : public Fetcher {
public:
    explicit BrowserFetcher(MainThreadQueue& queue);
    ~BrowserFetcher() override;
    void Fetch(std::string address, FetchLimits limits, FetchCallback done) override;
    // The page's answer to request `request`.
    void Finish(int request, FetchResult result);

private:
    MainThreadQueue& m_queue;
    std::map<int, FetchCallback> m_pending;
    int m_next = 1;
};

class TabAddressOpener : public AddressOpener {
public:
    bool Open(const std::string& address) override;
};

class PanelAlertDialog : public AlertDialog {
public:
    explicit PanelAlertDialog(MainThreadQueue& queue);
    ~PanelAlertDialog() override;
    void Show(const AlertRequest& request, AlertCallback answered) override;
    void Answer(int request, std::string pressed);

private:
    MainThreadQueue& m_queue;
    std::map<int, AlertCallback> m_pending;
    int m_next = 1;
};

// Puts the browser's services in Services::Shared().
void InstallBrowserServices();

}  // namespace meadow
