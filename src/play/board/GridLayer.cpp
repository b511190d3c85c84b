/*
 * Runs the board's turn loop: each frame moves the pieces, scans for matches, fires bombs,
 * destroys what was hit, refills the cells and closes the turn. cleanupGridScan first resolves the
 * swap, which may cost a move and set the pending flags, and serves those flags once settleTime is
 * above 0. A running pauseTimer leaves only the bombs and destructions active.
 */
#include "play/board/GridLayer.h"

#include "model/Settings.h"
#include "platform/social/GameCenterHelper.h"
#include "ui/sound/SoundManager.h"

namespace {

using Event = GridLayerDelegate::EventAnimationType;

/// More match groups than this in one move earn a word of praise.
constexpr int kBigCascadeGroups = 4;
/// A cascade is over when the board has been still for this long.
constexpr float kCascadeEndSeconds = 0.1f;

}  // namespace

GridLayer* GridLayer::create(GridLayerDelegate* delegate, int level, int width, int height) {
    return makeAndInit<GridLayer>(delegate, level, width, height);
}

bool GridLayer::init(GridLayerDelegate* host, int levelNumber, int columns, int rows) {
    delegate = host;
    level = levelNumber;
    // A size of 0 or less becomes 1, so the board has at least one cell.
    width = std::max(columns, 1);
    height = std::max(rows, 1);

    calculateGridLocation();
    buildNewGrid();
    setupEventListener();
    scheduleUpdate();
    return true;
}

void GridLayer::update(float dt) {
    pauseTimer = std::max(pauseTimer - dt, 0.0f);
    if (pauseTimer == 0) {
        settleTime += dt;
        const float step = director().animationInterval();
        // A long frame is cut into steps no longer than the animation interval: 0.04 s at an
        // interval of 0.016 s gives 0.016, 0.016 and 0.008. The loop uses up dt, so settleTime has
        // to take it first.
        for (; dt > step; dt -= step) moveGems(step);
        moveGems(dt);
    }

    // Noted before the scan, because a destroyed piece leaves its swap pointer null. Without this,
    // a swap that destroyed both pieces would look like no swap at all.
    const bool swapMade = swapA && swapB && swapA != swapB;
    if (pauseTimer == 0) {
        scanGrid();
        checkForHoneycomb();
        checkForConvertedBubbles();
    }
    activateBombs();
    animateDestructions();
    if (pauseTimer == 0) {
        dropGems();
        cleanupGridScan(swapMade);
    }
    frameScored = director().frameCount();
}

void GridLayer::cleanupGridScan(bool swapMade) {
    resolveSwap(swapMade);
    for (Gem* gem : gems) gem->landed = false;
    if (settleTime > 0) serveSettledBoard();
}

/// A swap that led to nothing is undone; one that cost a swapped piece is a move.
void GridLayer::resolveSwap(bool swapMade) {
    const auto canSwapBack = [this](const Gem* gem) {
        const int cell = findGemIndex(gem);
        return cell != kNoCell && gemIsSwappable(cell);
    };
    const bool lostOne = !swapA != !swapB;

    if (swapA && swapB && swapA != swapB) {
        // The pair is kept, so the swap back is tried again next frame.
        if (!canSwapBack(swapA) || !canSwapBack(swapB)) return;
        swapGems(swapA, swapB, kSwapSeconds);
        SoundManager::playEffect("Audio/no_match");
    } else if (std::exchange(comboMovePending, false) || swapMade || lostOne) {
        finishMove();
    } else {
        return;
    }
    swapA.reset();
    swapB.reset();
}

void GridLayer::finishMove() {
    delegate->decrementMoves(1);
    cheerleaderActionPending = tracksPending = bubblesPending = bugsPending = true;
    if (std::exchange(iceMayGrow, false)) growIce();
    poisonGems();
    resumeWaitingDialog();
}

void GridLayer::serveSettledBoard() {
    // The rest waits for a later frame, with its flags still set, because moving tracks changes
    // the board.
    if (std::exchange(tracksPending, false)) return moveTracks();
    if (std::exchange(cheerleaderActionPending, false)) delegate->cheerleaderDoNextAction();

    if (settleTime > kCascadeEndSeconds) {
        // The count is reset here even when no praise follows. Five groups earn it, four do not.
        const bool bigCascade = std::exchange(matchGroupsThisMove, 0) > kBigCascadeGroups;
        if (bigCascade && !bonusRunning && !levelEnded && pendingEffects == 0) {
            delegate->animateEvent(Event::BigCascade, {});
        }
    }
    if (std::exchange(bubblesPending, false)) moveBubbles(true);
    if (std::exchange(bugsPending, false)) moveBugs();
    if (bonusRequested) startBonusMode();

    if (bonusRunning || pendingEffects != 0) return;
    // The group count returns to 0 only after the cascade has ended, so the level does not close
    // in the middle of one.
    if (levelEnded && matchGroupsThisMove == 0) delegate->showGameOver(false);
    if (!levelEnded) offerHintOrShuffle();
}

void GridLayer::giveUp() {
    delegate->showGameOver(true);
    unscheduleUpdate();
}

bool GridLayer::isWaitingForMove() const {
    return !getInteractionPaused() && !swapA && !swapB && settleTime > 0 && delegate->getMoves() != 0;
}

void GridLayer::pauseGrid() {
    pause();
    for (Gem* gem : gems) gem->pause();
}

void GridLayer::resumeGrid() {
    resume();
    for (Gem* gem : gems) gem->resume();
}

void GridLayer::after(float seconds, Callback step) {
    run(sequence(delay(seconds), call(std::move(step))));
}

void GridLayer::scheduleWhileInCell(const std::string& key, float seconds, int cell, Callback step) {
    // The captured reference keeps the piece alive, so no new piece can take its address and pass
    // the comparison.
    scheduleOnce(key, seconds, [this, cell, gem = gems[cell], step = std::move(step)] {
        if (gems[cell] == gem && !gem->isGone()) step();
    });
}

void GridLayer::addPendingEffect(float seconds) {
    ++pendingEffects;
    after(seconds, [this] { --pendingEffects; });
}

void GridLayer::awardAchievement(Achievement achievement) {
    GameCenterHelper::postAchievement(settings().achievementId(achievement), GameCenterHelper::kAchievementComplete);
}
