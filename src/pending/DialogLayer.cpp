/*
 * create returns null for every request, so a caller must check the result before using it; the
 * other two methods do nothing.
 */
#include "popups/DialogLayer.h"

DialogLayer* DialogLayer::create(const std::vector<std::string>&, GameManager::DialogLocation, int, DialogDelegate*,
                                 TextBoxPosition, float, bool, int) {
    return nullptr;
}

void DialogLayer::showNextDialog() {}

void DialogLayer::dialogDelegateHasCompletedInteraction() {}
