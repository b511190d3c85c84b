// What each booster is called, and what the game says about it.

#include "model/boosters/BoosterManager.h"
#include "model/utilities/StringUtilities.h"
#include "text/I18N.h"

namespace {

using Type = BoosterManager::Type;

// Every member except `otherKey` starts as an empty string, so a row may leave out what it has no
// text for, as the last row does, and the accessors can still build a std::string from it. A null
// `otherKey` means that the row has no second spelling.
struct Booster {
    // Must be in lower case, because `boosterKeyToType` lowers the word it is given before it
    // compares.
    const char* key = "";
    /// A second spelling that the data files use.
    const char* otherKey = nullptr;
    // English source text. Like the three messages below, it is itself what `translated` hands to
    // I18N, so new wording here also changes what is looked up.
    const char* name = "";
    // Not unique: the pumpkin and the advert bonus share one icon, so a booster cannot be told
    // from its icon.
    const char* icon = "";
    const char* description = "";
    const char* unlockMessage = "";
    const char* firstUseMessage = "";
};

/// In the order of `Type`.
constexpr Booster kBoosters[] = {
    {
        .key = "bombs",
        .otherKey = "bomb",
        .name = "Burst Bombs",
        .icon = "UI_icon_booster_bomb",
        .description = "Burst Bombs lets you begin the match with three bombs on the board.",
        .unlockMessage = "Use it to begin the match with three bombs.",
        .firstUseMessage = "We can now start the level with three glow bombs, that will be a big help!",
    },
    {
        .key = "stripes",
        .otherKey = "stripe",
        .name = "Sweet Stripes",
        .icon = "UI_icon_booster_stripe",
        .description = "Sweet Stripes allows you to start the match with three striped jubbies.",
        .unlockMessage = "Use it to start the match with three striped jubbies.",
        .firstUseMessage = "We now have three line bombs to start with, that will make this level a breeze!",
    },
    {
        .key = "geletime",
        .otherKey = "move",
        .name = "Extra Moves",
        .icon = "UI_icon_booster_move",
        .description = "It’s Geletime! Use this to get a few extra moves.",
        .unlockMessage = "Use this to get a few extra moves.",
        .firstUseMessage =
            "Great, we have some extra moves to complete this level, that'll help out on any tough levels.",
    },
    {
        .key = "hammer",
        .name = "Jubballet",
        .icon = "UI_icon_booster_hammer",
        .description = "The Jubballet can squish any single jubby on the map.",
        .unlockMessage = "Use it to squish any single jubby on the map.",
        .firstUseMessage = "The hammer pops a single gem on the grid, I bet it will clear off jellies, too.",
    },
    {
        .key = "shuffle",
        .name = "Shuffle Swirl",
        .icon = "UI_icon_booster_shuffle",
        .description = "Use the Shuffle Swirl to mix up all the jubbies on the board.",
        .unlockMessage = "Use it to mix up all the jubbies on the board.",
        .firstUseMessage = "That will really help if I get in a jam!",
    },
    {
        .key = "sword",
        .name = "Sword",
        .icon = "UI_icon_booster_sword",
        .description = "Use the Sword to knock out a whole row on the board in one fell swoop.",
        .unlockMessage = "Use it to knock out a whole row on the board in one fell swoop.",
        .firstUseMessage =
            "Nice, it knocked out a whole row on the board! That will come in very handy when things get tough.",
    },
    {
        .key = "cat",
        .name = "Cat Attack",
        .icon = "UI_icon_booster_cat",
        .description = "Use Cat Attack to clear the row and column of a jubby on the board.",
        .unlockMessage = "Use it to clear the row and column of a jubby on the board.",
        .firstUseMessage = "He just cleared the whole row AND column of the gem I picked. That's pretty useful.",
    },
    {
        .key = "rainbow",
        .name = "Rainbow",
        .icon = "UI_icon_booster_rainbow",
        .description = "Use the Rainbow to match all jubbies of a color with a single blast.",
        .unlockMessage = "Use it to match all jubbies of a color with a single blast.",
        .firstUseMessage = "Now I can fashion a rainbow bomb anywhere I need one!",
    },
    {
        .key = "pumpkin",
        .name = "Rain-Bo-Lantern",
        .icon = "UI_icon_booster_pumpkin",
        .description = "Start your match with two rainbow bombs randomly positioned.",
        .unlockMessage = "Use it to start the match with two rainbow bombs.",
        .firstUseMessage = "Two rainbow bombs! Incredible!",
    },
    {
        .key = "unityads",
        .name = "Unity Ads Bonus",
        .icon = "UI_icon_booster_pumpkin",
        .description = "Start your match with one rainbow bomb randomly positioned.",
        .unlockMessage = "Use it to start the match with one rainbow bomb.",
        .firstUseMessage = "One rainbow bomb! Incredible!",
    },
    {
        .key = "none",
    },
};

// Uses the enum value as the row number, so a new `Type` needs its row at the same place: Cat is 6
// and takes the seventh row. A value outside the table, negative ones included since they turn
// into huge indexes, gives a Booster of empty texts. The copy holds only pointers to literals,
// which outlive it.
Booster boosterOf(Type type) {
    const auto index = static_cast<size_t>(type);
    return index < std::size(kBoosters) ? kBoosters[index] : Booster{};
}

// An empty text skips the lookup and comes back empty, which is what `Type::None` gets for its
// name and messages.
std::string translated(const std::string& text, const char* context) {
    return text.empty() ? text : I18N::_x(text, context);
}

// Only the hammer and the sword have a hint of their own. The function is called for every booster
// that gets a dialog, even where the script then leaves the hint out, so the default must suit any
// type.
std::string tapHint(Type type) {
    constexpr auto kContext = "Booster Tutorial Dialog";
    switch (type) {
        case Type::Hammer: return I18N::_x("Tap this jubby to clear it and any jelly underneath!", kContext);
        case Type::Sword: return I18N::_x("Tap this row to clear it with the Sword booster!", kContext);
        default: return I18N::_x("Tap a gem on the grid to activate!", kContext);
    }
}

using Cells = std::vector<std::string>;

// Joins the steps end to end without marking where one stops. Each step must therefore have
// exactly four cells, or all the later ones shift: three steps give 12 cells.
Cells script(std::initializer_list<Cells> steps) {
    Cells cells;
    for (const auto& step : steps) cells.insert(cells.end(), step.begin(), step.end());
    return cells;
}

}  // namespace

