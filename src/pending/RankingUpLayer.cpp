/*
 * create ignores its three numbers, and update does nothing with its time.
 */
#include "screens/friends/RankingUpLayer.h"

RankingUpLayer* RankingUpLayer::create(int, int, int) {
    return make<RankingUpLayer>();
}
void RankingUpLayer::update(float) {}
