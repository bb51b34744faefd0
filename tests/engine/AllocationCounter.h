// Counts the C++ allocations a stretch of code makes. The counter replaces
// the global operator new of the whole engine test binary; it lives in a
// file of its own so the compiler never inlines it into the code it counts.
#pragma once

void startCountingAllocations();
// The number of allocations since startCountingAllocations.
long stopCountingAllocations();
