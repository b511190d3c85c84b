// The prize that waits on an event's map, and how it reaches the player.

#include "model/storage/SavedState.h"
#include "model/utilities/Calendar.h"
#include "platform/stats/StatsManager.h"
#include "play/level/LevelEffects.h"
#include "popups/CommonPopups.h"
#include "popups/PopupParts.h"
#include "screens/collection/CharacterInformationLayer.h"
#include "screens/events/EventLayer.h"
#include "ui/sound/SoundManager.h"

// Hangs an event's prize on its map and later plays the scene that hands it over. The event's type
// picks the path: boosters drop and are paid by collectPrize, while the card flies off and is
// unlocked by unlockPumpkingCard. A table of places, falls and scales drives both the hanging and
// the dropping of boosters, and the two must be given the same table. In between, boosterSprites,
// boosterLowering, prizeSprite and prizeShadow carry the state. Payment happens in callbacks at
// set times in the animations, and the mark that it was made is saved along with it.
struct EventLayer::BoosterDisplay {
    struct Booster {
        const char* frame;
        /// In fractions of the map.
        Vec2 place;
        /// How far it falls, in its own heights. This also sets how long the fall takes.
        float drop;
        float rotation = 0;
        bool flipped = false;
        int zOrder = 0;
    };

    // Entry i describes boosterSprites[i]: hangBoosters appends the sprites in this order, and
    // dropBoosters looks up their falls by the same index.
    std::array<Booster, 7> boosters;
    float scale = 0.5f;
    Vec2 anchor = kAnchorBottom;
    int zOrder = 0;
    /// Stretches every fall without making it last longer.
    float fallMultiplier = 1;
};

namespace {

using BoosterDisplay = EventLayer::BoosterDisplay;
using Booster = BoosterManager::Type;
using EventType = GameEvent::EventType;

constexpr BoosterDisplay kIslandBoosters{{{
    {"event01_booster01", {0.373f, 0.703f}, 1.75f},
    {"event01_booster02", {0.447f, 0.724f}, 2.1f},
    {"event01_booster03", {0.53f, 0.72f}, 1.9f},
    {.frame = "event01_booster04", .place = {0.565f, 0.77f}, .drop = 2.96f, .zOrder = 1},
    {"event01_booster01", {0.6f, 0.724f}, 1.95f},
    {"event01_booster05", {0.68f, 0.7f}, 1.4f},
    {"event01_booster06", {0.71f, 0.665f}, 1.22f, 25},
}}};

constexpr BoosterDisplay kThanksgivingBoosters{{{
    {"event03_booster01", {0.403f, 0.713f}, 1.8f, -15},
    {"event01_booster02", {0.477f, 0.73f}, 2.1f},
    {"event01_booster03", {0.56f, 0.72f}, 1.9f},
    {.frame = "event01_booster04", .place = {0.595f, 0.77f}, .drop = 2.9f, .zOrder = 1},
    {"event03_booster01", {0.66f, 0.74f}, 2, 15},
    {"event03_booster02", {0.68f, 0.67f}, 1.8f},
    {.frame = "event01_booster06", .place = {0.755f, 0.68f}, .drop = 1.22f, .flipped = true},
}}};

// These hang near the top of the map and fall a long way: a drop of 6 covers 6 * 3.5 = 21 heights,
// yet lasts 6 * 7 / 22, about 1.9 seconds.
constexpr BoosterDisplay kChristmasBoosters{
    .boosters = {{
        {"event03_booster01", {0.2021f, 0.9366f}, 6, -15},
        {.frame = "event01_booster05", .place = {0.1699f, 0.8703f}, .drop = 6.1f, .flipped = true},
        {"event01_booster06", {0.2478f, 0.8346f}, 5.9f},
        {"event01_booster02", {0.3838f, 0.808f}, 5.9f},
        {"event03_booster01", {0.6313f, 0.7903f}, 6, 15},
        {"event01_booster04", {0.7729f, 0.8165f}, 5.8f},
        {"event01_booster05", {0.7932f, 0.9323f}, 6.22f},
    }},
    .scale = 0.75f,
    .anchor = kAnchorCenter,
    .zOrder = 2,
    .fallMultiplier = 3.5f};

// The boosters start in slots this far apart. With seven of them, 3 * i % 7 gives the slots 0, 3,
// 6, 2, 5, 1 and 4, so the second booster waits 0.6 seconds and the sixth 0.2. A count divisible
// by three would put several into one slot.
constexpr float kDropInterval = 0.2f;
constexpr float kFallSecondsPerHeight = 7.0f / 22;
constexpr int kCardLevel = 3;
// One for each of the two lanterns that addCardPrize hangs beside the card.
constexpr int kPumpkinsWithCard = 2;

Action* pulse(float scale) {
    return sequence(sineIn(scaleTo(0.3f, 1.25f * scale)), sineOut(scaleTo(0.3f, scale)));
}

// The turns are relative and add up to zero, 1 + 3 * (-2 + 2) - 1, so a booster that hangs tilted
// keeps its tilt.
Action* tremble() {
    return sequence(rotateBy(0.1f, 1), repeat(sequence(rotateBy(0.1f, -2), rotateBy(0.1f, 2)), 3), rotateBy(0.1f, -1));
}

// Widening and flattening go together: 0.2 makes the sprite 1.2 times as wide and 0.8 times as
// high. The swings alternate and shrink, and the last one, 0, restores the exact scale.
Action* fallAndSquash(float seconds, float distance, float scale) {
    const auto squash = [scale](float time, float widening) {
        return sineInOut(scaleTo(time, (1 + widening) * scale, (1 - widening) * scale));
    };
    return sequence(delay(0.4f), sineIn(moveBy(seconds, {0, -distance})), playSound("Audio/ruder_drop"),
                    squash(0.05f, 0.2f), squash(0.15f, -0.1f), squash(0.1f, 0.05f), squash(0.09f, -0.025f),
                    squash(0.08f, 0));
}

/// For ever out to one side, over to the other and back to the middle.
Action* swing(Action* out, Action* across, Action* back) {
    // Relative steps must cancel out over one round, or the sprite would drift further with each
    // repeat.
    return forever(sequence(sineOut(out), sineInOut(across), sineIn(back)));
}

}  // namespace

