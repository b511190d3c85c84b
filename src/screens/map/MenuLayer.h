#pragma once

#include "engine/Engine.h"

class CharacterCollectionButton;
class MapLayer;

/// The map screen.
class MenuLayer : public Layer {
public:
    static MenuLayer* create(bool showInterstitial, bool intro, bool lifeLost, const std::string& open);
    ~MenuLayer() override;

    MapLayer* mapLayer = nullptr;
    CharacterCollectionButton* collectionButton = nullptr;
};
