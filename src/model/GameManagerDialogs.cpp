/*
 * Finds the dialog for a level and place, and remembers which dialogs the player has seen. Scripts
 * and viewed lists are both picked by the current map, so event levels are tracked apart from
 * ordinary ones. The golden heart tutorials bypass the scripts: they are built here and guarded by
 * a saved flag each.
 */
#include <algorithm>

#include "model/GameManager.h"
#include "model/storage/SavedState.h"
#include "text/I18N.h"

namespace {

/// Who skips more dialogs than this is spared those before and after levels.
constexpr int kMostSkippedDialogs = 5;

/// True the first time only.
bool claimTutorial(const char* viewedKey) {
    if (saved::flag(viewedKey)) return false;
    saved::commit(viewedKey, true);
    return true;
}

std::string tutorialText(const std::string& text) {
    return I18N::_x(text, "Golden Heart Tutorial");
}

}  // namespace

// A level without a script at this place gets an empty dialog.
GameManager::Dialog GameManager::getDialog(int level, DialogLocation location) const {
    const DialogScripts& scripts = ofCurrentMap(dialogs, eventDialogs);
    const auto found = scripts.find({location, level});
    return found == scripts.end() ? Dialog{} : found->second;
}

// Asking for the dialog also marks it as viewed, so call this only when it will be shown. Each
// spoken line takes four entries, the text last.
GameManager::Dialog GameManager::getGoldenHeartTutorialDialog(GoldenHeartTutorialLocation location, int level) {
    if (location == GoldenHeartTutorialLocation::Map) {
        if (!claimTutorial(kDefaultsKeyGoldHeartMapTutorialViewed)) return {};
        const std::string praise = tutorialText(
            "Princess! I see you have collected a precious golden heart from one of our beloved subjects.");
        const std::string promise = tutorialText("Collect two more and I'll give you a reward from the castle!");
        return {"queen", "0;0;0", "Left", praise, "queen", "0;0;0", "Left", promise};
    }
    // Availability is tested first; the other way round, a level without a golden heart would use
    // up the tutorial.
    if (!getGoldHeartAvailable(level) || !claimTutorial(kDefaultsKeyGoldHeartGameTutorialViewed)) return {};
    return {"", "", "",
            tutorialText("I’ve got a golden heart for you, Princess! Get 3 stars and I’ll give it to you!")};
}

std::string GameManager::viewedDialogsKey(DialogLocation location) const {
    switch (location) {
        case DialogLocation::PreLevel:
            return keyOfCurrentMap(kDefaultsKeyPrelevelDialogsViewed, kDefaultsKeyPrelevelEventDialogsViewed);
        case DialogLocation::PostLevel:
            return keyOfCurrentMap(kDefaultsKeyPostlevelDialogsViewed, kDefaultsKeyPostlevelEventDialogsViewed);
        // None would land here too and share the list of Level, which is why the callers turn it
        // away beforehand.
        default: return keyOfCurrentMap(kDefaultsKeyLevelDialogsViewed, kDefaultsKeyLevelEventDialogsViewed);
    }
}

std::vector<int> GameManager::getViewedDialogs(DialogLocation location) const {
    if (location == DialogLocation::None) return {};
    return saved::numbers(viewedDialogsKey(location));
}

// With 6 skipped dialogs this is true whatever the lists say; with 5 the list decides. Dialogs at
// Level are exempt from that shortcut.
bool GameManager::getViewedDialog(int level, DialogLocation location) const {
    if (location != DialogLocation::Level && getSkippedDialogs() > kMostSkippedDialogs) return true;
    return std::ranges::count(getViewedDialogs(location), level) > 0;
}

// A level may be added twice, which does no harm because getViewedDialog only asks whether it
// occurs.
void GameManager::setViewedDialog(int level, DialogLocation location) {
    if (location == DialogLocation::None) return;
    auto viewed = getViewedDialogs(location);
    viewed.push_back(level);
    saved::commit(viewedDialogsKey(location), viewed);
}

int GameManager::getSkippedDialogs() const {
    return saved::number(kDefaultsKeySkippedDialogs);
}

// Replaces the count. Bringing it down to 5 or less makes the viewed lists decide again.
void GameManager::setSkippedDialogs(int count) {
    saved::commit(kDefaultsKeySkippedDialogs, count);
}
