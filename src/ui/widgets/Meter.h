#pragma once

#include <limits>

#include "engine/Engine.h"

class MeterBroadcaster;

/// The lives or gems counter: an icon, a number that counts up to each new value, and a button to the matching
/// shop. A lives meter can also show the refill timer, or an infinity sign while lives are unlimited.
class Meter : public Sprite {
public:
    enum class Type { Lives, Gems };

    /// A lives meter made with this value starts with the infinity sign.
    static constexpr int kUnlimitedLives = std::numeric_limits<int>::max();

    /// The broadcaster, if any, tells the meter of every change for as long as the meter lives.
    static Meter* create(Type type, int value, MeterBroadcaster* broadcaster = nullptr, bool withTimer = false);
    bool init(Type type, int value, MeterBroadcaster* broadcaster, bool withTimer);
    ~Meter() override;

    Type type() const { return type_; }
    /// What the meter shows once it has finished counting.
    int value() const { return targetValue_; }
    Sprite* icon() const { return icon_; }
    /// The button to the shop, which covers the whole meter.
    Menu* plusMenu() const { return plusMenu_; }

    /// A rise counts up, with a burst of particles; a fall shows at once.
    void updateValue(int value);
    /// Plays the loss of one life, and calls back after two seconds.
    void animateDecrement(Callback callback = {});

    bool isUnlimited() const { return unlimited_; }
    /// Switches to the infinity sign with its countdown, or back to the number of lives, with the refill timer if the
    /// meter was built with one.
    void setUnlimited(bool unlimited);

    void addTimer();
    void removeTimer();

    void update(float dt) override;

private:
    Rect addPlusButton();
    void addIcon();
    void addNumber(const Rect& plus);
    void fitNumber();
    void openShop() const;
    void tickTimer(Label* label);

    int targetValue_ = 0;
    double displayedValue_ = 0;
    double countSpeed_ = 0;
    Type type_ = Type::Lives;
    Sprite* icon_ = nullptr;
    Node* labelHolder_ = nullptr;
    Label* label_ = nullptr;
    Menu* plusMenu_ = nullptr;
    float baseLabelScale_ = 1;
    Size maxLabelSize_;
    MeterBroadcaster* broadcaster_ = nullptr;
    bool unlimited_ = false;
    bool withTimer_ = false;
    /// Whether the meter counts the time to the next life when lives are not unlimited.
    bool refillTimer_ = false;
    Sprite* timer_ = nullptr;
    Sprite* infinitySign_ = nullptr;
};
