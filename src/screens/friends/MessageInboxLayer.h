#pragma once

#include <vector>

#include "engine/Engine.h"
#include "platform/SDKHelper.h"
#include "ui/GraphicsManager.h"

class ScrollLayer;

/// The popup that lists the friends' requests as they stood when it opened: lives to accept and lives to send.
/// A row that has been answered leaves the list.
class MessageInboxLayer : public Layer {
public:
    static MessageInboxLayer* create();
    bool init();

private:
    using Request = SDKHelper::FacebookReceivedRequest;

    Node* makeMessage(const Request& request);
    MenuItem* makeButton(const Request& request, Node* row);
    void sendLife(const Request& request, Node* row);
    void acceptLife(const Request& request, Node* row);
    void removeMessage(Node* row);
    Vec2 rowPlace(int row) const;

    SpritesheetGroups sheets_{kCommonSprites, kPopupSprites};
    Size rowSize;
    float spacing = 0;
    ScrollLayer* scrollView = nullptr;
    Node* listNode = nullptr;
    std::vector<Node*> rows;
};
