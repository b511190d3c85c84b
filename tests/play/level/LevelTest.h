#pragma once

#include "model/GameManager.h"
#include "play/board/GridLayer.h"
#include "play/level/GameplayLayer.h"
#include "play/level/hud/HUDLayer.h"
#include "support/HarnessTest.h"
#include "support/LevelSetup.h"
#include "support/bot/Bot.h"
#include "ui/PopupManager.h"

/// A player who has come as far as a level that the test designs, with every board booster unlocked.
class LevelTest : public HarnessTest {
protected:
    /// Not a fifteenth level, after which the player would be asked for a review.
    static constexpr int kLevel = 61;
    static constexpr int kOutOfReach = 900;

    void SetUp() override {
        startWithoutScreens(*this);
        game = GameManager::getInstance();
        winLevelsBefore(kLevel);
    }

    void play(const LevelData& data) {
        stageLevel(kLevel, data);
        screen = openLevelAndSettle(*this, kLevel);
    }

    /// Plays until the offer of more moves stands still on screen.
    void runOutOfMoves() {
        while (screen->moves > 0) ASSERT_TRUE(bot.playMove(*screen));
        waitForText("Out of Moves!");
        advance(1.5f);
    }

    void tapBooster(BoosterManager::Type type) { tap(findByName(BoosterManager::boosterTypeToKey(type), screen->hud)); }
    static Node* currentPopup() { return PopupManager::getInstance()->currentPopup(); }

    GameManager* game = nullptr;
    GameplayLayer* screen = nullptr;
    Bot bot{*this};
};
