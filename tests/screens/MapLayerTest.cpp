/*
 * Moves about the opened map by taps, drags and zone jumps, and checks where it comes to rest,
 * which tiles it holds and what stands on it: friends, event icons, the berry basket. Full tiles
 * arrive some time after the map has moved, so the tests either let time pass until isSharp()
 * holds or remove the map in between. Timed things are tested by moving the clock close to a limit
 * and then letting it run over. The last test needs no map and checks the crown's texts and colors
 * alone.
 */
#include "model/utilities/Calendar.h"
#include "screens/MapTest.h"
#include "screens/map/MapNavigationLayer.h"
#include "screens/map/MapTiles.h"
#include "screens/map/widgets/EventIcon.h"
#include "screens/map/widgets/VIPCrown.h"

class MapLayerTest : public MapTest {
protected:
    void addFriend(int levelsWon) {
        // The id is the friend's index in the list, which keeps ids apart while the list only
        // grows. Each level won has one score of 100, so three levels give three scores.
        game->facebookFriends.push_back(std::make_unique<GameManager::FacebookFriend>(GameManager::FacebookFriend{
            .id = std::to_string(game->facebookFriends.size()), .scores = std::vector(levelsWon, 100)}));
    }

    static int countFrames(const std::string& frame) {
        return static_cast<int>(std::ranges::count(shownNodes(), frame, frameNameOf));
    }
    static int fullTileCount(const MapLayer* map) {
        int count = 0;
        for (int index = 0; index < MapTiles::kCount; ++index) count += map->tiles().hasFullTile(index);
        return count;
    }
    static bool isSharp(const MapLayer* map) {
        // Takes the middle of the screen into the map's own coordinates and asks for the tile at
        // that height. Tiles near the screen's edges are not looked at.
        return map->tiles().hasFullTile(map->tiles().indexAt(map->toLocal(visibleSize().center()).y));
    }

    /// From the first zone; gives the first level of the third.
    int jumpToThirdZone() {
        tapFrame("UI_mapbutton_map");
        advance(1);
        tapFrame("map_navigation_icon_03");
        // The zone's first number is one below its first level: a 40 there would give level 41.
        return game->getZoneInfo()[2].first + 1;
    }
};

TEST_F(MapLayerTest, ATapOpensTheNearestLevelThatIsNotLocked) {
    const MapLayer* map = openMapAtLevel(30)->mapLayer;
    EXPECT_NEAR(screenYOf(31), 0.45f * visibleSize().height, 1);
    const Vec2 middle = map->toWorld(map->getIconLocationForLevel(30) + map->getIconSizeForLevel(30).center());
    const Vec2 toLocked = map->getIconLocationForLevel(31) - map->getIconLocationForLevel(30);
    // Neighbouring markers are less than 240 apart, so a point 120 from level 30 towards level 31
    // is nearer to 31. Since 31 is locked, the touch still has to give 30.
    EXPECT_EQ(map->getLevelForTouchLocation(middle + toLocked.normalized() * 120), 30);
    tapLevel(*this, 33);
    EXPECT_FALSE(popups->currentPopup());

    drag(visibleSize().at(0.5f, 0.4f), visibleSize().at(0.5f, 0.5f), 1);
    advance(2);
    // Read once the map has come to rest, since a position taken while it still moves could not be
    // compared exactly below.
    const float position = map->y();
    tapLevel(*this, 29);
    EXPECT_TRUE(popupShows("Level 29"));
    EXPECT_EQ(openMap(*this)->mapLayer->y(), position) << "the map comes back where it was left";
}

