#include "screens/DoorMinigameLayer.h"

DoorMinigameLayer* DoorMinigameLayer::create() {
    return make<DoorMinigameLayer>();
}
