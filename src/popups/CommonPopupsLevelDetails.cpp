/*
 * Shows the details of a level before it is played: stars earned, goals or the next score to beat,
 * a choice of boosters, and the button that starts it. LevelDetails builds the sections from top
 * to bottom, each placed from the bottom of the one before, and makes the frame last because its
 * size depends on them. The selection of boosters lives in BoosterManager, not in the popup, so it
 * outlasts a trip to the shop that closes and reopens these details. A newly unlocked booster
 * turns the popup into a tutorial, in which choosing that booster starts the level directly.
 */
#include <algorithm>

#include "model/Constants.h"
#include "platform/UnityAdsWrapper.h"
#include "play/level/Goals.h"
#include "play/level/hud/GoalIcon.h"
#include "popups/CommonPopups.h"
#include "popups/PopupParts.h"
#include "popups/dialog/DialogLayer.h"
#include "ui/LoadingLayer.h"

namespace {

using Booster = BoosterManager::Type;
using ShopType = CommonPopups::SuppliesPopupType;

constexpr auto kPreGame = CommonPopups::SuppliesPopupLocation::PreGame;
constexpr Color3 kHeadingColor{159, 125, 73};
constexpr Color3 kScoreColor{127, 90, 62};
// The comparison is strict: after a video at 1000 s, the next is offered from 1301 s, not at 1300
// s.
constexpr int kSecondsBetweenVideos = 300;
// Given both to the layer that dims the popup and to the tutorial dialog, so change it for the two
// together.
constexpr int kTutorialDimming = 127;
/// Over the popup's buttons, of which the tutorial leaves only its booster within reach.
constexpr int kZTutorial = 1;

void returnToMap() {
    GameManager::getInstance()->gotoMap(false, false, false, "");
}

/// Away from the map there is nothing to go back to, unless the player is already on the way to another screen.
Callback leaveScreenUnlessMap() {
    // Remembers the screen on which the popup opened. The pointer is weak, so if that screen is
    // gone by the time the popup closes, the callback does nothing instead of pulling the player
    // off the next one.
    const WeakPtr<Node> screen = runningScene()->childByTag(kMainLayerTag);
    return [screen] {
        if (screen && !LoadingLayer::isBusy && !GameManager::getInstance()->menuLayer) returnToMap();
    };
}

// Starts the level if a life is left, and otherwise offers lives first. By now the details have
// closed without their usual closing action, so a declined offer has to send the player to the map
// from here.
void play(int level) {
    auto* game = GameManager::getInstance();
    if (game->getLives() > 0) return game->startLevel(level);
    CommonPopups::showSupplies(ShopType::Lives, kPreGame, Booster::None, 0,
                               [game, level](bool bought) { bought ? game->startLevel(level) : returnToMap(); });
}

// The details come back whether or not anything was bought. A bought booster is then selected for
// the player, who need not press it again.
void shopForBooster(Booster booster, int level) {
    CommonPopups::showSupplies(ShopType::Booster, kPreGame, booster, 0, [booster, level](bool bought) {
        CommonPopups::showLevelDetails(level);
        if (bought) BoosterManager::getInstance()->setActive(true, booster, false);
    });
}

void startTutorialLevel(int level) {
    auto* game = GameManager::getInstance();
    // Grants a life when there is none, so the tutorial cannot end in the shop for lives.
    if (game->getLives() <= 0) game->setLives(1);
    // Clears the mark that tutorialBooster_ is read from; otherwise the tutorial would appear
    // again the next time this level's details open.
    BoosterManager::getInstance()->setBoosterNewlyUnlocked(Booster::None);
    game->startLevel(level);
}

// Offered when a video is loaded, the pause since the last one has passed, no event is running and
// there is no menu layer.
bool isVideoOnOffer() {
    const auto* game = GameManager::getInstance();
    return UnityAdsWrapper::isReady(GameManager::kUnityAdsVideoStr) &&
           wallClock().now() - game->getUnityAdsWatchedTime() > kSecondsBetweenVideos && game->currentEvent == 0 &&
           !game->menuLayer;
}

Label* heading(const std::string& text, float size) {
    return CommonUIElements::ruderLabel(LabelStyle::Solid, text, size, {kHeadingColor});
}

// Centres caption and number as a pair by shifting each by half the width of the other. A caption
// of 100 and a number of 60 sit at -30 and 50, so they meet at 20 and the pair spans -80 to 80.
Node* scoreTargetLine(int target, float boxHeight) {
    auto* caption =
        CommonUIElements::ruderLabel(LabelStyle::Solid, _x("SCORE: ", "Level Details Popup, Selected Level Score"),
                                     0.25f * boxHeight, {kScoreColor});
    auto* number = CommonUIElements::ruderLabel(LabelStyle::HudNumbers, std::to_string(target), 0.3f * boxHeight);
    auto* line = Node::create();
    line->add(caption, {-number->boxWidth() / 2, 0.02f * caption->height()});
    line->add(number, {caption->boxWidth() / 2, 0});
    return line;
}

// Places the goals from left to right, starting at x = 0, and then gives the line its real width
// so that the caller can centre it.
Node* goalsLine(int level, float boxHeight) {
    const float side = 0.45f * boxHeight;
    // Wide enough that the counts of two neighbours never read as one number.
    const float gap = 0.32f * side;
    auto* line = Node::create();
    float x = 0;
    for (const auto [code, amount] : goalsOfLevel(level)) {
        auto* icon = line->add(makeGoalIcon(code, level), {x, 0}, kAnchorLeft);
        // Fits the icon to the common width. The lower bound of 1 avoids dividing by zero for an
        // icon without a width.
        icon->setScale(side / std::max(icon->width(), 1.0f));
        auto* count = CommonUIElements::ruderLabel(LabelStyle::HudNumbers, std::to_string(amount), side / 1.6f);
        // Right-aligned just past the icon's right edge, so longer counts grow leftwards over the
        // icon instead of into the next goal. The z-order of 1 keeps the count in front.
        line->add(count, {x + 1.05f * side, bottomOf(icon) + count->boxHeight() / 4}, kAnchorRight, 1);
        x += side + gap;
    }
    // Takes off the gap added after the last goal. In a box 200 high, side is 90 and gap 28.8, so
    // three goals end at x = 356.4 and the line is 327.6 wide.
    line->setSize({x - gap, 0});
    return line;
}

/// Lays out the popup from top to bottom: stars, goals, boosters and PLAY.
class LevelDetails {
public:
    explicit LevelDetails(int level) : level_(level) {}

