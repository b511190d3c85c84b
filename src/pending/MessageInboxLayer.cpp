#include "screens/MessageInboxLayer.h"

MessageInboxLayer* MessageInboxLayer::create() {
    return make<MessageInboxLayer>();
}