void EventLayer::addPrize() {
    switch (gameEvent->type) {
        case EventType::FloatingIslands: return addBoosters();
        case EventType::TrickOrTreatTrail: return addCardPrize();
        case EventType::TurkeyTrail: return addThanksgivingBoosters();
        case EventType::PinePathway: return addChristmasBoosters();
    }
}

void EventLayer::animatePrize() {
    switch (gameEvent->type) {
        case EventType::FloatingIslands: return animateBoostersDropping();
        case EventType::TrickOrTreatTrail: return animatePumpkingCard();
        case EventType::TurkeyTrail: return animateThanksgivingBoostersDropping();
        case EventType::PinePathway: return animateChristmasBoostersDropping();
    }
}

// Boosters.

void EventLayer::addBoosters() {
    hangBoosters(kIslandBoosters);
}
void EventLayer::addThanksgivingBoosters() {
    hangBoosters(kThanksgivingBoosters);
}
void EventLayer::addChristmasBoosters() {
    hangBoosters(kChristmasBoosters);
}
void EventLayer::animateBoostersDropping() {
    dropBoosters(kIslandBoosters);
}
void EventLayer::animateThanksgivingBoostersDropping() {
    dropBoosters(kThanksgivingBoosters);
}
void EventLayer::animateChristmasBoostersDropping() {
    dropBoosters(kChristmasBoosters);
}

void EventLayer::hangBoosters(const BoosterDisplay& display) {
    // A prize that has been paid is not shown again, and boosterSprites stays empty.
    if (GameManager::getInstance()->getEventPrizeCollected(eventNumber)) return;
    for (const BoosterDisplay::Booster& booster : display.boosters) {
        Sprite* sprite = scaledSprite(booster.frame, mapScale * display.scale);
        sprite->setRotation(booster.rotation);
        sprite->setFlippedX(booster.flipped);
        boosterSprites.push_back(mapSprite->add(sprite, mapSprite->at(booster.place.x, booster.place.y), display.anchor,
                                                display.zOrder + booster.zOrder));
    }
    lowerBoostersBelowHeader();
}

