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

void MenuLayer::addButtons() {
    auto* menu = add(Menu::create(), {});
    auto* crown =
        menu->add(Button::create(VIPCrown::create(), CommonPopups::showVIPSalesPopup), {width() / 2, meterY()});
    crown->setVisible(VIPCrown::isShown());
    addLeftButtons(menu);
    addRightButtons(menu);
    addEventIcons(menu);
}

void MenuLayer::addLeftButtons(Menu* menu) {
    Button* settings =
        roundButton("settings_icon_gear", 0.55f, [] { CommonPopups::showNewMenu(CommonPopups::PauseLocation::Map); });
    Button* navigation = roundButton(
        "UI_mapbutton_map", 0.5f, [this] { PopupManager::getInstance()->showPopup(MapNavigationLayer::create(this)); });
    Button* mail = roundButton("UI_mapbutton_mail", 0.5f, openMail);
    addMailBadge(mail->normalImage());

    Vec2 place = settings->at(0.6f, 0.6f);
    for (Button* button : {settings, navigation, mail}) {
        menu->add(button, place);
        place += button->at(0, 1.1f);
    }
}

void MenuLayer::addRightButtons(Menu* menu) {
    const auto cornerFor = [this](const Node* button) { return at(1, 0) + button->at(-0.6f, 0.6f); };

    // Where the two overlap, the hearts lie over the collection.
    collectionButton = CharacterCollectionButton::create();
    auto* collection = menu->add(Button::create(collectionButton, [this] { showCollection({}); }), {});
    goldHeartsButton = GoldHeartsButton::create();
    auto* hearts = menu->add(Button::create(goldHeartsButton, spendGoldHearts), cornerFor(goldHeartsButton));
    if (getPlatformName() == kPlatformAmazon) {
        auto* shirts = Button::create(RuderShirtsButton::create(), CommonPopups::showRuderTShirts);
        menu->add(shirts, cornerFor(shirts));
        hearts->setPosition(shirts->position() + Vec2{0.06f * hearts->width(), 0.85f * shirts->height()});
    }
    collection->setPosition(hearts->position() + collection->at(-0.06f, 0.9f));

    berryQuestItem = Button::create(BerryQuestButton::create(), [this] { showBerryQuest(); });
    menu->add(berryQuestItem.get(), collection->position() + berryQuestItem->at(0.06f, 0.82f));
    const GameManager* game = GameManager::getInstance();
    berryQuestItem->setVisible(game->isBerryQuestRunning() && game->getQuestBerries() <= kBerryQuestBerries);
}

/// The icons of the events that are running stack down the right edge without gaps. On a short screen those
/// that would cover the buttons below begin a second column.
void MenuLayer::addEventIcons(Menu* menu) {
    std::vector<EventIcon*> icons;
    for (int event = 1; event <= GameManager::kEventCount; ++event) {
        icons.push_back(menu->add(EventIcon::create(event, 0.375f * frameSize(kMailBadge).height), {}));
    }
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
