/*
 * Strings a layout's track cells into paths. From each cell not yet taken, a path is followed from
 * exit side to entry side, first backwards by turning it around and then forwards. At the end it
 * may be turned once more, so that its first straight part is not reversed. One TrackWalker serves
 * the whole search and remembers the taken cells, so no cell ends up in two paths.
 */
#include "play/board/rules/TrackPaths.h"

#include <algorithm>
#include <optional>

#include "model/data/LevelLayout.h"

namespace {

using enum Direction;

// The sides are those of a part that is not reversed; a reversed one swaps them.
struct PartKind {
    Direction entry;
    Direction exit;
    const char* frames;
    /// The frames whose mirror image runs the other way.
    const char* reversedFrames;
};

/// In the order of TrackType.
constexpr PartKind kPartKinds[]{
    {Left, Right, "track_N", "track_N"}, {Left, Bottom, "track_NE", "track_NW"},  {Top, Bottom, "track_E", "track_E"},
    {Top, Left, "track_SE", "track_SW"}, {Right, Left, "track_S", "track_S"},     {Right, Top, "track_SW", "track_SE"},
    {Bottom, Top, "track_W", "track_W"}, {Bottom, Right, "track_NW", "track_NE"},
};

// The table starts at North, whose value is 2, so East with 4 finds entry 2. A smaller value must
// not get here; peek filters those out.
const PartKind& kindOf(TrackType type) {
    return kPartKinds[static_cast<int>(type) - static_cast<int>(TrackType::North)];
}

bool isStraight(const TrackPart& part) {
    return part.entrySide() == opposite(part.exitSide());
}

/// Follows the track cells of a layout, handing out each of them once.
class TrackWalker {
public:
    TrackWalker(GridShape shape, const std::vector<CellDescription>& layout)
        : shape_(shape), layout_(layout), taken_(layout.size()) {}

    // Gives nothing beyond the edge, for a taken cell or for one without track. The part comes out
    // unreversed.
    std::optional<TrackPart> peek(int cell) const {
        if (cell == kNoCell || taken_[cell] || layout_[cell].track < static_cast<int>(TrackType::North)) return {};
        return TrackPart{cell, static_cast<TrackType>(layout_[cell].track), false, layout_[cell].trackLink};
    }

    /// Appends parts for as long as the last one leads into another.
    void extend(std::vector<TrackPart>& parts) {
        // Marks the seed on the first call. `parts` must not be empty.
        taken_[parts.back().cell] = true;
        // A closed loop ends here too, because its first cell is already taken.
        while (std::optional<TrackPart> next = peek(cellAfter(parts.back()))) {
            const Direction arrival = opposite(parts.back().exitSide());
            // A North part enters from the left. Reached from its right it is reversed, and its
            // entry then matches. If neither way round fits, the path ends and the cell stays free
            // for another one.
            next->reversed = next->entrySide() != arrival;
            if (next->entrySide() != arrival) return;
            taken_[next->cell] = true;
            parts.push_back(*next);
        }
    }

    bool leadsInto(const TrackPart& from, const TrackPart& to) const {
        return cellAfter(from) == to.cell && to.entrySide() == opposite(from.exitSide());
    }

private:
    int cellAfter(const TrackPart& part) const { return shape_.beside(part.cell, part.exitSide()); }

    GridShape shape_;
    const std::vector<CellDescription>& layout_;
    std::vector<bool> taken_;
};

void turnAround(std::vector<TrackPart>& parts) {
    std::ranges::reverse(parts);
    // Order and direction have to change together, or a part's exit would no longer lead to the
    // next part.
    for (TrackPart& part : parts) part.reversed = !part.reversed;
}

}  // namespace

Direction TrackPart::entrySide() const {
    return reversed ? kindOf(type).exit : kindOf(type).entry;
}

Direction TrackPart::exitSide() const {
    return reversed ? kindOf(type).entry : kindOf(type).exit;
}

std::string TrackPart::framePrefix() const {
    return reversed ? kindOf(type).reversedFrames : kindOf(type).frames;
}

std::vector<TrackPath> findTrackPaths(GridShape shape, const std::vector<CellDescription>& layout) {
    TrackWalker walker(shape, layout);
    std::vector<TrackPath> paths;
    for (int cell = 0; cell < shape.count(); ++cell) {
        const std::optional<TrackPart> seed = walker.peek(cell);
        if (!seed) continue;

        // Back to where the track begins, then on from the seed to its end.
        std::vector<TrackPart> parts{*seed};
        // Turned around, the seed's exit is its former entry, so extending now walks back towards
        // the beginning.
        turnAround(parts);
        walker.extend(parts);
        turnAround(parts);
        // The seed is last again after the second turn, so this adds what follows it. On a closed
        // loop the first walk has taken everything already.
        walker.extend(parts);

        const auto straight = std::ranges::find_if(parts, isStraight);
        // A path made of corners alone keeps the direction of its seed.
        if (straight != parts.end() && straight->reversed) turnAround(parts);
        paths.push_back({parts, walker.leadsInto(parts.back(), parts.front())});
    }
    return paths;
}
