/*
 * Pairs each house picture with a store page and installs a service holding that list as the app's
 * advert service.
 */
#include "memory/adverts/house_adverts.h"

#include <memory>

#include "platform/services/services.h"

namespace meadow {
namespace {

constexpr const char* kLettersPage = "https://crayon-meadow.example/letters";
constexpr const char* kMemoryPage = "https://crayon-meadow.example/memory";

}  // namespace

std::vector<HouseAdvert> MemoryHouseAdverts() {
    // The board and spot pictures share one page.
    return {{"House_Letters", kLettersPage}, {"House_Board", kMemoryPage}, {"House_Spot", kMemoryPage}};
}

void InstallHouseAdverts() {
    Services& services = Services::Shared();
    // The service runs on the shared services' own queue.
    services.SetAdvertService(std::make_unique<HouseAdvertService>(services.Queue(), MemoryHouseAdverts()));
}

}  // namespace meadow
