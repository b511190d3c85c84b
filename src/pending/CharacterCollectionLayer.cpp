#include "screens/CharacterCollectionLayer.h"

CharacterCollectionLayer* CharacterCollectionLayer::create() {
    return make<CharacterCollectionLayer>();
}
