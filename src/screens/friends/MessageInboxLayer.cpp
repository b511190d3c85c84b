/*
 * Builds a scrolling list of friends' requests and takes a row out once its button has been used.
 * init copies the requests, sizes the list for them and then makes the rows, whose buttons lead to
 * sendLife or acceptLife and from there to removeMessage. The vector of rows holds the order on
 * screen, and rowPlace turns an index into a place using the list's present height, so the list
 * must be resized before rows are placed.
 */
#include "screens/friends/MessageInboxLayer.h"

#include "model/GameManager.h"
#include "platform/social/FacebookRequestManager.h"
#include "popups/PopupParts.h"
#include "screens/ScreenParts.h"
#include "ui/widgets/LevelFriendScore.h"
#include "ui/widgets/ScrollLayer.h"

namespace {

constexpr char kContext[] = "Facebook Message Popup";
constexpr float kRowsInView = 5.5f;
constexpr float kLeaveSeconds = 0.75f;

/// The sender's picture with a heart on its corner. Gives the room that the picture takes.
Rect addPhoto(Node* row, const SDKHelper::FacebookReceivedRequest& request) {
    auto* mask = Sprite::fromFrame("UI_message_photo_mask");
    // The same margin serves on the left, so the photo stands as far from the row's side as from
    // its top and bottom.
    const float margin = (row->height() - mask->height()) / 2;
    const Rect area{{margin, margin}, mask->size()};

    auto* photo = row->add(ClippingNode::create(mask, 0.5f), area.center());
    // Lets the picture fade along with the row when removeMessage fades it out.
    photo->setCascadeOpacity(true);
    photo->addChild(
        scaledToCover(LevelFriendScore::profilePicture(request.picturePath, "UI_profilePhoto_bear"), area.size));
    row->add(Sprite::fromFrame(request.asksForLife() ? "loselife_ui_heart" : "UI_icon_heart_plus1"),
             {area.minX(), area.maxY()});
    return area;
}

/// The sender's first name over the message, centred between `left` and `right`.
void addTexts(Node* row, const SDKHelper::FacebookReceivedRequest& request, float left, float right) {
    const Size room{0.9f * (right - left), 0};
    const float size = row->height() / 4;
    const char* text = request.asksForLife() ? "needs your help!\nSend a life now!" : "sent you a life!";
    // A name without a space is kept whole, since find then gives npos and substr runs to the end.
    // Rounding up here and down for the message keeps the name at least as large: a row of 50
    // gives 13 and 12.
    auto* name = boxMessage(request.senderName.substr(0, request.senderName.find(' ')), std::ceil(size), room);
    auto* message = boxMessage(_x(text, kContext), std::floor(size), room);

    // The name stands on this point and the message hangs from it, which centres the pair even if
    // their heights differ. In a row of 100 with a name of 20 and a message of 40 the joint is at
    // 60, and the texts fill 20 to 80.
    const Vec2 joint{(left + right) / 2, (row->height() - name->boxHeight() + message->boxHeight()) / 2};
    row->add(name, joint, kAnchorBottom);
    row->add(message, joint, kAnchorTop);
}

}  // namespace

MessageInboxLayer* MessageInboxLayer::create() {
    return makeAndInit<MessageInboxLayer>();
}

bool MessageInboxLayer::init() {
    SDKHelper::logScreen("Inbox");
    const std::vector<Request> requests = FacebookRequestManager::getInstance()->requests;
    rowSize = frameSize("UI_shop_tab_ref");
    spacing = 0.085f * rowSize.height;

    const Size size{4 * spacing + rowSize.width, 6 * spacing + kRowsInView * rowSize.height};
    Node* frame = CommonUIElements::backgroundWithBorder(
        {.title = _x("Messages", "Facebook Message Popup Title"), .size = size, .zOrder = 1});
    if (!frame) return false;
    wrapPopupFrame(this, frame);

    scrollView = ScrollLayer::create({size.width, size.height + 4 * spacing}, ScrollLayer::MoveDirection::Vertical);
    scrollView->clippingEnabled = true;
    frame->add(scrollView, {size.width / 2, scrollView->height()}, kAnchorTop);

    const float needed = 6 * spacing + requests.size() * (spacing + rowSize.height);
    listNode = Node::create();
    listNode->setSize({2 * spacing + rowSize.width, std::max(scrollView->height(), needed)});
    // Puts the top of the list at the top of the view: a list of 800 in a view of 500 starts at
    // -300.
    listNode->setY(scrollView->height() - listNode->height());
    scrollView->setMovingNode(listNode);
    for (const Request& request : requests) {
        rows.push_back(listNode->add(makeMessage(request), rowPlace(std::ssize(rows)), kAnchorTop));
    }
    return true;
}

