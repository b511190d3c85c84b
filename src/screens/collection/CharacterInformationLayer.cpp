/*
 * Builds the popup for one character and plays the celebration when it gains levels. init() takes
 * over the arguments, puts the figure on its picture and has either the unlock or the information
 * view built below it, then makes a frame of the height that view answers. animateUpgrade() comes
 * after init(), because it fills the empty stars which the information view has left in `bigStars`
 * and `miniStars`. The static getters read the character table and need no popup.
 */
#include "screens/collection/CharacterInformationLayer.h"

#include "model/utilities/Calendar.h"
#include "model/utilities/StringUtilities.h"
#include "play/level/LevelEffects.h"
#include "play/level/cheerleader/Cheerleader.h"
#include "popups/PopupParts.h"
#include "screens/ScreenParts.h"
#include "screens/collection/CollectionParts.h"
#include "screens/map/MenuLayer.h"

namespace {

struct Character {
    const char* skin;
    Color3 tint;
    const char* prizeName;
    const char* prizeFrame;
    /// How far the prize's icon is raised on its base.
    float prizeRise = 0;
};

constexpr Color3 kBearBlue{60, 193, 255};
// A character's index is its position here, so the order matters: `kGemCharacter` has to stay the
// position of the row with the gems. The prize names are kept untranslated and go through _x()
// when they are asked for.
constexpr Character kCharacters[] = {
    {"bear", kBearBlue, "Sweet Stripes", "UI_icon_booster_stripe"},
    {"burger", kNoTint, "Shuffle Swirl", "UI_icon_booster_shuffle"},
    {"hans", kNoTint, "Gems", kGemIcon},
    {"ghost", {59, 243, 255}, "Extra Moves", "UI_icon_booster_move", 0.04f},
    {"bee", kNoTint, "Burst Bombs", "UI_icon_booster_bomb"},
    {"jubberwok", kNoTint, "Jubballet", "UI_icon_booster_hammer", 0.04f},
    {"monkey", kNoTint, "Lives", kLifeIcon, -0.03f},
    {"pumpking", kNoTint, "Rain-Bo\nLantern", "UI_icon_booster_pumpkin", 0.04f},
};
// Stands in for an index outside the table, so that looking up a skin or a prize has an answer for
// any number.
constexpr Character kOtherCharacter{"bear", kBearBlue, "Jubballet", "UI_icon_booster_hammer"};
/// The one character whose prize grows with its level.
constexpr int kGemCharacter = 2;
constexpr float kFigureScale = 0.95f;
constexpr float kStarSeconds = 0.5f;

bool isListed(int index) {
    return index >= 0 && index < std::ssize(kCharacters);
}

const Character& characterAt(int index) {
    return isListed(index) ? kCharacters[index] : kOtherCharacter;
}

/// How far a figure stands above the usual place on its background. The bear, whose origin is at his feet and not
/// in his middle, is the one that is not listed.
float figureRise(const std::string& name) {
    // In heights of the background, added to the place the caller asks for: Malaco, wanted at
    // 0.64, stands at 0.84. The names must match those of getCharacterName() to the letter, or the
    // figure gets the bear's value below.
    constexpr std::pair<const char*, float> kRises[] = {{"Gladys", -0.05f},   {"Bumball", 0.08f}, {"Malaco", 0.2f},
                                                        {"Bean", -0.05f},     {"Jwok", 0.0f},     {"Inky", 0.04f},
                                                        {"Pumpking", -0.09f}, {"Bandito", 0.0f}};
    for (const auto& [character, rise] : kRises) {
        if (name == character) return rise;
    }
    return -0.44f;
}

/// Lets a full star grow over an empty one, and hands it back.
Sprite* growOver(const Sprite* empty, const char* frame, float scale) {
    // Starts at scale 0 beside its empty twin, under the same parent, and the empty star stays
    // where it is underneath.
    Sprite* star = empty->parent()->add(scaledSprite(frame, 0), empty->position());
    star->setRotation(empty->rotation());
    star->setOpacity(0);
    // The star is opaque after half the time, while the elastic growth goes on to the end.
    star->run(together(sineIn(fadeIn(kStarSeconds / 2)), elasticOut(scaleTo(kStarSeconds, scale))));
    return star;
}

void burstFrom(const Sprite* star) {
    ParticleSystem* burst = addBurst(star->parent(), "Particles/level_complete_stars.plist", star->position());
    burst->setRotation(-star->rotation());
    // Ties the size of the particles to the star, a quarter of its width, so the burst suits stars
    // of different sizes.
    fitParticles(burst, burst->config().startSize.base, 0.25f * star->width());
}

}  // namespace