// Compares the cleaned word with both spellings of each row, so "Move" becomes "move", matches the
// second spelling in row 2 and gives Geletime.
Type BoosterManager::boosterKeyToType(const std::string& key) {
    const std::string word = StringUtilities::toLower(StringUtilities::trimmed(key));
    // The advert's bonus cannot be owned, so its key names nothing.
    for (int index = 0; index < static_cast<int>(Type::UnityAds); ++index) {
        // The row number is cast back to `Type` below, which holds only while the table keeps the
        // order of the enum.
        const Booster& booster = kBoosters[index];
        // The null test must come first, since comparing a std::string with a null pointer is
        // undefined.
        if (word == booster.key || (booster.otherKey && word == booster.otherKey)) return static_cast<Type>(index);
    }
    // An unknown word, an empty one, "none" and "unityads" all end here, so a caller cannot tell
    // them apart.
    return Type::None;
}

// Gives the main spelling whatever was read: "bomb" goes in as Bombs and comes out as "bombs". The
// advert bonus does have a key here, but `boosterKeyToType` does not turn it back.
std::string BoosterManager::boosterTypeToKey(Type type) {
    return boosterOf(type).key;
}

// The name carries no file extension and is not translated. It is empty for `Type::None`.
std::string BoosterManager::boosterIconFile(Type type) {
    return boosterOf(type).icon;
}

std::string BoosterManager::boosterTypeToName(Type type) {
    return translated(boosterOf(type).name, "Booster Name");
}

std::string BoosterManager::boosterDescription(Type type) {
    return translated(boosterOf(type).description, "Booster Description");
}

std::string BoosterManager::boosterUnlockMessage(Type type) {
    return translated(boosterOf(type).unlockMessage, "Booster Unlock Message");
}

std::string BoosterManager::boosterFirstUseMessage(Type type) {
    return translated(boosterOf(type).firstUseMessage, "Booster First Use Message");
}

Cells BoosterManager::boosterTutorialDialogData(Type type, BoosterTutorialLocation location) {
    // Without this exit, None would get a "ready" line with a gap where the name belongs.
    if (type == Type::None) return {};
    // A step without a speaker waits for the player to act.
    const Cells ready = {"", "", "", "The " + boosterTypeToName(type) + " booster is ready to use, try it out!"};
    // Built before the booster's kind is looked at, and used only by the scripts in which the
    // player picks a spot on the board.
    const Cells tap = {"", "", "", tapHint(type)};
    // A step with neither speaker nor text, for boosters that need no tap on the board. It keeps
    // the wait before the praise.
    const Cells silence = {"", "", "", ""};
    const Cells praise = {"princess_happy", "0;0;0", "Left", boosterFirstUseMessage(type)};

    if (location == BoosterTutorialLocation::PreLevel) {
        // Relies on the order of the enum: Hammer, Shuffle, Sword, Cat and Rainbow lie in this
        // range. They get no cells before the level because their whole script belongs to the
        // level itself. A type inserted between them would join the group.
        const bool usedOnBoard = type >= Type::Hammer && type <= Type::Rainbow;
        return usedOnBoard ? Cells{} : ready;
    }
    // From here on the location is the level. The hammer and the sword end after the tap, without
    // praise, and the shuffle needs no tap because it takes no target.
    switch (type) {
        case Type::Hammer:
        case Type::Sword: return script({ready, tap});
        case Type::Shuffle: return script({ready, praise});
        case Type::Cat:
        case Type::Rainbow: return script({ready, tap, praise});
        // The boosters chosen before the level had their "ready" step there, so it is not
        // repeated.
        default: return script({silence, praise});
    }
}
