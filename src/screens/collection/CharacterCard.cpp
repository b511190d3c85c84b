/*
 * Builds one collection card from the character's saved state and moves its action button between
 * lock, ACTIVATE, timer and COLLECT. The constructor reads level, prize, cooldown and last prize
 * time from the game and picks the first button; later changes go through placeButton(), which
 * renews `actionButton`. Timer and COLLECT form a loop: the countdown ends in COLLECT, and a tap
 * there restarts it before the prize is handed out. A tap on ACTIVATE goes to the collection,
 * which calls activateWithPop() once it has accepted the card. Animations are timed in beats, and
 * the parts of an unlock overlap by fixed offsets.
 */
#include "screens/collection/CharacterCard.h"

#include "model/utilities/Calendar.h"
#include "model/utilities/StringUtilities.h"
#include "popups/CommonPopups.h"
#include "popups/PopupParts.h"
#include "popups/rewards/RewardParts.h"
#include "screens/ScreenParts.h"
#include "screens/collection/CharacterCollectionLayer.h"
#include "screens/collection/CharacterInformationLayer.h"
#include "screens/collection/CollectionParts.h"
#include "ui/sound/SoundManager.h"

namespace {

/// The step that the card's animations are timed in.
constexpr float kBeat = 1.0f / 12;
/// How long before its replacement a button starts to pop.
constexpr int kPopBeats = 17;
// Cards past the last character beyond this many stay bare pictures without a caption.
constexpr int kComingSoonCards = 2;

struct Prize {
    const char* key;
    CharacterCard::PrizeIconCoef icon;
};

// The table has two uses: it corrects the icon's place on a button, and collectPrize() credits
// only the keys listed here. A new prize therefore needs an entry even if its icon needs no
// correction.
constexpr Prize kPrizes[] = {
    {"Hammer", {{0, 0.04f}}},  {"Move", {{0, 0.04f}}},   {"Gem", {{0.002f, -0.025f}, 1.05f}},
    {"Shuffle", {{0, 0.02f}}}, {"Bomb", {{-0.002f, 0}}}, {"Sword", {{0, 0.04f}}},
    {"Life", {{0, -0.04f}}},   {"Stripe", {}},           {"Pumpkin", {}},
};

// "Gem" becomes "collection_prize_gem". getPrizeIconCoef() compares these frame names, not the
// bare keys.
std::string prizeFrameOf(const std::string& key) {
    return "collection_prize_" + StringUtilities::toLower(key);
}

// Cascading opacity lets labels and icons added to the sprite fade along with it, which the fades
// of whole cards and buttons count on.
Sprite* fadingSprite(const std::string& frame) {
    auto* sprite = Sprite::fromFrame(frame);
    sprite->setCascadeOpacity(true);
    return sprite;
}

Vec2 onCard(float x, float y) {
    return CharacterCard::cardSize().at(x, y);
}

Label* cardLabel(const std::string& text, float heightFraction, Color3 color) {
    return CommonUIElements::ruderLabel(LabelStyle::Solid, text, heightFraction * CharacterCard::cardSize().height,
                                        {.color = color});
}

}  // namespace

// Measured on one fixed picture, so the layout does not depend on the character's own picture.
Size CharacterCard::cardSize() {
    return frameSize("collection_card_bandito");
}

// A frame that is not in the table gets no offset and a scale of 1.
CharacterCard::PrizeIconCoef CharacterCard::getPrizeIconCoef(const std::string& frameName) {
    const auto* prize = std::ranges::find(kPrizes, frameName, [](const Prize& each) { return prizeFrameOf(each.key); });
    return prize == std::end(kPrizes) ? PrizeIconCoef{} : prize->icon;
}

