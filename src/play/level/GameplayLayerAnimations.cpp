/*
 * Turns events into words, sounds and cheerleader poses, and carries the cheerleader's snowballs
 * to the board. A throw picks its cell first but changes the board when the ball lands, so the
 * grid's count of pending effects goes up before the flight and down in the landing call. The
 * underwater bubbles run apart from this, on timers that belong to the screen.
 */
#include "play/board/GridLayer.h"
#include "play/level/GameplayLayer.h"
#include "play/level/WordAnimations.h"
#include "play/level/cheerleader/Cheerleader.h"
#include "play/level/hud/HUDLayer.h"
#include "ui/sound/SoundManager.h"

namespace {

/// Ten equal stretches of time; each column adds up to the whole way, which bends the throw into an arc.
constexpr Vec2 kSnowballArc[] = {{0.2, 0.1},   {0.17, 0.09}, {0.14, 0.08}, {0.11, 0.07}, {0.1, 0.08},
                                 {0.07, 0.09}, {0.06, 0.1},  {0.05, 0.11}, {0.05, 0.13}, {0.05, 0.15}};

/// Where the underwater background has its vents, in fractions of its size.
constexpr Vec2 kBubbleVents[] = {{0.34, 0.83}, {0.68, 0.88}};

Action* snowballFlight(Vec2 way, float ballWidth, float pieceScale) {
    const float widths = way.length() / std::max(ballWidth, 1.0f);
    const auto seconds = static_cast<float>(std::sqrt(static_cast<double>(widths)) * 0.14 * 2.3);
    ActionList arc;
    for (const Vec2 share : kSnowballArc) arc.push_back(moveBy(0.1f * seconds, {way.x * share.x, way.y * share.y}));
    // The ball swells on the way up and shrinks as it falls. Over 4 widths with a piece scale of 1
    // it grows to 0.7, then ends at 0.5.
    return together(sequence(arc), sequence(sineOut(scaleTo(0.3f * seconds, (0.05f * widths + 0.5f) / pieceScale)),
                                            sineIn(scaleTo(0.7f * seconds, 0.5f / pieceScale))));
}

/// `side` is 1 for a bubble that first sways to the right, and -1 for the left.
void releaseBubble(Sprite* background, Vec2 vent, float side) {
    const Vec2 start = background->at(vent.x, vent.y);
    auto* bubble = background->add(Sprite::fromFrame("level_background_underwater_bubble"), start);
    bubble->setScale(0.5f);
    bubble->setOpacity(192);

    // Half a sway out, a whole one back and half a sway out again add up to zero, so the endless
    // loop does not drift sideways.
    const Vec2 sway{background->width() * 0.125f * side * rng().between(0.5f, 1), 0};
    const float beat = 3 * rng().between(0.5f, 1);
    bubble->run(forever(
        sequence(sineOut(moveBy(beat, sway / 2)), sineInOut(moveBy(2 * beat, -sway)), sineIn(moveBy(beat, sway / 2)))));
    // The rise ends a bubble's height above the top edge. It takes 3 to 7.5 seconds, so a quick
    // bubble is removed before its 6 seconds of growth are over.
    const Vec2 surface{start.x, background->height() + bubble->height()};
    bubble->run(together(sequence(moveTo(6 * rng().between(0.5f, 1.25f), surface), removeSelf()), scaleTo(6, 0.75f)));
}

}  // namespace

void GameplayLayer::animateEvent(EventAnimationType event, Callback completion) {
    // The word before goes on unseen, so that its completion still runs.
    if (wordNode) wordNode->setVisible(false);
    // The completion is not moved here, because a lost level still needs it below.
    wordNode = makeEventWord(event, size(), completion);
    if (wordNode) addChild(wordNode.get(), kZWord);

    const auto cheer = [this](const char* sound) {
        hud->cheerleader->animateState(Cheerleader::State::Cheer);
        SoundManager::playEffect(sound);
    };
    switch (event) {
        case EventAnimationType::RainbowCombo: cheer("Audio/rainbow"); break;
        case EventAnimationType::BigCascade: cheer("Audio/fan-jubby-tastic"); break;
        case EventAnimationType::GoalReached: cheer("Audio/ruder_flom"); break;
        case EventAnimationType::BonusCheer: hud->cheerleader->animateState(Cheerleader::State::Victory); break;
        case EventAnimationType::LevelLost:
            hud->cheerleader->animateState(Cheerleader::State::Lose);
            run(sequence(delay(2), call(std::move(completion))));
            break;
        default: break;
    }
}

void GameplayLayer::animateBonusBlast(Vec2 position, Size cell, float duration) {
    hud->animateBonusBlast(position, cell, duration);
}

void GameplayLayer::cheerleaderDoNextAction() {
    Sprite* snowball = hud->cheerleader->doNextAction();
    if (!snowball) return;
    // The ball is already in the scene, so when the board has no cell for it, it has to be taken
    // out again.
    const int cell = grid->decideASnowPile();
    if (cell < 0) {
        snowball->removeFromParent();
        return;
    }
    const auto land = [this, cell] {
        grid->makeASnowPile(cell);
        --grid->pendingEffects;
    };
    ++grid->pendingEffects;
    // The target goes from the board's space through world space into this screen's. The cell must
    // hold a gem, whose scale sizes the ball.
    const Vec2 way = toLocal(grid->toWorld(grid->gemPositionForGridIndex(cell))) - snowball->position();
    snowball->run(sequence(delay(0.2f), show(), snowballFlight(way, snowball->width(), grid->gems[cell]->scale()),
                           removeSelf(), call(land)));
}

void GameplayLayer::addBackgroundEffects(const std::string& zone, Sprite* background) {
    if (zone != "underwater") return;
    const float stagger = 0.75f * rng().between(0.5f, 1);
    for (int vent = 0; vent < std::ssize(kBubbleVents); ++vent) {
        const std::string key = "emitBubble" + std::to_string(vent);
        const float interval = 3 * (1 + 0.25f * static_cast<float>(vent));
        // The timers keep a plain pointer, so the background must last as long as they do.
        const auto emit = [background, vent] { releaseBubble(background, kBubbleVents[vent], vent % 2 ? -1 : 1); };
        // The second vent starts 0.375 to 0.75 seconds after the first and repeats every 3.75
        // seconds instead of 3, so the two do not puff in step.
        scheduleOnce(key, stagger * static_cast<float>(vent), [this, key, interval, emit] {
            emit();
            schedule(key, interval, emit);
        });
    }
}
