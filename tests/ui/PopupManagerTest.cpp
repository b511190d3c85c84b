/*
 * Checks how PopupManager shows, stacks, replaces and dismisses popups, and how it keeps touches
 * away from whatever lies beneath. The fixture puts a touch-counting screen into the scene, and
 * its popups write their taps and closings into one list of events, so a test can compare the
 * exact order. Time matters throughout: popups take a while to come and go, and several tests act
 * in the middle of that. The later tests cover popup scale, the side panel, the lives meter and
 * the busy shroud with its time-out.
 */
#include "ui/PopupManager.h"

#include "engine/input/Input.h"
#include "support/HarnessTest.h"
#include "ui/CommonUIElements.h"
#include "ui/LoadingLayer.h"
#include "ui/widgets/Meter.h"

using testing::ElementsAre;

namespace {

// Near the corner and clear of the centred popups, so a tap here reaches the screen unless
// something shields it.
constexpr Vec2 kBesideThePopups{10, 10};

class PopupManagerTest : public SceneTest {
protected:
    void SetUp() override {
        start();
        popups = PopupManager::getInstance();
        runningScene()->add(createScreen(), {})->setTag(kMainLayerTag);
    }

    Callback note(const std::string& event) {
        // Captures a copy of the text, as the callback runs long after the argument is gone.
        return [this, event] { events.push_back(event); };
    }

    Layer* createScreen() {
        auto* screen = Layer::create();
        screen->setTouchListener({.began = [this](const Touch&) { return ++screenTouches > 0; }});
        return screen;
    }

    /// A popup with one button in its middle, which notes the name and dismisses it.
    Node* show(const std::string& name, PopupOptions options = {}) {
        Node* frame = CommonUIElements::backgroundWithBorder({.title = name, .size = {400, 300}});
        const auto answer = [this, name] {
            events.push_back(name + " tapped");
            popups->dismissPopup();
        };
        addButton(frame, CommonUIElements::button("UI_button_medium", "OK", answer), frame->center());
        // The name and onClose of the given options are overwritten here. The others, such as
        // onShown and stackOnTop, pass through.
        options.name = name;
        options.onClose = note(name + " closed");
        popups->showPopup(frame, options);
        return frame;
    }

    Node* showAndWait(const std::string& name, const PopupOptions& options = {}) {
        Node* frame = show(name, options);
        // Long enough for the entrance to end. Tests that need a popup still on its way call show
        // instead.
        advance(0.6f);
        return frame;
    }

    bool screenTakesTouches() {
        // Compares with the count before the tap, so touches from earlier in the test do not
        // matter.
        const int before = screenTouches;
        tap(kBesideThePopups);
        return screenTouches > before;
    }

