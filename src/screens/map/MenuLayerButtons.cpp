#include <array>

#include "model/Constants.h"
#include "platform/DeviceQueries.h"
#include "platform/social/FacebookRequestManager.h"
#include "popups/CommonPopups.h"
#include "screens/collection/CharacterCollectionLayer.h"
#include "screens/friends/MessageInboxLayer.h"
#include "screens/map/MapNavigationLayer.h"
#include "screens/map/MenuLayer.h"
#include "screens/map/widgets/BerryQuestButton.h"
#include "screens/map/widgets/CharacterCollectionButton.h"
#include "screens/map/widgets/EventIcon.h"
#include "screens/map/widgets/GoldHeartsButton.h"
#include "screens/map/widgets/RuderShirtsButton.h"
#include "screens/map/widgets/VIPCrown.h"
#include "ui/CommonUIElements.h"
#include "ui/PopupManager.h"
#include "ui/widgets/MenuItemSpriteFeedback.h"

namespace {

using Button = MenuItemSpriteFeedback;

constexpr char kMailBadge[] = "UI_mail_notification_circle";
constexpr int kMostCountedRequests = 9;

Button* roundButton(const std::string& icon, float iconY, Callback onTap) {
    auto* face = Sprite::fromFrame("UI_mapbutton_01");
    face->add(Sprite::fromFrame(icon), face->at(0.5f, iconY));
    return Button::create(face, std::move(onTap));
}

/// A player who could log in has one message waiting: the invitation to do so.
int unreadMail() {
    if (SDKHelper::checkFacebookEnabled() && !SDKHelper::checkFacebookLoggedIn()) return 1;
    return static_cast<int>(FacebookRequestManager::getInstance()->requests.size());
}

void addMailBadge(Node* face) {
    auto* badge = face->add(Sprite::fromFrame(kMailBadge), face->at(0.81f, 0.9f));
    auto* label = Label::withTrueType(kTrueTypeFont, 0.45f * badge->height(), "0");
    badge->add(label, badge->center() - Vec2{0, 0.2f * std::sqrt(badge->height() / 2)}, {0.49f, 0.4f});
    const auto check = [badge, label] {
        const int count = unreadMail();
        badge->setVisible(count > 0);
        label->setText(count > kMostCountedRequests ? "9+" : std::to_string(count));
    };
    check();
    badge->schedule("RequestsCountCheck", 1, check);
}

void openMail() {
    if (!SDKHelper::checkFacebookLoggedIn()) {
        CommonPopups::showFacebookReminder();
    } else if (FacebookRequestManager::getInstance()->requests.empty()) {
        CommonPopups::showFacebookInvitation();
    } else {
        PopupManager::getInstance()->showPopup(MessageInboxLayer::create());
    }
}

void spendGoldHearts() {
    GameManager* game = GameManager::getInstance();
    if (game->getGoldHeartInventory() < kGoldHeartsForChests) return CommonPopups::showGoldHeartsNeeded();
    game->startDoorMinigame();
}

}  // namespace

/// The buttons are made in one order and go into the menu in another: where two met, the later in the menu would be
/// drawn over the earlier, and the earlier would take the tap. Their sizes are chosen so that none meet.
void MenuLayer::addButtons() {
    MenuItem* crown = Button::create(VIPCrown::create(), CommonPopups::showVIPSalesPopup);
    crown->setPosition({width() / 2, meterY()});
    crown->setVisible(VIPCrown::isShown());
    const std::array<MenuItem*, 3> left = makeLeftButtons();
    std::vector<EventIcon*> icons;
    for (int event = 1; event <= GameManager::kEventCount; ++event) {
        icons.push_back(EventIcon::create(event, 0.375f * frameSize(kMailBadge).height));
    }
    const RightButtons right = makeRightButtons();

    const auto [settings, navigation, mail] = left;
    auto* menu = add(Menu::create(), {});
    for (MenuItem* button : {crown, settings, navigation, right.collection, mail, right.hearts}) {
        menu->addChild(button);
    }
    for (EventIcon* icon : icons) menu->addChild(icon);
    if (right.shirts) menu->addChild(right.shirts);
    menu->addChild(berryQuestItem.get());
    startEventTimerCheck(icons);
}

