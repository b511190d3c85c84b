/*
 * Plays the skins that are built from sprite sheets. A table row gives a skin its sheet, its kind
 * of tint and its traits; initFrames finds the row, sorts the sheet's frames into books for a
 * front and an optional back layer, and adds the extras the traits ask for. After that
 * animateFrames swaps the books on both layers under one action tag, while update keeps the shadow
 * under the figure. The sheet stays loaded until the destructor gives it back.
 */
#include <algorithm>

#include "play/level/LevelEffects.h"
#include "play/level/cheerleader/Cheerleader.h"
#include "ui/GraphicsManager.h"

/// What sets one flip-book cheerleader apart from the others.
struct FrameSkin {
    enum class Tint { Hue, Colour };
    // Bits that are combined in `traits`, so each needs its own power of two. Laslo has 8 + 1 + 32
    // = 41, and testing that for kFloats, 64, gives 0.
    enum Trait {
        kNoShadow = 1 << 0,
        kHighShadow = 1 << 1,
        kShadowUnderBackLayer = 1 << 2,
        kVictoryOnce = 1 << 3,
        kLoseLoops = 1 << 4,
        kFramed = 1 << 5,
        kFloats = 1 << 6,
        /// Shows the frames whose names end in "z" in place of the plain ones.
        kVariantFrames = 1 << 7,
    };

    const char* name;
    const char* spriteSheet;
    Tint tint;
    int traits = 0;

    bool has(Trait trait) const { return (traits & trait) != 0; }
};

namespace {

using enum FrameSkin::Tint;
using enum FrameSkin::Trait;

// Names must be in lower case, because the requested skin is lowered before the search. Two rows
// may share a sheet, as the spiders do, and differ only in the frames they take from it.
constexpr FrameSkin kFrameSkins[] = {
    {"burger", "Burger Cheerleader Sprites", Hue},
    {"cloud", "Cloud Cheerleader Sprites", Hue},
    {"fish", "Fish Cheerleader Sprites", Colour, kNoShadow},
    {"laslo", "Laslo Cheerleader Sprites", Hue, kVictoryOnce | kNoShadow | kFramed},
    {"ring", "Ring Cheerleader Sprites", Hue, kNoShadow | kFloats},
    {"worm", "Worm Cheerleader Sprites", Colour, kNoShadow},
    {"snomn", "Snowman Cheerleader Sprites", Colour},
    {"cow", "Cow Cheerleader Sprites", Hue},
    {"merchant", "Merchant Cheerleader Sprites", Hue, kVictoryOnce | kLoseLoops},
    {"bunny", "Bunny Cheerleader Sprites", Colour},
    {"ghost", "Ghost Cheerleader Sprites", Colour},
    {"sugarplum", "Sugarplum Cheerleader Sprites", Hue},
    {"bee", "Bee Cheerleader Sprites", Hue, kHighShadow},
    {"spider", "Spider Cheerleader Sprites", Hue, kNoShadow},
    {"spiderbowtieless", "Spider Cheerleader Sprites", Hue, kNoShadow | kVariantFrames},
    {"jubberwok", "Jubberwok Cheerleader Sprites", Hue},
    {"monkey", "Monkey Cheerleader Sprites", Hue},
    {"hans", "Hans Cheerleader Sprites", Hue},
    {"pumpking", "Pumpking Cheerleader Sprites", Hue},
    {"frog", "Frog Cheerleader Sprites", Hue, kShadowUnderBackLayer},
};

constexpr float kSecondsPerFrame = 0.1f;

void tintLayer(Sprite* layer, const FrameSkin& skin, Color3 color) {
    if (color == kBlack) return;
    setShaderColor(layer,
                   skin.tint == Hue ? GraphicsManager::kHueFromVertexShader : GraphicsManager::kColorFromVertexShader,
                   color);
}

}  // namespace

