#pragma once

#include "screens/map/widgets/MapWidget.h"

/// Hours and minutes, as in "07:05".
std::string timerStringForSeconds(int seconds);
/// Red during the last day.
Color3 labelColorForSeconds(int seconds);

/// The crown of a VIP member. A countdown hangs under it when the membership is about to end.
class VIPCrown : public MapWidget {
public:
    static VIPCrown* create() { return makeAndInit<VIPCrown>(); }
    bool init();

    /// Members have a crown; everybody else only where the membership is on offer.
    static bool isShown();

private:
    void updateCrown();

    Sprite* crown_ = nullptr;
    Sprite* plate_ = nullptr;
    Label* timer_ = nullptr;
};