/// The shorter the screen, the further the header reaches down into the picture.
void EventLayer::lowerBoostersBelowHeader() {
    // The boosters are children of the map, so the header's edge is brought into the map's
    // coordinates before the two are compared.
    const float ceiling = mapSprite->toLocal({0, headerBottom()}).y;
    for (const Sprite* sprite : boosterSprites) {
        // The largest overlap counts, and the starting 0 leaves boosters that are clear of the
        // header where they are. With the ceiling at 880 and tops at 900 and 860 the result is 20,
        // and both go down by 20, so the arrangement keeps its shape.
        boosterLowering = std::max(boosterLowering, sprite->boundingBox().maxY() - ceiling);
    }
    for (Sprite* sprite : boosterSprites) sprite->setY(sprite->y() - boosterLowering);
}

void EventLayer::dropBoosters(const BoosterDisplay& display) {
    busy = true;
    const int count = std::ssize(boosterSprites);
    const float scale = mapScale * display.scale;
    for (int i = 0; i < count; ++i) {
        Sprite* sprite = boosterSprites[i];
        // Runs when the booster's wait is over, just ahead of its fall, so position() still gives
        // the place where it hangs.
        const auto flash = [this, sprite] {
            const Vec2 middle = sprite->position() + sprite->at(0, 0.25f * mapScale);
            addBurst(mapSprite, "Particles/bombCreated.plist", middle)->setScale(sprite->scale());
        };
        const float drop = display.boosters[i].drop;
        // The lowering is taken off, so that the booster lands where it would have landed from its
        // full height. A fall of 200 becomes 170 for a booster that was lowered by 30.
        const float distance = drop * sprite->height() * display.fallMultiplier - boosterLowering;
        // Every third one, so that neighbours do not fall one after the other.
        sprite->run(
            sequence(delay(3 * i % count * kDropInterval), call(flash), playSound("Audio/stripe_created"),
                     together(pulse(scale), tremble(), fallAndSquash(drop * kFallSecondsPerHeight, distance, scale))));
    }

    const auto pay = [this] {
        {
            // Marked and paid in one flush, so that a restart neither pays it again nor finds it taken unpaid.
            const saved::Together markAndPrize;
            GameManager::getInstance()->setEventPrizeCollected(eventNumber, true);
            collectPrize(gameEvent->rewards);
        }
        busy = false;
    };
    const auto clearAway = [this] {
        // The member is emptied at once, and the old list keeps the sprites alive until the loop
        // has taken them off the map.
        for (Sprite* sprite : std::exchange(boosterSprites, {})) sprite->removeFromParent();
    };
    // With seven boosters the payment comes after 1.2 + 7 * 0.2 = 2.6 seconds and the clearing at
    // 2.9.
    run(sequence(delay(1.2f + count * kDropInterval), call(pay), delay(0.3f), call(clearAway)));
}

void EventLayer::collectPrize(const std::vector<GameManager::RewardContent>& rewards) {
    for (const GameManager::RewardContent& reward : rewards) {
        const bool isBooster = reward.kind == GameManager::RewardContent::Kind::Booster;
        // Rewards of other kinds are credited whatever their booster type says; a booster must not
        // come after Rainbow in the order of the enum.
        if (!isBooster || reward.boosterType <= Booster::Rainbow) GameManager::getInstance()->creditReward(reward);
    }
    if (gameEvent->type == EventType::FloatingIslands || gameEvent->type == EventType::TurkeyTrail) {
        StatsManager::getInstance()->logEvent(gameEvent->statisticsCode(), false);
    }
    CommonPopups::showEventRewardDelivery(rewards, whileAlive(this, CommonPopups::showEventReplayOption));
}

// The card.

