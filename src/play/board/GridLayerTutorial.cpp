/*
 * Runs the tutorials on the board, either for the level's own tutorialCells or for a newly
 * unlocked booster. addTutorialLayer chooses the cells, then lays a dark overlay with openings
 * over them, with an arrow or a moving hand where needed. While tutorialOverlay is set,
 * gemValidForTutorialInteraction limits which pieces respond, and a listener holds back touches
 * outside the grid. A dialog can pause for such a tutorial: it is kept in waitingDialog until the
 * overlay is cleared and resumeWaitingDialog is called.
 */
#include "play/board/GridLayer.h"
#include "popups/dialog/DialogLayer.h"
#include "ui/PopupManager.h"
#include "ui/sound/SoundManager.h"

namespace {

using Booster = BoosterManager::Type;

constexpr float kFadeOutSeconds = 2;
constexpr int kZPointer = 1;

/// A new booster is taught only on the latest level of the main map.
Booster boosterToTeach(int level) {
    // With 20 scores on the main map only level 21 counts as the latest.
    const bool latest = level == std::ssize(GameManager::getInstance()->getScores(true)) + 1;
    return latest ? BoosterManager::getInstance()->getBoosterNewlyUnlocked() : Booster::None;
}

}  // namespace

bool GridLayer::addTutorialLayer() {
    // Must be read before cells are added below, since an empty set is what marks a booster's
    // tutorial.
    const bool forBooster = tutorialCells.empty();
    int arrowCell = kNoCell;
    if (forBooster) {
        const Booster booster = boosterToTeach(level);
        if (booster == Booster::None) return false;
        if (booster == Booster::Hammer) {
            arrowCell = cellToTeachHammer();
            if (arrowCell == kNoCell) return false;
            tutorialCells.insert(arrowCell);
        } else if (booster == Booster::Sword) {
            for (int cell : shape().rowCells(rowToTeachSword())) tutorialCells.insert(cell);
        }
    }

    // The set cells survive this call, which only takes down an earlier overlay before its pointer
    // is replaced.
    clearTutorial();
    showTutorialOverlay(forBooster);
    if (arrowCell != kNoCell) addTutorialArrow(arrowCell);
    if (tutorialHandCells.size() > 1) addTutorialHand();
    return true;
}

/// The matchable piece nearest to the bottom middle, on goop if the board has any.
int GridLayer::cellToTeachHammer() const {
    const bool anyGoop = !cellsWhere([this](int cell) { return gemHasGoop(cell); }).empty();
    const Cells candidates =
        cellsWhere([&](int cell) { return gemIsMatchable(cell) && (gemHasGoop(cell) || !anyGoop); });
    // If there is goop but no matchable piece on it, nothing qualifies and the tutorial is not
    // shown. The minimum below needs at least one candidate.
    if (candidates.empty()) return kNoCell;

    return std::ranges::min(candidates, {}, [this](int cell) {
        const int row = shape().row(cell);
        const int aside = static_cast<int>(shape().column(cell) - (height - 1) * 0.5f);
        return row * row + aside * aside;
    });
}

/// A low row with few gaps.
int GridLayer::rowToTeachSword() const {
    const auto drawbacks = [this](int row) {
        // Each step up costs as much as one unmatchable cell: row 0 with three of them scores 3
        // and loses to a full row 2, which scores 2. On a tie the lower row stays.
        return row + std::ranges::count_if(shape().rowCells(row), [this](int cell) { return !gemIsMatchable(cell); });
    };
    int best = 0;
    for (int row = 1; row < height; ++row) {
        if (drawbacks(row) < drawbacks(best)) best = row;
    }
    return best;
}

void GridLayer::showTutorialOverlay(bool forBooster) {
    tutorialOverlay = Node::create();
    delegate->addGridTutorial(tutorialOverlay, forBooster);
    tutorialOverlay->setPosition(toWorld({}));
    tutorialOverlay->setScale(1 / scale());
    tutorialOverlay->setCascadeOpacity(true);

    if (!tutorialCells.empty()) {
        Node* openings = Node::create();
        for (int cell : tutorialCells) openings->addChild(cellSprite("tutorialMask", cell));
        auto* mask = tutorialOverlay->add(ClippingNode::create(openings, 0.1f), {});
        // Inverted, the stencil cuts its cells out of the dark layer, so the taught cells stay
        // bright.
        mask->setInverted(true);
        mask->addChild(ColorLayer::create({kBlack, 127}));
        mask->setCascadeOpacity(true);
        mask->setOpacity(0);
        mask->run(sineInOut(fadeIn(1)));
    }

    tutorialTouchListener = add(Node::create(), {});
    // A popup that turns up uninvited, such as that of a late purchase, must still be able to close.
    const auto isBarred = [this](const Touch& touch) {
        // Touches on the grid are let through here and are checked cell by cell in
        // gemValidForTutorialInteraction.
        return !gridRect().contains(toLocal(touch.location)) && !PopupManager::getInstance()->currentPopup();
    };
    tutorialTouchListener->setTouchListener({.began = isBarred, .priority = -1});
}

