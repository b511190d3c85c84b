#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace engine {
class Skeleton;
}
struct FrameSkin;

/// The character who stands above the board and reacts to the play. The two bears are skeletons
/// (CheerleaderSkeleton.cpp); every other skin is a flip-book from its own sprite sheets (CheerleaderFrames.cpp).
class Cheerleader : public Sprite {
public:
    enum class State { Idle, Match, Cheer, Victory, Lose, WindUp, Throw, None };

    /// Black leaves a layer in its own colours. A skin that does not exist gives a figure that shows nothing.
    static Cheerleader* create(const std::string& skin, Color3 mainColor, Color3 overlayColor);
    ~Cheerleader() override;
    virtual bool init(const std::string& skin, Color3 mainColor, Color3 overlayColor);
    static std::vector<std::string> skinNames();

    /// A lesser joy never interrupts a greater one or a defeat, though it is recorded as the state.
    void animateState(State requested);
    State getState() const { return state; }
    /// Called once a move. The grinch bear winds up on every third call of four and on the fourth gives his
    /// snowball, hidden in his parent, for the caller to throw.
    Sprite* doNextAction();

    /// Includes the picture frame of a skin that has one.
    Rect boundingBox() const override;
    void update(float dt) override;

private:
    static constexpr int kAnimationTag = 10;
    static constexpr auto kBear = "bear";
    static constexpr auto kGrinch = "grinchbear";

    /// The flip-books of one layer.
    struct Flipbooks {
        FrameList idle, match, triumph, lose;
    };

    bool isGrinch() const { return skinName == kGrinch; }
    void addShadow(float heightOnScreen);
    Action* returnToIdle();

    void initSkeleton();
    void setupBear();
    void setupGrinch();
    void animateSkeleton(State requested);
    void playOnSkeleton(const std::string& animation, bool loop);
    void playThenIdle(const std::string& animation);
    void startIdleCycle();
    void startFaceCycle();

    void initFrames(Color3 overlayColor);
    void loadFlipbooks();
    void addPictureFrame();
    void addFrameShadow();
    void animateFrames(State requested);
    Action* flipbookAction(const Flipbooks& books, State requested) const;
    void repositionShadow();

    std::string skinName;
    State state = State::None;
    Color3 mainColor;
    Sprite* shadow = nullptr;
    int actionCount = 0;

    /// Null unless the skin is skeletal.
    Skeleton* skeleton = nullptr;
    std::vector<std::string> idleAnimations;
    std::vector<std::string> faceAnimations;
    std::string matchAnimation = "cheer_match";
    std::string cheerAnimation = "cheer_triumph";
    std::string loseAnimation = "lose_sad";

    /// Null unless the skin is a flip-book.
    const FrameSkin* frameSkin = nullptr;
    Flipbooks frontFrames;
    Flipbooks backFrames;
    Sprite* backSprite = nullptr;
    NineSlice* pictureFrame = nullptr;
};
