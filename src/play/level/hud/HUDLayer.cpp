/*
 * Builds the panels around the board and keeps the moves and the score on them current. Building
 * goes in order, since the figures are placed by the goals panel. Afterwards setMoves only records
 * a target, and update brings the label to it frame by frame, whereas setScore writes its label at
 * once and passes the score to the star bar if there is one.
 */
#include "play/level/hud/HUDLayer.h"

#include "model/GameManager.h"
#include "play/level/LevelEffects.h"
#include "play/level/cheerleader/Cheerleader.h"
#include "play/level/hud/BerryJar.h"
#include "play/level/hud/ScoreProgressBar.h"
#include "ui/sound/SoundManager.h"

namespace {

/// Of both top panels, as a fraction of the screen's height.
constexpr float kPanelsTop = 0.96f;

/// Starts a panel one of its own sizes away in a direction, and brings it back.
void slideIn(Node* panel, Vec2 direction, float wait, Callback onArrival = {}) {
    // The resting place is read before the panel is moved, so a second call during a slide would
    // take a displaced position for it.
    const Vec2 place = panel->position();
    panel->setPosition(place + panel->at(direction.x, direction.y));
    panel->run(sequence(delay(wait), sineOut(moveTo(0.75f, place)), call(std::move(onArrival))));
}

}  // namespace

HUDLayer* HUDLayer::create(int level, const std::vector<int>& colourGoals, int targetScore, Size size,
                           const std::vector<int>& starScores, BoosterManager::Type tutorialBooster,
                           const BoosterToggle& onBoosterToggle, const BoosterPurchase& onBoosterBuy) {
    return makeAndInit<HUDLayer>(level, colourGoals, targetScore, size, starScores, tutorialBooster, onBoosterToggle,
                                 onBoosterBuy);
}

bool HUDLayer::init(int level, const std::vector<int>& colourGoals, int targetScore, Size size,
                    const std::vector<int>& starScores, BoosterManager::Type tutorialBooster,
                    const BoosterToggle& onBoosterToggle, const BoosterPurchase& onBoosterBuy) {
    this->level = level;
    this->targetScore = targetScore;
    this->starScores = starScores;
    setSize(size);
    scheduleUpdate();

    addMovesPanel();
    goalsPanel = add(Sprite::fromFrame("hud_level_goals_base"), at(0, kPanelsTop), kAnchorTopLeft, kZGoalsPanel);
    goalsPanel->setScale(hudScale());
    if (targetScore > 0) {
        addScoreTarget();
    } else {
        addGoalCounters(colourGoals);
    }
    placeFigures();
    addBottomBar(tutorialBooster, onBoosterToggle, onBoosterBuy);
    return true;
}

void HUDLayer::addMovesPanel() {
    movesPanel = add(Sprite::fromFrame("hud_level_moves_base"), at(1, kPanelsTop), kAnchorTopRight, kZMovesPanel);
    movesPanel->setScale(hudScale());
    movesLabel = movesPanel->add(numberLabel(0, 0.35f * movesPanel->height()), movesPanel->at(0.54f, 0.64f));
    // Kept as the base of the pulse in updateMovesLabel, which enlarges the label and lets it
    // shrink back to this.
    movesLabelScale = movesLabel->scale();
    scoreLabel = movesPanel->add(numberLabel(0, 0.2f * movesPanel->height()), movesPanel->at(0.56f, 0.195f));
}

void HUDLayer::placeFigures() {
    const GameManager* game = GameManager::getInstance();
    const Rect panel = goalsPanel->boundingBox();
    cheerleader = Cheerleader::create(game->getCheerleaderCharacter(level), game->getCheerleaderColorMain(level),
                                      game->getCheerleaderColorOverlay(level));
    cheerleader->setAnchor(kAnchorBottom);
    // Includes this layer's own position because the cheerleader is not added as a child here.
    cheerleader->setPosition(position() + Vec2{width() / 2, panel.minY()});
    const float headroom = height() - panel.minY();
    // Only ever shrinks the figure: with 240 of headroom, one 300 high is scaled to 0.8.
    if (cheerleader->boxHeight() > headroom) cheerleader->setScale(headroom / cheerleader->boxHeight());

    berryJar = BerryJar::create();
    berryJar->setAnchor(kAnchorBottom);
    berryJar->setPosition(Vec2{panel.maxX(), panel.minY()} + goalsPanel->at(0.25f, 0.05f));
    berryJar->setScale(cheerleader->scale());
}

