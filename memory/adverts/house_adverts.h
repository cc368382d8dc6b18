#pragma once
// The house adverts: pictures of this app's own games, packaged with it, each leading to the store
// page of its suite. No advert comes from the network.

#include <vector>

#include "platform/services/house_advert_service.h"

namespace meadow {

std::vector<HouseAdvert> MemoryHouseAdverts();

// Gives the app's advertising stand-in the house adverts, taking turns.
void InstallHouseAdverts();

}  // namespace meadow