Cheerleader::~Cheerleader() {
    // The pointer is set just before the sheet is loaded, so it marks a load to undo even when the
    // sheet held no idle frames.
    if (frameSkin) GraphicsManager::getInstance()->unloadSpritesheet(frameSkin->spriteSheet);
}

std::vector<std::string> Cheerleader::skinNames() {
    std::vector<std::string> names{kBear, kGrinch};
    for (const FrameSkin& skin : kFrameSkins) names.emplace_back(skin.name);
    return names;
}

void Cheerleader::initFrames(Color3 overlayColor) {
    const auto* found = std::ranges::find(kFrameSkins, skinName, &FrameSkin::name);
    // The null frameSkin left here makes animateState skip the drawing and the destructor skip the
    // unloading.
    if (found == std::end(kFrameSkins)) return;
    frameSkin = found;
    loadFlipbooks();
    // Leaving before the shadow is added also means that no update is scheduled, so
    // repositionShadow never meets a null shadow on this path.
    if (frontFrames.idle.empty()) return reportMissingAsset("cheerleader", skinName);

    setFrame(frontFrames.idle.front());
    tintLayer(this, *frameSkin, mainColor);
    if (!backFrames.idle.empty()) {
        backSprite = add(Sprite::fromFrame(backFrames.idle.front()), {}, kAnchorBottomLeft);
        tintLayer(backSprite, *frameSkin, overlayColor);
    }
    if (frameSkin->has(kFramed)) addPictureFrame();
    if (frameSkin->has(kFloats)) {
        // These run without kAnimationTag, so the figure goes on floating when animateFrames stops
        // the current book.
        run(thereAndBack(moveBy(4, at(0, -0.1f))));
        run(forever(sequence(sineInOut(rotateBy(5, 10)), sineInOut(rotateBy(5, -10)))));
    }
    if (!frameSkin->has(kNoShadow)) addFrameShadow();
}

void Cheerleader::loadFlipbooks() {
    constexpr std::pair<const char*, FrameList Flipbooks::*> kBookWords[] = {{"idle", &Flipbooks::idle},
                                                                             {"match", &Flipbooks::match},
                                                                             {"triumph", &Flipbooks::triumph},
                                                                             {"lose", &Flipbooks::lose}};

    auto* graphics = GraphicsManager::getInstance();
    graphics->loadSpritesheet(frameSkin->spriteSheet);
    std::vector<std::string> names = graphics->getSpritesheetFrameNames(frameSkin->spriteSheet);
    // The order of names becomes the order of play. It is an order of text, in which "10" comes
    // before "2", so numbers in frame names need leading zeros.
    std::ranges::sort(names);
    for (const std::string& name : names) {
        const bool back = name.ends_with('b');
        // Front frames must match the skin's variant: a plain skin skips names ending in "z" and a
        // variant skin skips all the others. Back frames, ending in "b", serve both.
        if (!back && name.ends_with('z') != frameSkin->has(kVariantFrames)) continue;
        // A frame goes into the first book whose word its name contains, and a name with none of
        // the words is left out.
        for (const auto& [word, book] : kBookWords) {
            if (name.find(word) == std::string::npos) continue;
            ((back ? backFrames : frontFrames).*book).push_back(frameCache().get(name));
            break;
        }
    }
}

void Cheerleader::addPictureFrame() {
    constexpr auto kFrame = "cheerleaderFrame";
    const Insets insets = Insets::fractionOf(frameSize(kFrame), 0.36f);
    // Measured from the figure's size, so the first frame must be set before this. A figure 200
    // wide gets a frame 207 wide.
    pictureFrame = add(NineSlice::fromFrame(kFrame, insets, size() * 1.035f), center(), 1);
    addChild(ColorLayer::create({Color3::hex(0xbecfd7), 128}, size()), -1);
}

