#include "play/board/GridLayer.h"
#include "play/board/pieces/BoardEffects.h"
#include "ui/sound/SoundManager.h"

namespace {

// In cells and seconds, so that the feel is the same on every screen.
constexpr float kFallAcceleration = 27;
constexpr float kMaxSpeed = 11;
constexpr float kSpringStrength = 60;
constexpr float kRestDistance = 0.01f;
constexpr float kRestSpeed = 0.11f;

/// The share of its speed that a settling piece loses in each step.
constexpr float kSpringDamping = 0.15f;
/// The share that a falling piece keeps of the speed that does not bring it closer.
constexpr float kDriftKept = 0.75f;
/// A landing at less than this share of the top speed is silent.
constexpr float kQuietestLanding = 0.1f;

/// 1 along a row or column and the root of 2 along a diagonal, so that every step of a path takes as long.
float angleCompensationFactor(float radians) {
    return 1.20711f - 0.207107f * std::cos(4 * radians);
}

Vec2 limited(Vec2 velocity, float speed) {
    return velocity.length() > speed ? velocity.normalized() * speed : velocity;
}

}  // namespace

void GridLayer::moveGems(float dt) {
    float hardestLanding = 0;
    for (int cell = 0, count = cellCount(); cell < count; ++cell) {
        const Gem* gem = gems[cell];
        if (gem->isMoving()) {
            followPath(cell, dt);
            continue;
        }
        const bool atRest = gem->position() == cellCenters[cell] && gem->velocity == Vec2{};
        if (!atRest && !isInSwap(gem) && !gemIsFrozen(cell) && !gem->isGone()) {
            hardestLanding = std::max(hardestLanding, springIntoCell(cell, dt));
        }
    }

    const float gain = hardestLanding / (kMaxSpeed * cellSize);
    if (gain > kQuietestLanding) SoundManager::playEffect("Audio/ruder_drop", false, gain);
}

void GridLayer::followPath(int cell, float dt) {
    Gem* gem = gems[cell];
    std::vector<int>& path = gem->moveIndices;
    if (path.front() == Gem::kExitIndex) return leaveThroughExit(cell);

    Vec2 ahead = cellCenters[path.front()] - gem->position();
    const float compensation = angleCompensationFactor(ahead.angle());
    steerAlongPath(gem, dt);
    Vec2 step = gem->velocity * (dt * compensation);

    // What is left of the step on reaching a cell goes towards the next.
    while (ahead.length() <= step.length()) {
        const float overshoot = ahead.distanceTo(step);
        gem->setPosition(cellCenters[path.front()]);
        path.erase(path.begin());
        if (path.empty()) {
            gem->landed = true;
            if (!gemHasPoisonGoop(cell) && !gem->isPoisoned()) gem->poisonCountdown = Gem::kHealthyCountdown;
            return gem->setPosition(cellCenters[cell]);
        }
        if (path.front() == Gem::kExitIndex) return;

        ahead = cellCenters[path.front()] - gem->position();
        step = ahead.normalized() * overshoot;
        gem->velocity = ahead.normalized() * gem->velocity.length();
    }
    gem->setPosition(gem->position() + step);
}

void GridLayer::steerAlongPath(Gem* gem, float dt) const {
    const std::vector<int>& path = gem->moveIndices;
    const Vec2 ahead = cellCenters[path.front()] - gem->position();
    const Vec2 toward = ahead.normalized();
    Vec2 velocity = limited(gem->velocity + toward * (kFallAcceleration * cellSize * dt), kMaxSpeed * cellSize);
    const Vec2 heading = velocity.normalized();

    // Before a turn the piece is pulled onto the line of its path.
    if (path.size() > 1 && path[1] != Gem::kExitIndex) {
        const Vec2 back = (cellCenters[path[0]] - cellCenters[path[1]]).normalized();
        const Vec2 across = back - heading * back.dot(heading);
        if (across.length() > 0.001f) {
            const Vec2 side = across.normalized();
            velocity += side * (side.dot(ahead) * kSpringStrength * dt);
        }
    }

    const Vec2 useful = heading * velocity.dot(toward);
    gem->velocity = useful + (velocity - useful) * kDriftKept;
}

float GridLayer::springIntoCell(int cell, float dt) {
    Gem* gem = gems[cell];
    const Vec2 home = cellCenters[cell];
    const Vec2 toHome = home - gem->position();
    const float cellsAway = toHome.length() / cellSize;
    if (cellsAway < kRestDistance && gem->velocity.length() < kRestSpeed * cellSize) {
        gem->velocity = {};
        gem->setPosition(home);
        return 0;
    }

    const Vec2 pull = toHome.normalized() * (std::min(cellsAway, 1.0f) * kSpringStrength * cellSize * dt);
    gem->velocity = limited(gem->velocity * (1 - kSpringDamping) + pull, kMaxSpeed * cellSize);

    const bool landsFromAbove = gem->y() >= home.y && gem->y() + gem->velocity.y * dt < home.y;
    if (landsFromAbove) {
        gem->animateBouncing();
        return std::exchange(gem->velocity, {}).length();
    }
    gem->setPosition(gem->position() + gem->velocity * dt);
    return 0;
}

void GridLayer::leaveThroughExit(int cell) {
    Gem* gem = gems[cell];
    gem->moveIndices.clear();
    gem->state = Gem::State::Destroying;
    addChild(gem, kZEffects);

    Sprite* exit =
        std::ranges::min(exits, {}, [gem](const Sprite* basket) { return std::abs(basket->x() - gem->x()); });
    exit->run(sequence(delay(0.25f), gulp(gemScaleForContentSize())));

    constexpr float kSeconds = 5.0f / 12;
    const Vec2 way = exit->position() - gem->position();
    gem->run(together(scaleBy(kSeconds, 0.1f), sequence(delay(0.25f), fadeOut(1.0f / 6)),
                      sequence(moveBy(0.25f, way * 0.8f), moveTo(1.0f / 6, exit->position()))));
    after(kSeconds, [this, gem = RefPtr(gem)] {
        gem->is(Gem::Type::Cactus) ? delegate->cactusDropped(1) : delegate->bugDropped(1);
        gem->setType(Gem::Type::Normal);
        gem->vacate();
        delegate->checkForLevelCompletion();
    });
}
