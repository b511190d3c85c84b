#include "screens/EventLayer.h"

EventLayer* EventLayer::create(int) {
    return make<EventLayer>();
}
