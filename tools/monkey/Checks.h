#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "monkey/Journal.h"

/// Watches one run of the game from its launch on. It notes each screen and popup that appears, and its checks throw
/// a Fault. Nothing here changes the game.
class Checks {
public:
    explicit Checks(Journal& journal) : journal_(journal) {}

    void afterFrame();
    /// No asset is missing, no count is negative, the model knows which map is showing, and no level that was won has
    /// been forgotten.
    void afterStep();
    /// On a map that has come to rest, every earlier screen and popup is gone and nothing lies over it.
    void onRestingMap() const;

    /// The name of the screen, or of the popup over it.
    const std::string& place() const { return place_; }

private:
    struct Seen {
        WeakPtr<Node> node;
        std::string name;
    };

    const std::string& notice(Node* node);
    void checkSavedCounts();

    Journal& journal_;
    std::vector<Seen> seen_;
    std::string place_ = "launch";
    int savesChecked_ = -1;
};
