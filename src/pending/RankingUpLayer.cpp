#include "screens/RankingUpLayer.h"

RankingUpLayer* RankingUpLayer::create(int, int, int) {
    return make<RankingUpLayer>();
}
