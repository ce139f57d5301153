#pragma once

namespace Vantor::Memory {

// Hands the pages that the allocator holds free back to the system. The allocator keeps what is freed for later use,
// and after each scene change more of the last scene's pages would stay resident; call it once a scene has gone.
void ReturnFreePages();

} // namespace Vantor::Memory
