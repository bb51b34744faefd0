#include "HeapUsage.h"

#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
// Exported by the sanitizer runtime; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

std::size_t heapBytesInUse() { return __sanitizer_get_current_allocated_bytes(); }

bool heapCountIsExact() { return true; }
#else
#include <malloc.h>

std::size_t heapBytesInUse() { return mallinfo2().uordblks; }

bool heapCountIsExact() {
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    return tunables && std::strstr(tunables, "glibc.malloc.tcache_count=0");
}
#endif
