/*
 * Puts layers over a piece, takes them off and shows the change. setBlocker swaps the layer's
 * sprites and the value at once, then plays a short picture over them that covers the jump.
 * decreaseBlocker steps down through it one layer at a time, and when plain dirt goes, uncover
 * collects a buried item or checks whether a whole bone is bare.
 */
#include <array>
#include <optional>

#include "play/board/pieces/Gem.h"

namespace {

using Blocker = Gem::Blocker;

constexpr int kZAboveBlocker = 2;

/// In fractions of the dirt, in the order in which they are added.
constexpr std::array<Vec2, 5> kCrystalPlaces{{{0.505, 0.57}, {0.66, 0.7}, {0.37, 0.44}, {0.36, 0.7}, {0.65, 0.44}}};

struct Transition {
    const char* prefix;
    int frames;
    bool flipped = false;
    /// It shows the new layer coming, which stays unseen until it ends.
    bool builds = false;
};

// The new layer is tested for a single wrapper before the old one is looked at, so going from
// double to single plays a break and any other way to single plays a creation. Changes without a
// picture, such as from nothing to ice, give nullopt.
std::optional<Transition> transitionBetween(Blocker before, Blocker now) {
    if (now == Blocker::Wrapper) {
        if (before == Blocker::DoubleWrapper) return Transition{"blocker_one_break_", 5, true};
        return Transition{"blocker_one_create_", 5, false, true};
    }
    if (before == Blocker::Wrapper) {
        if (now == Blocker::DoubleWrapper) return Transition{"blocker_one_create_", 5, true, true};
        return Transition{"blocker_one_break_", 5};
    }
    if (before == Blocker::Ice) return Transition{"blocker_ice_break_", 4};
    if (before > Blocker::Dirt) return Transition{"element_crystal", 6};
    if (before == Blocker::Dirt) return Transition{"element_dirt", 7};
    return std::nullopt;
}

}  // namespace

void Gem::setBlocker(Blocker layer, bool animated) {
    if (layer == blocker || is(Type::Spiral, Type::VerticalBlocker, Type::HorizontalBlocker)) return;

    for (Sprite* old : std::exchange(blockerSprites, {})) old->removeFromParent();
    const Vec2 breakPlace = buildLayerSprites(layer, animated);
    // The new value must be in place before the two calls below: uncover asks whether the cells
    // still have a layer, and the transition compares the old layer with `blocker`.
    const Blocker before = std::exchange(blocker, layer);
    if (before == Blocker::Dirt) uncover();
    if (animated) playLayerTransition(before, breakPlace);
}

bool Gem::decreaseBlocker() {
    if (!hasBlocker()) return false;
    // Only these values have a lesser layer just below them. Dirt with two crystals, 7, goes to 6,
    // but plain dirt, 5, must go straight to `None`, because 4 is ice.
    const bool leavesLayer = blocker == Blocker::DoubleWrapper || blocker > Blocker::Dirt;
    setBlocker(leavesLayer ? static_cast<Blocker>(static_cast<int>(blocker) - 1) : Blocker::None, true);
    return true;
}

// Steps through the layers because uncover runs only when the old layer is plain dirt. Going from
// 7 straight to `None` would skip it; 7, 6, 5, `None` does not.
void Gem::removeAllBlockers() {
    while (hasBlocker()) decreaseBlocker();
}

Vec2 Gem::buildLayerSprites(Blocker layer, bool animated) {
    switch (layer) {
        case Blocker::None: break;
        case Blocker::Wrapper: blockerSprites = {add(Sprite::fromFrame("blocker_01"), {})}; break;
        case Blocker::DoubleWrapper: blockerSprites = {add(Sprite::fromFrame("blocker_02"), {})}; break;
        case Blocker::Ice: buildIce(animated); break;
        // The dirt values start at 5, so the difference is the number of crystals, 0 to 5.
        default: return buildDirt(static_cast<int>(layer) - static_cast<int>(Blocker::Dirt));
    }
    return {};
}

void Gem::buildIce(bool animated) {
    auto* bottom = add(Sprite::fromFrame("blocker_ice_bottom"), {}, -1);
    bottom->setOpacity(128);
    blockerSprites = {add(Sprite::fromFrame("blocker_ice_top"), {}), bottom};
    if (!animated) return;

    // Not kept among the layer's sprites, so it removes itself after 0.75 seconds even if the ice
    // has gone.
    auto* shine = add(Sprite::fromFrame("blocker_ice_shine_01"), {}, kZAboveBlocker);
    shine->run(sequence(delay(0.25f), playFrames("blocker_ice_shine_", 1, 5, 0.1f), removeSelf()));
    for (Sprite* ice : blockerSprites) {
        ice->setOpacity(0);
        ice->setScale(0);
        ice->run(together(sineInOut(fadeIn(0.25f)), backOut(scaleTo(0.5f, 1))));
    }
}

Vec2 Gem::buildDirt(int crystals) {
    auto* dirt = add(Sprite::fromFrame("element_dirt01"), {}, 1);
    dirt->setCascadeOpacity(true);
    blockerSprites = {dirt};

    const auto placeOf = [dirt](int crystal) { return dirt->at(kCrystalPlaces[crystal].x, kCrystalPlaces[crystal].y); };
    for (int i = 0; i < crystals; ++i) dirt->add(Sprite::fromFrame("element_crystal01"), placeOf(i));
    // The first place without a crystal is the one just emptied: going from three to two, places 0
    // and 1 are filled and place 2 is returned, as an offset from the dirt's centre. With all five
    // there is no such place, and the index would run past the array.
    return crystals < std::ssize(kCrystalPlaces) ? placeOf(crystals) - dirt->center() : Vec2{};
}

void Gem::playLayerTransition(Blocker before, Vec2 place) {
    const std::optional<Transition> transition = transitionBetween(before, blocker);
    if (!transition) return;

    if (transition->builds) {
        // Hidden while the picture shows the layer forming; `finish` makes whatever layer the
        // piece has by then opaque.
        for (Sprite* layer : blockerSprites) layer->setOpacity(0);
    }
    // Worked out now, since the old layer is not stored anywhere once this call returns. The item
    // leaves the scene after the seven dirt frames, 0.7 seconds, a little after uncover has
    // emptied its cell at 0.5.
    const bool dugUp = is(Type::BuriedItem) && before == Blocker::Dirt;
    const auto finish = [this, dugUp] {
        for (Sprite* layer : blockerSprites) layer->setOpacity(kOpaque);
        if (dugUp) removeFromParent();
    };
    auto* picture = add(Sprite::fromFrame(numberedName(transition->prefix, 1)), place, kZAboveBlocker);
    picture->setFlippedX(transition->flipped);
    picture->run(sequence(playFrames(transition->prefix, 1, transition->frames, 0.1f), call(finish), removeSelf()));
}

/// The last of the dirt has gone: a buried item is collected, and so is a bone that now lies quite bare.
void Gem::uncover() {
    if (!is(Type::BuriedItem, Type::Bone, Type::BonePart)) return;
    sprite->setVisible(false);

    if (is(Type::BuriedItem)) {
        state = State::Transforming;
        run(sequence(delay(0.5f), becomeEmpty()));
        return;
    }
    // A bone is judged as a whole from whichever cell was cleared last, so the order of digging
    // does not matter. The head is held weakly and may be gone.
    Gem* head = is(Type::Bone) ? this : boneHead.get();
    if (head && !head->hasBlocker() && std::ranges::none_of(head->boneParts, &Gem::hasBlocker)) head->setMatched();
}
