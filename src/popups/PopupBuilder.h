#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "ui/CommonUIElements.h"
#include "ui/PopupManager.h"

/// What happens after a popup. Copies share one callback, which runs at most once.
class Continuation {
public:
    explicit Continuation(Callback callback = {}) : pending_(std::make_shared<Callback>(std::move(callback))) {}

    void operator()() const { runIfSet(take()); }
    /// Takes the callback away, to drop it or to hand it on to the next popup.
    Callback take() const { return std::exchange(*pending_, {}); }

    /// Dismisses the popup on screen and continues at once.
    void dismissAndRun() const { dismissAndRunInstead(*pending_); }
    /// Dismisses the popup on screen and goes another way.
    void dismissAndRunInstead(Callback other) const;

private:
    std::shared_ptr<Callback> pending_;
};

/// Puts a popup together. Its content hangs from the top centre of the frame, so x = 0 is the centre line and
/// everything lies at negative y. The continuation runs exactly once: right away when a button dismisses the popup,
/// and otherwise (the back key, a replacing popup) when it has left the screen.
///
///     PopupBuilder popup(onClose);
///     auto* text = popup.addText(message, 28, {0, -40});
///     auto* ok = popup.addButton(greenButton(caption, popup.closeHandler()), {0, bottomOf(text) - 60});
///     popup.show({.title = title, .size = {470, 24 - bottomOf(ok)}}, {.stackOnTop = true});
///
/// A callback that should always wait for the popup to leave is the `onClose` of the PopupOptions instead.
class PopupBuilder {
public:
    explicit PopupBuilder(Callback continuation = {});

    Node* content() const { return content_; }
    const Continuation& continuation() const { return continuation_; }

    template <class T, class... Placement>
    T* add(T* node, Vec2 position, Placement... anchorAndZOrder) const {
        return content_->add(node, position, anchorAndZOrder...);
    }
    /// Body text: brown, centred and wrapped.
    Label* addText(const std::string& text, float size, Vec2 position, Size maxSize = {}) const;
    /// Into the popup's one menu, which lies over the rest of the content.
    template <class Button>
    Button* addButton(Button* button, Vec2 position, Vec2 anchor = kAnchorCenter) const {
        return menu_->add(button, position, anchor);
    }

    /// A button's handler that acts, dismisses the popup and continues.
    Callback closeHandler(Callback action = {}) const;
    /// A button's handler that dismisses the popup and runs `other` in place of the continuation.
    Callback closeHandlerInstead(Callback other) const;

    /// Builds the frame round the content. Its close button continues, so `options.onClose` stays unset.
    Node* buildFrame(PopupFrameOptions options);
    /// Shows the frame that was built.
    void show(PopupOptions options = {}) const;
    void show(PopupFrameOptions frame, PopupOptions options);

private:
    Node* content_ = Node::create();
    Menu* menu_ = Menu::create();
    Node* frame_ = nullptr;
    Continuation continuation_;
};

/// Gives this answer to a callback that may be empty.
Callback answering(std::function<void(bool)> callback, bool answer);

/// The handler of a button that only dismisses the popup on screen.
void dismissPopup();
