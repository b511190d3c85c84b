/*
 * Builds a counter once, in init, and then runs it from two clocks. A new value only sets a target
 * and a speed, and the per-frame update moves the shown number there. A lives meter may also carry
 * a timer sprite, whose own repeating action asks GameManager how long is left. That polling is
 * also how the meter finds that unlimited lives have begun, upon which it swaps its number for the
 * infinity sign and replaces the timer.
 */
#include "ui/widgets/Meter.h"

#include "model/GameManager.h"
#include "model/utilities/StringUtilities.h"
#include "ui/CommonUIElements.h"
#include "ui/Destinations.h"

namespace {

constexpr float kCountSeconds = 2.5f;
/// The number pops to this size with each step of a count, and loses kLabelRelaxRate of its size a second.
constexpr float kLabelPop = 1.5f;
constexpr float kLabelRelaxRate = 0.5f;
constexpr float kTimerTickSeconds = 0.5f;
constexpr char kZeroTime[] = "00:00";
constexpr int kIconZ = 1;

}  // namespace

Meter* Meter::create(Type type, int value, MeterBroadcaster* broadcaster, bool withTimer) {
    return makeAndInit<Meter>(type, value, broadcaster, withTimer);
}

bool Meter::init(Type type, int value, MeterBroadcaster* broadcaster, bool withTimer) {
    type_ = type;
    displayedValue_ = targetValue_ = value;
    unlimited_ = type == Type::Lives && value == kUnlimitedLives;
    withTimer_ = refillTimer_ = withTimer;
    setFrame("UI_gem_meter");
    setCascadeOpacity(true);
    scheduleUpdate();

    // The number comes last, because it is fitted into the gap between the plus sign and the icon.
    const Rect plus = addPlusButton();
    addIcon();
    addNumber(plus);

    broadcaster_ = broadcaster;
    // The destructor unsubscribes through the same pointer, so the broadcaster has to outlive the
    // meter.
    if (broadcaster_) broadcaster_->subscribeMeter(this);
    if (type == Type::Lives) {
        infinitySign_ = add(Sprite::fromFrame("UI_icon_infinitelives"), at(0.48f, 0.565f));
        infinitySign_->setVisible(unlimited_);
        addTimer();
    }
    return true;
}

Meter::~Meter() {
    if (broadcaster_) broadcaster_->unsubscribeMeter(this);
}

/// Gives the place of the plus sign on the meter.
Rect Meter::addPlusButton() {
    auto* plus = Sprite::fromFrame("newplusbutton");
    plus->setScale(0.8f);
    const float inset = plus->boxWidth() * 0.4f;
    plus->setPosition(type_ == Type::Lives ? width() - inset : inset, height() / 2);
    // The box is taken while the plus still has meter coordinates; below it moves into a holder
    // 1.2 times the size, centred on the meter. On a meter 100 wide the holder starts at -10, so a
    // plus at 90 needs 100 inside it, hence the added tenth.
    const Rect place = plus->boundingBox();

    auto* holder = Node::create();
    holder->setSize(size() * 1.2f);
    holder->setCascadeOpacity(true);
    holder->add(plus, plus->position() + at(0.1f, 0.1f));
    plusMenu_ = add(Menu::create(), {});
    plusMenu_->add(MenuItemSpriteFeedback::create(holder, [this] { openShop(); }), center());
    return place;
}

void Meter::addIcon() {
    if (type_ == Type::Lives) {
        icon_ = add(Sprite::fromFrame(kLifeIcon), at(0.1f, 0.55f), {0.58f, 0.5f}, kIconZ);
        icon_->setScale(height() * 1.2f / icon_->height());
    } else {
        icon_ = add(Sprite::fromFrame(kGemIcon), at(0.925f, 0.55f), kIconZ);
        icon_->setScale(height() * 1.4f / icon_->height());
    }
}

void Meter::addNumber(const Rect& plus) {
    const Rect icon = icon_->boundingBox();
    // Works for both layouts, whichever side the icon is on. With an icon from 0 to 30 and a plus
    // from 80 to 100, left is min(30, 100) = 30 and right is max(0, 80) = 80.
    const float left = std::min(icon.maxX(), plus.maxX());
    const float right = std::max(icon.minX(), plus.minX());
    maxLabelSize_ = {right - left, height() * 0.825f};

    labelHolder_ = add(Node::create(), {(left + right) / 2, height() * 0.56f});
    labelHolder_->setCascadeOpacity(true);
    const LabelStyle style = type_ == Type::Lives ? LabelStyle::LivesNumbers : LabelStyle::GemsNumbers;
    label_ = labelHolder_->add(CommonUIElements::ruderLabel(style, unlimited_ ? "" : std::to_string(targetValue_)), {});
    fitNumber();
}

void Meter::fitNumber() {
    // An empty text, as on an unlimited meter, has no size to divide by; the last scale stays.
    if (label_->size().isEmpty()) return;
    baseLabelScale_ = std::min(maxLabelSize_.width / label_->width(), maxLabelSize_.height / label_->height());
    label_->setScale(baseLabelScale_);
}

void Meter::openShop() const {
    type_ == Type::Gems ? destination::gemsShop() : destination::livesShop();
}

// The number.