// The initialiser of `cardSprite` already reads `index`, so `index` has to stay declared before it
// in the class.
CharacterCard::CharacterCard(int characterIndex)
    : index(characterIndex),
      cardSprite(fadingSprite("collection_card_" + StringUtilities::toLower(game()->getCharacterName(index)))) {
    // An extra card returns before `buttonMenu` is made, and that null menu is what isExtra()
    // tests. Code that uses the menu or the buttons must rule out extra cards first.
    if (const int extra = index - game()->getCharacterCount(); extra >= 0) {
        if (extra >= kComingSoonCards) return;
        cardSprite->add(cardLabel(_x("Coming soon!", "Character Card"), 0.09f, kColorBrown), onCard(0.5f, 0.11f));
        return;
    }
    // These four values must be read before any button is added: the choice of button depends on
    // level and times, and placeButton() needs the prize's frame name.
    level = game()->getCharacterLevel(index);
    prizeFrameName = prizeFrameOf(game()->getCharacterPrize(index));
    prizeCooldown = game()->getCharacterCooldown(index, level);
    lastPrizeTime = game()->getCharacterRewardLastAwardedTime()[index];

    buttonMenu = cardSprite->add(Menu::create(), {}, 1);
    buttonMenu->add(CommonUIElements::button("collection_infobutton", "", [this] { showInformation(); }),
                    onCard(0.87f, 0.75f));
    // A card gets either the expiry label or the ribbon. Without a ribbon `stars` stays empty, and
    // animateStars() has nothing to do.
    game()->getCharacterMapLevel(index) < 1 ? addExpiry() : addLevelRibbon();
    addButtonOfState();
}

void CharacterCard::addExpiry() {
    cardSprite->add(cardLabel(_x("Expires in:", "Character Card Expiring Text"), 0.08f, {103, 180, 153}),
                    onCard(0.5f, 0.31f));
    // The text only fills the place until the collection finds the label by its name and writes
    // the time left into it.
    cardSprite->add(cardLabel("07:00:00", 0.08f, kWhite), onCard(0.5f, 0.23f))->setName(kTimeLabelName);
}

void CharacterCard::addLevelRibbon() {
    Sprite* ribbon = cardSprite->add(fadingSprite("collection_levelribbon"), onCard(0.5f, 0.27f));
    // The star sprites are kept as plain pointers, so they are valid only as long as the ribbon
    // keeps them.
    stars = addStarArc(ribbon, level, {.scale = 0.55f, .spread = 0.6f, .droop = 0.02f, .tilt = 1});

    const std::string levels = I18nUtils::formatMatch(_x("Levels %s1-%s2", "%s1 is from-level, %s2 is to-level"),
                                                      std::to_string(game()->getCharacterFirstLevel(index)),
                                                      std::to_string(game()->getCharacterMapLevel(index)));
    cardSprite->add(CommonUIElements::bodyLabel(levels, 0.85f * ribbon->height()), onCard(0.5f, 0.17f));
}

void CharacterCard::showInformation() const {
    PopupManager::getInstance()->showPopup(CharacterInformationLayer::create(index, level), {.stackOnTop = true});
}

// The button under the card.

void CharacterCard::addButtonOfState() {
    if (lastPrizeTime == 0) {
        level < 1 ? addPrizeIconButton() : addActivateButton(true);
    } else {
        // The comparison is strict. With a last prize at 1000 and a cooldown of 3600, the card
        // still gets the timer at 4600 and COLLECT from 4601 on.
        lastPrizeTime + prizeCooldown < currentTime() ? addCollectButton() : addTimerButton();
    }
}

// The tap only asks the collection, which may ignore it while it is busy or another card is
// pending. `collection` is set after construction, so it is read at the tap and not here.
MenuItem* CharacterCard::addActivateButton(bool replace) {
    if (replace) removeActionButton();
    return addCaptionedButton("collection_activate", _x("ACTIVATE", "Character Card, Click to Activate the Character"),
                              kOutlineBlue, [this] { collection->activateCharacter(index); });
}

MenuItem* CharacterCard::addCollectButton() {
    removeActionButton();
    // The countdown restarts first, which swaps COLLECT for the disabled timer button, so one tap
    // hands out one prize.
    const auto collect = [this] {
        activate();
        collectPrize();
    };
    return addCaptionedButton("collection_collect",
                              _x("COLLECT", "Character Card, Click to Collect the Character Prize"), kOutlineGreen,
                              collect);
}

MenuItem* CharacterCard::addTimerButton() {
    removeActionButton();
    // The button comes before the countdown because tickCountdown() writes into `caption`, which
    // has to hold this button's labels by then.
    MenuItem* button = addCaptionedButton("collection_timer", "00:00:00", kColorBrown, {});
    runCountdown(button, "Character prize timer", 0.2f, [this] { return tickCountdown(); });
    return button;
}

MenuItem* CharacterCard::addPrizeIconButton() {
    removeActionButton();
    // animateUnlock() can call this on a card that already has a lock, so the former one goes
    // first.
    cardSprite->removeChild(lockSprite);
    lockSprite = cardSprite->add(Sprite::fromFrame("collection_lock"), onCard(0.5f, 0.53f));

    MenuItem* button = placeButton(fadingSprite("collection_circle"), 0.5f, {});
    button->setPosition(onCard(0.5f, 0.02f));
    return button;
}

