/*
 * Shows on the goals panel what a level asks for and how much of it is left. addGoalCounters gives
 * each goal code an icon and a number label, kept in two maps under that code. setFlavorCounter
 * then changes the number and swaps it for a checkmark when it runs out. A score target has a
 * label of its own, and berries go to the jar and the stored quest total instead.
 */
#include "model/GameManager.h"
#include "model/utilities/StringUtilities.h"
#include "play/level/Goals.h"
#include "play/level/LevelEffects.h"
#include "play/level/cheerleader/Cheerleader.h"
#include "play/level/hud/BerryJar.h"
#include "play/level/hud/GoalIcon.h"
#include "play/level/hud/HUDLayer.h"
#include "text/I18N.h"
#include "ui/CommonUIElements.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr int kFullJar = 100;

/// In fractions of the goals panel: two columns, each filled from the top.
constexpr Vec2 kGoalPlaces[] = {{0.2813f, 0.72f}, {0.2813f, 0.5f}, {0.6014f, 0.72f}, {0.6014f, 0.5f}};
/// A level's only goal has the whole panel to itself.
constexpr Vec2 kLoneGoalPlace{0.44f, 0.62f};

/// Two goals make a single column, which stands in the middle.
Vec2 goalPlace(std::size_t index, std::size_t count) {
    if (count == 1) return kLoneGoalPlace;
    // The second of two goals stands at (0.44, 0.5), the third of three at (0.6014, 0.72). The
    // table has four places, so index must stay below 4.
    return {count == 2 ? kLoneGoalPlace.x : kGoalPlaces[index].x, kGoalPlaces[index].y};
}

void pulse(Node* node, float restScale = 1) {
    // A pulse still running would compete with the new one for the scale. Both scales are
    // absolute, so an interrupted pulse leaves no lasting change.
    node->stopAllActions();
    node->run(sequence(scaleTo(0.075f, 1.1f * restScale), scaleTo(0.05f, restScale)));
}

/// Sparks that reach about `reach` points from behind the node.
void celebrateGoal(Node* node, float reach) {
    auto* sparks = addBurst(node, "Particles/GoalComplete.plist", node->center(), -1);
    const ParticleConfig& config = sparks->config();
    // The first of the two distances is how far the longest-living sparks get at base speed: a
    // speed of 100 and a life of 0.5 + 0.25 give 75.
    fitParticles(sparks, config.speed.base * (config.life.base + config.life.variance), reach);
    SoundManager::playEffect("Audio/star_01");
}

/// Grows to `height`; `place` gives its position from the size that it will have.
template <class Place>
void popCheckmark(Node* parent, float height, Place place) {
    auto* mark = Sprite::fromFrame("level_checkmark");
    const float scale = height / std::max(mark->height(), 1.0f);
    parent->add(mark, place(mark->size() * scale));
    mark->setScale(0);
    mark->setOpacity(0);
    mark->run(together(sineIn(fadeIn(0.0375f)), backOut(scaleTo(0.75f, scale))));
}

}  // namespace

void HUDLayer::addGoalCounters(const std::vector<int>& colourGoals) {
    const std::vector<Goal> goals = goalsOfLevel(level);
    goalIconSize = Size{1, 1} * ((goals.size() == 1 ? 0.34f : 0.21f) * goalsPanel->height());
    for (const auto& [code, amount] : goals) {
        // The number of icons so far picks the next place, so a code that is listed twice takes up
        // just one.
        if (!goalIcons.contains(code)) {
            const Vec2 place = goalPlace(goalIcons.size(), goals.size());
            addGoalCounter(code, goalsPanel->at(place.x, place.y));
        }
        // Codes from 0 up index colourGoals, which must have an entry for each of them; negative
        // codes use the goal's own amount.
        setFlavorCounter(code, code >= 0 ? colourGoals[code] : amount, false);
    }
}

void HUDLayer::addGoalCounter(int code, Vec2 position) {
    // The square goops fill their frames, and would look larger than the rest.
    const float share = code == kGoalJelly || code == kGoalPeanutButter ? 0.9f : 1;
    // The icon sits in a holder at scale 1, so that a pulse can scale the holder and leave the
    // icon's fitted scale alone.
    auto* icon = goalsPanel->add(Node::create(), position)->add(makeGoalIcon(code, level), {});
    icon->setScale(share * goalIconSize.height / std::max(icon->width(), 1.0f));
    goalIcons[code] = icon;

    // Dividing by share keeps the numbers equally large beside the smaller icons: for square art
    // and an icon size of 42, 0.55 * 37.8 / 0.9 and 0.55 * 42 both give 23.1.
    const float labelSize = 0.55f * icon->boxHeight() / share;
    const Vec2 corner{1.05f * icon->boundingBox().maxX(), -labelSize};
    goalLabels[code] = goalsPanel->add(numberLabel(0, labelSize), position + corner, kAnchorBottomRight, 1);
}

void HUDLayer::addScoreTarget() {
    const float panelHeight = goalsPanel->height();
    goalsPanel->add(CommonUIElements::bodyLabel(I18N::_x("SCORE:", "Game HUD Section"), 0.1f * panelHeight),
                    goalsPanel->at(0.45f, 0.76f));
    scoreTargetLabel = goalsPanel->add(numberLabel(targetScore, 0.2f * panelHeight), goalsPanel->at(0.45f, 0.62f));
}

void HUDLayer::setFlavorCounter(int code, int amount, bool relative) {
    const auto found = goalLabels.find(code);
    // A hidden label marks a goal that is already met, so its effects do not run again.
    if (found == goalLabels.end() || !found->second->isVisible()) return;
    Label* label = found->second;
    // The remaining amount is read back from the label: with 5 on show, a relative -2 leaves 3.
    const int current = StringUtilities::stringToInt(label->text());
    if (relative) amount += current;

    if (amount <= 0) {
        showGoalCompleteEffect(code);
        label->setVisible(false);
        popCheckmark(goalsPanel, goalIconSize.height / 2,
                     [label](Size mark) { return label->position() + mark.at(-0.5f, 0.5f); });
    } else if (amount != current) {
        label->setText(std::to_string(amount));
        pulse(goalIcons[code]->parent());
        counterDecreased |= amount < current;
    }
}

void HUDLayer::showGoalCompleteEffect(int code) {
    const auto found = goalIcons.find(code);
    if (found != goalIcons.end()) celebrateGoal(found->second, found->second->width());
}

void HUDLayer::showScoreGoalCompleteEffect() {
    Label* label = scoreTargetLabel;
    if (!label) return;
    celebrateGoal(label, label->height());
    popCheckmark(label, label->height() / 2, [label](Size mark) { return Vec2{label->width(), mark.height / 2}; });
}

void HUDLayer::setQuestCounter(int, int, bool) {
    auto* game = GameManager::getInstance();
    // The arguments play no part: a call adds one berry, and a full jar stays at 100.
    const int berries = std::min(game->getQuestBerries() + 1, kFullJar);
    game->setQuestBerries(berries);
    berryJar->berryLabel->setText(std::to_string(berries));
    pulse(berryJar, cheerleader->scale());
}