void EventLayer::addCardPrize() {
    // A time other than 0 means that the card is held already. prizeSprite then stays null, which
    // animatePumpkingCard takes as its sign to skip the flight.
    if (GameManager::getInstance()->getPumpkingCardUnlockedTime() != 0) return;
    const Vec2 goal = markers.back()->position();

    prizeSprite = scaledSprite("event02_prize", 0.5f);
    const Vec2 up = prizeSprite->at(0, 1);
    mapSprite->add(prizeSprite, goal + up * 0.5f, 1);
    // The three moves add up to zero, so the card bobs about one place, in rounds of four seconds.
    prizeSprite->run(swing(moveBy(1, up * 0.05f), moveBy(2, up * -0.1f), moveBy(1, up * 0.05f)));

    prizeShadow = mapSprite->add(Sprite::fromFrame("cheer_shadow"), prizeSprite->position() - up * 0.35f);
    // Keeps step with the bobbing above through the same 1, 2 and 1 seconds: narrower while the
    // card rises, wider while it sinks.
    prizeShadow->run(swing(scaleTo(1, 0.6f, 1), scaleTo(2, 0.8f, 1), scaleTo(1, 0.7f, 1)));

    // Offsets from the last marker, in lantern sizes. The lanterns go into boosterSprites so that
    // animatePumpkingCard can fade them.
    for (const Vec2 offset : {Vec2{1.4f, 1.6f}, Vec2{-1.55f, 1.45f}}) {
        auto* lantern = Sprite::fromFrame("event02_mapbooster");
        lantern->setFlippedX(offset.x > 0);
        boosterSprites.push_back(mapSprite->add(lantern, goal + lantern->at(offset.x, offset.y)));
    }
}

void EventLayer::animatePumpkingCard() {
    // There is no card to fly when the player holds one already.
    if (!prizeSprite) return unlockPumpkingCard();
    // Once the card hangs on the layer its flight has begun, and a second call must not start
    // another flight and another unlock.
    if (prizeSprite->parent() == this) return;

    prizeSprite->removeFromParent();
    // Moves the card from the map's coordinates to the layer's by way of the map's centre: with
    // the centre at (300, 400) and the map at (160, 240), a card at (350, 700) goes to (210, 540).
    add(prizeSprite, prizeSprite->position() - mapSprite->center() + mapSprite->position(), kZFlyingCard);
    addBurst(prizeSprite, "Particles/pumpkingUnlock.plist", prizeSprite->center(), -1)->setScale(mapScale);
    // Half the card's height, or less if that would carry its position past the header's lower
    // edge: with a height of 200 and 30 left below the header, it rises by 30.
    const float rise = std::min(prizeSprite->height() / 2, headerBottom() - prizeSprite->y());
    Action* flight = sequence(sineOut(moveBy(0.8f, {0, rise})), sineIn(moveTo(1.2f, at(0.5f, 0.6f))));
    // The fade of no length makes the card vanish 1.2 seconds into a flight of 2 seconds.
    prizeSprite->run(sequence(delay(0.2f), together(scaleTo(1.5f, 1), flight, sequence(delay(1.2f), fadeOut(0)))));

    for (Sprite* lantern : boosterSprites) lantern->run(sequence(delay(0.2f), fadeOut(1)));
    // The unlock hangs on the shadow's fade and comes 1.2 seconds after the start, 0.2 seconds
    // before the card itself vanishes.
    prizeShadow->run(sequence(delay(0.2f), fadeOut(1), call([this] { unlockPumpkingCard(); })));
}

void EventLayer::unlockPumpkingCard() {
    GameManager* game = GameManager::getInstance();
    {
        // The cleared scores say that the prize was taken, so they go in the flush of the card and its lanterns.
        const saved::Together cardAndLanterns;
        game->setPumpkingCardUnlockedTime(currentTime());
        game->resetEventProgress(eventNumber);
        BoosterManager::getInstance()->addInventory(kPumpkinsWithCard, Booster::Pumpkin);
    }
    // The popup below is the card's congratulation: the map's entrance is not to find the rise again and repeat it,
    // however the popup is closed.
    game->checkCharacterUpgrade();

    auto* popup =
        CharacterInformationLayer::create(GameManager::kPumpkingCard, kCardLevel, kCardLevel, nullptr, false, true);
    // With no popup there is no closing to wait for, so the event is left at once. The card has
    // been saved by then.
    if (!popup) return leaveEvent();
    PopupManager::getInstance()->showPopup(popup, {.onClose = whileAlive(this, leaveEvent)});
    popup->animateUpgrade(0, kCardLevel);
}
