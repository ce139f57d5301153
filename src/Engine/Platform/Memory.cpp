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

} // namespace Vantor::Memory
