#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/App.h"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // One heap for every thread: pictures read ahead on helper threads are freed into the heap
    // the frames allocate from, instead of leaving each helper's own heap half empty.
    mallopt(M_ARENA_MAX, 1);
    // Large blocks (pictures, their renderer copies, frames, sounds) mapped on their own at
    // every size: glibc otherwise raises this threshold when such a block is freed, and then
    // carves the next scene's pictures, of other sizes, from the heap, where they leave holes
    // that a long session's memory keeps.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    return lq::app::runProgram(std::vector<std::string>(argv + 1, argv + argc));
}