void GridLayer::addTutorialArrow(int cell) {
    const Vec2 rest = gemPositionForGridIndex(cell) + Vec2{0, cellSize};
    tutorialOverlay->add(Sprite::fromFrame("UI_tutorial_arrow"), rest, kAnchorBottom, kZPointer)
        ->run(forever(sequence(sineInOut(moveBy(2, {0, cellSize / 2})), sineInOut(moveTo(2, rest)))));
}

/// The hand comes in from the lower right, reaches the second cell and drags it onto the first.
void GridLayer::addTutorialHand() {
    const Vec2 first = gemPositionForGridIndex(*tutorialHandCells.begin());
    const Vec2 swipe = gemPositionForGridIndex(*std::next(tutorialHandCells.begin())) - first;
    // Subtracted from the first cell, this gives the start. For cells 60 apart the hand starts 60
    // to the right of the first cell and 60 below it.
    const Vec2 approach{-swipe.length(), swipe.length()};

    auto* hand = tutorialOverlay->add(Sprite::fromFrame("level_tutorial_hand"), {}, kAnchorTopLeft, kZPointer);
    hand->setOpacity(0);
    const auto restart = [=] {
        hand->setPosition(first - approach);
        hand->setRotation(0);
    };
    // In the first second approach and swipe add up, taking the hand from its start to the second
    // cell; the next second undoes the swipe and ends on the first. It fades out during the third,
    // rests for two more and is put back by restart, as the relative moves would otherwise drift
    // further each round.
    hand->run(forever(sequence(
        call(restart),
        together(sequence(sineOut(moveBy(1, swipe)), sineInOut(moveBy(1, -swipe))), sineInOut(moveBy(1, approach)),
                 sequence(sineInOut(fadeIn(1)), delay(1), sineInOut(fadeOut(1))),
                 sequence(sineInOut(rotateBy(1, -10)), sineInOut(rotateBy(1, 5)))),
        delay(2))));
}

void GridLayer::clearTutorial() {
    if (!tutorialOverlay) return;
    // The pointers are emptied at once, so pieces respond again and a new overlay can be built
    // while the old one fades. The listener goes on holding back outside touches until the fade is
    // over.
    std::exchange(tutorialOverlay, nullptr)->run(sequence(sineInOut(fadeOut(kFadeOutSeconds)), removeSelf()));
    std::exchange(tutorialTouchListener, nullptr)->run(sequence(delay(kFadeOutSeconds), removeSelf()));
}

bool GridLayer::gemValidForTutorialInteraction(int cell) const {
    if (!tutorialOverlay) return true;
    // The hand's cells take precedence over the highlighted ones. If neither set has cells, the
    // whole board responds.
    if (!tutorialHandCells.empty()) return tutorialHandCells.contains(cell);
    return tutorialCells.empty() || tutorialCells.contains(cell);
}

bool GridLayer::dialogDelegateStartInteraction(DialogLayer* dialog) {
    // With cells already set, addTutorialLayer takes its path without a booster and returns true.
    if (!tutorialCells.empty() && addTutorialLayer()) {
        moveBubbles(true);
        waitingDialog = dialog;
    }
    return true;
}

/// A second after the move that it waited for, the dialog goes on, with the level screen as its host.
void GridLayer::resumeWaitingDialog() {
    if (!waitingDialog || tutorialOverlay) return;

    inputLocked = true;
    // The dialog is moved out of the member, so a second call during this second finds nothing to
    // resume. Input is unlocked even if there is no dialog left.
    after(1, [this, dialog = std::exchange(waitingDialog, {})] {
        if (dialog) {
            dialog->delegate = dynamic_cast<DialogDelegate*>(delegate);
            dialog->dialogDelegateHasCompletedInteraction();
        }
        inputLocked = false;
    });
}

void GridLayer::dialogHasEnded(int, GameManager::DialogLocation, bool) {
    GameManager::getInstance()->setViewedDialog(level, GameManager::DialogLocation::Level);
    SoundManager::fadeOutAndPlayMusic("Audio/gameplay_music", 1, 1, this, true);
}