TEST_F(MapLayerTest, ScrollsFromBottomToTopWithOnlyTheNearTilesLoaded) {
    const MapLayer* map = openMapAtLevel(1)->mapLayer;
    // The map's y when its upper edge meets the top of the screen. It is negative: a map 10000
    // high on a screen of 960 ends at -9040.
    const float top = visibleSize().height - map->height();
    for (int flick = 0; flick < 200 && map->y() > top; ++flick) {
        drag(visibleSize().at(0.5f, 0.8f), visibleSize().at(0.5f, 0.2f));
        advance(0.2f);
        ASSERT_TRUE(isSharp(map));
        ASSERT_LE(fullTileCount(map), 15);
    }
    advance(2);
    EXPECT_EQ(map->y(), top);
    EXPECT_FALSE(textureCache().find(mapTileFilename(0, false)));
}

TEST_F(MapLayerTest, TilesThatArriveAfterTheMapHasGoneDoNothing) {
    const WeakPtr<MenuLayer> screen = openMapAtLevel(1);
    screen->mapLayer->setY(-screen->mapLayer->height() / 2);
    step();
    // Makes sure that the jump has outrun the tiles, so that some are still to come when the
    // screen is removed.
    ASSERT_FALSE(isSharp(screen->mapLayer));
    screen->removeFromParent();
    // The pool may hold the last reference to the screen, which would keep it alive past the check
    // that follows.
    drainReleasePool();
    ASSERT_FALSE(screen);
    advance(1);
    EXPECT_FALSE(game->menuLayer);
    EXPECT_FALSE(textureCache().find(mapTileFilename(0, true)));
}

TEST_F(MapLayerTest, FourFriendsFitOnALevelAndTheirPicturesOutliveALogout) {
    for (int count = 0; count < 5; ++count) addFriend(3);
    addFriend(game->getTotalLevels());
    openMapAtLevel(3);
    // Four of the five friends at one level, and the one who has won every level. The fifth of the
    // first group, at index 4, is left out.
    EXPECT_EQ(countFrames("level_space_marker_friend"), 5);
    EXPECT_FALSE(game->facebookFriends[4]->shownOnMap);

    const int placeholders = countFrames("level_space_profile");
    game->facebookFriends[0]->picturePath = "app_icon.png";
    advance(3.1f);
    EXPECT_EQ(countFrames("level_space_profile"), placeholders - 1);
    game->resetFacebook();
    advance(3.1f);
    EXPECT_EQ(countFrames("level_space_profile"), placeholders - 1);
}

TEST_F(MapLayerTest, AZoneJumpEndsWhenTheMapIsSharpThere) {
    const MapLayer* map = openMapAtLevel(1)->mapLayer;
    const int level = jumpToThirdZone();
    // The back key must not break off the jump: it stays busy and its popup stays up.
    pressBackKey();
    EXPECT_TRUE(MapNavigationLayer::isBusy && popups->currentPopup());
    waitFor([] { return !MapNavigationLayer::isBusy; }, 1.1f);
    EXPECT_FALSE(popups->currentPopup() || findByFrame("loading_ring"));
    EXPECT_NEAR(screenYOf(level), 0.75f * visibleSize().height, 1);
    EXPECT_TRUE(isSharp(map));
}

TEST_F(MapLayerTest, AZoneJumpEndsThoughItsTileNeverComes) {
    MapLayer* map = openMapAtLevel(400)->mapLayer;
    // Without its updates the map loads no tile, so the jump cannot end by finding the map sharp.
    // It has to give up by itself, between 4.5 and 5.1 seconds after the zone was chosen.
    map->unscheduleUpdate();
    map->setY(0);
    jumpToThirdZone();
    advance(4.5f);
    EXPECT_TRUE(MapNavigationLayer::isBusy);
    advance(0.6f);
    EXPECT_FALSE(MapNavigationLayer::isBusy || popups->currentPopup() || findByFrame("loading_ring"));
}

TEST_F(MapLayerTest, AZoneJumpEndsUnderAnotherPopup) {
    openMapAtLevel(1);
    jumpToThirdZone();
    // The shop opens over the jump's own popup. The jump has to finish beneath it without closing
    // the shop.
    game->deepLinkTo(GameManager::kLinkGemShop);
    waitFor([] { return !MapNavigationLayer::isBusy; });
    EXPECT_TRUE(popupShows("Buy Gems"));
}

