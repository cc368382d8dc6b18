/*
 * Trims the heap through glibc's malloc_trim; built without glibc, it does nothing.
 */
#include "platform/backend/sdl_render/free_memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace meadow {

void GiveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace meadow
