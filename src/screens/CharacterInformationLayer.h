/*
 * Lets a map screen create the popup for one character and play an upgrade on it afterwards.
 */
#pragma once

#include "engine/Engine.h"

class MenuLayer;

/// The popup that presents one character.
class CharacterInformationLayer : public Layer {
public:
    static CharacterInformationLayer* create(int index, int level, int gained, MenuLayer* mapScreen, bool plural,
                                             bool fromEvent);
    void animateUpgrade(int from, int to);
};