TEST_F(MapLayerTest, RunningEventsStackTheirIconsAndCountDown) {
    const long midnight = currentTime() + 12 * kSecondsPerHour;
    for (const char* event : {"1", "3", "4"}) {
        game->eventSchedule.push_back(
            {event, localDateText(midnight - 2 * kSecondsPerDay), localDateText(midnight), "1"});
    }
    game->eventScheduleValid = true;
    openMapAtLevel(20);
    const std::vector<EventIcon*> icons = findNodes<EventIcon>();
    ASSERT_EQ(icons.size(), 2u) << "the first event waits for level 21";
    EXPECT_FLOAT_EQ(icons[0]->y(), visibleSize().height - 1.2f * icons[0]->height());

    const long end = game->getEventTime(3).end;
    // The text is one second behind the time left: 3601 gives a full hour and 310 gives 5 minutes
    // 9. Below an hour the hours are dropped. The times must fall from row to row, since the clock
    // is only moved forward.
    for (const auto& [left, text] : {std::pair{3601, "01:00:00"}, {3600, "59:59"}, {310, "05:09"}}) {
        skipTime(static_cast<double>(end - left - currentTime()));
        icons[0]->refresh();
        EXPECT_EQ(findNode<Label>(icons[0])->text(), text);
    }
    skipTime(310);
    advance(1.1f);
    EXPECT_TRUE(findNodes<EventIcon>().empty());
}

TEST_F(MapLayerTest, ThePumpkingCardIsDroppedAfterAWeek) {
    openMapAtLevel(3);
    game->setPumpkingCardUnlockedTime(currentTime());
    // Two seconds short of a week. The 1.1 seconds that follow stay within it, and the next five
    // go past its end.
    skipTime(kDaysPerWeek * kSecondsPerDay - 2);
    advance(1.1f);
    EXPECT_NE(game->getPumpkingCardUnlockedTime(), 0);
    advance(5);
    EXPECT_EQ(game->getPumpkingCardUnlockedTime(), 0);
}

TEST_F(MapLayerTest, AFullBasketPaysTenGemsOnce) {
    game->setQuestBerries(100);
    openMapAtLevel(12);
    const int gems = game->getWallet();
    tapFrame("specialberries_mapbutton_full");
    for (int presses = 0; presses < 10 && !popups->currentPopup(); ++presses) {
        pressBackKey();
        advance(1);
    }
    ASSERT_TRUE(popupShows("Berry Quest!")) << "the back key pages through the bear's thanks";
    pressBackKey();
    advance(1);
    EXPECT_EQ(game->getWallet(), gems + 10);
    // Not 0, which is the count of a quest that has just begun, so a paid basket cannot be taken
    // for a new one.
    EXPECT_EQ(game->getQuestBerries(), -1);
    EXPECT_FALSE(findByFrame("specialberries_mapbutton_full") || findByFrame("specialberry_bubble"));
}

TEST(VIPCrownTest, CountsHoursAndMinutesAndTurnsRedOnTheLastDay) {
    // Seconds are dropped, not rounded, so 59 of them still show no minute. Hours run on past 99
    // and do not turn into days.
    EXPECT_EQ(timerStringForSeconds(59), "00:00");
    EXPECT_EQ(timerStringForSeconds(3599), "00:59");
    EXPECT_EQ(timerStringForSeconds(100 * kSecondsPerHour), "100:00");
    // Exactly one day left already counts as the last day, and one second more does not.
    EXPECT_EQ(labelColorForSeconds(kSecondsPerDay), Color3(229, 24, 2));
    EXPECT_EQ(labelColorForSeconds(kSecondsPerDay + 1), Color3(103, 49, 34));
}
