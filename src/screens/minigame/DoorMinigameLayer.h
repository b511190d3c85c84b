#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "model/GameManager.h"
#include "ui/GraphicsManager.h"
#include "ui/widgets/Meter.h"

/// The treasure-chest game that three golden hearts open. Three chests show their prizes, close and are shuffled;
/// the player picks one, and then collects its prize or pays gems to give it up for another turn.
class DoorMinigameLayer : public Layer {
public:
    enum class SmallPrize { SweetStripesBooster, BurstBombsBooster, ExtraMovesBooster, FiveGems, ThreeLives };
    enum class BigPrize { FifteenGems, TenLives, ThreeRainbowBoosters, FiveHammerBoosters };

    struct PrizeInfo {
        Sprite* icon = nullptr;
        std::string iconFrame;
        std::string description;
        int amount = 0;
        /// What the prize is worth, as the game model credits it.
        GameManager::RewardContent reward;
        /// Credits the prize.
        Callback award;
    };

    static DoorMinigameLayer* create();
    bool init();
    ~DoorMinigameLayer() override;

    /// Left, middle and right; each holds the prize of the same index.
    std::vector<RefPtr<MenuItemSprite>> chests;
    std::vector<PrizeInfo> prizes;
    /// Enabled while a chest may be picked.
    Menu* chestMenu = nullptr;

private:
    static constexpr int kChestCount = 3;
    static constexpr int kFirstRetryPrice = 2;
    enum ZOrder { kZChests, kZPrizes, kZDim, kZChosen };

    // The turns (DoorMinigameLayer.cpp)

    void buildLayer();
    void resetLayer();
    void beginTurn();
    void chooseChest(int chest);
    void addDimLayer();
    void addChoiceButtons(int chest);
    void collect(int chest);
    void retry();
    Meter* showGemMeter(float wait);
    void hideGemMeter(int gems);
    void animateMeter(Meter::Type type, int from, int to);

    // The chests' animations (DoorMinigameLayerChests.cpp)

    void revealPrize(int chest);
    void animateShuffle();
    void openChest(int chest, bool chosen);
    void closeChests();
    void fadePrizes();

    // The draw (DoorMinigameLayerPrizes.cpp)

    PrizeInfo generatePrize();
    PrizeInfo getSmallPrize(SmallPrize prize);
    PrizeInfo getBigPrize(BigPrize prize);
    PrizeInfo makePrize(const char* description, const GameManager::RewardContent& reward);

    SpritesheetGroups sheets_{"Door Minigame Sprites", kCommonSprites, kPopupSprites};
    Sprite* background = nullptr;
    /// What has not been drawn in this turn.
    std::vector<BigPrize> bigPrizeBag;
    std::vector<SmallPrize> smallPrizeBag;
    int retryPrice = kFirstRetryPrice;
    bool chestChosen = false;
    /// These three are shown from the pick to the end of the turn.
    RefPtr<Node> dimLayer;
    RefPtr<Menu> choiceMenu;
    RefPtr<Meter> gemMeter;
};
