#pragma once

// A program linked with this counts the heap allocations made through operator new, so that a
// test or a benchmark can tell how many a piece of work made. The counting versions allocate
// with malloc, so that AddressSanitizer still sees every block and its matching release.

namespace vellora::fakes {

// Allocations through operator new since the program started.
long long HeapAllocations();

}  // namespace vellora::fakes
