// What a character's popup shows below the picture. Everything is a child of the picture, placed in fractions of it.

#include "model/GameManager.h"
#include "play/level/cheerleader/Cheerleader.h"
#include "popups/PopupParts.h"
#include "screens/collection/CharacterInformationLayer.h"
#include "screens/collection/CollectionParts.h"

namespace {

constexpr char kContext[] = "Character Information Popup";
// Above the figures, which addFigure() puts at 1.
constexpr int kZOverPicture = 2;

/// The texts are sized by the height of a big star.
Label* text(const std::string& words, float starHeights) {
    return CommonUIElements::bodyLabel(words, starHeights * frameSize(kFullStarFrame).height);
}

// The label is a child of the star and moves with it. It is handed out as well, so that fillStar()
// can recolour it later.
struct NumberedStar {
    Sprite* star;
    Label* number;
};

NumberedStar numberedStar(int number, bool full) {
    Sprite* star = scaledSprite(full ? kFullMiniStarFrame : "collection_info_star_mini_empty", kMiniStarScale);
    Label* label = star->add(text(std::to_string(number), 0.35f), star->at(0.48f, 0.48f));
    // White marks a level not yet reached; fillStar() turns it brown when the star fills.
    if (!full) label->setColor(kWhite);
    return {star, label};
}

std::string hintText(int index, int level) {
    // Has to come before the lookup below: `kStars` has entries for levels 0 to 2, and the highest
    // level would read past its end.
    if (level >= kMaxCharacterLevel) return _x("You have reached the MAX level", kContext);
    constexpr const char* kStars[] = {"one star", "two stars", "three stars"};
    const GameManager* game = GameManager::getInstance();
    // Names the goal for the next level, so a character at level 1 is asked for two stars.
    return I18nUtils::formatMatch(
        _x("Get at least %s1 on levels %s2-%s3 to reach", "%s1 is star amount, %s2 is from-level, %s3 is to-level"),
        _x(kStars[level], kContext), std::to_string(game->getCharacterFirstLevel(index)),
        std::to_string(game->getCharacterMapLevel(index)));
}

std::string unlockText(int index, bool plural) {
    if (plural) {
        return _x(
            "You unlocked some new characters!\nCheck out the character collection to\nsee how they can help you!",
            kContext);
    }
    return I18nUtils::formatMatch(
        _x("You unlocked %s1!\nCheck out the character collection to\nsee how %s1 can help!", "%s1 is character name"),
        GameManager::getInstance()->getCharacterName(index));
}

/// Names a slot's unit of time, and gives the label for its value.
Label* addTimeUnit(Sprite* slot, const char* unit) {
    // The unit stands at the slot's foot and the value above it. Only the value's label is
    // answered, since the unit never changes; it reads "00" until the countdown first sets it.
    slot->add(CommonUIElements::bodyLabel(_x(unit, "Character Information Popup, Time Unit"), 0.16f * slot->height()),
              slot->at(0.5f, 0.18f), kAnchorBottom);
    return slot->add(CommonUIElements::ruderLabel(LabelStyle::MapTitles, "00", 0.48f * slot->height()),
                     slot->at(0.5f, 0.43f), kAnchorBottom);
}

}  // namespace

// Information, with or without a level that was just gained.

float CharacterInformationLayer::addInformationView(int gained) {
    addPrize();
    if (isEventCard()) {
        addExpiry();
    } else {
        // Shows the state before the gain: level 3 with 1 gained starts with two full stars, and
        // animateUpgrade() fills the third. The event card skips this branch and leaves the star
        // lists empty, which animateUpgrade() copes with.
        addStarRibbon(level - gained);
        addHint();
        addLevelRows(level - gained);
    }
    // The height counts the picture itself, so 2.95 leaves 1.95 picture heights below it. The
    // event card needs less, as it has no level rows.
    return isEventCard() ? 2.35f : 2.95f;
}

void CharacterInformationLayer::addStarRibbon(int filled) {
    // Lies across the picture's lower edge, in front of the figure's feet.
    auto* ribbon =
        background->add(Sprite::fromFrame("collection_info_starribbon"), background->at(0.5f, -0.04f), kZOverPicture);
    // Kept for fillStar(), which finds a star by its number from 0. The outer two lean by 2
    // degrees, one to each side.
    bigStars = addStarArc(ribbon, filled, {.spread = 1.1f, .droop = 0.03f, .tilt = 2});
}

void CharacterInformationLayer::addHint() {
    const auto [box, size] = CommonUIElements::createIndentBackground(108);
    background->add(box, background->at(0.5f, -0.45f));
    // Uses the level with the gain included, unlike the stars: the hint already speaks of the next
    // goal while the new star is still to be filled.
    Label* hint =
        box->add(boxMessage(hintText(index, level), 0.36f * size.height, {0.82f * size.width, 0}), size.at(0, 0.02f));
    // At the highest level there is no next star to show, and the text stays in the middle.
    if (level >= kMaxCharacterLevel) return;

    Sprite* star = numberedStar(level + 1, true).star;
    // Text and star are centred as a pair. With a text 200 wide and a star 40 wide, the text moves
    // to -24 and ends at 76, the star's centre comes to 104, and the pair reaches from -124 to
    // 124. The text must move first, because the star is placed by its right edge.
    hint->setX(-0.6f * star->width());
    box->add(star, {rightOf(hint) + 0.7f * star->width(), hint->y()});
}