Cheerleader* CharacterInformationLayer::getCheerleader(int index) {
    return Cheerleader::create(characterAt(index).skin, characterAt(index).tint, kNoTint);
}

std::string CharacterInformationLayer::getPrizeFrameName(int index) {
    return characterAt(index).prizeFrame;
}

std::string CharacterInformationLayer::getPrizeName(int index) {
    return _x(characterAt(index).prizeName, "Character Prize Name");
}

float CharacterInformationLayer::getPrizeIconRise(int index) {
    return characterAt(index).prizeRise;
}

std::string CharacterInformationLayer::getDescription(int index, int levelIndex) {
    // Ends here for an unlisted character, before its times are looked up. `levelIndex` counts
    // from 0, so the row for level 1 passes 0.
    if (!isListed(index)) return "";
    const std::string hours = std::to_string(game()->getCharacterPrizeTime(index, levelIndex));
    if (index != kGemCharacter) {
        return I18nUtils::formatMatch(_x("Cooldown: %s1 hours", "%s1 is Character Prize Cooldown"), hours);
    }
    return I18nUtils::formatMatch(
        _x("Get %s1 every %s2 hours", "%s1 is Character Prize, %s2 is Character Prize Cooldown"),
        std::to_string(game()->getCharacterPrizeCount(index, levelIndex)), hours);
}

CharacterInformationLayer* CharacterInformationLayer::create(int index, int level, int gained, MenuLayer* mapScreen,
                                                             bool plural, bool fromEvent) {
    return makeAndInit<CharacterInformationLayer>(index, level, gained, mapScreen, plural, fromEvent);
}

bool CharacterInformationLayer::init(int character, int currentLevel, int gained, MenuLayer* map, bool plural,
                                     bool openedFromEvent) {
    // The members come first, since the figure, the views and isEventCard() read them rather than
    // the arguments.
    index = character;
    level = currentLevel;
    mapScreen = map;
    fromEvent = openedFromEvent;

    const std::string name = game()->getCharacterName(index);
    background = Sprite::fromFrame("collection_info_background_" + StringUtilities::toLower(name));
    cheerleader = addFigure(index, {0.5f, 0.64f});
    // When all levels are gained at once, the character had none before and is new. Level 2 with 2
    // gained is an unlock; level 3 with 1 gained is an upgrade and shows the information view with
    // two full stars.
    const bool unlocked = gained > 0 && level == gained;
    const float pictureHeights = unlocked ? addUnlockView(plural) : addInformationView(gained);
    if (gained > 0) addCollectionButton(pictureHeights);

    // One fixed picture gives the measure for all characters, so the frame's width does not depend
    // on whose popup it is. A picture 500 wide gives a margin of 20 and a frame of 580.
    const Size picture = frameSize("collection_info_background_bandito");
    const float margin = 0.04f * picture.width;
    Node* frame = CommonUIElements::backgroundWithBorder(
        {.title = unlocked && plural ? _x("Characters", "Character Information Popup Title") : name,
         .size = {picture.width + 4 * margin, pictureHeights * picture.height},
         .zOrder = unlocked ? 0 : 1,
         .stripes = unlocked,
         .topColor = unlocked ? "" : kCollectionPaper});
    if (!frame) return false;
    // The picture hangs from the frame's upper edge, and everything placed in fractions of it
    // comes along.
    frame->add(background, frame->at(0.5f, 1) - Vec2{0, margin / 2}, kAnchorTop, 1);
    wrapPopupFrame(this, frame);
    return true;
}

bool CharacterInformationLayer::isEventCard() const {
    return index == GameManager::kPumpkingCard;
}

