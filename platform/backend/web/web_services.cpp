/*
 * Connects requests made by the game to answers that arrive later from the page. Fetch and Show
 * store the callback under a number and pass that number to JavaScript; the page hands it back to
 * an exported C function, which finds the installed service through a global pointer. The service
 * then posts the callback to the queue instead of calling it directly. Opening a tab is the
 * exception, answered at once by the return value.
 */
#include "platform/backend/web/web_services.h"

#include <emscripten/emscripten.h>

#include <memory>

#include "platform/backend/web/js_bridge.h"
#include "platform/services/services.h"

namespace meadow {
namespace {

// The page answers through the exported functions below, to whichever service is installed.
BrowserFetcher* g_fetcher = nullptr;
PanelAlertDialog* g_alert = nullptr;

}  // namespace

BrowserFetcher::BrowserFetcher(MainThreadQueue& queue) : m_queue(queue) { g_fetcher = this; }
BrowserFetcher::~BrowserFetcher() {
    // Cleared only if it still points here: a replacement built before this one is destroyed has
    // already registered itself.
    if (g_fetcher == this) g_fetcher = nullptr;
}

void BrowserFetcher::Fetch(std::string address, FetchLimits limits, FetchCallback done) {
    if (!IsFetchableAddress(address)) {
        // Even a refusal goes through the queue, so the callback does not run inside Fetch, before
        // the caller has finished its own work.
        m_queue.Post([done = std::move(done), address] {
            done({.ok = false, .status = 0, .body = {}, .error = "refused address " + address});
        });
        return;
    }
    const int request = m_next++;
    // Stored before the page is asked, so that an answer finds its callback however soon it comes.
    m_pending.emplace(request, std::move(done));
    meadow_js_fetch(request, address.c_str(), static_cast<double>(limits.maxBytes), limits.timeoutSeconds);
}

void BrowserFetcher::Finish(int request, FetchResult result) {
    const auto it = m_pending.find(request);
    // An unknown number, or a second answer to the same request, is dropped, so a callback is
    // posted at most once.
    if (it == m_pending.end()) return;
    // The posted call owns the callback and the result, so the entry can be erased right after.
    m_queue.Post([done = std::move(it->second), result = std::move(result)]() mutable { done(std::move(result)); });
    m_pending.erase(it);
}

bool TabAddressOpener::Open(const std::string& address) { return meadow_js_open_tab(address.c_str()) != 0; }

PanelAlertDialog::PanelAlertDialog(MainThreadQueue& queue) : m_queue(queue) { g_alert = this; }
PanelAlertDialog::~PanelAlertDialog() {
    if (g_alert == this) g_alert = nullptr;
}

void PanelAlertDialog::Show(const AlertRequest& request, AlertCallback answered) {
    const int id = m_next++;
    m_pending.emplace(id, std::move(answered));
    meadow_js_alert(id, request.title.c_str(), request.message.c_str(), request.yesText.c_str(), request.noText.c_str());
}

// Works like Finish: the first answer takes the callback out, and later ones find nothing.
void PanelAlertDialog::Answer(int request, std::string pressed) {
    const auto it = m_pending.find(request);
    if (it == m_pending.end()) return;
    m_queue.Post([answered = std::move(it->second), pressed = std::move(pressed)] { answered(pressed); });
    m_pending.erase(it);
}

void InstallBrowserServices() {
    Services& services = Services::Shared();
    // Each service that waits for answers gets the shared queue by reference, so the queue must
    // outlive it.
    services.SetFetcher(std::make_unique<BrowserFetcher>(services.Queue()));
    services.SetAddressOpener(std::make_unique<TabAddressOpener>());
    services.SetAlertDialog(std::make_unique<PanelAlertDialog>(services.Queue()));
}

}  // namespace meadow

extern "C" {

// A fetch ended: `ok` with the body, else with the reason.
EMSCRIPTEN_KEEPALIVE void meadow_fetch_done(int request, int ok, int status, const char* body, int length,
                                             const char* error) {
    if (!meadow::g_fetcher) return;
    meadow::FetchResult result;
    result.ok = ok != 0;
    result.status = status;
    // The body is taken by its length, as it may contain zero bytes.
    if (result.ok) result.body.assign(body, static_cast<std::size_t>(length));
    else result.error = error ? error : "fetch failed";
    meadow::g_fetcher->Finish(request, std::move(result));
}

EMSCRIPTEN_KEEPALIVE void meadow_alert_done(int request, const char* pressed) {
    // A null `pressed` is replaced because a std::string cannot be built from a null pointer.
    if (meadow::g_alert) meadow::g_alert->Answer(request, pressed ? pressed : "");
}
}
