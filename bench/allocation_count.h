#pragma once

#include <cstdint>

namespace bench {

// Heap allocations made so far by the whole program (operator new in all
// its forms), counted by the replacement in allocation_count.cpp.
std::uint64_t allocations();

}  // namespace bench
