#pragma once

#include <string>
#include <vector>

#include "play/board/rules/GridShape.h"

struct CellDescription;

/// Where a part lies on a loop that runs clockwise: the north side carries pieces to the right.
enum class TrackType { North = 2, NorthEast, East, SouthEast, South, SouthWest, West, NorthWest };

/// One cell of a conveyor.
struct TrackPart {
    int cell = kNoCell;
    TrackType type = TrackType::North;
    /// Pieces pass through it anticlockwise.
    bool reversed = false;
    /// A track whose first link is another's last is fed by that one; negative for none.
    int link = -1;

    Direction entrySide() const;
    Direction exitSide() const;
    /// The belt's frames, which are drawn mirrored for a reversed part.
    std::string framePrefix() const;
};

struct TrackPath {
    /// In the order of travel.
    std::vector<TrackPart> parts;
    bool closed = false;
};

/// Joins a layout's track cells into conveyors. Each runs the way its first straight part points.
std::vector<TrackPath> findTrackPaths(GridShape shape, const std::vector<CellDescription>& layout);
