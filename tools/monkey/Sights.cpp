/*
 * Names the screen or popup in front of the player by trying an ordered table of predicates on its
 * node and taking the first that holds. The predicates look at the node's class, name, texts or
 * pictures, and some also at the current event or at what lies behind the node. foremost supplies
 * the node, preferring a popup to the screen under it. Because the first match wins, the order of
 * the table is as much a part of the rules as the predicates.
 */
#include "monkey/Sights.h"

#include "monkey/Journal.h"
#include "play/level/GameplayLayer.h"
#include "play/level/ResultsPopup.h"
#include "popups/dialog/DialogLayer.h"
#include "screens/SplashLayer.h"
#include "screens/collection/CharacterCollectionLayer.h"
#include "screens/collection/CharacterInformationLayer.h"
#include "screens/events/EventLayer.h"
#include "screens/friends/MessageInboxLayer.h"
#include "screens/friends/RankingUpLayer.h"
#include "screens/map/MapNavigationLayer.h"
#include "screens/map/MenuLayer.h"
#include "screens/minigame/DoorMinigameLayer.h"
#include "support/NodeSearch.h"
#include "ui/LogoLayer.h"
#include "ui/PopupManager.h"

namespace {

// It takes a plain Node pointer so that each instance can stand in the table as a predicate by
// itself.
template <class T>
bool isA(Node* node) {
    return dynamic_cast<T*>(node) != nullptr;
}

// The predicate keeps the pointer and not a copy of the text, so the name must live as long as the
// table; literals and constants do.
auto named(const char* name) {
    return [name](Node* node) { return node->name() == name; };
}

// As with named, only the pointer is kept. The search starts at the given node, so a text
// elsewhere in the scene does not count.
auto says(const char* text) {
    return [text](Node* node) { return showsText(text, node); };
}

// The maps of all events share one class, so the game's current event tells them apart. The answer
// holds only for the moment of the call, not for the node as such.
auto mapOfEvent(int event) {
    return [event](Node* node) { return isA<EventLayer>(node) && GameManager::getInstance()->currentEvent == event; };
}

// A level of the main map has 0 as its current event. The plain "level" entry accepts this screen
// too, so it has to come after this one.
bool isEventLevel(Node* node) {
    return isA<GameplayLayer>(node) && GameManager::getInstance()->currentEvent != 0;
}

/// The reward of a video that only a level screen offers: a link took the player elsewhere while it played or waited.
template <class Screen>
auto videoRewardOn() {
    // The node is the popup, while currentScreen looks at the screen behind it. Both must fit,
    // which is why these entries stand before the plain "video reward".
    return [](Node* node) { return showsText("Thanks!", node) && currentScreen<Screen>(); };
}

/// A level's details that came up in front of a video's reward, which waits for its answer under them.
bool isLevelDetailsOverVideoReward(Node* node) {
    // The first two searches stay inside this popup; the last names no node and so also finds the
    // reward waiting beneath. It must be asked before "level details", which needs no more than
    // the first search.
    return showsText("PLAY", node) && !showsText("Thanks!", node) && showsText("Thanks!");
}

/// Its title is the booster's name.
bool isBoosterShop(Node* node) {
    using Booster = BoosterManager::Type;
    // None serves as the end of the list, so a booster type numbered after it would not be
    // recognized here.
    for (int type = 0; type < static_cast<int>(Booster::None); ++type) {
        if (showsText(BoosterManager::boosterTypeToName(static_cast<Booster>(type)), node)) return true;
    }
    return false;
}

/// Its title is a picture, and no other popup has this ribbon without saying "VIP".
bool isStarterPack(Node* node) {
    // Since the VIP popups can have the ribbon as well, this entry has to stay below "VIP
    // membership" in the table.
    return findByFrame("VIP_ribbon", node) != nullptr;
}

}  // namespace

