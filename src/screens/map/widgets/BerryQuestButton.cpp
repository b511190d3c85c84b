/*
 * Draws the quest's basket and count once, when the button is made; afterwards only the alert can
 * be brought up to date, through `updateQuestStatus`.
 */
#include "screens/map/widgets/BerryQuestButton.h"

#include "model/Constants.h"
#include "model/GameManager.h"
#include "ui/CommonUIElements.h"

bool BerryQuestButton::init() {
    // A negative count is shown as zero.
    const int berries = std::max(GameManager::getInstance()->getQuestBerries(), 0);
    Sprite* base = addBase("special_mapbutton_base");
    base->add(
        Sprite::fromFrame(berries < kBerryQuestBerries ? "specialberries_mapbutton" : "specialberries_mapbutton_full"),
        base->at(0.5f, 0.66f));
    const std::string count = std::to_string(berries) + "/" + std::to_string(kBerryQuestBerries);
    base->add(
        CommonUIElements::ruderLabel(LabelStyle::MapTitles, count, 0.25f * height(), {.maxSize = {0.8f * width(), 0}}),
        base->at(0.5f, 0.36f));
    // The alert must exist before `updateQuestStatus`, which may raise it at once.
    alert_ = addAlert(at(0.12f, 0.7f));
    updateQuestStatus();
    return true;
}

// This only ever raises the alert. Falling below the goal does not take it away again.
void BerryQuestButton::updateQuestStatus() {
    if (GameManager::getInstance()->getQuestBerries() >= kBerryQuestBerries) raiseAlert(alert_);
}
