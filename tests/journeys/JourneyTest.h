#pragma once

#include "screens/MapTest.h"
#include "support/FakeJavaSide.h"
#include "ui/LoadingLayer.h"

/// The launched game with its Java side, played by taps, with an eye on what the player owns.
class JourneyTest : public MapTest {
protected:
    using Booster = BoosterManager::Type;

    /// What the player owns, without the kinds of booster that they have none of.
    struct Belongings {
        int gems = 0;
        std::map<Booster, int> boosters;

        bool operator==(const Belongings&) const = default;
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

    FakeJavaSide javaSide{*this};
};
