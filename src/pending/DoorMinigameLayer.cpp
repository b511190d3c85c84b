/*
 * Creates the layer through make and destroys it with the default destructor.
 */
#include "screens/minigame/DoorMinigameLayer.h"

DoorMinigameLayer* DoorMinigameLayer::create() {
    return make<DoorMinigameLayer>();
}
DoorMinigameLayer::~DoorMinigameLayer() = default;
