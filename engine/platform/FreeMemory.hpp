#pragma once
// FreeMemory: handing the allocator's free pages back to the system.

namespace engine {

/// Loading a scene parses files and builds objects whose temporaries are freed again, but the C allocator
/// keeps the freed pages in its heap, where they count as the program's memory until reused. This returns
/// every whole free page to the system (glibc's malloc_trim; elsewhere it does nothing). It walks the heap,
/// so call it once a load has settled, not every frame.
void ReturnFreeMemory();

}  // namespace engine
