#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/io/Store.h"
#include "monkey/Journal.h"

class GameplayLayer;

/// Watches one run of the game from its launch on. It notes each screen and popup that appears, and its checks throw
/// a Fault. Nothing here changes the game.
class Checks {
public:
    /// Counts the answers to videos at each flush from now on.
    explicit Checks(Journal& journal);
    ~Checks();
    Checks(const Checks&) = delete;
    Checks& operator=(const Checks&) = delete;

    void afterFrame();
    /// No asset is missing, no count is negative, the model knows which map is showing, a level in play belongs to its
    /// map, and the save holds no more levels than a map has and forgets none that was won. Every video answered has
    /// its rainbow either on a board or owed on disk.
    void afterStep();
    /// On a map that has come to rest, every earlier screen and popup is gone and nothing lies over it.
    void onRestingMap() const;

    /// The name of the screen, or of the popup over it.
    const std::string& place() const { return place_; }

private:
    struct Seen {
        WeakPtr<Node> node;
        std::string name;
        /// The screen that it was last known on.
        WeakPtr<Node> screen;
    };

    const std::string& notice(Node* node);
    void checkLevelChange(Node* screen);
    void checkLevel(const GameplayLayer& level) const;
    void checkSavedCounts();
    void countAdvertRainbows(Node* screen);
    void countVideosAnswered(const Store::Changes& flushed);
    void checkAdvertRainbows() const;

    Journal& journal_;
    std::vector<Seen> seen_;
    std::string place_ = "launch";
    /// The screen of the frame before.
    WeakPtr<Node> screen_;
    /// The level of that screen, while it was still being played; 0 for none.
    int levelInPlay_ = 0;
    /// The map that the level on screen was built on: an event's, or the main map for 0.
    int mapOfLevel_ = 0;
    int savesChecked_ = -1;
    /// The board of the level on screen, and how many of the rainbows owed it had turned by the frame before.
    WeakPtr<Node> board_;
    int rainbowsTurnedOnBoard_ = 0;
};
