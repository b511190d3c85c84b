/*
 * create ignores its six arguments and returns a layer from make; animateUpgrade does nothing.
 */
#include "screens/collection/CharacterInformationLayer.h"

CharacterInformationLayer* CharacterInformationLayer::create(int, int, int, MenuLayer*, bool, bool) {
    return make<CharacterInformationLayer>();
}
void CharacterInformationLayer::animateUpgrade(int, int) {}
