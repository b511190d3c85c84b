#pragma once

#include "engine/Engine.h"

/// The popup with the lives that friends have sent or asked for.
class MessageInboxLayer : public Layer {
public:
    static MessageInboxLayer* create();
};
