/*
 * Holds the one non-template helper, the shared refusal that read-only catalogues call from Save.
 */
#include "data/content/catalogue_queries.h"

#include <string>

#include "data/catalogue/content_error.h"

namespace meadow {

void RefuseSave(std::string_view resourceName) {
    throw NotImplementedError("the catalogue \"" + std::string(resourceName) + "\" is read-only");
}

}  // namespace meadow
