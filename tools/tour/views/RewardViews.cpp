// The popups of rewards, offers, events, quests, settings and the social network, each in its variants.

#include "model/Constants.h"
#include "model/utilities/Calendar.h"
#include "popups/CommonPopups.h"
#include "support/LevelSetup.h"
#include "tour/Tour.h"
#include "ui/GraphicsManager.h"
#include "ui/PopupManager.h"
#include "ui/sound/SoundManager.h"

namespace {

using Popups = CommonPopups;

/// Starts with the art that the maps hold while these popups are shown.
GameManager* startOverMap(Tour& tour) {
    tour.startOnSky();
    // These groups are loaded here because no map is opened that would load them.
    for (const char* group : {"Menu Sprites", "Character Collection Sprites"}) {
        GraphicsManager::getInstance()->loadSpritesheet(group);
    }
    return GameManager::getInstance();
}

// Each prize is an amount and the name of what is given. A third string, used by the daily rewards
// below, names the wrapping.
const Popups::Rewards kEventPrizes = {{2, "Stripe"}, {2, "Bomb"}, {1, "Shuffle"}, {1, "Hammer"},
                                      {1, "Sword"},  {1, "Cat"},  {1, "Rainbow"}};

}  // namespace

TOUR_VIEW(daily_rewards) {
    GameManager* game = startOverMap(tour);
    // One popup is shot in three states, and only the rewards collected in between make the
    // difference.
    const auto calendar = [] { Popups::showDailyRewardsCalendar(); };
    game->setShowDailyRewards(true);
    game->getAvailableDailyReward();
    tour.shootPopup("first", calendar);
    // Four rewards are taken for the "waiting" shot. The loop after it takes the rest, until the
    // number of the latest one reaches the length of the list. It ends only because each call
    // moves that number on.
    for (int day = 0; day < 4; ++day) game->consumeDailyReward();
    tour.shootPopup("waiting", calendar);
    while (game->getLatestCollectedDailyReward() < std::ssize(game->dailyRewards)) game->consumeDailyReward();
    tour.shootPopup("finished", calendar);

    // The last argument is the time to let pass before the shot. The inner function may hold
    // references, as it is used before this call returns.
    const auto deliver = [&](const char* detail, const Popups::Rewards& rewards, int day, float seconds) {
        tour.shootPopup(
            detail, [&] { Popups::showDailyRewardDelivery(rewards, day); }, seconds);
    };
    deliver("plain", {{3, "Gem"}}, 1, 1);
    // The same kind of box is shot twice: at 1.75 seconds while it opens, and at 3 seconds when
    // its contents are out.
    deliver("box_opening", {{2, "Hammer", "box"}}, 2, 1.75f);
    deliver("box", {{2, "Hammer", "box"}, {1, "Life"}}, 2, 3);
    deliver("chest", {{10, "Gem", "chest"}, {1, "Sword"}, {3, "Bomb"}}, 3, 3);
}

TOUR_VIEW(vip) {
    GameManager* game = startOverMap(tour);
    tour.shootPopup("offer", Popups::showVIPSalesPopup);
    // The welcome popup is not asked for directly: it comes up as part of adding the subscription.
    // The state stays, so the same sales popup shows the member's side in the next shot.
    tour.shootPopup("welcome", [game] { game->addVIPSubscription(); });
    tour.shootPopup("member", Popups::showVIPSalesPopup);
    // Moves the clock 15 days on, one more than two weeks, so that the rewards of a fortnight have
    // built up.
    tour.skipTime(15 * kSecondsPerDay);
    tour.shootPopup("two_weeks", [] { Popups::showVIPRewardDelivery(); });
}

TOUR_VIEW(character_prize) {
    startOverMap(tour);
    // Boosters, gems and lives are the three kinds of prize, one shot for each.
    tour.shootPopup("booster", [] { Popups::showCharacterRewardDelivery({1, "Hammer"}); });
    tour.shootPopup("gems", [] { Popups::showCharacterRewardDelivery({5, "Gem"}); });
    tour.shootPopup("lives", [] { Popups::showCharacterRewardDelivery({3, "Life"}); });
}

TOUR_VIEW(offers) {
    GameManager* game = startOverMap(tour);
    tour.shootPopup("starter_pack", [] { Popups::showStarterPack(); });
    tour.shootPopup("lives_advert", [] { Popups::showUnlimitedLivesAd(); });
    // Start and end are each a date and a time. The schedule is filled in by hand, and so its
    // valid flag has to be set by hand too.
    game->unlimitedLivesSchedule = {{"2024-06-12", "08:00:00", "2024-06-12", "20:30:00"}};
    game->unlimitedLivesScheduleValid = true;
    tour.shootPopup("lives_gift", [] { Popups::showUnlimitedLivesAcquired(); });
}

