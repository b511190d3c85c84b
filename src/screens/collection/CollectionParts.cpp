/*
 * Holds what several collection screens share: the arc of level stars, the sound of a star
 * filling, and the event card's countdown.
 */
#include "screens/collection/CollectionParts.h"

#include "model/GameManager.h"
#include "popups/PopupParts.h"
#include "ui/sound/SoundManager.h"

std::vector<Sprite*> addStarArc(Node* ribbon, int filled, const StarArc& arc) {
    std::vector<Sprite*> stars;
    for (int i = 0; i < kMaxCharacterLevel; ++i) {
        // Gives -1, 0 and 1, so the middle star stays upright in place while the outer two mirror
        // each other in offset and tilt.
        const int side = i - 1;
        Sprite* star = scaledSprite(i < filled ? kFullStarFrame : kEmptyStarFrame, arc.scale);
        star->setRotation(side * arc.tilt);
        star->setCascadeOpacity(true);
        stars.push_back(
            ribbon->add(star, ribbon->at(0.5f, 0.7f) + star->at(side * arc.spread, -std::abs(side) * arc.droop)));
    }
    return stars;
}

void playStarSound(int star) {
    SoundManager::playEffect(numberedName("Audio/star_", star + 1));
}

void followEventCardTime(Node* owner, const std::string& key,
                         std::function<void(const std::vector<std::string>&)> show) {
    runCountdown(owner, key, 0.5f, [show = std::move(show)] {
        const long left = GameManager::getInstance()->getSecondsUntilPumpkingCardExpires();
        // Shown before the check, so the last values appear even on the call that ends the
        // countdown.
        show(timeFields(left, 4));
        return left > 0;
    });
}