    void show() {
        // The order of these calls matters: each needs the position of the section above, and
        // addBoosterBox also sets tutorialArrow_, on which the close button and the dialog below
        // depend.
        const Rect stars = addStars();
        const Node* goalsBox = addGoalsBox(stars.minY());
        const Node* boosterBox = addBoosterBox(goalsBox);
        const float bottom = addPlayButtons(bottomOf(boosterBox) - 0.2f * unit_);

        Node* frame = popup_.buildFrame(
            {.title = _x("Level ", "Level Details Popup, Selected Level Number") + game_->getLevelNumber(level_),
             .size = {stars.size.width + 5.4f * unit_, stars.maxY() - bottom + 0.6f * unit_},
             .dropdown = dropdown(),
             .closeButton = !tutorialArrow_});
        popup_.show();
        // Comes after show(), because the dialog is fitted to the frame's final scale and
        // position.
        if (tutorialArrow_) explainBooster(frame);
    }

private:
    Rect addStars() const {
        const int earned = game_->getStars(level_);
        Rect extent;
        for (int star = 0; star < kStarsPerLevel; ++star) {
            auto* sprite =
                scaledSprite(numberedName(star < earned ? "uipolish_star" : "uipolish_emptystar", star + 1), 1.1f);
            // Turns stars 0, 1 and 2 into -1, 0 and 1. The outer two stand 1.27 star widths from
            // the middle and 0.4 of a star's height lower, at -3.75 against -3.35.
            const int side = star - 1;
            popup_.add(sprite, sprite->at(1.27f * side, -3.35f - 0.4f * std::abs(side)) - Vec2{0, unit_},
                       Vec2{0.5f, -2.3f});
            // The first star starts the extent by itself, as joining it to an empty rectangle
            // could draw the origin into the measured area.
            extent = star == 0 ? sprite->boundingBox() : extent.unionWith(sprite->boundingBox());
        }
        return extent;
    }

    Node* addGoalsBox(float top) const {
        auto* box = popup_.add(scaledSprite("UI_general_popup_goalsbox", 1.2f), {0, top}, kAnchorTop);
        box->add(heading(_x("Goals:", "Level Details Popup, Selected Level Objectives"), 0.3f * box->height()),
                 box->at(0.5f, 0.79f), kAnchorCenter);

        const int stars = game_->getStars(level_);
        // A level that already has a score shows the score to reach next, and a new one shows its
        // goals.
        const bool replay = game_->getScore(level_) > 0 && stars >= 0;
        // The stars earned serve as the index of the next target: with one star it is entry 1, the
        // second star's. The minimum keeps a player who has the full number of stars at the last
        // target.
        Node* line =
            replay ? scoreTargetLine(game_->getScoreGoal(level_)[std::min(stars, kStarsPerLevel - 1)], box->height())
                   : goalsLine(level_, box->height());
        box->add(line, box->at(0.5f, 0.38f), kAnchorCenter);
        return box;
    }

