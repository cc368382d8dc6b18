/*
 * Gives each level's card list through its own cache member, so reading one level leaves the other
 * two unbuilt.
 */
#include "data/content/difficulty.h"

#include "data/content/cached_model_list.h"
#include "data/content/schema.h"

namespace meadow {

using Levels = Schema::Defficulty;

// An unset member means the list is not built yet, whereas a level without cards holds an empty
// list.
const Dificulty::CardList& Dificulty::EasyItems() { return CachedModelList(_EasyItems, *this, Levels::Easy); }
const Dificulty::CardList& Dificulty::MediumItems() { return CachedModelList(_MediumItems, *this, Levels::Medium); }
const Dificulty::CardList& Dificulty::HardItems() { return CachedModelList(_HardItems, *this, Levels::Hard); }

}  // namespace meadow
