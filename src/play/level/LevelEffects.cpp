/*
 * Gathers the scaling, label, particle and motion recipes used around the level screen.
 */
#include "play/level/LevelEffects.h"

#include "model/GameManager.h"
#include "ui/CommonUIElements.h"

// The fourth root dampens the factor: 16 gives a scale of 2, 81 gives 3.
float hudScale() {
    return std::pow(GameManager::getInstance()->getPhysicalScalingFactor(), 0.25f);
}

Label* numberLabel(int number, float size) {
    return CommonUIElements::ruderLabel(LabelStyle::HudNumbers, std::to_string(number), size);
}

ParticleSystem* addBurst(Node* parent, const std::string& file, Vec2 position, int zOrder) {
    return parent->add(ParticleSystem::fromFile(file)->removeWhenFinished(), position, zOrder);
}

Action* thereAndBack(Action* step) {
    return forever(sequence(sineInOut(step), sineInOut(step->reverse())));
}