void Meter::updateValue(int value) {
    // Compared with the target, not the number on show, so a repeated value sets off no second
    // burst during a count.
    if (value > targetValue_) {
        for (const char* file : {"Particles/DivuvovorStars.plist", "Particles/DivuvovorSquares.plist"}) {
            auto* burst = add(ParticleSystem::fromFile(file)->removeWhenFinished(), icon_->position());
            const float startSize = burst->config().startSize.base;
            if (startSize > 0) burst->setScale(0.5f * icon_->boxWidth() / startSize);
        }
    }
    targetValue_ = value;
    // A rise takes the same time whatever its size: 10 to 60 runs at 20 a second. A change in
    // mid-count starts afresh from the number on show.
    countSpeed_ = (targetValue_ - displayedValue_) / kCountSeconds;
}

void Meter::update(float dt) {
    // Shrinks a popped label back to its fitted size, which takes about 0.8 seconds from 1.5
    // times.
    label_->setScale(std::max(label_->scale() * (1 - dt * kLabelRelaxRate), baseLabelScale_));
    if (unlimited_) return;

    const bool counting = displayedValue_ < targetValue_;
    // The minimum keeps the last step from overshooting the target.
    displayedValue_ = counting ? std::min<double>(displayedValue_ + dt * countSpeed_, targetValue_) : targetValue_;
    const std::string text = std::to_string(static_cast<int>(std::floor(displayedValue_)));
    if (text == label_->text()) return;
    label_->setText(text);
    fitNumber();
    // Pops after fitNumber, which has just reset the scale for the new text.
    if (counting) label_->setScale(baseLabelScale_ * kLabelPop);
}

void Meter::animateDecrement(Callback callback) {
    const float scale = icon_->scale();
    auto* ghost = add(Sprite::fromFrame(icon_->frame()), icon_->position(), kIconZ);
    ghost->setScale(scale);
    ghost->run(together(sineInOut(scaleTo(1.5f, scale * 0.1f)), sineInOut(fadeOut(1.5f)), rotateBy(1.5f, 360),
                        moveBy(1.5f, {0, -2 * ghost->boxHeight()})));

    icon_->setScale(scale * 0.25f);
    icon_->setOpacity(0);
    icon_->run(sequence(delay(0.5f), together(backOut(scaleTo(1.5f, scale)), sineOut(fadeIn(1.5f)))));

    // The number drops after one second, when the holder is smallest. The holder is scaled rather
    // than the label, whose scale update rewrites every frame.
    labelHolder_->run(sequence(delay(0.5f), sineInOut(scaleTo(0.5f, 0.75f)),
                               call([this] { updateValue(targetValue_ - 1); }), backOut(scaleTo(0.5f, 1))));
    run(sequence(delay(2), call(std::move(callback))));
}

void Meter::setUnlimited(bool unlimited) {
    // Switching off a meter that is not unlimited does nothing, while switching on twice rebuilds
    // the timer.
    if (type_ != Type::Lives || !(unlimited || unlimited_)) return;
    unlimited_ = withTimer_ = unlimited;
    infinitySign_->setVisible(unlimited);
    removeTimer();
    if (unlimited) {
        label_->setText("");
    } else {
        // Lives come again one by one, and only a meter that asks for them hears of them.
        withTimer_ = refillTimer_;
        // The label is still empty here; the next update sees that the text differs and writes the
        // number.
        updateValue(GameManager::getInstance()->getLives());
    }
    addTimer();
}

// The timer.

void Meter::addTimer() {
    if (!withTimer_) return;
    removeTimer();
    timer_ = add(Sprite::fromFrame("UI_time_meter"), at(0.5f, 0.15f), kAnchorTop);
    timer_->setCascadeOpacity(true);
    auto* label =
        timer_->add(CommonUIElements::bodyLabel(kZeroTime, timer_->height() * 0.4f), timer_->center(), kAnchorCenter);
    // The action belongs to the timer sprite, so polling ends with it, and the label it captures
    // is that sprite's child. The direct tick below saves half a second of zeros.
    timer_->run(forever(sequence(delay(kTimerTickSeconds), call([this, label] { tickTimer(label); }))));
    tickTimer(label);
}

void Meter::removeTimer() {
    removeChild(std::exchange(timer_, nullptr));
}

void Meter::tickTimer(Label* label) {
    GameManager* game = GameManager::getInstance();
    // Nothing tells a meter that a server's window of unlimited lives has begun. Through it lives count as five, so a
    // meter that counted on would take itself for full and stop for good.
    if (!unlimited_ && game->getSecondsUntilUnlimitedLivesEnds() > 0) return setUnlimited(true);

    const Sprite* ticking = timer_;
    const int seconds = unlimited_ ? game->getSecondsUntilUnlimitedLivesEnds() : game->getSecondsUntilLivesIncrement();
    const bool full = game->getLives() >= game->getMaxLives() && !unlimited_;
    // Those questions replace the timer when they find that unlimited lives have ended.
    if (timer_ != ticking) return;

    if (full) {
        timer_->setVisible(false);
        // Once stopped, this timer does not look again; addTimer makes a fresh one.
        timer_->stopAllActions();
    }
    const std::string text = seconds < 0 ? kZeroTime : full ? " " : StringUtilities::timeStringForSeconds(seconds);
    if (text != label->text()) label->setText(text);
}
