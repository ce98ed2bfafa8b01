/*
 * Asks glibc to return free heap memory; elsewhere does nothing.
 */
#include "engine/core/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lq::engine {

void releaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace lq::engine