std::array<MenuItem*, 3> MenuLayer::makeLeftButtons() {
    Button* settings =
        roundButton("settings_icon_gear", 0.55f, [] { CommonPopups::showNewMenu(CommonPopups::PauseLocation::Map); });
    Button* navigation = roundButton(
        "UI_mapbutton_map", 0.5f, [this] { PopupManager::getInstance()->showPopup(MapNavigationLayer::create(this)); });
    Button* mail = roundButton("UI_mapbutton_mail", 0.5f, openMail);
    addMailBadge(mail->normalImage());

    // Each stands on the one below by a part of that one's height.
    settings->setPosition(settings->at(0.6f, 0.6f));
    navigation->setPosition(settings->position() + settings->at(0, 1.1f));
    mail->setPosition(navigation->position() + navigation->at(0, 1.1f));
    return {settings, navigation, mail};
}

/// From the bottom right corner up: the T-shirts where they are sold, the golden hearts, the collection and the
/// berry quest. Each sidesteps the one below by a part of its own width, and stands on it by a part of its own
/// height, except the hearts, which stand on the T-shirts by a part of the T-shirts' height.
MenuLayer::RightButtons MenuLayer::makeRightButtons() {
    const auto inCorner = [this](MenuItem* button) {
        button->setPosition(at(1, 0) + button->at(-0.6f, 0.6f));
        return button;
    };
    RightButtons right;
    if (getPlatformName() == kPlatformAmazon) {
        shirtsButton = RuderShirtsButton::create();
        right.shirts = inCorner(Button::create(shirtsButton, CommonPopups::showRuderTShirts));
    }
    goldHeartsButton = GoldHeartsButton::create();
    right.hearts = Button::create(goldHeartsButton, spendGoldHearts);
    if (right.shirts) {
        right.hearts->setPosition(right.shirts->position() +
                                  Vec2{0.06f * right.hearts->width(), 0.85f * right.shirts->height()});
    } else {
        inCorner(right.hearts);
    }

    collectionButton = CharacterCollectionButton::create();
    right.collection = Button::create(collectionButton, [this] { showCollection({}); });
    right.collection->setPosition(right.hearts->position() + right.collection->at(-0.06f, 0.9f));

    berryQuestItem = Button::create(BerryQuestButton::create(), [this] { showBerryQuest(); });
    berryQuestItem->setPosition(right.collection->position() + berryQuestItem->at(0.06f, 0.82f));
    const GameManager* game = GameManager::getInstance();
    berryQuestItem->setVisible(game->isBerryQuestRunning() && game->getQuestBerries() <= kBerryQuestBerries);
    return right;
}

/// The icons of the events that are running stack down the right edge without gaps. On a short screen, those that
/// would come down onto the buttons in the corner begin a second column.
void MenuLayer::startEventTimerCheck(const std::vector<EventIcon*>& icons) {
    constexpr float kPitch = 1.05f;
    const float room = (height() - berryQuestItem->boundingBox().maxY()) / icons.front()->height() - 0.7f;
    const int perColumn = std::max(static_cast<int>(room / kPitch), 2);
    const auto check = [this, icons, perColumn] {
        int shown = 0;
        for (EventIcon* icon : icons) {
            icon->refresh();
            if (!icon->isVisible()) continue;
            const auto [column, row] = std::div(shown++, perColumn);
            icon->setPosition(at(1, 1) - icon->at(0.6f + kPitch * column, 1.2f + kPitch * row));
        }
    };
    check();
    schedule("EventTimerCheck", 1, check);
}

void MenuLayer::showCollection(Callback onClose) {
    const Callback closed = whileAlive(this, [this, onClose = std::move(onClose)] {
        collectionButton->updateCollectionStatus();
        runIfSet(onClose);
    });
    PopupManager::getInstance()->showPopup(CharacterCollectionLayer::create(), {.onClose = closed});
}
