#pragma once

// The bench program counts the heap allocations made through operator new, so that a case can
// tell how many its loop made.

namespace vellora::bench {

// Allocations through operator new since the program started.
long long HeapAllocations();

}  // namespace vellora::bench