    PopupManager* popups = nullptr;
    std::vector<std::string> events;
    int screenTouches = 0;
};

TEST_F(PopupManagerTest, KeepsTouchesFromTheScreenUntilThePopupHasLeft) {
    showAndWait("A", {.onShown = note("A shown")});
    EXPECT_FALSE(screenTakesTouches());

    tapFrame("UI_button_close");
    // Dismissal has two stages. The popup stops being current at once, but touches stay blocked
    // and the close callback waits until it has left.
    EXPECT_EQ(popups->currentPopup(), nullptr);
    EXPECT_FALSE(screenTakesTouches());
    EXPECT_THAT(events, ElementsAre("A shown"));

    advance(0.6f);
    EXPECT_THAT(events, ElementsAre("A shown", "A closed"));
    EXPECT_FALSE(showsText("OK"));
    EXPECT_TRUE(screenTakesTouches());
}

TEST_F(PopupManagerTest, ALeavingPopupTakesNoInput) {
    showAndWait("A");
    tapText("OK");
    // Lands on a popup that is already leaving, so the list must hold one tap for A and not two.
    tapText("OK");
    advance(1);

    showAndWait("B");
    input().touchDown(findLabel("OK")->worldBox().center());
    popups->dismissPopup();
    // The finger was on the button when the popup was dismissed from code, and letting go must not
    // count as an answer.
    input().cancelTouch();
    advance(1);
    EXPECT_THAT(events, ElementsAre("A tapped", "A closed", "B closed"));
}

TEST_F(PopupManagerTest, ACoveredPopupTakesNoInputThroughATouchAlreadyOnIt) {
    // A popup can be covered in two ways: by one stacked on top of it, or, if it outlives its
    // screen, by one shown without stacking. Both must behave alike.
    for (const bool outlivesScreen : {false, true}) {
        events.clear();
        showAndWait("A", {.outlivesScreen = outlivesScreen});
        const Vec2 ok = findLabel("OK")->worldBox().center();
        input().touchDown(ok);
        Node* front = showAndWait("B", {.stackOnTop = !outlivesScreen});
        // The finger went down on A and comes up over B's button at the same spot. Neither may
        // take it for a tap.
        input().touchUp(ok);
        advance(1);
        EXPECT_EQ(popups->currentPopup(), front) << outlivesScreen;
        EXPECT_TRUE(events.empty()) << outlivesScreen << " " << testing::PrintToString(events);

        for (int popup = 0; popup < 2; ++popup) {
            tapText("OK");
            advance(1);
        }
        EXPECT_THAT(events, ElementsAre("B tapped", "B closed", "A tapped", "A closed")) << outlivesScreen;
    }
}

TEST_F(PopupManagerTest, TheScreenTakesNoInputThroughATouchAlreadyOnItOnceAPopupCovers) {
    Node* screen = runningScene()->childByTag(kMainLayerTag);
    const auto noteTouch = [this](const std::string& event) {
        return [this, event](const Touch&) { events.push_back(event); };
    };
    screen->setTouchListener({.began = [](const Touch&) { return true; },
                              .moved = noteTouch("screen dragged"),
                              .ended = noteTouch("screen released"),
                              .cancelled = noteTouch("screen let go")});
    input().touchDown(kBesideThePopups);
    showAndWait("A");
    input().touchMove(kBesideThePopups + Vec2{0, 50});
    input().touchUp(kBesideThePopups + Vec2{0, 50});
    // The screen hears once that its touch was cancelled, and nothing of the later move and
    // release.
    EXPECT_THAT(events, ElementsAre("screen let go"));
    EXPECT_TRUE(showsText("OK"));
}

TEST_F(PopupManagerTest, NamesGuardShowingAndDismissing) {
    Node* first = showAndWait("A");
    // Refused because the name is already showing, so the first frame stays current even though
    // stacking was asked for.
    showAndWait("A", {.stackOnTop = true});
    // With a name given, dismissal works only if the current popup bears it.
    popups->dismissPopup("B");
    EXPECT_EQ(popups->currentPopup(), first);

    popups->dismissPopup("A");
    advance(1);
    // One closing and not two: the refused frame never calls back.
    EXPECT_THAT(events, ElementsAre("A closed"));
}

TEST_F(PopupManagerTest, AStackedPopupWaitsAndComesBackAsItWas) {
    Node* beneath = showAndWait("A", {.showGemsMeter = true});
    showAndWait("B", {.stackOnTop = true});
    // The meter asked for by A is hidden as long as B covers it, and returns with A.
    EXPECT_EQ(findNode<Meter>(), nullptr);
    tapText("OK");
    advance(1);

    EXPECT_EQ(popups->currentPopup(), beneath);
    EXPECT_NE(findNode<Meter>(), nullptr);
    EXPECT_FALSE(screenTakesTouches());
    tapText("OK");
    advance(1);
    EXPECT_THAT(events, ElementsAre("B tapped", "B closed", "A tapped", "A closed"));
}

TEST_F(PopupManagerTest, APopupCoveredOnItsWayInStillArrives) {
    Node* beneath = show("A", {.onShown = note("A shown")});
    // Covers A before its entrance is over. A must still end at the centre and report that it was
    // shown, in no fixed order with B's closing.
    showAndWait("B", {.stackOnTop = true});
    popups->dismissPopup();
    advance(1);
    EXPECT_LT(beneath->position().distanceTo(visibleSize().center()), 0.01f);
    EXPECT_THAT(events, testing::UnorderedElementsAre("B closed", "A shown"));
}

TEST_F(PopupManagerTest, ReplacingTheTopOfAStackKeepsWhatIsBeneath) {
    showAndWait("A");
    showAndWait("B", {.stackOnTop = true});
    // Without stackOnTop it takes the place of B alone, which closes unanswered, while A keeps
    // waiting underneath.
    showAndWait("C");
    for (int left = 2; left > 0; --left) {
        tapText("OK");
        advance(1);
    }
    EXPECT_THAT(events, ElementsAre("B closed", "C tapped", "C closed", "A tapped", "A closed"));
    EXPECT_TRUE(screenTakesTouches());
}

TEST_F(PopupManagerTest, APopupThatOutlivesItsScreenWaitsUnderOneShownInItsPlaceForItsOwnAnswer) {
    Node* notice = showAndWait("Notice", {.outlivesScreen = true});
    // Shown without stackOnTop, which would close an ordinary popup. The notice stays in the scene
    // and reports nothing until it is answered.
    showAndWait("B");
    EXPECT_EQ(popups->currentPopupName(), "B");
    EXPECT_TRUE(notice->isRunning());
    EXPECT_TRUE(events.empty()) << testing::PrintToString(events);

    for (int popup = 0; popup < 2; ++popup) {
        tapText("OK");
        advance(1);
    }
    EXPECT_THAT(events, ElementsAre("B tapped", "B closed", "Notice tapped", "Notice closed"));
    EXPECT_TRUE(screenTakesTouches());
}

TEST_F(PopupManagerTest, AScreensOwnPopupsLeaveWithItUnansweredAndANoticeStaysInFront) {
    showAndWait("A");
    showAndWait("Notice", {.stackOnTop = true, .outlivesScreen = true});
    const auto buildScreen = [this] {
        Layer* screen = createScreen();
        // Shown while the new screen is being built, so it belongs to that screen and must survive
        // the old one's leaving.
        show("C", {.stackOnTop = true});
        return screen;
    };
    LoadingLayer::loadLayer(buildScreen, 1, runningScene());
    // Shown while the old screen fades out, in front of the picture, and still out of reach.
    show("B", {.stackOnTop = true});
    advance(0.3f);
    // Comes during the fade and must reach no button, or the list at the end would hold one more
    // tap.
    tapText("OK");
    advance(1);
    EXPECT_EQ(popups->currentPopupName(), "C") << "the new screen's own popup";

    for (int popup = 0; popup < 2; ++popup) {
        tapText("OK");
        advance(1);
    }
    // A and B went with the old screen and left nothing in the list, not even a closing.
    EXPECT_THAT(events, ElementsAre("C tapped", "C closed", "Notice tapped", "Notice closed"));
    EXPECT_TRUE(screenTakesTouches());
}

TEST_F(PopupManagerTest, NoCloseCallbackIsLostWithTheScene) {
    showAndWait("A");
    showAndWait("B", {.stackOnTop = true});
    popups->dismissPopup();
    // Replaces the scene while B is still on its way out. B's callback must run all the same, and
    // A must turn up in the new scene ready to be tapped.
    director().runScene(Scene::create());
    advance(1);
    tapText("OK");
    advance(1);
    EXPECT_THAT(events, ElementsAre("B closed", "A tapped", "A closed"));
}

TEST_F(PopupManagerTest, ScalesAPopupToBetweenHalfAndNineTenthsOfTheScreen) {
    // The first number is the unscaled width as a share of the screen's, and a preferred scale of
    // 0 states no wish. A share of 0.25 doubles to reach 0.5, and 1.8 halves to reach 0.9. A wish
    // of 1.5 holds for 0.5, giving 0.75, but 0.75 would become 1.125 and is held to 0.9 / 0.75 =
    // 1.2. The wish of 0.8 does not shrink a popup that already fits.
    const struct {
        float widthOfScreen, preferred, expected;
    } cases[] = {{0.25f, 0, 2},      {0.7f, 0, 1},        {1.8f, 0, 0.5f},
                 {0.5f, 1.5f, 1.5f}, {0.75f, 1.5f, 1.2f}, {0.7f, 0.8f, 1}};
    for (const auto& [widthOfScreen, preferred, expected] : cases) {
        auto* popup = Node::create();
        popup->setSize({visibleSize().width * widthOfScreen, 100});
        popups->showPopup(popup, {.preferredScale = preferred});
        EXPECT_NEAR(popup->scale(), expected, 0.001f) << widthOfScreen << " " << preferred;
    }
}

TEST_F(PopupManagerTest, ASidePanelComesAndGoesOnTheLeft) {
    // The reference keeps the panel alive after it has left the scene, as the last checks still
    // read it.
    const RefPtr<Node> panel = Node::create();
    panel->setSize({300, 1000});
    panel->add(Node::create(), {})->setName("left");
    popups->showPopupFromLeft(panel);
    advance(0.6f);
    EXPECT_NEAR(panel->x(), visibleSize().height * 0.14f, 0.01f);

    popups->dismissPopup();
    advance(0.6f);
    EXPECT_LT(panel->x(), 0);
    EXPECT_FALSE(panel->isRunning());
}

TEST_F(PopupManagerTest, TheLivesMeterCountsDownAndLeaves) {
    showAndWait("A");
    popups->showDecrementLivesMeter(4);
    // The meter starts at 4, reads 3 after two seconds and is gone by 3.2 s.
    advance(2);
    EXPECT_TRUE(showsText("3", findNode<Meter>()));
    advance(1.2f);
    EXPECT_EQ(findNode<Meter>(), nullptr);
}

TEST_F(PopupManagerTest, TheBusyShroudStaysUntilEveryNameIsRemoved) {
    // A name counts once however often it is added: a single removal is enough for the repeated
    // one below.
    for (const char* name : {"Connect", "Connect", "MessageBox"}) popups->addBusyShroud(name);
    // A name that was never added gives false, and its callback is not run.
    EXPECT_FALSE(popups->removeBusyShroud("Purchase", note("wrong name")));
    // The callback runs although the shroud itself stays for the remaining name.
    EXPECT_TRUE(popups->removeBusyShroud("Connect", note("connected")));
    advance(1);
    EXPECT_FALSE(screenTakesTouches());

    EXPECT_TRUE(popups->removeBusyShroud("MessageBox"));
    advance(0.3f);
    EXPECT_TRUE(screenTakesTouches());
    EXPECT_EQ(findByFrame("loading_ring"), nullptr);
    EXPECT_THAT(events, ElementsAre("connected"));
}

TEST_F(PopupManagerTest, OnlyAStorePurchaseTimesOut) {
    for (const std::string platform : {"GOOGLE_PLAY", "AMAZON", "iOS"}) {
        scriptedJava().answer("getPlatformName", platform);
        popups->addBusyShroud("Purchase");
        // The time-out is scheduled on the running scene for the two stores and not for iOS.
        // Removing the shroud's name must take it off again, or it would go off after a finished
        // purchase.
        EXPECT_EQ(runningScene()->isScheduled(PopupManager::kPaymentTimeOutKey), platform != "iOS");
        popups->removeBusyShroud("Purchase");
        EXPECT_FALSE(runningScene()->isScheduled(PopupManager::kPaymentTimeOutKey));
    }
}

TEST_F(PopupManagerTest, TheTimeOutsNoticeLiesAboveTheBusyShroudAndLiftsIt) {
    scriptedJava().answer("getPlatformName", std::string("GOOGLE_PLAY"));
    popups->addBusyShroud("Purchase");
    advance(6.5f);
    EXPECT_FALSE(popups->currentPopup());
    // The notice is absent at 6.5 s and there by 8 s. Its button has to be reachable in spite of
    // the shroud.
    advance(1.5f);
    tapText("OK");
    advance(1);
    EXPECT_FALSE(popups->busyShroud());
}

}  // namespace
