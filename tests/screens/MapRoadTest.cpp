/*
 * Walks through every level on the open map and measures its marker against the columns at both
 * edges and against the marker before it, so that a misplaced level is named by its trace.
 */
#include "screens/MapTest.h"

class MapRoadTest : public MapTest {};

TEST_F(MapRoadTest, MarkersClimbTheMapApartFromEachOtherAndFromTheEdgeButtons) {
    constexpr float kButtonColumn = 100;
    constexpr float kNearest = 125;
    constexpr float kFarthest = 240;
    const MapLayer* map = openMapAtLevel(1)->mapLayer;
    const auto centreOf = [&](int level) {
        return map->getIconLocationForLevel(level) + map->getIconSizeForLevel(level).center();
    };

    for (int level = 1; level <= game->getTotalLevels(); ++level) {
        SCOPED_TRACE(level);
        const float left = map->getIconLocationForLevel(level).x;
        EXPECT_GT(left, kButtonColumn);
        EXPECT_LT(left + map->getIconSizeForLevel(level).width, map->width() - kButtonColumn);
        if (level == 1) continue;
        // Measured between centres, so markers of different sizes compare fairly. Level 1 has
        // nothing before it.
        const Vec2 step = centreOf(level) - centreOf(level - 1);
        EXPECT_GT(step.y, 0);
        EXPECT_GT(step.length(), kNearest);
        EXPECT_LT(step.length(), kFarthest);
    }
}
