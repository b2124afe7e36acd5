#pragma once

namespace MetaWorld {

// Loads the farm scene "MergeMainScene" again: through the scene loader when there is one, else
// directly. False, logged, when the load was refused.
bool ReloadFarmScene();

}  // namespace MetaWorld
