/*
 * Assembles a popup and sees to it that its continuation runs once, however the popup is closed.
 * Button handlers, the frame's close button and the manager's closing callback hold copies of one
 * Continuation, and whichever comes first empties it for the rest. The frame has to be built
 * before the popup is shown.
 */
#include "popups/PopupBuilder.h"

// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy outlives the popup that is dismissed.
void Continuation::dismissAndRunInstead(Callback other) const {
    // Emptied before the dismissal, so that the closing callback set in show() finds nothing left
    // to run.
    take();
    dismissPopup();
    runIfSet(other);
}

PopupBuilder::PopupBuilder(Callback continuation) : continuation_(std::move(continuation)) {
    // The manager holds the popups' art, which the content needs before there is a frame.
    PopupManager::getInstance();
    menu_->setName("menu");
}

Label* PopupBuilder::addText(const std::string& text, float size, Vec2 position, Size maxSize) const {
    return add(CommonUIElements::bodyLabel(text, size, maxSize), position);
}

Callback PopupBuilder::closeHandler(Callback action) const {
    return [continuation = continuation_, action = std::move(action)] {
        // The action runs while the popup is still up, before it is dismissed.
        runIfSet(action);
        continuation.dismissAndRun();
    };
}

Callback PopupBuilder::closeHandlerInstead(Callback other) const {
    return [continuation = continuation_, other = std::move(other)] { continuation.dismissAndRunInstead(other); };
}

Node* PopupBuilder::buildFrame(PopupFrameOptions options) {
    options.onClose = continuation_;
    frame_ = CommonUIElements::backgroundWithBorder(options);
    content_->addChild(menu_);
    // Hanging the content from the middle of the top edge is what makes y negative inside it.
    frame_->add(content_, frame_->at(0.5f, 1));
    return frame_;
}

void PopupBuilder::show(PopupOptions options) const {
    options.onClose = [continuation = continuation_, onClose = std::move(options.onClose)] {
        continuation();
        runIfSet(onClose);
    };
    PopupManager::getInstance()->showPopup(frame_, std::move(options));
}

void PopupBuilder::show(PopupFrameOptions frame, PopupOptions options) {
    buildFrame(std::move(frame));
    show(std::move(options));
}

Callback answering(std::function<void(bool)> callback, bool answer) {
    // An empty callback stays empty, so that runIfSet can skip it.
    if (!callback) return {};
    return [callback = std::move(callback), answer] { callback(answer); };
}

void dismissPopup() {
    PopupManager::getInstance()->dismissPopup();
}