// NOLINTNEXTLINE(readability-function-size): one table.
const std::vector<Sight>& sights() {
    // Built once, at the first call, so an index from identify keeps its meaning for the life of
    // the process. A narrow entry must precede the wider one that would also match: in a level of
    // event 2, entry 3, "event level", answers before entry 4, "level", is asked. A new sight
    // therefore goes above whatever would swallow it.
    static const std::vector<Sight> all = {
        {"logo screen", isA<LogoLayer>},
        {"splash screen", isA<SplashLayer>},
        {"map", isA<MenuLayer>},
        {"event level", isEventLevel},
        {"level", isA<GameplayLayer>},
        {"map of event 1", mapOfEvent(1)},
        {"map of event 2", mapOfEvent(2)},
        {"map of event 3", mapOfEvent(3)},
        {"map of event 4", mapOfEvent(4)},
        {"chest game", isA<DoorMinigameLayer>},
        {"story", isA<DialogLayer>},

        {"zone navigation", isA<MapNavigationLayer>},
        {"inbox", isA<MessageInboxLayer>},
        {"ranking up", isA<RankingUpLayer>},
        {"collection", isA<CharacterCollectionLayer>},
        {"character information", isA<CharacterInformationLayer>},
        {"character activation guide", says("Active Area")},
        {"character prize", says("Prize Collected!")},
        {"side menu", [](Node* node) { return node->childByName("left") != nullptr; }},

        {"level won", named(kLevelWonPopupName)},
        {"level lost", named(kLevelLostPopupName)},
        {"out of moves", says("Out of Moves!")},
        {"quit level", says("Quit Level")},
        {"booster locked", says("Reach Level")},
        {"video offer", says("Watch Ad")},
        {"video reward on the map", videoRewardOn<MenuLayer>()},
        {"video reward on an event map", videoRewardOn<EventLayer>()},
        {"video reward", says("Thanks!")},

        {"event announcement", says("New Event!")},
        {"event information", says("Event Info")},
        {"event replay", says("Play again?")},
        {"event prizes", says("You Won!")},
        {"daily calendar", says("Daily Reward")},
        {"daily prize", says("Today's Prize")},
        {"VIP gems", says("Congratulations!")},
        {"VIP membership", says("VIP")},
        {"berry quest", says("Berry Quest!")},
        {"hearts needed", says("More Hearts")},

        {"gem shop", says("Buy Gems")},
        {"starter pack", isStarterPack},
        {"unlimited lives offer", says("Buy 195 or more gems")},
        {"unlimited lives given", says("Enjoy our gift")},
        {"lives shop", says("Get Lives")},
        {"new booster", says("New Booster!")},
        {"free booster", says("Free Booster!")},
        {"free gems", says("Free Gems!")},
        {"free lives", says("Free Lives!")},
        {"purchase made", says("Have fun with your purchase!")},
        {"purchase failed", says("We were unable")},
        {"refund", says("New Boosters!")},

        {"no connection", says("No Connection!")},
        {"new version", says("NEW UPDATE!")},
        {"progress loaded", says("Progress is loaded")},
        {"sync failed", says("Cannot sync")},
        {"rate us", says("Having fun?")},
        {"social reminder", says("play with your friends now!")},
        {"social invitation", says("Invite now")},
        {"game services sign-in", says("Would you like to sign in")},
        {"game services sign-out", says("STAY SIGNED IN")},
        {"shirts", says("Ruder Shirts!")},

        // These have little to be known by, once the ones above are ruled out.
        {"event failed", says("Oops!")},
        {"level details over the video reward", isLevelDetailsOverVideoReward},
        {"level details", says("PLAY")},
        {"booster shop", isBoosterShop},
    };
    return all;
}

std::size_t identify(Node* screenOrPopup) {
    const auto found = std::ranges::find_if(sights(), [&](const Sight& sight) { return sight.matches(screenOrPopup); });
    if (found != sights().end()) return found - sights().begin();

    // The node itself says little in a report, so the fault quotes the visible texts, by which a
    // maintainer can find the popup and add its entry.
    std::string texts;
    for (const std::string& text : visibleTexts(screenOrPopup)) texts += " \"" + text + "\"";
    throw Fault("a screen or popup is not among the sights:" + texts);
}

Node* currentPopup() {
    // Before the splash screen nothing may call the manager into being, since it loads art.
    return currentScreen<LogoLayer>() ? nullptr : PopupManager::getInstance()->currentPopup();
}

// The result is null when there is no popup and the running scene has no child with the main
// layer's tag, so callers that cast it must check.
Node* foremost() {
    return currentPopup() ? currentPopup() : currentScreen();
}
