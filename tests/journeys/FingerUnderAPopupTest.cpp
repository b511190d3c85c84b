// A popup that comes while the player's finger is on the screen beneath, a link's or a notice's, takes the touch away
// from that screen: lifting or moving the finger then answers nothing under the popup, which stays for the player.

#include "engine/input/Input.h"
#include "journeys/JourneyTest.h"
#include "popups/CommonPopups.h"
#include "support/LevelSetup.h"

namespace {

constexpr int kLevel = 61;
constexpr int kOutOfReach = 900;

class FingerUnderAPopupTest : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        becomePlayerAtLevel(kLevel);
    }

    /// Down at `from`, the popup, then on to `to` and up once the popup has arrived.
    Node* pressAcrossAPopup(Vec2 from, Vec2 to, const Callback& openPopup) {
        input().touchDown(from);
        openPopup();
        advance(1);
        Node* popup = popups->currentPopup();
        input().touchMove(to);
        input().touchUp(to);
        advance(2);
        return popup;
    }
};

TEST_F(FingerUnderAPopupTest, OnTheMapItOpensNoLevelOverALinksPopup) {
    openMap(*this);
    waitForEntrance(*this);
    const MapLayer* map = findNode<MapLayer>();
    const Vec2 icon = map->toWorld(map->getIconLocationForLevel(kLevel) + map->getIconSizeForLevel(kLevel).center());
    Node* shop = pressAcrossAPopup(icon, icon, [this] { game->deepLinkTo(GameManager::kLinkGemShop); });

    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(popups->currentPopup(), shop);
    EXPECT_FALSE(popupShows(titleOf(kLevel)));
}

TEST_F(FingerUnderAPopupTest, OnTheBoardItSwapsNoPiecesUnderANotice) {
    stageLevel(kLevel, redPiecesLevel(kOutOfReach));
    GameplayLayer* screen = openLevelAndSettle(*this, kLevel);
    std::optional<Move> move;
    waitFor([&] { return (move = bot.chooseMove(*screen)).has_value(); });
    const int moves = screen->moves;
    const GridLayer& grid = *screen->grid;
    const auto placeOf = [&grid](int cell) { return grid.toWorld(grid.gemPositionForGridIndex(cell)); };
    Node* notice = pressAcrossAPopup(placeOf(move->from), placeOf(move->to), [] { CommonPopups::showSyncFailed(); });

    EXPECT_EQ(screen->moves, moves);
    EXPECT_EQ(popups->currentPopup(), notice);
    tapText("OK");
    advance(1);
    EXPECT_TRUE(bot.playMove(*screen)) << "the board took no move after the notice";
}

}  // namespace
