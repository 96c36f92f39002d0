#include "scenes/MergeScene.h"

namespace game {

void RegisterMergeScene() {}

}  // namespace game
