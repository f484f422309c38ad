#pragma once

#include <cstddef>
#include <cstdint>

namespace benchdata {

// Heap allocations counted by the program's own operator new while a count is on. A program
// that includes this header defines the operators (one translation unit per benchmark program).
struct AllocationCount {
    std::uint64_t allocations = 0;
    std::uint64_t bytes = 0;
};

void StartCountingAllocations();
AllocationCount StopCountingAllocations();

}  // namespace benchdata
