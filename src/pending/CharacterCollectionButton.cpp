/*
 * updateCollectionStatus has an empty body, so calling it changes nothing.
 */
#include "screens/map/CharacterCollectionButton.h"

void CharacterCollectionButton::updateCollectionStatus() {}