void CharacterInformationLayer::addPrize() {
    // The event card's popup is shorter, so its prize sits higher.
    auto* base = background->add(Sprite::fromFrame("collection_info_boosterbase"),
                                 background->at(0.15f, isEventCard() ? -0.6f : -1.21f));
    // All prizes get the width of one icon, whatever the size of their own frames. The rise makes
    // up for icons that would sit too low or too high on the base.
    base->add(spriteOfWidth(getPrizeFrameName(index), frameSize("UI_icon_booster_hammer").width),
              base->at(0.5f, 0.68f + getPrizeIconRise(index)));
    base->add(CommonUIElements::bodyLabel(getPrizeName(index), 0.12f * base->height()), base->at(0.5f, 0.17f));
}

void CharacterInformationLayer::addLevelRows(int filled) {
    for (int row = 0; row < kMaxCharacterLevel; ++row) {
        const auto [box, size] = CommonUIElements::createIndentBackground(70);
        // The rows run downwards from level 1, at -0.9, -1.22 and -1.54 picture heights.
        background->add(box, background->at(0.67f, -0.9f - 0.32f * row));
        const auto [star, number] = numberedStar(row + 1, row < filled);
        // Stars and numbers are stored in step, so that one index finds both for a row. fillStar()
        // depends on it.
        miniStars.push_back(box->add(star, size.at(-0.38f, 0.01f)));
        rowNumbers.push_back(number);
        box->add(text(getDescription(index, row), 0.45f), size.at(0.08f, 0.02f));
    }
}

void CharacterInformationLayer::addExpiry() {
    Node* box = background->add(stretchedSlot(kSlotFrame, {0.65f * background->width(), 0.6f * background->height()}),
                                background->at(0.68f, -0.38f));
    box->add(text(_x("Pumpking is an event\ncard and will expire in:", kContext), 0.45f), box->at(0.5f, 0.52f));

    std::vector<Label*> values;
    // The slots hang by their upper left corners from a line just above the box's lower edge, and
    // so reach out below it.
    Vec2 corner{leftOf(box), bottomOf(box) + 0.12f * box->height()};
    for (const char* unit : {"Days", "Hrs", "Mins"}) {
        Sprite* slot = background->add(scaledSprite(kSlotFrame, 0.88f), corner, kAnchorTopLeft);
        values.push_back(addTimeUnit(slot, unit));
        corner.x += 0.85f * slot->width();
    }
    // The labels are captured as plain pointers. They are descendants of `background`, the node
    // that also owns the countdown.
    followEventCardTime(background, "Pumpking timer", [values](const auto& fields) {
        // Goes by position, so the units above must keep the order of the fields: days, hours,
        // minutes.
        for (std::size_t i = 0; i < values.size(); ++i) values[i]->setText(fields[i]);
    });
}

// A new character.

float CharacterInformationLayer::addUnlockView(bool plural) {
    if (plural) {
        // Two more figures join the popup's own to stand for the group. This one is mirrored by a
        // negative horizontal scale, which keeps its size.
        Cheerleader* mirrored = addFigure(1, {0.78f, 0.64f});
        mirrored->setScaleX(-mirrored->scaleX());
        addFigure(0, {0.24f, 0.19f});
    }
    background->add(scaledSprite("collection_congratsbanner", 0.95f), background->at(0.5f, -0.1f), kZOverPicture);

    if (isEventCard()) {
        addEventRewards();
    } else {
        addUnlockMessage(unlockText(index, plural), {0.5f, -0.71f}, {1, 0.6f});
    }
    // The event card's two rows of rewards need more room than the single message.
    return isEventCard() ? 2.89f : 2.49f;
}

void CharacterInformationLayer::addEventRewards() {
    // Sets a message on the right and an empty slot on the left at the same height, and answers
    // the slot for the caller to fill.
    const auto addRow = [this](float y, const char* message) {
        addUnlockMessage(_x(message, kContext), {0.625f, y}, {0.72f, 0.45f});
        return background->add(Sprite::fromFrame(kSlotFrame), background->at(0.12f, y));
    };
    Sprite* lanterns = addRow(-0.62f, "You won two Rain-Bo-Lanterns\nand unlocked the pumpking!");
    lanterns->add(scaledSprite("UI_icon_booster_pumpkin", 0.75f), lanterns->center());
    lanterns
        ->add(CommonUIElements::ruderLabel(LabelStyle::MapTitles, "x2", 0.32f * lanterns->height()),
              lanterns->at(0.7f, 0.3f))
        ->setRotation(-20);

    Sprite* card = addRow(-1.21f, "Check out the character collection\nto see how Pumpking can help!");
    card->add(scaledSprite("collection_card_pumpking", 0.35f), card->at(0.5f, 0.62f));
}

void CharacterInformationLayer::addUnlockMessage(const std::string& message, Vec2 place, Vec2 extent) {
    // `extent` is in fractions of the picture. On a picture of 500 by 200, {1, 0.6} gives a box of
    // 500 by 120, with text sized at 28.8 and kept to a width of 420.
    const Size size{extent.x * background->width(), extent.y * background->height()};
    Node* box = background->add(stretchedBox("uipolish_boosterbox", size), background->at(place.x, place.y));
    box->add(boxMessage(message, 0.24f * size.height, {0.84f * size.width, 0}), box->at(0.5f, 0.55f));
}
