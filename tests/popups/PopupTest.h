#pragma once

#include "model/Constants.h"
#include "platform/SDKHelper.h"
#include "popups/CommonPopups.h"
#include "support/FakeJavaSide.h"
#include "support/HarnessTest.h"
#include "ui/LoadingLayer.h"
#include "ui/PopupManager.h"

/// Popups over an empty screen whose back key closes them, as the game's screens do.
class PopupTest : public HarnessTest {
protected:
    using Booster = BoosterManager::Type;

    void SetUp() override {
        start();
        game = GameManager::getInstance();
        boosters = BoosterManager::getInstance();
        popups = PopupManager::getInstance();
        screen = runningScene()->add(Layer::create(), {});
        screen->setTag(kMainLayerTag);
        screen->setBackKeyHandler([this] { popups->dismissPopup(); });
    }

    /// Lets popups arrive and leave.
    void settle() { advance(1); }
    /// Taps a caption on the current popup once that is at rest.
    void choose(const std::string& caption) {
        settle();
        const Label* label = findLabel(caption, popups->currentPopup());
        ASSERT_TRUE(label) << caption << " is not among " << testing::PrintToString(visibleTexts());
        tap(label);
    }
    void chooseFrame(const std::string& frame) {
        settle();
        tapFrame(frame);
    }
    void closePopup() { chooseFrame("UI_button_close"); }
    std::function<void(bool)> noteAnswer() {
        return [this](bool answer) { answers.push_back(answer); };
    }

    FakeJavaSide javaSide{*this};
    GameManager* game = nullptr;
    BoosterManager* boosters = nullptr;
    PopupManager* popups = nullptr;
    RefPtr<Layer> screen;
    std::vector<bool> answers;
};
