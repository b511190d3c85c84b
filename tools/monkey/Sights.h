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

/// All of them. The last matches whatever the others do not, and should never be seen.
const std::vector<Sight>& sights();
/// The index of the first that matches.
std::size_t identify(Node* screenOrPopup);

/// The screen that is showing, if it is of this class.
template <class Screen = Node>
Screen* currentScreen() {
    return dynamic_cast<Screen*>(runningScene()->childByTag(kMainLayerTag));
}
Node* currentPopup();
/// The popup, or else the screen.
Node* foremost();
