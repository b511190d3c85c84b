#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/Engine.h"

class Meter;

struct PopupOptions {
    /// Whether the popup on screen waits under this one, or is dismissed. One that outlives its screen always waits.
    bool stackOnTop = false;
    bool showGemsMeter = false;
    /// Runs when the popup has arrived.
    Callback onShown;
    /// Runs once, when the popup has left the screen, whatever dismissed or replaced it.
    Callback onClose;
    /// A request with the name of the popup on screen is ignored.
    std::string name;
    /// The least scale wanted, as far as the screen has room for it.
    float preferredScale = 0;
    /// A notice or a gift that answers to no screen, and so stays in front of the next one, and is never replaced:
    /// only the player answers it. Every other popup is the screen's own, and leaves with it.
    bool outlivesScreen = false;
};

/// Shows modal popups over whatever screen is running: one current popup, a stack of dimmed ones under it, and
/// a shroud that keeps touches from the screen. It also drops in the meters that go with a popup, and raises
/// a busy shroud while the game waits for the store or the network.
///
///     PopupManager::getInstance()->showPopup(frame, {.stackOnTop = true, .onClose = next});
class PopupManager : public Ref {
public:
    static constexpr char kPurchaseShroudName[] = "Purchase";
    static constexpr char kConnectShroudName[] = "Connect";
    static constexpr char kMessageBoxShroudName[] = "MessageBox";
    static constexpr char kUnityAdsShroudName[] = "unityads";
    /// The running scene's schedule that gives up on a purchase.
    static constexpr char kPaymentTimeOutKey[] = "Time out getting payment information";

    static PopupManager* getInstance();
    bool init();

    // Popups.

    /// Flies a popup in from above, scaled and centred by its "center" node or else by its own size. A screen that is
    /// on its way out opens no popup of its own: nothing is shown, and its callbacks never run.
    void showPopup(Node* popup, PopupOptions options = {});
    /// Slides in a side panel, which has a child named "left".
    void showPopupFromLeft(Node* popup, PopupOptions options = {});
    /// From this moment the popup takes no input, and the one under it, if any, is current again.
    void dismissPopup(bool fadeShroud = true);
    /// Only when the current popup has this name.
    void dismissPopup(const std::string& name);
    void dismissPopup(const char* name) { dismissPopup(std::string(name)); }
    void dismissPopupToLeft();
    /// The screen is being swapped out, and its own popups leave with it, current or stacked: their buttons take
    /// no more taps, and their close callbacks are dropped, since what they would answer is gone. One that was
    /// dismissed before is already answered, and still runs its callback when it has left.
    void closeScreenPopups();

    /// Null when there is none. A popup that is on its way out is no longer current.
    Node* currentPopup() const { return current_.node; }
    /// Whether a dismissed popup is still on its way out, and so has yet to run its close callback.
    bool isPopupLeaving() const { return !leaving_.empty(); }
    const std::string& currentPopupName() const { return current_.name; }

    /// The current popup's `onClose`, which may be replaced while it is shown.
    Callback closeCallback;

    // Meters.

    void addGemsMeter();
    void removeGemsMeter();
    /// Drops in a meter that shows `lives` and counts one down.
    void showDecrementLivesMeter(int lives);
    void showInfinityLivesMeter();

    // The busy shroud.

    /// Covers the screen until every name that it was raised under has been removed.
    void addBusyShroud(const std::string& name);
    /// False, and the callback does not run, unless the shroud is up under this name.
    bool removeBusyShroud(const std::string& name, const Callback& callback = {});
    /// Null when none is up.
    Node* busyShroud() const { return busyShroud_; }
    /// A busy shroud is up and no popup stands in front of it. The notice that ends a purchase comes in front of the
    /// shroud and takes the keys, as any popup does.
    bool isBusy() const;

private:
    enum class Side { Top, Left };

    struct ShownPopup {
        RefPtr<Node> node;
        std::string name;
        Vec2 restPosition;
        /// Empty once it has run.
        Callback onShown;
        bool outlivesScreen = false;
    };
    struct StackedPopup {
        ShownPopup popup;
        RefPtr<Node> dimLayer;
        bool gemsMeterShown = false;
        Callback closeCallback;
    };
    struct LeavingPopup {
        RefPtr<Node> node;
        Callback closeCallback;
    };

    static int topZOrder();

    void show(Node* popup, PopupOptions options, Side side);
    void stackCurrentPopup();
    void raiseShroud(int zOrder);
    void moveCurrentPopupToRest();

    static Side exitSide(const Node* popup);
    void dismiss(Side side, bool fadeShroud);
    void sendCurrentPopupOff(Side side);
    void sendOff(Node* popup, Side side, Callback onClose);
    void finishLeaving(Node* popup);
    void bringBackStackedPopup();
    void fadeOutShroud();

    void followSceneChanges(Node* shroud);
    void moveToRunningScene();

    Meter* addLivesMeter(int lives);
    void putUpBusyShroud();
    void takeDownBusyShroud();

    ShownPopup current_;
    RefPtr<ColorLayer> shroud_;
    RefPtr<Meter> gemsMeter_;
    WeakPtr<Meter> livesMeter_;
    std::deque<StackedPopup> stack_;
    std::vector<LeavingPopup> leaving_;
    bool shroudFading_ = false;
    RefPtr<Node> busyShroud_;
    RefPtr<Node> busyRing_;
    std::vector<std::string> busyNames_;
};
