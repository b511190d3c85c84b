#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"

// What the side menu and the settings popup are made of.

/// CONNECT or LOGOUT, as the player's login asks. Either dismisses the popup.
MenuItem* socialButton(Size size);

/// The game's version, then `tag` and the letter of the test group.
std::string versionText(const std::string& tag = "");

/// A labelled slider that flips when tapped. It keeps no state, but asks `isOn` each time.
MenuItem* settingSwitch(const std::string& label, Callback onAction, Callback offAction, std::function<bool()> isOn);
