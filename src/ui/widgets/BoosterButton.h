#pragma once

#include "ui/CommonUIElements.h"

/// What `CommonUIElements::boosterButton` builds: a booster's icon with its stock, a tick while it is selected and
/// a plus when there is none left, or darkened under a lock. Unless locked, it listens to the BoosterManager.
class BoosterButton : public MenuItemSpriteFeedback {
public:
    bool init(BoosterManager::Type type, Sprite* background, const BoosterButtonOptions& options);
    ~BoosterButton() override { stopListening(); }

protected:
    void onEnter() override { listen(); }
    void onExit() override { stopListening(); }

private:
    void addSigns();
    void addLock();
    int stock() const;
    void showStock(int count);
    void tap();
    bool askToSelect(bool wanted) const;

    void listen();
    void stopListening();
    void boosterChanged(bool active, int count);

    BoosterManager::Type type_ = BoosterManager::Type::None;
    BoosterButtonOptions options_;
    Sprite* background_ = nullptr;
    Label* countLabel_ = nullptr;
    Sprite* checkmark_ = nullptr;
    Sprite* plus_ = nullptr;
};