// `caption` is overwritten with each call and so belongs to the latest captioned button.
MenuItem* CharacterCard::addCaptionedButton(const char* frame, const std::string& text, Color3 outline,
                                            Callback onTap) {
    Sprite* image = fadingSprite(frame);
    caption = addOutlinedText(image, image->at(0.605f, 0.52f), text, 0.69f * image->height(), outline);
    return placeButton(image, 0.133f, std::move(onTap));
}

/// Puts the prize's icon on the image and makes that the action button. Without `onTap` it is disabled.
MenuItem* CharacterCard::placeButton(Sprite* image, float iconX, Callback onTap) {
    const auto [offset, scale] = getPrizeIconCoef(prizeFrameName);
    // The offset is added to the icon's usual place. For "Gem" on a captioned button that gives
    // 0.133 + 0.002 = 0.135 across and 0.6 - 0.025 = 0.575 up, at scale 1.05.
    image->add(scaledSprite(prizeFrameName, scale), image->at(iconX + offset.x, 0.6f + offset.y));

    actionButton = buttonMenu->add(MenuItemSpriteFeedback::create(image, std::move(onTap)), onCard(0.5f, 0.01f), 1);
    actionButton->setEnabled(actionButton->callback() != nullptr);
    return actionButton;
}

// `actionButton` still points to the removed button afterwards, so callers go on to placeButton(),
// which replaces it.
void CharacterCard::removeActionButton() {
    if (actionButton) actionButton->removeFromParent();
}

/// The button swells and gives way to the one that `replaceButton` adds.
void CharacterCard::popButton(float beat, Callback replaceButton) {
    const auto replace = [this, beat, replaceButton = std::move(replaceButton)] {
        replaceButton();
        // `actionButton` is the new button by now. It starts at the 0.9 at which the old one
        // ended, so the swap does not show as a jump in size.
        actionButton->setScale(0.9f);
        actionButton->run(scaleTo(4 * beat, 1));
    };
    // The wait of 11 beats, the swelling of 5 and the shrinking of 1 add up to kPopBeats, so the
    // swap comes 17 beats after the call.
    actionButton->run(sequence(delay((kPopBeats - 6) * beat), scaleTo(5 * beat, 1.1f), scaleTo(beat, 0.9f),
                               playSound("Audio/cactus_drop"), call(replace)));
}

// The countdown and its prize.

void CharacterCard::activate() {
    // The time is kept on the card for the ticks and in the game for the next time a card is
    // built. It must be set before the timer button starts to tick.
    lastPrizeTime = currentTime();
    game()->setCharacterRewardLastAwardedTime(index, lastPrizeTime);
    addTimerButton();
}

void CharacterCard::activateWithPop(float beat) {
    popButton(beat, [this] { activate(); });
}

/// Answers whether the countdown goes on.
bool CharacterCard::tickCountdown() {
    // The constant part is -1 + 17/12, about 0.42, and the cast cuts toward zero. With 10 seconds
    // to go the sum is 10.42 and `left` is 10; with none to go it is 0.42 and `left` is 0.
    const auto left = static_cast<long>(lastPrizeTime + prizeCooldown - currentTime() - 1 + double{kPopBeats * kBeat});
    // Reached when the ticks missed the zero, so COLLECT appears at once without the pop.
    if (left < 0) {
        addCollectButton();
        return false;
    }
    const auto fields = timeFields(left);
    for (Label* label : caption) label->setText(fields[0] + ":" + fields[1] + ":" + fields[2]);
    // The answer is false from here on, so the pop is started once, and COLLECT follows 17 beats
    // later.
    if (left == 0) popButton(kBeat, [this] { addCollectButton(); });
    return left > 0;
}

void CharacterCard::collectPrize() {
    const std::string key = game()->getCharacterPrize(index);
    // Prize counts are looked up from level 0, so level 3 reads entry 2, and level 0 is held at
    // entry 0.
    const GameManager::RewardContent reward(game()->getCharacterPrizeCount(index, std::max(level - 1, 0)), key);
    // The key must match the table exactly, capitals included. The delivery popup below is shown
    // either way.
    if (std::ranges::find(kPrizes, key, &Prize::key) != std::end(kPrizes)) game()->creditReward(reward);
    CommonPopups::showCharacterRewardDelivery(reward);
}

