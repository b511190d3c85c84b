/*
 * Opens the side menu as the map does and presses its icons, checking the volumes, the tab that
 * closes the menu and the leaderboard button that waits for a sign-in.
 */
#include "popups/PopupTest.h"
#include "ui/sound/SoundManager.h"

class SideMenuTest : public PopupTest {
protected:
    /// The tallest screen, where the menu is widest.
    SideMenuTest() { options.screen = {450, 1050}; }
    void open() { CommonPopups::showNewMenu(CommonPopups::PauseLocation::Map); }
};

TEST_F(SideMenuTest, SwitchesTheSoundAndClosesByATabThatIsOnScreen) {
    SoundManager::setMusicVolume(4);
    open();
    chooseFrame("settings_icon_music");
    // Only the music goes silent, from 4 to 0. Pressing the crossed-out icon brings it to 10, not
    // back to 4.
    EXPECT_EQ(SoundManager::getMusicVolume(), 0);
    EXPECT_EQ(SoundManager::getSFXVolume(), 10);
    chooseFrame("settings_icon_crossout");
    EXPECT_EQ(SoundManager::getMusicVolume(), 10);
    EXPECT_FALSE(findByFrame("settings_icon_crossout"));

    EXPECT_LT(findByFrame("UI_mapbutton_01")->worldBox().maxX(), visibleSize().width);
    chooseFrame("settings_icon_gear");
    EXPECT_FALSE(popups->currentPopup());
}

TEST_F(SideMenuTest, SigningInLightsTheGameServicesRowOnGooglePlay) {
    open();
    EXPECT_FALSE(findByName("smgc"));
    pressBackKey();
    settle();

    javaSide.enableSocialNetwork();
    scriptedJava().answer("getPlatformName", std::string("GOOGLE_PLAY"));
    open();
    // The same button is watched before and after the sign-in, so it has to light up in the open
    // menu, without a second opening.
    const MenuItem* leaderboard = buttonOf(findByFrame("settings_icon_leaderboard"));
    EXPECT_FALSE(leaderboard->isEnabled());
    chooseFrame("settings_icon_google");
    EXPECT_TRUE(advanceUntil([&] { return leaderboard->isEnabled(); }, 3));
}
