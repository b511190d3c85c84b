/*
 * Keeps the list of subscribed meters and passes changes in gems, lives and unlimited time to
 * those of the matching type.
 */
#include "model/GameManager.h"
#include "ui/widgets/Meter.h"

namespace {

/// A list of its own, since a meter that is told something may ask the model questions in turn.
std::vector<Meter*> metersOfType(std::vector<Meter*> meters, Meter::Type type) {
    std::erase_if(meters, [type](const Meter* meter) { return meter->type() != type; });
    return meters;
}

}  // namespace

// The list holds plain pointers, so a meter must unsubscribe before it is destroyed.
void GameManager::subscribeMeter(Meter* meter) {
    meters.push_back(meter);
}

void GameManager::unsubscribeMeter(Meter* meter) {
    std::erase(meters, meter);
}

void GameManager::animateWallet(int gems) {
    for (Meter* meter : metersOfType(meters, Meter::Type::Gems)) meter->updateValue(gems);
}

void GameManager::showLivesOnMeters(int lives) {
    for (Meter* meter : metersOfType(meters, Meter::Type::Lives)) meter->updateValue(lives);
}

void GameManager::beginUnlimitedOnMeters() {
    for (Meter* meter : metersOfType(meters, Meter::Type::Lives)) meter->setUnlimited(true);
}

// The lives code calls this whenever it finds no unlimited time left, so the check spares meters
// that have already switched back.
void GameManager::endUnlimitedOnMeters() {
    for (Meter* meter : metersOfType(meters, Meter::Type::Lives)) {
        if (meter->isUnlimited()) meter->setUnlimited(false);
    }
}
