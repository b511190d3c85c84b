/*
 * Ties GameManager's menuLayer to the layer's life: create sets it, and the destructor reports the
 * layer to forgetMenuLayer.
 */
#include "screens/map/MenuLayer.h"

#include "model/GameManager.h"

MenuLayer* MenuLayer::create(bool, bool, bool, const std::string&) {
    return GameManager::getInstance()->menuLayer = make<MenuLayer>();
}

MenuLayer::~MenuLayer() {
    GameManager::getInstance()->forgetMenuLayer(this);
}