// Unlocking.

void CharacterCard::animateUnlock(float wait) {
    // The card was built from the present state and may already show ACTIVATE, so the locked look
    // is put back before it is animated away. The offsets let the stars start one beat before the
    // lock is gone, and the circle three beats later.
    addPrizeIconButton();
    animateLockOpening(wait);
    animateStars(wait + 11 * kBeat);
    animateCircleIntoButton(wait + 14 * kBeat);
}

void CharacterCard::animateLockOpening(float wait) {
    Sprite* lock = lockSprite;
    // Distances are fractions of the lock's width, read while the actions are built and so before
    // `spring` changes the frame.
    const auto shift = [lock](int beats, float x, float y = 0) {
        return moveBy(beats * kBeat, Vec2{x, y} * lock->width());
    };
    // All three strands last 7 beats: 2 + 4 + 1 for the scale, 2 + 5 for the shaking, and half a
    // second plus one beat for the turn. With the 5 beats of `vanish` the lock is gone 12 beats
    // after `wait`.
    Action* strain = together(sequence(scaleTo(2 * kBeat, 1.01f), scaleTo(4 * kBeat, 0.95f), scaleTo(kBeat, 1)),
                              sequence(shift(2, -0.02f), shift(1, 0.04f), shift(1, -0.04f), shift(1, 0.04f),
                                       shift(1, -0.04f), shift(1, -0.03f, 0.07f)),
                              sequence(delay(0.5f), rotateBy(kBeat, -8)));
    const auto spring = [lock] {
        lock->setFrame("collection_unlock");
        lock->setScale(1.2f);
        lock->setRotation(-9);
    };
    Action* vanish =
        together(scaleTo(2 * kBeat, 1.1f), shift(2, 0.01f, -0.01f), sequence(delay(2 * kBeat), fadeOut(0.25f)));
    lock->run(sequence(delay(wait), strain, playSound(kSoundButtonBack), call(spring), shift(0, 0.01f, 0.06f), vanish,
                       removeSelf()));
}

void CharacterCard::animateStars(float wait) {
    for (int i = 0; i < std::ssize(stars); ++i) {
        Sprite* place = stars[i];
        // Every place is emptied first, so the earned stars can appear one by one. Places from
        // `level` on stay empty.
        place->setFrame(kEmptyStarFrame);
        if (i >= level) continue;
        // Each star has a schedule name of its own and starts 2 beats after the one before, so the
        // third starts 4 beats after `wait`.
        cardSprite->scheduleOnce(
            "collection layer animating star " + std::to_string(i), wait + 2 * kBeat * i, [place, i] {
                Sprite* star = place->add(scaledSprite(kFullStarFrame, 0.8f), place->center());
                star->setRotation(place->rotation());
                star->setOpacity(0);
                star->run(
                    together(fadeIn(3 * kBeat), sequence(delay(kBeat), scaleTo(kBeat, 1.5f), scaleTo(4 * kBeat, 1))));
                playStarSound(i);
            });
    }
}

/// The prize slides to where the ACTIVATE button will show it, and the button appears behind it.
void CharacterCard::animateCircleIntoButton(float wait) {
    // Kept apart because addActivateButton() points `actionButton` at the new button while the
    // circle still has to finish.
    MenuItem* circle = actionButton;
    circle->setZOrder(2);
    const auto slide = [circle](float seconds, float x, float y) {
        return moveBy(seconds, Vec2{x, y} * circle->width());
    };
    const auto addButton = [this] {
        // With true, this would remove the circle in the middle of its own sequence. The circle
        // removes itself at the end instead.
        MenuItem* button = addActivateButton(false);
        button->setEnabled(false);
        button->setOpacity(0);
        button->run(fadeIn(3 * kBeat));
    };
    // The slides take 3 + 4 + 3 beats and the fade 3 more, 13 in all. The last call reads
    // `actionButton` only when it runs, so it enables the new button and not the circle.
    circle->run(sequence(delay(wait), slide(0.25f, 0.1f, -0.01f), slide(4 * kBeat, -1.33f, -0.03f),
                         slide(0.25f, -0.2f, -0.01f), playSound("Audio/cactus_drop"), call(addButton), delay(3 * kBeat),
                         call([this] { actionButton->setEnabled(true); }), removeSelf()));
}
