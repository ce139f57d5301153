#pragma once

namespace Vantor::Memory {

// Hands the pages that the allocator holds free back to the system. The allocator keeps what is freed for later use,
// and after each scene change more of the last scene's pages would stay resident; call it once a scene has gone.
void ReturnFreePages();

// Pictures are large and come and go with the scenes. From now on each large block is allocated apart from the heap,
// so that it goes back to the system as soon as it is freed, where the heap would keep its room. A process that plays
// the game calls it first.
void AllocateLargeBlocksApart();

} // namespace Vantor::Memory
