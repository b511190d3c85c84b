#pragma once

#include <string>

#include "jvm/Program.h"

/// An X server of the test's own, without a screen or a window manager.
class XDisplay {
public:
    explicit XDisplay(int width = 1280, int height = 1024);

    /// Such as ":3".
    const std::string& name() const { return name_; }
    /// Runs xdotool on this display and gives what it printed; throws when it fails.
    std::string xdotool(const std::string& arguments) const;
    /// Does what a window manager does when the close button is pressed.
    void askToClose(const std::string& windowId) const;
    /// The bare screen is black, and new windows open in its middle.
    bool isBlackInMiddle() const;

private:
    Program server_;
    std::string name_;
};