TOUR_VIEW(event_popups) {
    GameManager* game = startOverMap(tour);
    // Both events are put on the schedule with overlapping days, so either can be announced.
    game->eventSchedule = {{"1", "2024-06-10", "2024-06-15", "1"}, {"2", "2024-06-10", "2024-06-20", "1"}};
    game->eventScheduleValid = true;
    // Has to come before the levels are won: the same call shows the event as locked now and as
    // announced afterwards.
    tour.shootPopup("locked", [] { Popups::showEventDefault(1); });
    winLevelsBefore(50);
    tour.shootPopup("announced1", [] { Popups::showEventDefault(1); });
    tour.shootPopup("announced2", [] { Popups::showEventDefault(2); });
    tour.shootPopup("won", [] { Popups::showEventRewardDelivery(kEventPrizes); });
    for (int event = 1; event <= GameManager::kEventCount; ++event) {
        const std::string number = std::to_string(event);
        // Closing these would leave for the map.
        const auto staying = [](Callback show) {
            return [show = std::move(show)] {
                // The popup sets its own callback while it is being shown, so clearing has to come
                // second. Cleared first, it would simply be filled again.
                show();
                PopupManager::getInstance()->closeCallback = {};
            };
        };
        game->currentEvent = event;
        tour.shootPopup("info" + number, [=] { Popups::showEventInfo(event, 2, kEventPrizes); });
        // The number is 2 for odd events and 3 for even ones, so both variants are seen without
        // doubling the shots.
        tour.shootPopup("failed" + number, staying([=] { Popups::showEventFailed(event, event % 2 ? 2 : 3); }));
        tour.shootPopup("replay" + number, staying(Popups::showEventReplayOption));
    }
}

TOUR_VIEW(quests) {
    GameManager* game = startOverMap(tour);
    // The popup changes with the hearts already owned, so it is shot with none, one and two.
    for (int hearts : {0, 1, 2}) {
        game->setGoldHeartInventory(hearts);
        tour.shootPopup("hearts" + std::to_string(hearts), Popups::showGoldHeartsNeeded);
    }
    tour.shootPopup("berries", [] { Popups::showBerryQuestPopup(); });
    // Filling the jar to the full number turns the same popup from progress to completion.
    game->setQuestBerries(kBerryQuestBerries);
    tour.shootPopup("berries_done", [] { Popups::showBerryQuestPopup(); });
    // With the quest done, the story needs a main layer to play on, found by its tag. An empty one
    // is added only now, so that "berries_done" is shot without the story. The longer wait leaves
    // time for it.
    runningScene()->add(Layer::create(), {})->setTag(kMainLayerTag);
    tour.shootPopup(
        "berry_story", [] { Popups::showBerryQuestPopup(); }, 3.5f);
}

TOUR_VIEW(pause) {
    // Set before the first popup, so the pause menu has the daily rewards to show.
    startOverMap(tour)->setShowDailyRewards(true);
    tour.shootPopup("map", [] { Popups::showPause(Popups::PauseLocation::Map); });
    tour.shootPopup("level", [] { Popups::showPause(Popups::PauseLocation::Game); });
    tour.shootPopup("settings", Popups::showSettings);
    // Network and volume change only after the first settings shot, so that "settings" and
    // "settings_social" show the two states of the same popup.
    tour.scriptedJava().answer("checkFacebookEnabled", true);
    SoundManager::setMusicVolume(0);
    tour.shootPopup("settings_social", Popups::showSettings);
    tour.shootPopup("support", Popups::showSupport);
}

TOUR_VIEW(social) {
    startOverMap(tour);
    tour.shootPopup("rating", [] { Popups::showReviewRequest(); });
    tour.shootPopup("reminder", [] { Popups::showFacebookReminder(); });
    tour.shootPopup("invitation", Popups::showFacebookInvitation);
    // The second field says whether a life is given or asked for. The last is the sender's
    // picture: empty here, and a file from the assets in the next one, so both cases are covered.
    tour.shootPopup("life_given", [] { Popups::showFacebookRequest({"1", "sendlife", "", "7", "Maple Quill", ""}); });
    tour.shootPopup("life_asked", [] {
        Popups::showFacebookRequest({"2", "askforlife", "", "8", "Otto Bramble", assetFolder() + "/app_icon.png"});
    });
    tour.shootPopup("sign_in", [] { Popups::showGooglePlayGameService(); });
    tour.shootPopup("sign_out", Popups::showGooglePlayGameServiceQuitConfirm);
    tour.shootPopup("shirts", Popups::showRuderTShirts);
}
