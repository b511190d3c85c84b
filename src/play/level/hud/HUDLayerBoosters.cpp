/*
 * Builds the row of booster buttons at the bottom of the screen and runs the highlights and
 * tutorial hints shown over the HUD. addBottomBar lays the buttons out from right to left and
 * pushes the bar partly or wholly off screen for boosters that are not offered. Only then may
 * addBoosterTutorial run, because it measures screen positions. Shades and arrows stay in members
 * until removeTutorialElements fades them, and the buttons share one particle highlight.
 */
#include "model/GameManager.h"
#include "play/level/LevelEffects.h"
#include "play/level/hud/HUDLayer.h"
#include "ui/CommonUIElements.h"

namespace {

using Booster = BoosterManager::Type;

constexpr auto kButtonFrame = "newlevelui_bottom_button";
constexpr auto kArrowFrame = "UI_tutorial_arrow";
constexpr float kButtonScale = 0.9f;
constexpr int kTutorialDimming = 127;
constexpr float kArrowSeconds = 1.25f;

/// Where the buttons stand on the bar, in the bar's own space.
struct BarLayout {
    // The row keeps 0.1 bar heights more distance from the left end and the top than from the
    // right end and the bottom. For a 600 by 100 bar with five buttons of 72 by 72, inset is 9 and
    // gap is (600 - 18 - 10 - 360) / 4 = 53. It takes at least two buttons, as the gap is divided
    // by their number less one.
    BarLayout(Size bar, int buttons) : bar(bar), button(frameSize(kButtonFrame) * kButtonScale) {
        const float margin = 0.1f * bar.height;
        const auto count = static_cast<float>(buttons);
        inset = (bar.height - margin - button.height) / 2;
        gap = (bar.width - 2 * inset - margin - count * button.width) / (count - 1);
    }

    // Gives a button's centre: in that example button 0 stands at x 555 and button 4 at x 55.
    Vec2 place(int fromRight) const {
        const float passed = static_cast<float>(fromRight) * (button.width + gap);
        return {bar.width - inset - passed - button.width / 2, inset + button.height / 2};
    }
    /// From the outer edge of the first of these buttons to that of the last.
    float span(int buttons) const { return static_cast<float>(buttons) * (button.width + gap) - gap; }

    Size bar;
    Size button;
    float inset;
    float gap;
};

template <class NodeType>
void fadeAwayAndForget(NodeType*& node) {
    // The pointer is cleared at once while the node fades for another second, so a second call
    // leaves it alone and a new hint can already be shown.
    if (node) node->run(sequence(sineInOut(fadeOut(1)), removeSelf()));
    node = nullptr;
}

}  // namespace

void HUDLayer::addBottomBar(Booster tutorialBooster, const BoosterToggle& onToggle, const BoosterPurchase& onBuy) {
    bottomBar = add(Sprite::fromFrame("hud_bg_bottom"), at(1, 0), kAnchorBottomRight, kZBottomBar);
    bottomBar->setFlippedX(true);
    bottomBar->setScale(hudScale());

    const BoosterManager* boosters = BoosterManager::getInstance();
    const int latest = GameManager::getInstance()->getLatestLevel();
    const std::vector<Booster> types = boosters->orderedVectorsByUnlocked(
        {Booster::Shuffle, Booster::Hammer, Booster::Sword, Booster::Cat, Booster::Rainbow}, latest);
    const int count = static_cast<int>(types.size());
    const BarLayout layout(bottomBar->size(), count);

    const auto highlight = whileAlive(this, [this](Vec2 from, Vec2 to) { playAnimationOnButton(from, to); });
    const auto endHighlight = whileAlive(this, [this] { stopAnimationOnButton(); });

    int hidden = 0;
    Node* tutorialButton = nullptr;
    for (int fromRight = 0; fromRight < count; ++fromRight) {
        // The last type in the list takes the rightmost place. The shift below relies on the types
        // that are not offered being last, because it hides the bar from its right end.
        const Booster type = types[count - 1 - fromRight];
        const bool offered = boosters->getUnlockedAndLockedWithInventory(type, latest);
        auto* button = CommonUIElements::boosterButton(type, kButtonFrame,
                                                       {.locked = !boosters->getUnlocked(type, latest),
                                                        .toggles = true,
                                                        .passive = !offered,
                                                        .onSelect = onToggle,
                                                        .onBuy = onBuy,
                                                        .onActivated = highlight,
                                                        .onNoneActive = endHighlight});
        button->setScale(kButtonScale);
        button->setName(BoosterManager::boosterTypeToKey(type));
        addButton(bottomBar, button, layout.place(fromRight));
        if (!offered) ++hidden;
        if (type == tutorialBooster) tutorialButton = button;
    }

    // The boosters still to come wait beyond the right edge.
    if (hidden == count) {
        bottomBar->setX(width() + 1.2f * bottomBar->width());
    } else if (hidden > 0) {
        // With two hidden buttons in the example of BarLayout, span is 2 * 125 - 53 = 197, and at
        // scale 1 the bar moves right by 9 + 197 = 206. That puts the left edge of the second
        // hidden button on the edge of the screen.
        bottomBar->setX(width() + layout.inset + layout.span(hidden) * bottomBar->scale());
    }
    if (tutorialButton) addBoosterTutorial(tutorialButton);
}

