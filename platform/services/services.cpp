/*
 * Holds one implementation of each service and passes the game's calls to whichever is installed.
 * The constructor installs headless ones, and a setter swaps in another and destroys the one
 * before.
 */
#include "platform/services/services.h"

#include "platform/io/log.h"
#include "platform/services/house_advert_service.h"
#include "platform/services/recording_address_opener.h"
#include "platform/services/scripted_alert_dialog.h"
#include "platform/services/scripted_fetcher.h"

namespace meadow {

// The queue is declared before the services, so it already exists when they take a reference to
// it. The advert list is empty, so interstitial loads report failure and no banner appears.
Services::Services()
    : m_opener(std::make_unique<RecordingAddressOpener>()),
      m_alert(std::make_unique<ScriptedAlertDialog>(m_queue)),
      m_adverts(std::make_unique<HouseAdvertService>(m_queue, std::vector<HouseAdvert>{})),
      m_fetcher(std::make_unique<ScriptedFetcher>(m_queue)),
      m_capture(std::make_unique<NoScreenCapture>()) {}

Services& Services::Shared() {
    // Built on the first call, so code that runs during static initialisation can use it.
    static Services shared;
    return shared;
}

bool Services::OpenAddress(const std::string& address) {
    // Tested here, ahead of the opener, so the implementations can rely on the address having
    // passed.
    if (!IsOpenableAddress(address)) {
        log::Warning("refused to open address '" + address + "'");
        return false;
    }
    return m_opener->Open(address);
}

void Services::ShowAlert(std::string title, std::string message, std::string yesText, std::string noText,
                         AlertCallback answered) {
    m_alert->Show(AlertRequest{std::move(title), std::move(message), std::move(yesText), std::move(noText)},
                  std::move(answered));
}

void Services::Fetch(std::string address, FetchLimits limits, FetchCallback done) {
    m_fetcher->Fetch(std::move(address), limits, std::move(done));
}

void Services::SetAddressOpener(std::unique_ptr<AddressOpener> opener) { m_opener = std::move(opener); }

// An answer already queued by the scripted dialog still arrives after a swap, because its task
// owns the callback and the text and does not refer to the dialog.
void Services::SetAlertDialog(std::unique_ptr<AlertDialog> dialog) { m_alert = std::move(dialog); }

// References obtained earlier from Adverts() dangle after this, so callers should ask again.
void Services::SetAdvertService(std::unique_ptr<AdvertService> adverts) { m_adverts = std::move(adverts); }

void Services::SetFetcher(std::unique_ptr<Fetcher> fetcher) { m_fetcher = std::move(fetcher); }

void Services::SetScreenCapture(std::unique_ptr<ScreenCapture> capture) { m_capture = std::move(capture); }

}  // namespace meadow
