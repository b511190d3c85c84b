/*
 * Gives the map tests a launched game, pointers to its two managers and helpers that find things
 * on the map by text, type or level. SetUp() stops at the splash screen, so a test can still
 * change the game's state before it opens a map.
 */
#pragma once

#include "screens/map/MapLayer.h"
#include "screens/map/MenuLayer.h"
#include "support/HarnessTest.h"
#include "support/MapSetup.h"
#include "ui/PopupManager.h"
#include "ui/widgets/Meter.h"

/// The launched game, on its splash screen.
class MapTest : public HarnessTest {
protected:
    void SetUp() override { launchGame(); }

    void launchGame() {
        launchToSplash(*this);
        // Fetched after the launch, so that both pointers belong to the game this test runs.
        game = GameManager::getInstance();
        popups = PopupManager::getInstance();
    }

    MenuLayer* openMapAtLevel(int level) {
        becomePlayerAtLevel(level);
        return openMap(*this);
    }

    /// Waits until such a popup has arrived.
    void waitForPopup(const std::string& text) {
        waitFor([&] { return popupShows(text); });
        advance(1);
    }

    /// The frontmost lives meter on screen, or null.
    static Meter* livesMeter() {
        const std::vector<Meter*> meters = findNodes<Meter>();
        // Searched from the back, because nodes drawn later lie in front.
        const auto lives = std::ranges::find(meters.rbegin(), meters.rend(), Meter::Type::Lives, &Meter::type);
        return lives == meters.rend() ? nullptr : *lives;
    }

    static float screenYOf(int level) {
        const MapLayer* map = findNode<MapLayer>();
        return map->toWorld(map->getIconLocationForLevel(level)).y;
    }

    GameManager* game = nullptr;
    PopupManager* popups = nullptr;
};
