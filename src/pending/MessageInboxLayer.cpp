/*
 * Creates the layer through make, without arguments or further setup.
 */
#include "screens/friends/MessageInboxLayer.h"

MessageInboxLayer* MessageInboxLayer::create() {
    return make<MessageInboxLayer>();
}
