#pragma once
// The template of the persistent "AdServiceManager" object, for the GameInitializer of the memory
// home: the advert controller, and the house-advert overlay on a UI root of its own, so the
// overlay is drawn above whichever scene is up.

#include "platform/core/template.h"

namespace meadow {

Template AdServiceManagerTemplate();

}  // namespace meadow
