// The story of an event level, skipped as the player goes elsewhere. The story's end reaches the event's map while it
// plays on under the loading picture: it is marked as told on the event's own list, and what it would have opened,
// the level's details, is not shown over the picture. On a map that stays, the details come as ever.

#include "journeys/JourneyTest.h"
#include "platform/SDKHelper.h"
#include "screens/collection/CharacterCollectionLayer.h"
#include "screens/collection/CharacterInformationLayer.h"
#include "screens/events/EventLayer.h"
#include "support/FeatureSetup.h"

namespace {

using DialogLocation = GameManager::DialogLocation;

constexpr int kStoryLevel = 1;
constexpr int kCardEvent = GameManager::kPumpkingEvent;
/// A link comes this long after SKIP, well within the fade of the story's speaker.
constexpr float kLinkAfterSkip = 0.1f;
/// The card's congratulation arrives as its shadow fades away; SKIP just before, so that "Go to Characters" can be
/// pressed, once the popup has all but come to rest, before the story has faded out.
constexpr int kShadowLeftAtSkip = 12;
constexpr float kCongratulationSettles = 0.22f;

/// What the player does as the story fades out.
enum class Then { FollowLink, GoToCharacters, Stay };

struct StoryCutShort {
    const char* name;
    int event;
    Then then;
    const char* link = "";

    friend void PrintTo(const StoryCutShort& row, std::ostream* out) { *out << row.name; }
};

class AStoryCutShort : public JourneyTest, public testing::WithParamInterface<StoryCutShort> {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        becomePlayerAtLevel(51);
    }

    /// With friends, whose scores the main map's level details would show.
    void logIn() {
        javaSide.enableSocialNetwork();
        javaSide.loggedIn = true;
        SDKHelper::getFacebookId();
        advance(5);
        ASSERT_FALSE(game->facebookId.empty());
    }

    std::vector<int> storiesToldOn(int map) {
        const int shown = std::exchange(game->currentEvent, map);
        std::vector<int> told = game->getViewedDialogs(DialogLocation::PreLevel);
        game->currentEvent = shown;
        return told;
    }

    /// The event's map is up; the first level's story has not been told, and from now on stories are not spared.
    EventLayer* openEventMapWithItsStory(int event) {
        announceEvent(event);
        EventLayer* map = openEventMap(*this, event);
        game->setSkippedDialogs(0);
        return map;
    }
    DialogLayer* startStory(EventLayer* map) {
        tap(map->markers.front());
        return waitForNode<DialogLayer>();
    }
    /// The story has come up in full when the player skips it.
    WeakPtr<DialogLayer> skipStory(EventLayer* map) {
        const WeakPtr<DialogLayer> story = startStory(map);
        advance(1);
        tapText("SKIP");
        return story;
    }

    /// The card flies from the top of the trail as the map opens, and its congratulation comes as the story is
    /// skipped; "Go to Characters" is pressed while the story fades.
    void skipAsTheCardArrivesAndGoToCharacters() {
        logIn();
        if (HasFatalFailure()) return;
        winEventLevels(kCardEvent, {1, 2, 3, 4, 5});
        EventLayer* map = openEventMapWithItsStory(kCardEvent);
        const Node* shadow = findByFrame("cheer_shadow", map);
        ASSERT_TRUE(shadow);
        const WeakPtr<DialogLayer> story = startStory(map);
        waitFor([shadow] { return shadow->opacity() <= kShadowLeftAtSkip; });
        ASSERT_FALSE(popups->currentPopup()) << "the congratulation came before SKIP could be reached";
        tapText("SKIP");
        waitFor([this] { return dynamic_cast<CharacterInformationLayer*>(popups->currentPopup()) != nullptr; }, 1);
        advance(kCongratulationSettles);
        tapText("Go to Characters");
        ASSERT_TRUE(story && !story->isOver()) << "the story had ended before the player left";
        ASSERT_TRUE(LoadingLayer::screenIsLeaving);
    }
};

bool showsLevelDetails() {
    return findNodeWhere([](Node& node) {
               const auto* label = dynamic_cast<const Label*>(&node);
               return label && label->text() == "Level " + std::to_string(kStoryLevel);
           }) != nullptr;
}

TEST_P(AStoryCutShort, IsMarkedOnItsEventAndOpensNothingOnAMapThatIsLeaving) {
    const StoryCutShort& row = GetParam();
    ASSERT_THAT(storiesToldOn(0), testing::Not(testing::Contains(kStoryLevel)));

    int framesWithDetails = 0;
    const auto watchUntil = [&](const Condition& arrived) {
        waitFor([&] {
            if (showsLevelDetails()) ++framesWithDetails;
            return arrived();
        });
    };
    switch (row.then) {
        case Then::FollowLink: {
            const WeakPtr<DialogLayer> story = skipStory(openEventMapWithItsStory(row.event));
            advance(kLinkAfterSkip);
            game->deepLinkTo(row.link);
            ASSERT_TRUE(story && !story->isOver()) << "the story had ended before the link came";
            watchUntil([] { return !LoadingLayer::isBusy && findNode<MenuLayer>(); });
            break;
        }
        case Then::GoToCharacters:
            skipAsTheCardArrivesAndGoToCharacters();
            if (HasFatalFailure()) return;
            watchUntil([] { return findNode<CharacterCollectionLayer>() != nullptr; });
            break;
        case Then::Stay: {
            EventLayer* map = openEventMapWithItsStory(row.event);
            skipStory(map);
            advance(1);
            EXPECT_TRUE(popupShows(titleOf(kStoryLevel))) << "the level's details follow its story";
            EXPECT_EQ(findNode<EventLayer>(), map);
            break;
        }
    }

    if (row.then != Then::Stay) {
        EXPECT_EQ(framesWithDetails, 0) << "the level's details were shown on a map that was being left";
        EXPECT_EQ(game->currentEvent, 0);
        EXPECT_THAT(storiesToldOn(0), testing::Not(testing::Contains(kStoryLevel)));
    }
    EXPECT_THAT(storiesToldOn(row.event), testing::Contains(kStoryLevel));
}

const StoryCutShort kStoriesCutShort[] = {
    {"CollectionLinkOnEvent1", 1, Then::FollowLink, GameManager::kLinkCharacterCollection},
    {"MapLinkOnEvent2", 2, Then::FollowLink, GameManager::kLinkMap},
    {"GemShopLinkOnEvent3", 3, Then::FollowLink, GameManager::kLinkGemShop},
    {"DailyRewardLinkOnEvent4", 4, Then::FollowLink, GameManager::kLinkDailyReward},
    {"GoToCharactersAsTheCardArrives", kCardEvent, Then::GoToCharacters},
    {"NothingOnAMapThatStays", 1, Then::Stay},
};

INSTANTIATE_TEST_SUITE_P(StoryCutShortTest, AStoryCutShort, testing::ValuesIn(kStoriesCutShort),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