    Node* addBoosterBox(const Node* goalsBox) {
        const auto offered = boosters_->orderedVectorsByUnlocked(
            {Booster::Geletime, Booster::Stripes, Booster::Bombs, Booster::Pumpkin}, game_->getLatestLevel());
        const auto count = static_cast<float>(offered.size());
        // Three boosters leave space for larger buttons, so the box grows taller and the scale
        // goes from 0.9 to 1.2.
        const bool roomy = offered.size() == 3;

        const Size size{1.25f * goalsBox->boxWidth(), (roomy ? 1.5f : 1.25f) * goalsBox->height()};
        auto* box =
            popup_.add(stretchedBox("uipolish_boosterbox", size), {0, bottomOf(goalsBox) - unit_ / 1.5f}, kAnchorTop);
        box->add(heading(_x("Select Boosters:", "Level Details Popup, Booster Section"), 0.3f * goalsBox->height()),
                 box->at(0.5f, roomy ? 0.85f : 0.82f));

        // Counts in button places around the middle: four boosters stand at -1.5, -0.5, 0.5 and
        // 1.5.
        float place = -(count - 1) / 2;
        for (const Booster booster : offered) {
            // Before its button is made, which could otherwise be locked and the tutorial a dead end.
            if (booster == tutorialBooster_ && boosters_->getInventory(booster) == 0)
                boosters_->setInventory(1, booster);
            // Scaled before its width is read, because the gap below must be worked out from the
            // size on screen.
            MenuItem* button = scaled(boosterButton(booster), roomy ? 1.2f : 0.9f);
            // Shares the free width equally between the buttons and the two ends. A box of 500
            // with four buttons of 80 gives (500 - 320) / 5 = 36, which puts the centres at -174,
            // -58, 58 and 174.
            const float gap = (size.width - count * button->boxWidth()) / (count + 1);
            // place moves on here, once per booster, so this expression must not be repeated or
            // skipped for a button.
            const Vec2 position{place++ * (gap + button->boxWidth()), bottomOf(box) + 0.08f * size.height};
            if (booster == tutorialBooster_) {
                addTutorialButton(button, position);
            } else {
                popup_.addButton(button, position, kAnchorBottom);
            }
        }
        return box;
    }

    MenuItem* boosterButton(Booster booster) const {
        // In the tutorial, choosing the booster closes the popup and starts the level in place of
        // the usual closing action. Other boosters get an empty callback, which runIfSet passes
        // over.
        const Callback afterSelection =
            booster == tutorialBooster_ ? popup_.closeHandlerInstead([level = level_] { startTutorialLevel(level); })
                                        : nullptr;
        // The booster is made active before afterSelection runs, so that the tutorial level starts
        // with it.
        const auto select = [afterSelection](Booster type, bool wanted) {
            BoosterManager::getInstance()->setActive(wanted, type, false);
            runIfSet(afterSelection);
            return true;
        };
        // The shop takes this popup's place and opens a new one as it closes.
        const auto buy = [continuation = popup_.continuation(), level = level_](Booster type) {
            continuation.take();
            shopForBooster(type, level);
        };
        return CommonUIElements::boosterButton(booster, "newlevelui_bottom_button",
                                               {.locked = !boosters_->getUnlocked(booster, game_->getLatestLevel()),
                                                .ticked = boosters_->getActive(booster),
                                                .toggles = true,
                                                .onSelect = select,
                                                .onBuy = buy});
    }

    /// Gives the height at which the popup's content ends.
    float addPlayButtons(float top) const {
        // Asked once and kept, because the answer could change between calls and the buttons and
        // the height must agree.
        const bool withVideo = isVideoOnOffer();
        auto* playButton = CommonUIElements::button(withVideo ? kButtonSmall : kButtonMedium,
                                                    _x("PLAY", "Level Details Popup, Press to Play Selected Level"),
                                                    popup_.closeHandlerInstead([level = level_] { play(level); }));
        if (withVideo) {
            // Puts PLAY left of the middle: 200 wide, it is centred at -110 and ends at -10. The
            // video button mirrors that position on the right.
            popup_.addButton(playButton, {-0.55f * playButton->width(), top - 0.65f * playButton->height()});
            wiggle(popup_.addButton(videoButton(), {-playButton->x(), playButton->y()}));
        } else {
            popup_.addButton(scaled(playButton, 1.4f), {0, top - 0.75f * playButton->height()});
        }
        // Measured before the button starts to wiggle, so the animation has no part in the popup's
        // height.
        const float bottom = bottomOf(playButton) - (withVideo ? 0.5f * unit_ : 0);
        wiggle(playButton);
        return bottom;
    }