/// Dims everything but one button, which alone can be tapped, and points at it.
void HUDLayer::addBoosterTutorial(Node* button) {
    bottomBar->setZOrder(kZInFront);
    boosterTutorialShade = bottomBar->add(Node::create(), {}, 1);
    // Lets removeTutorialElements fade the dimming and the arrow through this one node.
    boosterTutorialShade->setCascadeOpacity(true);
    boosterTutorialShade->add(ColorLayer::create({kBlack, kTutorialDimming}, size() * 3), at(-1.5f, -1))
        ->swallowTouches();
    // The parent gets the same z order as the shade, but gets it later, which draws it over the
    // shade.
    button->parent()->setZOrder(1);

    // It comes from the upper right, or from the upper left where the screen ends on the right.
    auto* arrow = Sprite::fromFrame(kArrowFrame);
    const Rect box = button->boundingBox();
    const float step = 0.125f * box.size.height;
    // Three steps are the arrow's first distance from the corner plus its swing of two: a button
    // 72 high gives 9 + 18 = 27.
    const bool fitsRight = bottomBar->toWorld({box.maxX() + 3 * step + arrow->height(), 0}).x < width();
    const float side = fitsRight ? 1 : -1;
    const Vec2 corner = box.center() + box.size.at(side / 2, 0.5f);
    boosterTutorialShade->add(arrow, corner + Vec2{side, 1} * step, kAnchorBottom);
    arrow->setRotation(45 * side);
    arrow->setOpacity(0);
    arrow->run(sequence(delay(1.25f), fadeIn(1)));
    arrow->run(thereAndBack(moveBy(kArrowSeconds, Vec2{side, 1} * (2 * step))));
    // The highest point of the swing. It is measured after the rotation, which changes the
    // bounding box.
    boosterTutorialTop = 2 * step + arrow->boundingBox().maxY();
}

void HUDLayer::addTutorial(Node* overlay, TutorialLayer) {
    addChild(overlay, kZGoalsPanel);
}

void HUDLayer::displayGoalHint() {
    if (goalHintArrow || goalIcons.empty()) return;
    const Sprite* icon = goalIcons.rbegin()->second;
    const Vec2 step{icon->boxWidth(), 0};
    goalHintArrow =
        goalsPanel->add(Sprite::fromFrame(kArrowFrame), icon->parent()->position() + step, kAnchorBottom, 1);
    goalHintArrow->setRotation(90);
    goalHintArrow->run(thereAndBack(moveBy(kArrowSeconds, step)));

    goalHintShade = add(ColorLayer::create({kBlack, 0}), {}, kZGoalsPanel - 1);
    goalHintShade->run(sineInOut(fadeTo(1, kTutorialDimming)));
}

void HUDLayer::removeTutorialElements() {
    fadeAwayAndForget(boosterTutorialShade);
    fadeAwayAndForget(goalHintArrow);
    fadeAwayAndForget(goalHintShade);
}

void HUDLayer::playAnimationOnButton(Vec2 corner, Vec2 oppositeCorner) {
    stopAnimationOnButton();
    auto* stars = addBurst(this, "Particles/starsRotate.plist", toLocal(lerp(corner, oppositeCorner, 0.5f)), kZEffects);
    // The circle's radius is 0.3 of the button's diagonal, so 30 for a button of 60 by 80.
    fitParticles(stars, stars->config().endRadius.base, 0.3f * corner.distanceTo(oppositeCorner));
    buttonHighlight = stars;
}

void HUDLayer::stopAnimationOnButton() {
    if (buttonHighlight) buttonHighlight->stop();
}