// Counts down from the top of the list. With a spacing of 10, rows of 100 and a list of 600, row 0
// is at 560 and row 1 at 450.
Vec2 MessageInboxLayer::rowPlace(int row) const {
    return {scrollView->width() / 2, listNode->height() - 4 * spacing - row * (spacing + rowSize.height)};
}

Node* MessageInboxLayer::makeMessage(const Request& request) {
    Node* row = stretchedBox("uipolish_boosterbox", rowSize);
    const Rect photo = addPhoto(row, request);
    MenuItem* button =
        row->add(makeButton(request, row), {row->width() - photo.minX(), photo.center().y}, kAnchorRight);
    // Comes last because the texts are fitted between the photo and the finished button.
    addTexts(row, request, photo.maxX(), leftOf(button));

    scrollView->menuItems.push_back(button);
    return row;
}

MenuItem* MessageInboxLayer::makeButton(const Request& request, Node* row) {
    if (request.asksForLife()) {
        // The callback copies the request, because the list that init made it from is gone by the
        // time of a tap.
        return CommonUIElements::button("UI_button_small_blue",
                                        _x("SEND", "Facebook Message Popup, Click to Send a Life to the Friend"),
                                        [=, this] { sendLife(request, row); });
    }
    GameManager* game = GameManager::getInstance();
    // Unlimited lives count as five, even for a member, and nothing can be added to them.
    if (game->getLives() >= game->getMaxLives() || game->getSecondsUntilUnlimitedLivesEnds() > 0) {
        // Has no callback, so the row stays and the request is left unanswered.
        return CommonUIElements::button("UI_button_small_orange",
                                        _x("FULL!", "Facebook Message Popup, When Life is Full"));
    }
    return CommonUIElements::button(kButtonSmall, _x("ACCEPT", "Facebook Message Popup, Click to accept a life"),
                                    [=, this] { acceptLife(request, row); });
}

void MessageInboxLayer::sendLife(const Request& request, Node* row) {
    FacebookRequestManager::getInstance()->sendLife(request);
    removeMessage(row);
}

void MessageInboxLayer::acceptLife(const Request& request, Node* row) {
    FacebookRequestManager::getInstance()->acceptLife(request);
    removeMessage(row);
}

void MessageInboxLayer::removeMessage(Node* row) {
    // Rows may still be sliding from an earlier removal; they are stopped where they are and sent
    // on to their new places below. A row that is already leaving is no longer in the list, so its
    // own removal is not cut short.
    for (Node* each : rows) each->stopAllActions();
    std::erase(rows, row);
    // Taken out of the scroll view's list before the row fades, so that it does not hold a button
    // whose row is about to go.
    std::erase_if(scrollView->menuItems, [row](const MenuItem* button) { return button->parent() == row; });

    // The shroud goes with the row, even when the whole popup is taken away first.
    PopupManager::getInstance()->addBusyShroud(PopupManager::kMessageBoxShroudName);
    row->setExitCallback([] { PopupManager::getInstance()->removeBusyShroud(PopupManager::kMessageBoxShroudName); });
    row->run(sequence(sineInOut(together(scaleTo(kLeaveSeconds, 1, 0.25f), fadeOut(kLeaveSeconds))), removeSelf()));

    listNode->setSize(
        {listNode->width(), std::max(scrollView->height(), listNode->height() - spacing - rowSize.height)});
    // The list has shrunk first, and places count from its top. In a list of 600 with rows at 560,
    // 450 and 340, removing the middle one gives a height of 490: the upper row slides down to 450
    // and the lower stays at 340. Once the list is as low as the view, the lower rows slide up
    // instead.
    for (int i = 0; i < std::ssize(rows); ++i) rows[i]->run(sineInOut(moveTo(kLeaveSeconds, rowPlace(i))));
}
