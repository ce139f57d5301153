/*
 * Steers glibc's allocator through its own calls; with another C library both functions do
 * nothing.
 */
#include "Engine/Platform/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Vantor::Memory {

void ReturnFreePages()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void AllocateLargeBlocksApart()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

} // namespace Vantor::Memory
