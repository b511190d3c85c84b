/*
 * Names the column positions of a level-details row, counted from 0; position 6 has no name.
 */
#pragma once

/// The columns of a level-details table.
struct LevelColumn {
    enum : int {
        Number = 0,
        Zone = 1,
        Cheerleader = 2,
        CheerleaderMainColor = 3,
        CheerleaderOverlayColor = 4,
        IconColor = 5,
        ChestReward = 7,
        ChestAmount = 8,
        GoldHeart = 9,
        ZoneName = 10,
    };
};
