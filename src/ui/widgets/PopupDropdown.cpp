/*
 * Makes the box under a popup, one builder for each style, and gives it back for the caller to
 * place. Every builder puts its button on a framed box through addBoxButton. The boxes for
 * connecting to Facebook and for VIP also poll until their offer is taken up, then hide and shift
 * the popup. The share box acts later, by swapping the close callback held by PopupManager, and
 * the score box works out its level from the popup's title.
 */
#include "ui/widgets/PopupDropdown.h"

#include <algorithm>

#include "model/GameManager.h"
#include "model/utilities/StringUtilities.h"
#include "platform/SDKHelper.h"
#include "platform/social/FacebookRequestManager.h"
#include "text/I18N.h"
#include "ui/Destinations.h"
#include "ui/PopupManager.h"
#include "ui/widgets/LevelFriendScore.h"
#include "ui/widgets/ScrollLayer.h"

namespace {

using Friend = GameManager::FacebookFriend;

constexpr char kBoxFrame[] = "UI_popup_fbbottombox";
constexpr float kCheckSeconds = 0.5f;
constexpr Color3 kScoresPaper{255, 251, 226};
// Up to this many cards the score list stays locked, as there is nothing to scroll to.
constexpr std::size_t kCardsInView = 3;
/// The length of "Level ", which the level's number follows in a popup's title.
constexpr std::size_t kTitlePrefixLength = 6;

// Kept in the tick's tag, because its visibility lags behind while the shrinking animation plays.
enum TickState { kUnticked, kTicked };

// Returns the button itself and not the parent it tags, so that callers can go on to set its
// anchor or scale.
MenuItem* addBoxButton(Node* box, MenuItem* button, float x, float y) {
    addButton(box, button, box->at(x, y))->parent()->setTag(CommonUIElements::kUnmeasuredTag);
    return button;
}

/// Hides the box once its offer has been taken up, and lets the popup sink to make up for it.
void hideOnce(Node* box, Node* popup, const char* key, const std::function<bool()>& isDone) {
    // The lambda copies the key as a bare pointer, so callers pass string literals, which live
    // long enough.
    box->schedule(key, kCheckSeconds, [=] {
        if (!isDone()) return;
        box->setVisible(false);
        popup->run(sineInOut(moveBy(1, {0, -box->boxHeight() * 0.25f})));
        // Without this the popup would sink again at every check. It comes last, so that nothing
        // captured is needed once the callback is dropped.
        box->unschedule(key);
    });
}

Node* connectBox(Node* popup) {
    // No box when Facebook is off, or when the player is already logged in and has nothing to
    // connect.
    if (!SDKHelper::checkFacebookEnabled() || SDKHelper::checkFacebookLoggedIn()) return nullptr;
    auto* box = Sprite::fromFrame(kBoxFrame);
    auto* connect =
        CommonUIElements::facebookButton(I18N::_x("CONNECT", "Common Popup Template, Click to Connect to Facebook"),
                                         {box->width() * 0.8f, box->height() * 0.43f}, SDKHelper::showFacebookLogin);
    addBoxButton(box, connect, 0.5f, 0.485f);
    hideOnce(box, popup, "FacebookLoginCheck", [] { return SDKHelper::checkFacebookLoggedIn(); });
    return box;
}

/// `plainClose` keeps the popup's own close callback while the box is ticked.
void toggleShare(Sprite* tick, const Callback& onShare, Callback& plainClose) {
    const bool ticked = tick->tag() == kUnticked;
    tick->setTag(ticked ? kTicked : kUnticked);
    // A quick second tap must end the running animation, or the hide() at the end of a shrink
    // could blank a tick that has just come back.
    tick->stopAllActions();
    if (ticked) {
        tick->setVisible(true);
        tick->setScale(0);
        tick->run(sequence(sineOut(scaleTo(0.14f, 1.5f)), sineIn(scaleTo(0.06f, 1))));
    } else {
        tick->run(sequence(scaleTo(0.1f, 0), hide()));
    }

    Callback& onClose = PopupManager::getInstance()->closeCallback;
    // Copies the close callback as it is now, before the exchange below replaces it; a reference
    // would make the new callback call itself.
    const auto shareAndClose = [onShare, onClose] {
        runIfSet(onShare);
        runIfSet(onClose);
    };
    // Ticking installs the sharing callback and saves the plain one; unticking puts the plain one
    // back. The next tick wraps that plain callback again, so repeated taps never stack up several
    // shares.
    plainClose = std::exchange(onClose, ticked ? shareAndClose : plainClose);
}

Node* shareBox(const Callback& onShare) {
    auto* square = Sprite::fromFrame("uipolish_sharesquare");
    const std::string caption = I18N::_x("SHARE", "Common Popup Template, Click to Share to Facebook");
    const Label* label = square->add(CommonUIElements::bodyLabel(caption, square->height() * 0.8f), square->at(1, 0.5f),
                                     {-0.05f, 0.55f});
    auto* tick = square->add(Sprite::fromFrame("uipolish_sharesquare_checkmark"), square->center());
    tick->setTag(kUnticked);
    tick->setVisible(false);

    auto* image = Node::create();
    // Reaches to the end of the caption, so that a tap on the words toggles the box too.
    image->setSize({label->boundingBox().maxX(), tick->height()});
    image->add(square, image->at(0, 0.5f), kAnchorLeft);
    auto* toggle = MenuItemSpriteFeedback::create(
        image, [tick, onShare, plainClose = std::make_shared<Callback>()] { toggleShare(tick, onShare, *plainClose); },
        {.pressScale = {1.5f, 1.5f}, .scaleTarget = tick});

    auto* box = Sprite::fromFrame(kBoxFrame);
    addBoxButton(box, toggle, 0.5f, 0.5f)->setAnchor({0.5f, 0.55f});
    return box;
}

void askFriendsForLife() {
    SDKHelper::askFriendsForFacebookItem(FacebookRequestManager::kOneLifeOpenGraphID,
                                         I18N::_x("I'm playing #jubbyflom but I need a hand! Could you send me a life?",
                                                  "Asking Facebook Friend for a Life"));
    SDKHelper::logFacebookInteraction("ask for life");
}

Node* askFriendBox() {
    const Size frame = frameSize(kBoxFrame);
    // The insets keep the corners at their drawn size while the middle stretches to 1.4 times the
    // width and 1.1 times the height.
    auto* box =
        NineSlice::fromFrame(kBoxFrame, Insets::fractionOf(frame, 0.25f), {frame.width * 1.4f, frame.height * 1.1f});
    auto* ask = CommonUIElements::facebookButton(
        I18N::_x("Ask a Friend", "Common Popup Template, Click to Ask a Facebook Friend for a Life"),
        {box->width() * 0.85f, box->height() * 0.55f}, askFriendsForLife);
    addBoxButton(box, ask, 0.5f, 0.485f);
    return box;
}

/// The friends and the player who have won the level, best first.
std::vector<Friend> rankingOf(int level) {
    const GameManager* game = GameManager::getInstance();
    std::vector<Friend> ranking;
    // Copies each friend, so that the filtering and the level scores set below leave the game's
    // own list alone.
    for (const auto& person : game->facebookFriends) ranking.push_back(*person);
    ranking.push_back({.name = game->facebookName,
                       .scores = game->getScores(false),
                       .picturePath = FacebookRequestManager::getInstance()->playerPicturePath});

    // Must come before the indexing below. Scores are stored from level 1 at index 0, so for level
    // 5 a person with four scores is dropped, and a level below 1 empties the list.
    std::erase_if(ranking, [level](const Friend& person) { return level < 1 || std::ssize(person.scores) < level; });
    for (Friend& person : ranking) person.levelScore = person.scores[level - 1];
    // Equal scores keep their order, which places the player, added last, after friends with the
    // same score.
    std::ranges::stable_sort(ranking, std::greater{}, &Friend::levelScore);
    return ranking;
}

void addScoreCards(Node* area, const std::vector<Friend>& ranking, float slotWidth) {
    auto* cards = Node::create();
    for (int rank = 0; rank < std::ssize(ranking); ++rank) {
        // With a slot of 100 the cards stand at 52, 144 and 236, a step of 92 each.
        cards->add(make<LevelFriendScore>(ranking[rank], rank),
                   {slotWidth * (0.52f + rank * 0.92f), area->height() * 0.485f});
    }
    // Measured once all cards are in, plus a margin; the scroll layer takes its range from this
    // size.
    cards->setSize({CommonUIElements::getCascadeBoundingBox(cards).size.width + slotWidth * 0.17f, area->height()});

    auto* view = area->add(ScrollLayer::create(area->size(), ScrollLayer::MoveDirection::Horizontal), area->at(0, 0.5f),
                           kAnchorLeft);
    view->clippingEnabled = true;
    view->locked = ranking.size() <= kCardsInView;
    view->setMovingNode(cards);
}

Node* friendScoresBox(const std::string& title) {
    auto* box = Sprite::fromFrame("FB_friends_frame");
    const float width = box->width();
    auto* area =
        box->add(ColorLayer::create(kScoresPaper, {width * 0.95f, box->height() * 0.55f}), box->at(0.025f, 0.37f), -1);
    area->setTag(CommonUIElements::kUnmeasuredTag);

    // "Level 12" gives 12. The minimum keeps substr from throwing on a title shorter than the
    // prefix.
    const int level = StringUtilities::stringToInt(title.substr(std::min(kTitlePrefixLength, title.size())));
    const std::vector<Friend> ranking = rankingOf(level);
    addScoreCards(area, ranking, width * 0.3f);
    // The message goes over the empty scroll view, and the invite button below is there either
    // way.
    if (ranking.empty()) {
        const std::string text =
            I18N::_x("Be the first to beat this level!", "Texts to show when there is no friend has beaten the level");
        const float lineHeight = area->height() * 0.2f;
        area->add(CommonUIElements::bodyLabel(text, lineHeight, {area->width() * 0.85f, lineHeight}), area->center());
    }

    auto* invite = CommonUIElements::facebookButton(
        I18N::_x("INVITE FRIENDS", "Common Popup Template, Click to Invite Facebook Friend"),
        {width * 0.59f, width * 0.13f}, SDKHelper::inviteFriendsOrLogIn);
    addBoxButton(box, invite, 0.513f, 0.18f);
    return box;
}

Node* becomeVipBox(Node* popup) {
    const auto [width, height] = frameSize(kBoxFrame);
    const Insets insets{
        .left = width * 0.18f, .right = width * 0.195f, .top = height * 0.18f, .bottom = height * 0.17f};
    auto* box = NineSlice::fromFrame(kBoxFrame, insets, {width * 1.75f, height});
    box->add(Sprite::fromFrame("VIP_gemshop_present"), {}, kAnchorBottomLeft);

    auto* become =
        MenuItemSpriteFeedback::fromFrame("VIP_goldbutton", destination::vipOffer, {.selectSound = kSoundButtonBack});
    become->normalImage()->add(Sprite::fromFrame("VIP_buttontext_becomevip"), become->center())->setScale(1.15f);
    // The caption is a child of the button's image, so its own 1.15 is multiplied by this scale
    // and ends at about 0.66.
    addBoxButton(box, become, 0.67f, 0.45f)->setScale(0.575f);
    hideOnce(box, popup, "VIPEnableCheck", [] { return GameManager::getInstance()->isVIPEnabled(); });
    return box;
}

}  // namespace

Node* createPopupDropdown(const PopupFrameOptions& options, Node* popup) {
    // There is no default case, so a compiler can warn when a new style is left out.
    switch (options.dropdown) {
        case PopupDropdownStyle::FacebookConnect: return connectBox(popup);
        case PopupDropdownStyle::ShareToggle: return shareBox(options.onShare);
        case PopupDropdownStyle::AskFriendForLife: return askFriendBox();
        case PopupDropdownStyle::FriendScores: return friendScoresBox(options.title);
        case PopupDropdownStyle::BecomeVip: return becomeVipBox(popup);
        case PopupDropdownStyle::None: break;
    }
    return nullptr;
}
