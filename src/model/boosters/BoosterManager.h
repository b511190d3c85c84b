#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

class MenuItemSpriteFeedback;

/// Knows the boosters: their names and texts, how many the player owns, from which level each is available and
/// which are selected. The inventory lives only in the saved state; booster buttons listen for changes.
class BoosterManager {
public:
    enum class Type { Bombs, Stripes, Geletime, Hammer, Shuffle, Sword, Cat, Rainbow, Pumpkin, UnityAds, None };
    enum class BoosterTutorialLocation { PreLevel, Level };
    using Listener = std::function<void(Type type, bool active, int count)>;

    static constexpr auto kDefaultsKeyBoostersInventory = "ZAZIRIVUR_DEFAULTS_BOOSTERS_INVENTORY_MAP";
    static constexpr auto kDefaultsKeyBoostersLegacyInventory = "ZAZIRIVUR_DEFAULTS_BOOSTERS_INVENTORY";
    static constexpr auto kDefaultsKeyBoostersNewlyUnlocked = "ZAZIRIVUR_DEFAULTS_BOOSTERS_NEWLY_UNLOCKED";
    /// The advert rainbows that the player has watched for and no board has turned yet.
    static constexpr auto kDefaultsKeyAdvertBonusesOwed = "ZAZIRIVUR_DEFAULTS_UNITY_ADS_RAINBOWS_OWED";

    static BoosterManager* getInstance();

    // Names and texts

    static Type boosterKeyToType(const std::string& key);
    static std::string boosterTypeToKey(Type type);
    static std::string boosterIconFile(Type type);
    static std::string boosterTypeToName(Type type);
    static std::string boosterDescription(Type type);
    static std::string boosterUnlockMessage(Type type);
    static std::string boosterFirstUseMessage(Type type);
    /// The dialog cells of the booster's first-use tutorial, four to a step.
    static std::vector<std::string> boosterTutorialDialogData(Type type, BoosterTutorialLocation location);

    // Inventory

    int getInventory(Type type) const;
    void setInventory(int count, Type type);
    void addInventory(int count, Type type);
    /// Spends one, and deselects the booster when it was the last.
    void decrementInventory(Type type);
    /// Whether the player ever owned the booster, even if none is left.
    bool boosterHasRecord(Type type) const;
    /// Drops the entries that name no booster any more and returns their worth in gems.
    int refundDeprecatedBoosters();
    void updateLegacyInventory();

    // Availability

    /// The lowest level given for a booster is the one that unlocks it.
    void setUnlocked(const std::string& key, int level);
    bool getUnlocked(Type type, int level) const;
    /// As `getUnlocked`, without the pumpkin's own rule.
    bool getUnlockedAndLockedWithInventory(Type type, int level) const;
    /// The available boosters, then the locked ones. A locked pumpkin is listed only while its event runs.
    std::vector<Type> orderedVectorsByUnlocked(const std::vector<Type>& types, int level) const;
    Type getBoosterNewlyUnlocked() const;
    /// `Type::None` ends the introduction of the recorded booster and gives the player one of it.
    void setBoosterNewlyUnlocked(Type type);

    // Selection

    bool getActive(Type type) const;
    void setActive(bool active, Type type, bool exclusive);
    void setAllInactive();
    void updateListeners(Type type);

    // The advert bonus. Each watched video owes the player one rainbow, whatever they do in between: it was paid for
    // by watching, not chosen for one level. The rainbows owed are a count on disk, and the next board that is built
    // takes all of them that it has room for. One is paid only as a board turns a piece into it.

    /// Owes one more. Inside a `saved::Together`, the flush that ends it stores the debt with what earned it.
    void earnAdvertBonus();
    int advertBonusesOwed() const;
    /// Pays one owed rainbow for the piece that a board turns into it at once, and flushes. False when none is owed,
    /// and then no piece may turn.
    [[nodiscard]] bool payAdvertBonus();

    /// A button enters itself here and must leave before it is destroyed.
    std::map<MenuItemSpriteFeedback*, Listener> listeners;
    std::map<Type, int> unlockLevels;
    std::map<Type, bool> activeBoosters;

private:
    BoosterManager() = default;
};
