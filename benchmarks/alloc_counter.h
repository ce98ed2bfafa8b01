#pragma once
// Counts heap allocations made by this program (operator new is replaced in alloc_counter.cpp),
// so a benchmark can report allocations per iteration next to its time.
#include <atomic>
#include <cstdint>

namespace lq::bench {
std::uint64_t allocationCount();
}
