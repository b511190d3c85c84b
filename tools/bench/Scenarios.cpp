/*
 * Drives the game by taps, drags and direct screen switches, and collects what the frames cost.
 * The walk to the last level has to run first, since it launches the game, sets the player's
 * progress and flushes it to the save. The map and board stretches prepare their screen before
 * they record, so that loading does not count as play. The board stretches put their own layout in
 * place of the last level's.
 */
#include "bench/Scenarios.h"

#include <unistd.h>

#include <stdexcept>

#include "bench/Figures.h"
#include "engine/backends/desktop/GlRenderer.h"
#include "play/board/GridLayer.h"
#include "play/level/GameplayLayer.h"
#include "screens/map/MapLayer.h"
#include "screens/map/MenuLayer.h"
#include "support/LevelSetup.h"
#include "support/MapSetup.h"
#include "ui/LoadingLayer.h"
#include "ui/PopupManager.h"

namespace {

constexpr int kWarmUpTrips = 10;
constexpr int kMeasuredTrips = 100;
/// Few, long frames keep so many trips short. The work of a switch does not depend on them.
constexpr float kSwitchFrameSeconds = 0.1f;
// A limit for each direction, so that a map that stops moving ends the run with an error instead
// of looping for ever.
constexpr int kMostFlings = 300;
constexpr int kStillFrames = 600;
constexpr int kFloorLayers = 4;
/// The layout items that a rainbow is swapped with: a plain piece, a stripe, a bomb and another rainbow.
constexpr const char* kRainbowPartners[] = {"4", "^4", "o4", "r"};
constexpr int kRoundsOfCombinations = 3;
constexpr int kMiddle = 4;

int lastLevel() {
    return GameManager::getInstance()->getTotalLevels();
}

// World heights grow upwards but a route counts from the top, so y is turned over: a point a
// quarter of the way up the screen gives 0.75.
Vec2 fractionOfScreen(Vec2 world) {
    return {world.x / visibleSize().width, 1 - world.y / visibleSize().height};
}

Vec2 fractionOfScreen(const Node* node) {
    if (!node) throw std::runtime_error("The way into a level has changed");
    return fractionOfScreen(node->toWorld(node->center()));
}

// `begin` runs inside the recording, so its work counts towards the first frame. The loop steps
// before it looks at the flag, so even a switch that is never busy leaves one frame.
void recordSwitch(TimedGame& game, FrameTimes& times, const Callback& begin) {
    game.record(times, [&] {
        begin();
        do game.step(kSwitchFrameSeconds);
        while (LoadingLayer::isBusy);
    });
}

/// `way` is 1 to bring the first level into view and -1 for the last.
void flingUntil(TimedGame& game, float way, const Harness::Condition& arrived) {
    // The condition is tested before each fling, so a map that is already there is not touched.
    // With `way` at -1 the finger goes from 0.75 of the height down to 0.25, which pulls the map
    // down.
    for (int flings = 0; !arrived(); ++flings) {
        if (flings == kMostFlings) throw std::runtime_error("The map does not reach its end");
        game.drag(visibleSize().at(0.5f, 0.5f - 0.25f * way), visibleSize().at(0.5f, 0.5f + 0.25f * way), 0.08f);
        game.advance(0.4f);
    }
}

/// A full board of five colours with these two items in its middle, and a goal that no combination can meet.
GridLayer& openBoard(TimedGame& game, const std::string& middle, const std::string& right) {
    std::vector<std::string> rows(9, ".,.,.,.,.,.,.,.,.");
    // Four cells, the two items and three more make nine, so `middle` lands in column 4, where the
    // swipe starts, and `right` in column 5.
    rows[kMiddle] = ".,.,.,.," + middle + "," + right + ",.,.,.";
    LevelData level = redPiecesLevel(999);
    // Only the layout comes from the sample; the goal and the other data stay those of the red
    // pieces level.
    level.layout = sampleLevel(rows).layout;
    replaceLevel(lastLevel(), level);

    GridLayer& grid = *openLevelAndSettle(game, lastLevel())->grid;
    game.advance(1);
    return grid;
}

void swipeAndSettle(TimedGame& game, GridLayer& grid) {
    const GameplayLayer& screen = dynamic_cast<GameplayLayer&>(*grid.parent());
    const int movesBefore = screen.moves;
    const Vec2 from = grid.toWorld(grid.gemPositionForGridIndex(grid.shape().at(kMiddle, kMiddle)));
    game.drag(from, from + Vec2{grid.cellSize, 0});
    // The board is still at rest just after the drag, so waiting for rest alone could end at once.
    // The drop in moves shows that the swap has counted.
    game.waitFor([&] { return screen.moves < movesBefore; });
    game.waitFor([&] { return grid.isWaitingForMove() && grid.pendingEffects == 0 && grid.settleTime > 0.5f; });
}

/// Each layer has as many texels as the screen has pixels.
RefPtr<Node> floorScene(Size pixels) {
    // Half opacity means that no layer can hide the ones below it, so each has to be blended over
    // the whole screen.
    constexpr std::uint8_t kHalf = 128;
    Image image{.width = static_cast<int>(pixels.width), .height = static_cast<int>(pixels.height)};
    image.pixels.assign(4 * static_cast<std::size_t>(image.width) * image.height, kHalf);

    RefPtr<Node> scene = Node::create();
    for (int count = 0; count < kFloorLayers; ++count) {
        Sprite* layer = scene->add(Sprite::fromTexture(make<Texture>(image)), visibleSize().center());
        layer->setScale(visibleSize().width / layer->width());
    }
    return scene;
}

}  // namespace

