#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
// A replaced operator new has nowhere else to keep its count.
bool counting = false;
long counted = 0;
}  // namespace

void startCountingAllocations() {
    counted = 0;
    counting = true;
}

long stopCountingAllocations() {
    counting = false;
    return counted;
}

void* operator new(std::size_t size) {
    if (counting) ++counted;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
