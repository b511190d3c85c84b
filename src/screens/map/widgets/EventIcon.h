#pragma once

#include "ui/widgets/MenuItemSpriteFeedback.h"

/// The map's button to a timed event, with the time that the event has left. It is hidden while the event is not
/// on offer.
class EventIcon : public MenuItemSpriteFeedback {
public:
    static EventIcon* create(int event, float timerSize) { return makeAndInit<EventIcon>(event, timerSize); }
    bool init(int event, float timerSize);

    /// Shows or hides the icon, and moves its countdown on.
    void refresh();

private:
    /// Negative while the event is not on offer.
    long secondsLeft() const;
    void enterEvent() const;

    int event_ = 0;
    Label* timer_ = nullptr;
};