    // Opens the offer without closing the details, which wait underneath and become the current
    // popup again once the offer is dismissed. The spaces at the end of the label make room for
    // the booster's icon.
    MenuItem* videoButton() const {
        auto* button = CommonUIElements::button(
            "UI_button_small_blue", _x("FREE      ", "Level Details Popup, Followed by Free Rainbow Booster Icon"),
            [level = level_] { CommonPopups::showUnityAdsWatchingOption(level); });
        button->add(scaledSprite("UI_icon_booster_rainbow", 0.4f), button->at(0.77f, 0.5f));
        return button;
    }

    // Events have no dropdown. Elsewhere, a player without a Facebook id is invited to connect,
    // and others see their friends' scores.
    PopupDropdownStyle dropdown() const {
        if (game_->currentEvent > 0) return PopupDropdownStyle::None;
        return game_->facebookId.empty() ? PopupDropdownStyle::FacebookConnect : PopupDropdownStyle::FriendScores;
    }

    /// Dims everything but this button, and points at it.
    void addTutorialButton(MenuItem* button, Vec2 position) {
        // Three times the screen's size, so it still covers the screen when the popup is scaled
        // down or moved. It catches touches from the start, although it takes two seconds to
        // darken.
        auto* dim = popup_.add(ColorLayer::create({kBlack, 0}, visibleSize() * 3), {}, kAnchorCenter, kZTutorial);
        dim->swallowTouches();
        dim->run(sineInOut(fadeTo(2, kTutorialDimming)));
        // Added after the dimming layer and at the same z-order, which puts the button in front of
        // it and within reach.
        addButton(popup_.content(), button, position, kAnchorBottom, kZTutorial);

        const float bob = button->boxHeight() / 4;
        tutorialArrow_ = popup_.add(Sprite::fromFrame("UI_tutorial_arrow"), {button->x(), topOf(button) + bob / 2},
                                    kAnchorBottom, kZTutorial);
        // The way back is a moveTo to the resting position rather than a second moveBy, so small
        // errors cannot add up and let the arrow drift.
        tutorialArrow_->run(forever(
            sequence(sineInOut(moveBy(1.25f, {0, bob})), sineInOut(moveTo(1.25f, tutorialArrow_->position())))));
        // The arrow's top at the highest point of its movement, so text placed from here stays
        // clear of it. For a button 80 high, bob is 20, and this lies 20 above the resting arrow's
        // top.
        tutorialTextBottom_ = topOf(tutorialArrow_) + bob;
    }

    void explainBooster(Node* frame) const {
        // The dialog is laid out for the whole screen. It rides on the popup, which has been scaled and centred.
        const Vec2 origin = frame->center() - visibleSize().center() / frame->scale();
        // Converts the height from the popup's units to the screen's. With a frame scale of 0.5,
        // the content at 700, the text bottom at -200 and origin.y at -100, it is (700 - 200 +
        // 100) * 0.5 = 300.
        const float boxY = (popup_.content()->y() + tutorialTextBottom_ - origin.y) * frame->scale();
        const std::string text =
            "The " + BoosterManager::boosterTypeToName(tutorialBooster_) + " booster is ready to use, try it out!";
        auto* dialog = DialogLayer::create({"", "", "", text}, GameManager::DialogLocation::PreLevel, -1, nullptr,
                                           DialogLayer::TextBoxPosition::Top, boxY, false, kTutorialDimming);
        // The inverse scale cancels the frame's, so the dialog appears at its normal size.
        frame->add(scaled(dialog, 1 / frame->scale()), origin, kZTutorial);
    }

    // Members are initialised in the order of their declaration, and tutorialBooster_ reads game_,
    // boosters_ and level_. Keep those three above it.
    GameManager* game_ = GameManager::getInstance();
    BoosterManager* boosters_ = BoosterManager::getInstance();
    const int level_;
    /// It has a tutorial here only when it is one of the boosters on offer.
    const Booster tutorialBooster_ =
        game_->getLatestLevel() == level_ ? boosters_->getBoosterNewlyUnlocked() : Booster::None;
    PopupBuilder popup_{leaveScreenUnlessMap()};
    // A fifth of the star picture's unscaled width, the measure for the spacing between sections.
    const float unit_ = 0.2f * frameSize("uipolish_star01").width;
    // Null unless the tutorial is running, and so also the flag for it. Set in addTutorialButton
    // together with tutorialTextBottom_.
    Node* tutorialArrow_ = nullptr;
    float tutorialTextBottom_ = 0;
};

}  // namespace

void CommonPopups::showLevelDetails(int level) {
    // The object is gone after this statement while the popup stays. Its callbacks therefore copy
    // the level and fetch the managers anew; one that captured this would be left with a dangling
    // pointer.
    LevelDetails(level).show();
}