Cheerleader* CharacterInformationLayer::addFigure(int character, Vec2 place) {
    const float rise = figureRise(game()->getCharacterName(index));
    return background->add(scaled(getCheerleader(character), kFigureScale), background->at(place.x, place.y + rise), 1);
}

/// On the lower edge of a popup of that height.
void CharacterInformationLayer::addCollectionButton(float pictureHeights) {
    const std::string caption =
        _x("Go to Characters", "Character Information Popup, Click to Go to Character Collection");
    Sprite* button = goldMountedButton(
        caption, 0.5f, [this] { goToCollection(); }, 0.84f);
    // The picture's upper edge is at 1, so a popup of 2.95 picture heights ends near -1.95. The
    // button's centre at -1.97 sits on that edge.
    background->add(scaled(button, 0.88f), background->at(0.5f, 0.98f - pictureHeights));
}

void CharacterInformationLayer::goToCollection() {
    if (fromEvent) {
        // The whole map is about to be replaced, so whatever was to follow the closing of this
        // popup is dropped first.
        PopupManager::getInstance()->closeCallback = {};
        game()->gotoMapOf(0, GameManager::kLinkCharacterCollection);
        return;
    }
    // The map is held weakly and may be gone, or was never given; then the popup just closes. The
    // flag is set before the dismissal, so that it is in place when the popup goes.
    if (mapScreen) mapScreen->openCollectionNext = true;
    dismissPopup();
}

// Celebrating.

void CharacterInformationLayer::animateUpgrade(int from, int to) {
    const auto cheer = [this] { cheerleader->animateState(Cheerleader::State::Cheer); };
    // A new character shows the unlock view, which has no stars to fill, and it has no running
    // countdown to shorten. The figure just cheers after a moment.
    if (from == 0) {
        game()->setCharacterNeedsUnlockAnimation(index);
        scheduleOnce("Cheer for the new character", 0.5f, cheer);
        return;
    }
    // The event card's view has no stars either. `bigStars` is then empty and the loop below does
    // not run, so the cheer has to come from here.
    if (isEventCard()) cheer();
    for (int star = from; star < std::min<int>(to, bigStars.size()); ++star) {
        // The delay follows the star's number and not its place in this rise: from 1 to 3, star 1
        // fills after 0.5 seconds and star 2 after 1. Each has a schedule name of its own.
        scheduleOnce("animating star " + std::to_string(star), kStarSeconds * star, [this, star, cheer] {
            fillStar(star);
            cheer();
        });
    }
    shortenCountdown(from, to);
}

void CharacterInformationLayer::fillStar(int star) {
    playStarSound(star);
    Sprite* big = growOver(bigStars[star], kFullStarFrame, bigStars[star]->scale());
    // Bursts halfway through the growth, when the fading in is done.
    big->run(sequence(delay(kStarSeconds / 2), call([big] { burstFrom(big); })));

    Sprite* mini = growOver(miniStars[star], kFullMiniStarFrame, kMiniStarScale * miniStars[star]->scale());
    // The number is a child of the empty star, which the full one now covers. It moves to the new
    // star to stay visible, and changes its white for brown.
    mini->addChild(rowNumbers[star]);
    rowNumbers[star]->setColor(kColorBrown);
}

/// A countdown with more left than the new cooldown starts again with that.
void CharacterInformationLayer::shortenCountdown(int from, int to) const {
    const std::vector<long> times = game()->getCharacterRewardLastAwardedTime();
    // Characters without an entry, or with a time of 0, have no countdown to shorten.
    if (index >= std::ssize(times) || times[index] == 0) return;
    // Awarded at 1000 with an old cooldown of 500, a prize has 400 left at 1100. A new cooldown of
    // 300 is less than that, so the award time becomes 1099 and 299 remain. With a new cooldown of
    // 450 the stored time would stay.
    const long left = times[index] + game()->getCharacterCooldown(index, from) - currentTime();
    if (game()->getCharacterCooldown(index, to) < left) {
        game()->setCharacterRewardLastAwardedTime(index, currentTime() - 1);
    }
}
