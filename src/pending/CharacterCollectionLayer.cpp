/*
 * Creates the layer through make, with a default destructor and an onExit that does nothing.
 */
#include "screens/collection/CharacterCollectionLayer.h"

CharacterCollectionLayer* CharacterCollectionLayer::create() {
    return make<CharacterCollectionLayer>();
}
CharacterCollectionLayer::~CharacterCollectionLayer() = default;
void CharacterCollectionLayer::onExit() {}