Route walkToLastLevel(TimedGame& game) {
    Route route;
    launchToSplash(game);
    becomePlayerAtLevel(lastLevel());
    game.advance(2);
    // Each place is noted while its button is on screen, before the tap that leads away from it.
    route.playButton = fractionOfScreen(findByFrame("splash_button_play"));
    game.tapFrame("splash_button_play");
    waitForEntrance(game);

    const MapLayer* map = findNode<MapLayer>();
    route.levelIcon = fractionOfScreen(
        map->toWorld(map->getIconLocationForLevel(lastLevel()) + map->getIconSizeForLevel(lastLevel()).center()));
    // The real game has the sandbox's social network, for whose button the details move up.
    game.scriptedJava().answer("checkFacebookEnabled", true);
    tapLevel(game, lastLevel());
    game.advance(2);
    route.startButton = fractionOfScreen(findLabel("PLAY"));
    game.scriptedJava().answer("checkFacebookEnabled", false);
    PopupManager::getInstance()->dismissPopup();
    game.advance(1);
    // The caller copies the save folder right after this walk, so the progress has to be on disk
    // by then.
    store().flush();
    return route;
}

RoundTrips switchScreens(TimedGame& game) {
    constexpr int kTrips = kWarmUpTrips + kMeasuredTrips;
    constexpr int kLevelStride = 37;
    GameManager* manager = GameManager::getInstance();
    RoundTrips trips;
    double warmMb = 0;
    for (int trip = 1; trip <= kTrips; ++trip) {
        // The factor runs through 1 to 10, and the remainder keeps the level between 1 and the
        // last. With 100 levels, trip 3 gives 4 * 37 = 148, remainder 48, so level 49.
        const int level = 1 + (1 + trip % kWarmUpTrips) * kLevelStride % lastLevel();
        recordSwitch(game, trips.switches, [&] { manager->startLevel(level); });
        recordSwitch(game, trips.switches, [&] { manager->gotoMap(false, false, false, ""); });
        // By now each of the ten factors has come up once, so what a first visit loads and keeps
        // is not taken for growth.
        if (trip == kWarmUpTrips) warmMb = residentMb(getpid());
    }
    trips.growthMb = residentMb(getpid()) - warmMb;
    return trips;
}

FrameTimes flingMap(TimedGame& game) {
    MapLayer* map = openMap(game)->mapLayer;
    waitForEntrance(game);
    // Puts the map's lower edge at the bottom of the screen, so that the recording starts from the
    // first level wherever the map opened.
    map->setY(0);
    game.advance(1);

    FrameTimes times;
    game.record(times, [&] {
        // The last level's end is reached once the map's top edge is no higher than the top of the
        // screen.
        flingUntil(game, -1, [map] { return map->boundingBox().maxY() <= visibleSize().height; });
        flingUntil(game, 1, [map] { return map->y() >= 0; });
    });
    return times;
}

FrameTimes playRainbowCombinations(TimedGame& game) {
    FrameTimes times;
    for (int round = 0; round < kRoundsOfCombinations; ++round) {
        for (const char* partner : kRainbowPartners) {
            GridLayer& grid = openBoard(game, "r", partner);
            // Opening the board stays outside the recording. All twelve swipes, three rounds of
            // four partners, add to the same list, so the percentiles are taken over them
            // together.
            game.record(times, [&] { swipeAndSettle(game, grid); });
        }
    }
    return times;
}

StillBoard watchStillBoard(TimedGame& game) {
    openBoard(game, ".", ".");
    const RefPtr<Node> floor = floorScene(game.options.screen);
    FrameTimes board;
    std::vector<double> floorTimes;
    StillBoard still;
    for (int frame = 0; frame < kStillFrames; ++frame) {
        game.record(board, [&] { game.step(); });
        // Read before the floor is drawn, because that goes through the same renderer.
        still.drawCalls = std::max(still.drawCalls, game.glRenderer().drawCallCount());
        floorTimes.push_back(game.timeDrawing(*floor));
    }
    // Both medians come from the same stretch of time, so a slow spell of the machine largely
    // cancels out, and a few odd frames do not move them.
    still.frameOverFloor = median(board.whole) / median(floorTimes);
    return still;
}
