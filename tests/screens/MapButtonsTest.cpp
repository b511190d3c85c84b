#include "screens/MapTest.h"
#include "ui/widgets/ScrollLayer.h"

/// The map with every one of its buttons, on screens of the three proportions, where the T-shirts are sold and where
/// they are not.
class MapButtonsTest : public MapTest, public testing::WithParamInterface<std::tuple<Size, bool>> {
protected:
    MapButtonsTest() {
        options.screen = std::get<Size>(GetParam());
        if (sellsShirts()) sellShirts(*this);
    }

    static bool sellsShirts() { return std::get<bool>(GetParam()); }

    /// What can be tapped over the map, which scrolls beneath.
    static std::vector<MenuItem*> buttonsOver(MenuLayer* screen) {
        std::vector<MenuItem*> buttons = findNodes<MenuItem>(screen);
        std::erase_if(buttons, [screen](const Node* button) {
            for (const Node* node = button; node; node = node->parent()) {
                if (node == screen->scrollLayer) return true;
            }
            return false;
        });
        return buttons;
    }
};

TEST_P(MapButtonsTest, NoTwoButtonsShareATapArea) {
    becomePlayerAtLevel(56);
    earnEveryMapButton();
    MenuLayer* screen = openMap(*this);
    advance(1);

    const std::vector<MenuItem*> buttons = buttonsOver(screen);
    // Two meters, the crown, three buttons on the left, four events, hearts, collection and berries.
    ASSERT_EQ(buttons.size(), sellsShirts() ? 14u : 13u);
    // Points that rounding may leave where two boxes only touch.
    constexpr float kSliver = 0.01f;
    const Rect screenArea{{}, visibleSize()};
    const auto areaOf = [](Rect rect) { return rect.size.width * rect.size.height; };
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Rect box = buttons[i]->worldBox();
        EXPECT_NEAR(areaOf(box.intersection(screenArea)), areaOf(box), kSliver)
            << "the screen's edge cuts button " << i;
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_LT(areaOf(box.intersection(buttons[j]->worldBox())), kSliver) << "buttons " << j << " and " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MapButtonsTest,
                         testing::Combine(testing::Values(Size{600, 800}, Size{540, 960}, Size{450, 1050}),
                                          testing::Bool()));
