/*
 * Builds and shows the popup that ends a level, with one column of parts for a win and another for
 * a loss. showResultsPopup stacks the parts downwards from y = 0, passing each bottom on as the
 * next top, and sizes the frame from the last bottom. The button actions at the top of the code
 * then lead on to the map, the level details, the lives shop or a new try. They hold their own
 * copy of the result or of the values they need, so they do not depend on the caller's object.
 */
#include "play/level/ResultsPopup.h"

#include "model/GameManager.h"
#include "model/Settings.h"
#include "platform/SDKHelper.h"
#include "platform/social/SocialSharing.h"
#include "play/level/LevelEffects.h"
#include "play/level/ScoreCountUp.h"
#include "popups/CommonPopups.h"
#include "popups/PopupParts.h"
#include "text/I18N.h"
#include "ui/CommonUIElements.h"
#include "ui/PopupManager.h"
#include "ui/sound/SoundManager.h"

// The content hangs from its origin, centred on x = 0. Each part is given the height of its top and answers that
// of its bottom.

using I18N::_x;
using I18N::I18nUtils;

namespace {

constexpr auto kContext = "Game Over Popup";
constexpr auto kTitleContext = "Game Over Popup Title";
constexpr Color3 kGoTint{54, 231, 59};
constexpr float kGap = 14;
constexpr float kMargin = 28;
// Paces the stars and, through addWinContent, the score count and the pulse of the next button as
// well.
constexpr float kSecondsPerStar = 0.5f;

// What the buttons do.

void leaveForMap(bool showIntro) {
    GameManager::getInstance()->gotoMap(true, showIntro, false, "");
}

/// Opens the lives shop when no life is left for another try, and says so.
bool needsLivesFirst(int level) {
    // True means that the shop has taken over and the caller must do nothing more. The shop's
    // callback then starts the level if something was bought, or leaves for the map.
    if (GameManager::getInstance()->getLives() > 0) return false;
    CommonPopups::showSupplies(CommonPopups::SuppliesPopupType::Lives, CommonPopups::SuppliesPopupLocation::PostGame,
                               BoosterManager::Type::None, 0, [level](bool bought) {
                                   bought ? GameManager::getInstance()->startLevel(level) : leaveForMap(false);
                               });
    return true;
}

void replay(int level) {
    // The results close first, whether the lives shop or the level details come next.
    PopupManager::getInstance()->dismissPopup();
    if (needsLivesFirst(level)) return;
    BoosterManager::getInstance()->setAllInactive();
    CommonPopups::showLevelDetails(level);
}

void goOn(bool reviewWanted) {
    PopupManager::getInstance()->dismissPopup();
    if (reviewWanted) {
        // The map opens from the callback, so that the request is dealt with before the screen
        // changes.
        CommonPopups::showReviewRequest([] { leaveForMap(true); });
    } else {
        leaveForMap(true);
    }
}

void retry(const LevelResult& result) {
    if (needsLivesFirst(result.level)) return;
    if (result.inEvent) {
        PopupManager::getInstance()->dismissPopup();
        GameManager::getInstance()->gotoMap(false, false, false, "");
    } else {
        CommonPopups::showLevelDetails(result.level);
    }
}

void share(const LevelResult& result) {
    const GameManager* game = GameManager::getInstance();
    const std::string boast = result.inEvent
                                  ? _x("I just completed event level %s1 in #ZazirIvur", "%s1 is event level number")
                                  : _x("I just completed level %s1 in #ZazirIvur!", "%s1 is level number");
    SocialSharing::shareFacebook(I18nUtils::formatMatch(boast, game->getLevelNumber(result.level)),
                                 settings().facebookPageLink, settings().shareImageLink);
    SDKHelper::logFacebookInteraction("share");
}

void dropLostLife() {
    auto* game = GameManager::getInstance();
    // While unlimited lives run there is no loss to show.
    if (game->getSecondsUntilUnlimitedLivesEnds() > 0) return;
    // The life is already gone from the count, so the meter is given the number before the loss: 5
    // when 4 are left.
    PopupManager::getInstance()->showDecrementLivesMeter(game->getLives() + 1);
}

// A won level.

void fillStar(Sprite* socket, int number) {
    auto* star = socket->add(Sprite::fromFrame(numberedName("uipolish_star", number)), socket->center(), 1);
    star->setScale(0);
    star->setOpacity(0);
    const auto sparkle = [socket, star] {
        auto* sparks = addBurst(socket, "Particles/level_complete_stars.plist", star->position());
        fitParticles(sparks, sparks->config().startSize.base, star->width() / 4);
    };
    star->run(
        sequence(delay(kSecondsPerStar * static_cast<float>(number)),
                 together(sineIn(fadeIn(0.25f)), elasticOut(scaleTo(0.5f, 1)),
                          playSound(numberedName("Audio/star_", number)), sequence(delay(0.25f), call(sparkle)))));
}

float addStars(Node* content, int stars) {
    constexpr float kScale = 1.1f;
    float bottom = 0;
    for (int number = 1; number <= 3; ++number) {
        const auto side = static_cast<float>(number - 2);
        auto* socket = Sprite::fromFrame(numberedName("uipolish_emptystar", number));
        socket->setScale(kScale);
        // The anchor lies 2.3 heights below the socket, which offsets the low position. For the
        // middle socket, -3.3 × 1.1 puts the anchor at -3.63 heights, so its top meets y = 0 and
        // its bottom is at -1.1. The outer two hang 0.44 heights lower.
        content->add(socket, socket->at(1.27f * side, -(3.3f + 0.4f * std::abs(side)) * kScale), {0.5f, -2.3f}, 1);
        if (number <= stars) fillStar(socket, number);
        if (side == 0) {
            auto* rays = content->add(CommonUIElements::raysSprite(), socket->boundingBox().center());
            rays->setScale(0.8f);
            rays->run(forever(rotateBy(4, 360)));
        }
        // The outer sockets reach lowest, so the row's bottom is the minimum and not that of the
        // last one added.
        bottom = std::min(bottom, bottomOf(socket));
    }
    return bottom;
}

float addScoreBox(Node* content, float top, ScoreCountUp* count) {
    constexpr auto kBarFrame = "uipolish_scorebar";
    auto* box = content->add(Sprite::fromFrame("UI_general_popup_goalsbox"), {0, top}, kAnchorTop);
    box->setScale(1.2f);
    box->add(CommonUIElements::ruderLabel(LabelStyle::Solid, _x("Score:", kContext), 0.3f * box->height(),
                                          {.color = Color3::hex(0xb08962)}),
             box->at(0.5f, 0.75f), kAnchorCenter);
    auto* bar = box->add(stretchedBox(kBarFrame, {0.82f * box->width(), frameSize(kBarFrame).height}),
                         box->at(0.5f, 0.09f), kAnchorBottom);
    // The counter joins the bar before it starts, and as its child it leaves the scene with the
    // popup, which also ends its sound through onExit.
    bar->add(count, bar->at(0.5f, 0.475f));
    count->showIn(numberLabel(0, 0.85f * bar->height()));
    return bottomOf(box);
}

float addGoldHeartBox(Node* content, float top, bool earned) {
    auto* badge = Sprite::fromFrame("doorminigame_levelfinish_GH_BG");
    auto* heart = badge->add(
        Sprite::fromFrame(earned ? "doorminigame_levelfinish_GH_active" : "doorminigame_levelfinish_GH_inactive"),
        badge->center());
    auto* box = content->add(stretchedBox("uipolish_losemessage", {5.8f * badge->width(), badge->height()}), {0, top},
                             kAnchorTop);
    box->setScale(1.15f);
    box->add(badge, {}, kAnchorBottomLeft);

    const std::string text = _x(earned ? "You got a golden heart!" : "Get 3 stars for a golden heart!", kContext);
    // The box is 5.8 badge widths wide; taking off 1.15 for the badge and a little air leaves 4.65
    // for the text, which is kept to one line.
    const Size room{box->width() - 1.15f * badge->width(), 0};
    box->add(CommonUIElements::ruderLabel(LabelStyle::Solid, text, heart->height() / 2,
                                          {.color = kColorBrown, .maxSize = room, .wrap = false}),
             badge->at(1, 0.5f), kAnchorLeft);
    return bottomOf(box);
}

float addWinButtons(Node* content, float top, const LevelResult& result, ScoreCountUp* count, float starSeconds) {
    constexpr float kScale = 1.3f;
    constexpr float kFontSizeBesideIcon = 58;
    // Wraps a button's action so that the ticking stops before the popup is left. The weak pointer
    // covers a tap that comes when the counter no longer exists.
    const auto silenced = [count = WeakPtr(count)](Callback action) {
        return [count, action = std::move(action)] {
            if (count) count->stopSound();
            action();
        };
    };
    auto* again = CommonUIElements::button("UI_roundbutton_replay", "", silenced([result] { replay(result.level); }));
    auto* next =
        CommonUIElements::button(kButtonSmall, _x("NEXT", "Game Over Popup, Click to Go to Map"),
                                 silenced([result] { goOn(result.reviewWanted); }),
                                 {.tint = kGoTint, .icon = "UI_button_icon_resume", .fontSize = kFontSizeBesideIcon});
    again->setName("replay");
    // Scales are set before the boxes are measured, since the row's height and the positions below
    // use the scaled sizes.
    again->setScale(kScale);
    next->setScale(kScale);
    const float gap = 1.5f * kGap;
    const float rowHeight = std::max(again->boxHeight(), next->boxHeight());
    const float y = top - rowHeight / 2;
    // Each button moves aside by half of the other's width plus half the gap, which centres the
    // pair. With widths of 100 and 200 and a gap of 21, the centres are at -110.5 and 60.5, and
    // the row spans -160.5 to 160.5.
    addButton(content, again, {-(next->boxWidth() + gap) / 2, y});
    addButton(content, next, {(again->boxWidth() + gap) / 2, y});

    const auto wiggle = [next] { next->run(CommonUIElements::createWiggleAction(next, 0.035f, 3)); };
    // Once the stars have had their time, the button swells by a tenth, from 1.3 to 1.43, settles
    // back and then begins to wiggle.
    next->run(
        sequence(delay(starSeconds), sineInOut(scaleTo(0.5f, 1.43f)), sineInOut(scaleTo(0.5f, kScale)), call(wiggle)));
    return top - rowHeight;
}

float addWinContent(Node* content, const LevelResult& result) {
    // One interval more than the last star's delay: three stars start by 1.5 seconds, so this is
    // 2, and the score is given 2.5 to count up.
    const float starSeconds = kSecondsPerStar * static_cast<float>(result.stars + 1);
    // Created ahead of the parts because the score box shows it and the buttons must be able to
    // silence it.
    auto* count = ScoreCountUp::create(result.score, starSeconds + 0.5f);
    float y = addStars(content, result.stars);
    y = addScoreBox(content, y - kGap / 2, count);
    if (result.goldHeart != LevelResult::GoldHeart::NotOnOffer) {
        y = addGoldHeartBox(content, y - kGap, result.goldHeart == LevelResult::GoldHeart::Earned);
    }
    return addWinButtons(content, y - kGap, result, count, starSeconds);
}

// A lost level.

void addScoreRow(Node* box, int score, float gap) {
    auto* caption = CommonUIElements::ruderLabel(LabelStyle::Solid, _x("SCORE:", kTitleContext), 0.28f * box->height(),
                                                 {.color = {127, 90, 62}});
    auto* figures = numberLabel(score, 0.35f * box->height());
    const float figuresX = caption->boxWidth() + gap;
    // Centres caption, gap and figures as one group. With widths of 80, 10 and 60, the row starts
    // 75 left of the middle of the box.
    const Vec2 start = box->at(0.5f, 0.28f) - Vec2{(figuresX + figures->boxWidth()) / 2, 0};
    box->add(caption, start, kAnchorLeft);
    box->add(figures, start + Vec2{figuresX, 0}, kAnchorLeft);
}

// Both captions run the same action; retry looks at inEvent again to choose between the map and
// the level details.
MenuItem* makeRetryButton(const LevelResult& result) {
    const auto onTap = [result] { retry(result); };
    if (result.inEvent)
        return CommonUIElements::button(kButtonSmall, _x("QUIT", "Click to Quit the Game"), onTap, {.tint = kTintPink});
    return CommonUIElements::button(kButtonSmall, _x("Retry", "Game Over Popup, Click to Retry the Game"), onTap,
                                    {.tint = kGoTint, .captionOffset = 0.03f});
}

float addLossContent(Node* content, const LevelResult& result) {
    constexpr auto kReasonFrame = "uipolish_losemessage";
    auto* heart = content->add(Sprite::fromFrame("levelfailed_heart"), {}, kAnchorTop, 1);
    const float gap = 0.1f * heart->height();
    auto* scoreBox = content->add(Sprite::fromFrame("ribbonless_ui_messagebox"), heart->at(0, -1));
    addScoreRow(scoreBox, result.score, gap);

    // Made before the panel above it, whose width is taken from the button.
    MenuItem* button = makeRetryButton(result);
    const Size reasonSize{1.8f * button->width(), 1.5f * 1.75f * frameSize(kReasonFrame).height};
    auto* reason = content->add(stretchedBox(kReasonFrame, reasonSize), {0, bottomOf(scoreBox) - 2 * gap}, kAnchorTop);
    reason->add(CommonUIElements::bodyLabel(_x(result.failure, kContext), 0.25f * reason->height(),
                                            {0.9f * reason->width(), 0.85f * reason->height()}),
                reason->at(0.5f, 0.525f));

    // Scaled after the panel was measured: 1.8 times the plain width is 1.5 times the button as
    // shown. It must still come before the placing, which uses the scaled height.
    button->setScale(1.2f);
    addButton(content, button, {0, bottomOf(reason) - gap - button->boxHeight() / 2});
    return bottomOf(button);
}

PopupFrameOptions frameOptions(const LevelResult& result, Size size) {
    const GameManager* game = GameManager::getInstance();
    // A won level has no close button and is left through the buttons of its content; closing a
    // lost one goes to the map.
    PopupFrameOptions options{
        .size = size, .closeButton = !result.won, .onClose = [] { leaveForMap(false); }, .zOrder = 1};
    if (result.won) {
        options.title =
            I18nUtils::formatMatch(_x("Level %s1", "%s1 is level number"), game->getLevelNumber(result.level));
        options.onShare = [result] { share(result); };
    } else {
        options.title = _x("Level Failed!", kTitleContext);
    }
    if (!result.inEvent) {
        // Scores are compared with friends after a win with a Facebook id at hand; otherwise the
        // dropdown offers to connect. Results of an event set no dropdown.
        const bool compares = result.won && !game->facebookId.empty();
        options.dropdown = compares ? PopupDropdownStyle::FriendScores : PopupDropdownStyle::FacebookConnect;
    }
    return options;
}

}  // namespace

void showResultsPopup(const LevelResult& result) {
    auto* content = Node::create();
    const float bottom = result.won ? addWinContent(content, result) : addLossContent(content, result);
    const float widest = 1.3f * frameSize("UI_general_popup_goalsbox").width;
    // The bottom is negative, so subtracting it adds the content's height to the two margins: a
    // bottom of -600 gives a frame 656 high.
    Node* popup =
        CommonUIElements::backgroundWithBorder(frameOptions(result, {widest + 2 * kMargin, 2 * kMargin - bottom}));
    if (!popup) return;
    popup->setName(result.won ? kLevelWonPopupName : kLevelLostPopupName);
    // The content's origin goes to the top centre, one margin down, because its parts extend
    // downwards from there.
    popup->add(content, {popup->width() / 2, popup->height() - kMargin});

    const bool lostALife = !result.won && !result.inEvent && result.lifeTaken;
    // The meter waits until the popup is shown, and appears only for a loss outside events that
    // cost a life.
    PopupManager::getInstance()->showPopup(popup, {.onShown = lostALife ? dropLostLife : Callback{}});
}
