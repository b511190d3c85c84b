#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "play/board/pieces/Gem.h"
#include "play/board/rules/TrackPaths.h"

/// A conveyor that carries the pieces on it one cell along after each move. It shows the belt and knows the way;
/// the board moves the pieces.
class Track : public Node {
public:
    using Type = TrackType;

    /// The piece in the last cell just before a move: what a track that this one feeds receives.
    struct ExitSnapshot {
        int flavor = 0;
        Gem::Type type = Gem::Type::None;
        Gem::Blocker blocker = Gem::Blocker::None;
        Gem::State state = Gem::State::Idle;
        /// A honeycomb's fill or a burger's layers.
        int count = 1;
        /// The column that a bubble belongs to.
        std::optional<int> bubbleColumn;
    };

    static Track* create() { return make<Track>(); }

    /// Appends a part in the order of travel. `belt` shows the frames named `framePrefix` and a number.
    void addPart(Node* belt, const std::string& framePrefix, const TrackPart& part);
    /// Runs the belt for one step.
    void animate();

    std::vector<TrackPart> parts;
    /// The last part leads into the first.
    bool closed = false;
    ExitSnapshot exitSnapshot;

private:
    std::vector<std::string> framePrefixes;
};
