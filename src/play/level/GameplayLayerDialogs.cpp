/*
 * Picks and shows the dialog that opens a level, and leads a new booster's lesson from there
 * through the tap on its button to its use. Choosing comes before showing, because it sets the
 * booster being taught, which tells the later steps that the dialog belongs to a lesson. The tap
 * clears that state and hands the rest of the lesson to a timer or to the board.
 */
#include "play/board/GridLayer.h"
#include "play/level/GameplayLayer.h"
#include "play/level/hud/HUDLayer.h"
#include "popups/dialog/DialogLayer.h"

namespace {

using Booster = BoosterManager::Type;

constexpr auto kInLevel = GameManager::DialogLocation::Level;
constexpr int kDialogDimming = 127;
/// Within the display: under the golden heart, which the dialog talks about.
constexpr int kZGoldenHeartDialog = 2;

}  // namespace

// A replay of an earlier level teaches nothing, even while a new booster is still marked.
Booster GameplayLayer::boosterToTeach() const {
    const bool latest = GameManager::getInstance()->getLatestLevel() == level;
    return latest ? BoosterManager::getInstance()->getBoosterNewlyUnlocked() : Booster::None;
}

/// The story comes first, then the golden heart's introduction, then a new booster's.
GameplayLayer::OpeningDialog GameplayLayer::chooseOpeningDialog() {
    auto* game = GameManager::getInstance();
    GameManager::Dialog lines;
    if (!game->getViewedDialog(level, kInLevel)) lines = game->getDialog(level, kInLevel);
    if (!lines.empty()) return {lines};

    lines = game->getGoldenHeartTutorialDialog(GameManager::GoldenHeartTutorialLocation::Level, level);
    if (!lines.empty()) return {.lines = lines, .explainsGoldenHeart = true};

    const Booster booster = boosterToTeach();
    lines = BoosterManager::boosterTutorialDialogData(booster, BoosterManager::BoosterTutorialLocation::Level);
    if (!lines.empty()) {
        tutorialBooster = booster;
        auto* boosters = BoosterManager::getInstance();
        // The lesson asks the player to use the booster, so an empty stock is raised to one. A
        // stock of 2 stays 2.
        if (boosters->getInventory(booster) == 0) boosters->setInventory(1, booster);
    }
    return {lines};
}

void GameplayLayer::showOpeningDialog(const OpeningDialog& opening) {
    using Position = DialogLayer::TextBoxPosition;
    const bool narrow = opening.explainsGoldenHeart;
    // The golden heart's dialog reports to this screen and sits in the display; the others report
    // to the board and sit on the screen.
    DialogDelegate* host = narrow ? static_cast<DialogDelegate*>(this) : grid;
    auto* dialog =
        DialogLayer::create(opening.lines, kInLevel, level, host, narrow ? Position::TopNarrow : Position::Automatic,
                            hud->boosterTutorialTop, true, kDialogDimming);
    if (!dialog) return;
    if (narrow) {
        dialog->textBox->setPosition(Vec2{dialog->width(), getAvailableGridSpace().maxY() * 0.975f} -
                                     dialog->boxCentre);
        hud->addChild(dialog, kZGoldenHeartDialog);
    } else {
        addChild(dialog, kZDialog);
    }
    levelDialog = dialog;
    if (tutorialBooster != Booster::None) boosterTutorialDialog = dialog;

    // The screen hears of the end even while the board is the host, or the back key would stay dead.
    dialog->completionCallback = [this, dialog] {
        // The pointers are cleared before the host hears of the end, so its reply already finds no
        // open dialog here.
        levelDialog.reset();
        boosterTutorialDialog.reset();
        dialog->delegate->dialogHasEnded(level, kInLevel, false);
    };
}

/// The player has tapped the booster that is being taught.
void GameplayLayer::continueBoosterTutorial() {
    // Both fields are emptied at once, so a second tap counts as an ordinary one.
    const Booster booster = std::exchange(tutorialBooster, Booster::None);
    const WeakPtr<DialogLayer> dialog = std::exchange(boosterTutorialDialog, {});
    hud->removeTutorialElements();
    if (!dialog) return;

    const auto nextStep = [dialog] {
        if (dialog) dialog->dialogDelegateHasCompletedInteraction();
    };
    // These two need no target on the board, so the lesson counts as done now and the dialog moves
    // on after 3.5 seconds, if it is still open.
    if (booster == Booster::Shuffle || booster == Booster::Geletime) {
        BoosterManager::getInstance()->setBoosterNewlyUnlocked(Booster::None);
        scheduleOnce("complete shuffle tutorial dialog", 3.5f, nextStep);
        return;
    }
    nextStep();
    grid->addTutorialLayer();
    // The dialog has moved on once for the tap and does so again when the booster is used. The
    // new-booster mark stays until then, and using a different booster leaves the lesson waiting.
    grid->boosterActivatedCallback = [booster, nextStep](Booster used) {
        if (used != booster) return false;
        nextStep();
        BoosterManager::getInstance()->setBoosterNewlyUnlocked(Booster::None);
        return true;
    };
}

void GameplayLayer::addGridTutorial(Node* overlay, bool forBooster) {
    hud->addTutorial(overlay, forBooster ? HUDLayer::TutorialLayer::Booster : HUDLayer::TutorialLayer::Board);
}

bool GameplayLayer::dialogDelegateStartInteraction(DialogLayer*) {
    // The check runs first because the goals may already be met, in which case level 1 needs no
    // hint.
    checkForLevelCompletion();
    if (level == 1 && !goalReached) hud->displayGoalHint();
    return false;
}

void GameplayLayer::dialogHasEnded(int dialogLevel, GameManager::DialogLocation location, bool) {
    levelDialog.reset();
    // Once marked as viewed, the story is passed over at the next visit, which leaves room for the
    // other openings.
    GameManager::getInstance()->setViewedDialog(dialogLevel, location);
    hud->removeTutorialElements();
}