void Cheerleader::addFrameShadow() {
    if (frameSkin->has(kShadowUnderBackLayer)) {
        addShadow(0.006f);
        // Set once here, because repositionShadow leaves the sideways place alone for this trait.
        shadow->setX(0.51f * (backSprite ? backSprite : this)->width());
    } else {
        addShadow(frameSkin->has(kHighShadow) ? 0.015f : 0.002f);
    }
    scheduleUpdate();
    repositionShadow();
}

void Cheerleader::animateFrames(State requested) {
    Action* front = flipbookAction(frontFrames, requested);
    // With nothing to play for the front layer, the running book is left alone on both layers.
    if (!front) return;
    const bool passing = requested == State::Match || requested == State::Cheer;
    stopActions(kAnimationTag);
    // Only the front layer carries the return to idle. That goes through animateState, which
    // restarts both layers together.
    run(passing ? sequence(front, returnToIdle()) : front, kAnimationTag);

    if (!backSprite) return;
    backSprite->stopActions(kAnimationTag);
    if (Action* back = flipbookAction(backFrames, requested)) backSprite->run(back, kAnimationTag);
}

/// What one layer plays in a state; null when it has nothing for it.
Action* Cheerleader::flipbookAction(const Flipbooks& books, State requested) const {
    const auto play = [](const FrameList& frames, bool loop) -> Action* {
        if (frames.empty()) return nullptr;
        Action* once = playFrames(frames, kSecondsPerFrame);
        return loop ? forever(once) : once;
    };
    // Judged by the front layer for both, so that the two layers play the same kind of book the
    // same number of times.
    const bool hasTriumph = !frontFrames.triumph.empty();
    const FrameList& joy = hasTriumph ? books.triumph : books.match;

    switch (requested) {
        case State::Idle: return play(books.idle, true);
        case State::Match: return play(books.match, false);
        // Without a triumph book the match book stands in and plays three times: 8 frames at 0.1
        // seconds each last 2.4 seconds instead of 0.8. The test for an empty book keeps a null
        // action out of repeat.
        case State::Cheer: return joy.empty() ? nullptr : repeat(play(joy, false), hasTriumph ? 1 : 3);
        case State::Victory:
            if (joy.empty() || !frameSkin->has(kVictoryOnce)) return play(joy, true);
            // Leaves out the last frame and stops on the one before it, so 12 frames play as 11.
            // The test above guarantees that there is a last frame to leave out.
            return play(FrameList(joy.begin(), joy.end() - 1), false);
        case State::Lose: return play(books.lose, frameSkin->has(kLoseLoops));
        default: return nullptr;
    }
}

// Scheduled by addFrameShadow once the skin and the shadow both exist, so neither is checked here.
void Cheerleader::update(float) {
    // A flier that has lost sinks onto its shadow, which must then keep still.
    if (!frameSkin->has(kHighShadow) || state != State::Lose) repositionShadow();
}

/// The shadow follows the drawn figure sideways and narrows as it rises, but ignores small jitters.
void Cheerleader::repositionShadow() {
    constexpr float kTolerance = 0.025f;
    // The wider layer stands for the whole figure.
    const Sprite* figure = backSprite && backSprite->width() > width() ? backSprite : this;
    const Vec2 middle = figure->frame()->rect().center();
    if (!frameSkin->has(kShadowUnderBackLayer) && std::abs(shadow->x() - middle.x) > kTolerance * width()) {
        shadow->setX(middle.x);
    }
    // The higher the middle of the drawn frame, the narrower the shadow: halfway up the height
    // gives 0.83, and 0.7 of the height gives 0.77.
    const float wanted = 1 - middle.y / height() / 3;
    // Goes half of the way on each call, which smooths the jumps between frames. From 0.833
    // towards 0.767 it passes 0.8 and rests at 0.783, where the gap is within the tolerance.
    if (std::abs(shadow->scaleX() - wanted) > kTolerance) shadow->setScaleX((shadow->scaleX() + wanted) / 2);
}
