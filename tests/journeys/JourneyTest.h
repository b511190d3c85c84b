#pragma once

#include "model/utilities/Calendar.h"
#include "play/board/GridLayer.h"
#include "play/level/GameplayLayer.h"
#include "popups/dialog/DialogLayer.h"
#include "screens/MapTest.h"
#include "support/FakeJavaSide.h"
#include "support/bot/Bot.h"
#include "ui/LoadingLayer.h"

/// The launched game with its Java side, played by taps, with an eye on what the player owns.
class JourneyTest : public MapTest {
protected:
    using Booster = BoosterManager::Type;
    static constexpr float kSecondsForPreLevelBoosters = 2;

    /// What the player owns, without the kinds of booster that they have none of.
    struct Belongings {
        int gems = 0;
        std::map<Booster, int> boosters;

        bool operator==(const Belongings&) const = default;
        friend void PrintTo(const Belongings& owned, std::ostream* out) {
            *out << owned.gems << " gems";
            for (const auto& [type, count] : owned.boosters) {
                *out << ", " << count << " " << BoosterManager::boosterTypeToKey(type);
            }
        }
    };

    Belongings belongings() const {
        Belongings owned{game->getWallet(), {}};
        for (int i = 0; i <= static_cast<int>(Booster::Pumpkin); ++i) {
            const auto type = static_cast<Booster>(i);
            if (const int count = BoosterManager::getInstance()->getInventory(type)) owned.boosters[type] = count;
        }
        return owned;
    }

    void choose(const std::string& caption) {
        waitForPopup(caption);
        tap(findLabel(caption, popups->currentPopup()));
    }
    void chooseFrame(const std::string& frame) {
        waitFor([&] { return findByFrame(frame) != nullptr; });
        advance(1);
        tapFrame(frame);
    }

    static std::string titleOf(int level) { return "Level " + std::to_string(level); }

    /// Gets through the map's story and news until `arrived` holds, with the back key where there is no CONTINUE.
    void backThroughNews(const Condition& arrived) {
        waitForMap(*this);
        for (int second = 0; second < 120; ++second) {
            advance(1);
            if (arrived()) return;
            if (popupShows("CONTINUE")) {
                choose("CONTINUE");
            } else if (popups->currentPopup() || findNode<DialogLayer>()) {
                pressBackKey();
            }
        }
        waitFor(arrived, 0);
    }
    void backThroughNewsTo(const std::string& text) {
        backThroughNews([&] { return popupShows(text); });
    }
    void backThroughAllNews() {
        backThroughNews([this] { return game->menuLayer->isEntranceOver() && !popups->currentPopup(); });
    }

    /// From the map up to the tap that starts the level: on PLAY, or on the booster that a tutorial points at.
    void openLevelFromMap(int level) {
        tapLevel(*this, level);
        backThroughNewsTo(titleOf(level));
        popupShows("ready to use") ? chooseFrame("newlevelui_bottom_button") : choose("PLAY");
    }
    GameplayLayer* waitForLevel() {
        waitFor([] { return !LoadingLayer::isBusy && findNode<GameplayLayer>(); });
        return findNode<GameplayLayer>();
    }
    /// The same, and waits on until the board takes a move and its boosters chosen before the level are in place.
    GameplayLayer* waitForLevelAndBoosters() {
        GameplayLayer* screen = waitForLevel();
        waitFor([screen] { return screen->grid->isWaitingForMove(); });
        advance(kSecondsForPreLevelBoosters);
        return screen;
    }
    /// On a board that has just been built, the rainbows are the ones that a video gave for free.
    static int rainbowsOn(const GameplayLayer& screen) {
        return static_cast<int>(std::ranges::count_if(
            screen.grid->gems, [](const RefPtr<Gem>& gem) { return gem->is(Gem::Type::Rainbow); }));
    }

    /// After each loss it waits for a life and tries again. It declines to rate the game.
    void winAndReturnToMap() {
        constexpr int kMostAttempts = 20;
        for (int attempt = 1; attempt <= kMostAttempts; ++attempt) {
            waitForLevel();
            if (bot.playLevel().outcome == Bot::Outcome::Won) break;
            skipTime(kSecondsPerHour);
            choose("Retry");
            choose("PLAY");
        }
        advance(5);
        choose("NEXT");
        advance(1);
        if (popupShows("Having fun?")) chooseFrame("UI_button_close");
    }

    /// From now on, notes how many flushes have been made by the end of the first frame in which `reached` holds.
    void countFlushesUntil(Condition reached) {
        flushesReached = std::move(reached);
        flushesAtTheStart = memoryStore().commitCount();
        flushesUntilReached = -1;
    }
    void step(float dt) override {
        MapTest::step(dt);
        if (flushesUntilReached < 0 && flushesReached && flushesReached()) {
            flushesUntilReached = memoryStore().commitCount() - flushesAtTheStart;
        }
    }

    FakeJavaSide javaSide{*this};
    Bot bot{*this};
    /// -1 until then.
    int flushesUntilReached = -1;

private:
    Condition flushesReached;
    int flushesAtTheStart = 0;
};
