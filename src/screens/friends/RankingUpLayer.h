#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "model/GameManager.h"
#include "ui/GraphicsManager.h"

class ScrollLayer;

/// The popup in which the player climbs past the friends whose scores on a level were just beaten. Ranks count
/// from 0, and rows keep the index of the rank at which they started.
class RankingUpLayer : public Layer {
public:
    static RankingUpLayer* create(int level, int previousBest, int newScore);
    bool init(int level, int previousBest, int score);

    static std::string getColorString(int rank);

    void update(float dt) override;

private:
    using Entry = GameManager::FacebookFriend;

    static Sprite* createBase(int rank);
    static Sprite* createProfileFrame(int rank, const Node* base);
    static void changeRank(Node* row, int rank, float wait, float seconds);

    std::vector<Entry> rankEntries(int level);
    void addList(const std::vector<Entry>& entries, Node* frame);
    Node* makeRow(const Entry& entry, int rank) const;
    void scrollToRow(const Node* row);
    ParticleSystem* particles(const std::string& file, float scale) const;
    void animateRankingUp(int player, int target);
    void animateSwap(int player, int overtaken, float wait, float seconds);

    SpritesheetGroups sheets_{"Map Navigation Sprites", "FB Friends Sprites", kCommonSprites, kPopupSprites};
    Size rowSize;
    ScrollLayer* scrollView = nullptr;
    Node* listNode = nullptr;
    std::vector<Node*> rows;
    /// The row that the view follows.
    Node* focusingNode = nullptr;
    int playerIndex = 0;
    int targetIndex = 0;
    int oldScore = 0;
    int newScore = 0;
};
