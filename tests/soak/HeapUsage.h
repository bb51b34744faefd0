// Bytes of heap the process holds at this moment, from the allocator that is
// really in use: AddressSanitizer's when the build has it (glibc's counters
// do not see its allocations), glibc's otherwise.
#pragma once

#include <cstddef>

std::size_t heapBytesInUse();

// glibc counts the chunks its per-thread caches hold back for reuse as in
// use, up to a few hundred KiB. The count is exact under AddressSanitizer and
// when those caches are off (GLIBC_TUNABLES=glibc.malloc.tcache_count=0, as
// the test registration sets).
bool heapCountIsExact();

// The most a count that is not exact can be off by: seven cached chunks of
// each of the 64 cached sizes, 24 to 1032 bytes.
constexpr std::size_t kHeapCacheSlack = 7 * 64 * 1032;
