/*
 * Builds the jar with the quest's berry count written on it; the count is read once, so later
 * changes must go through berryLabel.
 */
#include "play/level/hud/BerryJar.h"

#include "model/GameManager.h"
#include "ui/CommonUIElements.h"

bool BerryJar::init() {
    auto* jar = add(Sprite::fromFrame("gamefield_jar"), {}, kAnchorBottom);
    const std::string berries = std::to_string(GameManager::getInstance()->getQuestBerries());
    berryLabel = jar->add(CommonUIElements::ruderLabel(LabelStyle::BerryJarLabel, berries, 0.3f * jar->height()),
                          jar->at(0.5f, 0.42f), kAnchorCenter);
    return true;
}
