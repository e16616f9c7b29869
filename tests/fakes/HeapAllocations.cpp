#include "fakes/HeapAllocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> allocations{0};
}  // namespace

namespace vellora::fakes {

long long HeapAllocations() { return allocations.load(std::memory_order_relaxed); }

}  // namespace vellora::fakes

// The replaceable allocation functions of the whole program; the array and non-throwing forms
// of the standard library come through these.
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
