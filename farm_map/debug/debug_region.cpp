/*
 * Goes through the list and forces each region open, passing over references that resolve to
 * nothing.
 */
#include "farm_map/debug/debug_region.h"

namespace MetaWorld {

void DebugRegion::OpenIsland() {
    for (const engine::Ref<WorldArea>& ref : regions) {
        if (WorldArea* region = ref.Get()) {
            region->ForceUnlock();
        }
    }
}

}  // namespace MetaWorld