void HUDLayer::playPanelsStartAnimation(Callback onDone) {
    slideIn(goalsPanel, {-1, 0}, 0.5f);
    slideIn(movesPanel, {1, 0}, 0.6f);
    // The last to arrive, after 0.7 + 0.75 = 1.45 seconds against 1.25 and 1.35 for the others, so
    // it carries the completion.
    slideIn(bottomBar, {0, -1}, 0.7f, std::move(onDone));
}

Rect HUDLayer::getAvailableGridSpace() const {
    const float bottom = toWorld({0, bottomBar->boxHeight()}).y;
    // Reaches from the top of the bottom bar to the lower edge of the moves panel: with these at
    // 120 and 860 the board gets a height of 740.
    return {0, bottom, width(), movesPanel->toWorld({}).y - bottom};
}

void HUDLayer::update(float dt) {
    if (scoreBar) scoreBar->updateValue(dt);
    updateMovesLabel(dt);
    if (std::exchange(counterDecreased, false)) SoundManager::playEffect("Audio/match_squish_var02", false, 1.2f);
}

void HUDLayer::setMoves(int moves, bool animated) {
    // Compared with the old target, so this must come before the assignment below.
    if (animated && moves > targetMoves) {
        for (const char* file : {"Particles/DivuvovorStars.plist", "Particles/DivuvovorSquares.plist"}) {
            auto* burst = addBurst(movesPanel, file, movesLabel->position());
            ParticleConfig& config = burst->config();
            fitParticles(burst, config.sourceX.variance, movesLabel->width() / 3);
            config.maxParticles = 150;
            config.speed.base *= 0.75f;
        }
    }
    targetMoves = moves;
    // Half of the gap each second, so any gain takes two seconds to count: from 10 to 15 it runs
    // at 2.5 a second. For spent moves the rate goes unused.
    movesCountRate = (static_cast<float>(moves) - displayedMoves) * 0.5f;
    if (!animated) displayedMoves = static_cast<float>(moves);
}

/// Moves that were gained are counted up one by one, each with a small pulse; spent ones go at once.
void HUDLayer::updateMovesLabel(float dt) {
    // Wears off the pulse by about half the scale a second and stops at the base, so an
    // enlargement of 1.075 is gone in roughly a seventh of a second.
    movesLabel->setScale(std::max(movesLabelScale, movesLabel->scale() * (1 - 0.5f * dt)));
    const auto target = static_cast<float>(targetMoves);
    const bool countingUp = displayedMoves < target;
    displayedMoves = countingUp ? std::min(displayedMoves + dt * movesCountRate, target) : target;

    // Cuts off the fraction, so 12.9 still shows 12 and a gained move appears only once it is
    // fully counted.
    const std::string text = std::to_string(static_cast<int>(displayedMoves));
    if (text == movesLabel->text()) return;
    movesLabel->setText(text);
    if (countingUp) movesLabel->setScale(movesLabelScale * 1.075f);
}

void HUDLayer::setScore(int score, bool) {
    scoreLabel->setText(std::to_string(score));
    if (scoreBar) scoreBar->setScore(score);
    // True only on the call that crosses the highest star score, such as from 900 to 1000 when
    // that is 1000. A level with a golden heart must have star scores, since back() needs an
    // entry.
    if (goldHeart && !goldHeartCollecting && lastScore < starScores.back() && starScores.back() <= score) {
        goldHeartEarned = true;
    }
    lastScore = score;
}
