#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "model/Constants.h"

/// A screen or popup that a player can reach, and how to tell it from the others.
struct Sight {
    std::string name;
    std::function<bool(Node*)> matches;
};

const std::vector<Sight>& sights();
/// The index of the first that matches. Throws a Fault when none does, so that the list stays complete.
std::size_t identify(Node* screenOrPopup);

/// The screen that is showing, if it is of this class.
template <class Screen = Node>
Screen* currentScreen() {
    return dynamic_cast<Screen*>(runningScene()->childByTag(kMainLayerTag));
}
Node* currentPopup();
/// The popup, or else the screen.
Node* foremost();
