/*
 * Removes the pieces marked as matched and shows what they earned. animateDestructions collects
 * the scores of whole groups, then walks the board and sends each matched piece to destroyGem
 * unless it survives the hit. destroyGem reports the piece to the delegate, which may take it over
 * for a flight to a goal counter. The score labels come last, from positions noted before the
 * pieces went.
 */
#include "play/board/GridLayer.h"
#include "ui/CommonUIElements.h"

namespace {

using enum Gem::Type;

/// The board waits for a piece that flies to its goal counter.
constexpr float kGoalFlightSeconds = 1.1f;

}  // namespace

void GridLayer::animateDestructions() {
    std::vector<ScoreFeedback> scores;
    std::set<int> grouped;
    for (const Cells& group : matchGroups) {
        const Gem* first = gems[group.front()];
        // The label sits halfway between the first and last piece of the group.
        const Vec2 middle = lerp(first->position(), gems[group.back()]->position(), 0.5f);
        scores.push_back({middle, static_cast<int>(group.size()), first->flavor});
        grouped.insert(group.begin(), group.end());
    }
    // Must be read before the groups are cleared, as it is worked out from them.
    const float delaySeconds = destructionDelay();
    matchGroups.clear();

    bool anyDestroyed = false;
    for (int cell = 0, count = cellCount(); cell < count; ++cell) {
        Gem* gem = gems[cell];
        if (gem->state != Gem::State::Matched) continue;

        // A blocker takes the hit in the piece's place, and the piece stays on the board.
        if (gem->hasBlocker()) {
            gem->state = Gem::State::Idle;
        } else if (gem->is(Burger) && gem->burgerLayers < Gem::kFullBurger) {
            gem->addBurgerIngredient(true);
            gem->state = Gem::State::Idle;
        } else {
            // Pieces of a group are already scored together; others, such as those hit by a blast,
            // count as one each.
            if (!grouped.contains(cell) && !gem->is(Snow)) scores.push_back({gem->position(), 1, gem->flavor});
            destroyGem(cell, delaySeconds);
            anyDestroyed = true;
        }
    }

    if (anyDestroyed) clearHintGems();
    for (const ScoreFeedback& score : scores) showScore(score);
}

/// Cells stay taken until the blast of a special in one of the groups has gone off.
float GridLayer::destructionDelay() const {
    // Stays 0 when the groups hold only ordinary pieces.
    float seconds = 0;
    for (const Cells& group : matchGroups) {
        for (int cell : group) {
            if (gems[cell]->is(Rainbow, Honeycomb)) {
                seconds = kRainbowSeconds;
                break;
            }
            if (gems[cell]->isBomb()) seconds = kFuseSeconds;
        }
    }
    return seconds;
}

void GridLayer::destroyGem(int cell, float delaySeconds) {
    Gem* gem = gems[cell];
    // Noted first, because incrementScore may lift the piece off the board.
    const Vec2 place = gem->position();
    holdSettling();
    if (gem->is(Peanut)) spreadPeanutButter(cell);

    // Snow is not reported to the host, so it cannot be flown to a counter.
    const bool flown = !gem->is(Snow) && delegate->incrementScore(gem);
    gem->startDestruction(!flown, delaySeconds);
    if (flown) {
        // It may have been falling, but its place is now the flight's business.
        gem->moveIndices.clear();
        addRing(place, 0.15f, 96)
            ->run(sequence(together(fadeTo(0.24f, 192), scaleTo(0.24f, 0.7f)),
                           together(fadeOut(0.24f), scaleTo(0.24f, 0.8f)), removeSelf()));
        holdSettling(kGoalFlightSeconds);
    }
    requeueBubbleColumn(gem);
    dropFromSwap(gem);
}

void GridLayer::showScore(const ScoreFeedback& feedback) {
    // Relies on the score styles following MatchScore1 in the order of the flavours: flavour 2
    // takes the third.
    const auto style = static_cast<LabelStyle>(static_cast<int>(LabelStyle::MatchScore1) + feedback.flavor);
    const std::string points = std::to_string(delegate->getPoints(feedback.count));
    Label* label = CommonUIElements::ruderLabel(style, points, 0.55f * cellSize);
    scoreLabelNodes[feedback.flavor]->add(label, feedback.position, kZEffects);
    label->setOpacity(0);
    // The fades and the wait add up to 0.5 + 0.5 + 1 = 2 s, the time of the climb by one cell.
    label->run(sequence(
        together(sequence(sineInOut(fadeIn(0.5f)), delay(0.5f), sineInOut(fadeOut(1))), moveBy(2, {0, cellSize})),
        removeSelf()));
}
