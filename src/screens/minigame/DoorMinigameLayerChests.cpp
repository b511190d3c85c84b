// How the chests open, close and change places.

#include "popups/PopupParts.h"
#include "screens/minigame/DoorMinigameLayer.h"

namespace {

// Opening passes these frame numbers as 1 to 3, closing as 3 to 1.
constexpr int kClosedFrame = 1;
constexpr int kOpenFrame = 3;

Action* moveLid(int fromFrame, int toFrame) {
    return playFrames(numberedFrames("doorminigame_castle_chest", fromFrame, toFrame, 1), 0.1f);
}

Action* openLid() {
    return moveLid(kClosedFrame, kOpenFrame);
}

Action* closeLid() {
    return moveLid(kOpenFrame, kClosedFrame);
}

// The icon starts invisible so that revealPrize can fade it in. Opacity cascades, which makes the
// count label fade together with the picture.
Sprite* prizeIcon(const DoorMinigameLayer::PrizeInfo& prize, float height) {
    auto* icon = Sprite::fromFrame(prize.iconFrame);
    icon->setScale(height / icon->height());
    icon->setCascadeOpacity(true);
    icon->setOpacity(0);
    if (prize.amount > 1) {
        const std::string count = "x" + std::to_string(prize.amount);
        icon->add(CommonUIElements::ruderLabel(LabelStyle::MapTitles, count, 0.4f * icon->height()), icon->at(1, 0),
                  {0.8f, 0.2f});
    }
    return icon;
}

/// An outer chest dives into the middle one, and later pops out of it.
Action* hideInMiddle(Vec2 home, Vec2 middle) {
    // The chest is inside the middle one after 0.5 s, stays hidden for 1.5 s and pops out at 2 s.
    // Its last stretch takes 0.925 s, so it is at rest after 2.925 s.
    return sequence(together(sequence(backIn(scaleTo(0.25f, 1.2f, 0.8f)), sineInOut(scaleTo(0.25f, 0.8f))),
                             backIn(moveTo(0.5f, middle))),
                    hide(), delay(1.5f), show(),
                    together(sequence(sineIn(scaleTo(0.425f, 0.95f, 1.05f)), elasticOut(scaleTo(0.5f, 1))),
                             sineOut(moveTo(0.45f, home))));
}

Action* shake(const Node* chest, float seconds) {
    constexpr float kSwings[] = {-0.1f, 0.3f, -0.5f, 0.7f, -0.9f, 1, 0};
    ActionList moves;
    for (const float swing : kSwings) {
        // Every place is measured from where the chest stands when the action is built, so the
        // swings do not add up and the final 0 brings it back. The widest swing is a fifth of the
        // chest's width.
        const Vec2 place = chest->position() + Vec2{swing * chest->boxWidth() / 5, 0};
        moves.push_back(sineInOut(moveTo(seconds / std::size(kSwings), place)));
    }
    return sequence(moves);
}

}  // namespace

// Must run for a chest before the shuffle, openChest or fadePrizes, because they use the icon that
// is stored here.
void DoorMinigameLayer::revealPrize(int chest) {
    Node* picture = chests[chest]->normalImage();
    picture->run(sequence(delay(0.25f), openLid(), delay(3), closeLid()));

    Sprite* icon = prizeIcon(prizes[chest], 0.4f * picture->boxHeight());
    prizes[chest].icon = background->add(icon, chests[chest]->boundingBox().center(), kZPrizes);
    const Vec2 rise{0, icon->boxHeight() / 2};
    // The icon sinks by as much as it rose, ending where it began. It has faded out after 3.125 s,
    // before the lid starts to close at 3.25 s or later.
    icon->run(sequence(delay(0.5f), together(sineInOut(fadeIn(0.375f)), sineInOut(moveBy(0.75f, rise))), delay(1.5f),
                       together(sineInOut(fadeOut(0.375f)), sineInOut(moveBy(0.75f, -rise)))));
}

// The real shuffle happens in the prizes, at once and unseen; the outer chests return to their own
// places. Each icon moves to the place of its new index: if A, B, C becomes C, A, B, icon C goes
// to the left chest.
void DoorMinigameLayer::animateShuffle() {
    std::vector<Vec2> places;
    for (const PrizeInfo& prize : prizes) places.push_back(prize.icon->position());
    rng().shuffle(prizes);
    for (int chest = 0; chest < kChestCount; ++chest) prizes[chest].icon->setPosition(places[chest]);

    Node* middle = chests[1];
    for (Node* outer : {chests.front(), chests.back()}) outer->run(hideInMiddle(outer->position(), middle->position()));
    middle->setZOrder(kZChosen);
    // These steps last 3.25 s, so picking is enabled only after the outer chests have come to
    // rest. The second elastic step starts at 2 s, just as they pop out.
    middle->run(sequence(delay(0.5f), scaleTo(0.375f, 0.75f, 1.1f), elasticOut(scaleTo(0.375f, 1)),
                         together(shake(middle, 0.75f), scaleTo(0.75f, 0.75f, 1.1f)), elasticOut(scaleTo(0.75f, 1)),
                         delay(0.5f), call([this] { chestMenu->setEnabled(true); })));
}

void DoorMinigameLayer::openChest(int chest, bool chosen) {
    chests[chest]->run(sequence(backIn(scaleTo(0.5f, 0.8f, 1.2f)), elasticOut(scaleTo(1, 1), 0.25f)));
    chests[chest]->normalImage()->run(openLid());

    Sprite* icon = prizes[chest].icon;
    // Place and opacity are set again because the reveal has already moved and faded this icon.
    icon->setPosition(chests[chest]->boundingBox().center());
    icon->setOpacity(0);
    ActionList steps{delay(0.3f), together(sineInOut(fadeIn(0.5f)), backOut(moveBy(1, {0, icon->boxHeight() / 2})))};
    if (chosen) {
        Sprite* rays = icon->add(turningRays(), icon->center(), -1);
        rays->setScale(2 * icon->width() / rays->width());
        rays->setOpacity(0);
        rays->run(sequence(delay(0.3f), sineInOut(fadeIn(1))));

        // Only the chosen prize goes on to the middle of the screen, from 2.3 s to 4.3 s after the
        // start.
        steps.push_back(delay(1));
        steps.push_back(sineInOut(together(moveTo(2, background->at(0.5f, 0.55f)), scaleBy(2, 1.2f))));
    }
    icon->run(sequence(steps));
}

// The animation begins with the open frame, so it suits chests whose lids are up.
void DoorMinigameLayer::closeChests() {
    for (const MenuItemSprite* chest : chests) chest->normalImage()->run(closeLid());
}

// The icons only turn invisible; they stay attached to the background, and the prizes keep their
// pointers.
void DoorMinigameLayer::fadePrizes() {
    for (const PrizeInfo& prize : prizes) prize.icon->run(sineInOut(fadeOut(0.5f)));
}
