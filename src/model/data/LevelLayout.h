#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What a layout cell holds.
enum class ContentKind {
    Standard,
    VerticalStripe,
    HorizontalStripe,
    SquareBomb,
    Rainbow,
    Egg,
    Bug,
    Cactus,
    Spiral,
    VerticalLineBlocker,
    HorizontalLineBlocker,
    Buried,
    Snow,
    Gear,
    SecondGear,
    Bone,
    BonePart,
    Chest,
    Honeycomb,
    Burger,
    Peanut,
    Lollipop,
    Empty,
};

/// The layer over a piece. Dirt that hides n crystals is `Dirt` + n.
enum class BlockerType { None, SingleWrapper, DoubleWrapper, Ice, Dirt };

/// The goop under a piece.
enum class JellyType { None, Goop, Poison };

/// One item of a level's layout, decoded. Numbers that the item does not give are -1.
struct CellDescription {
    ContentKind contentKind = ContentKind::Standard;
    BlockerType blocker = BlockerType::None;
    JellyType jelly = JellyType::None;
    /// 0 without a track, 1 for a track whose piece is not named, else the piece's code from 2 to 9.
    int track = 0;
    /// 0 without walls, else 1 + the four wall digits read as bits.
    int walls = 0;
    /// -1 leaves the colour to chance.
    int color = -1;
    bool hole = false;
    bool grass = false;
    bool dirt = false;
    int dirtLevel = -1;
    bool bubbleColumn = false;
    int burgerSize = 1;
    bool tutorialHighlight = false;
    bool tutorialSwap = false;
    /// Filled by the board: the head cell of the bone that covers this cell and, on a head, its other cells.
    int ownerCell = -1;
    std::vector<int> boneCells;
    int boneWidth = -1;
    int boneHeight = -1;
    int trackLink = -1;
    bool peanutButter = false;
    bool shuffleable = true;
    int wall1 = -1;
    int wall2 = -1;
    int wall3 = -1;
    int wall4 = -1;
};

/// The layouts of event levels begin with this many items that are not cells.
inline constexpr int kEventLayoutLeadingItems = 3;

CellDescription parseLayoutItem(std::string_view item);
/// The cells of a comma-separated layout, in its order.
std::vector<CellDescription> parseLayout(const std::string& layout, int leadingItems = 0);

/// Caps a goal that only the layout can supply (eggs, gears, goop...) by the number of such cells.
int capGoalAmount(const std::vector<CellDescription>& cells, std::string_view goalType, int amount);
