#pragma once

#include <climits>
#include <string>
#include <vector>

#include "engine/Engine.h"

/// One piece of the board: its colour, its kind, the layer over it and where it is in its life, with every
/// animation that it plays on itself. A piece never looks at its neighbours; the board decides what happens to it.
class Gem : public Node {
public:
    enum class Type {
        Normal,
        VerticalStripe,
        HorizontalStripe,
        SquareBomb,
        Rainbow,
        Egg,
        Cactus,
        Spiral,
        VerticalBlocker,
        HorizontalBlocker,
        BuriedItem,
        Snow,
        BigGear,
        SmallGear,
        Covered,
        Bone,
        BonePart,
        Chest,
        Bug,
        Bubble,
        Hole,
        Honeycomb,
        Burger,
        Peanut,
        Lollipop,
        None,
    };

    /// The layer over a piece. The values after `Dirt` are dirt with one to five crystals.
    enum class Blocker { None = 0, Wrapper = 1, DoubleWrapper = 2, Ice = 4, Dirt = 5, DirtWithAllCrystals = 10 };

    /// A piece that a blast is about to match is `Transforming` too. An `Empty` piece only holds its cell's place.
    enum class State { Idle, Transforming, Matched, Destroying, Empty };

    /// The last stop of a path that leads off the board through the nearest exit.
    static constexpr int kExitIndex = INT_MIN;
    static constexpr int kHealthyCountdown = 3;
    static constexpr int kFullHoneycomb = 4;
    static constexpr int kFullBurger = 5;

    // Making and changing a piece (Gem.cpp)

    static Gem* create(int flavor, bool alternate, bool quest);
    /// A look-alike of `source`, for the piece that slides off the end of a track.
    static Gem* create(Gem* source);
    bool init(int flavor, bool alternate, bool quest);

    static std::string gemFrameName(int flavor, Type type, bool alternate, bool quest);
    void setType(Type newType);
    void setFlavor(int newFlavor, bool newAlternate);
    void updateSpriteFrame();
    void setGridScale(float scale);
    void queueMoveIndicies(const std::vector<int>& cells);

    // What the kind and the layer allow

    bool isMatchableType() const { return isOneOf(kMatchableTypes) && blocker != Blocker::Ice; }
    bool isSwappableType() const { return isOneOf(kSwappableTypes) && !isLockedIn(); }
    bool isDestroyableType() const;
    bool isBomb() const { return isOneOf(kBombTypes); }
    bool isDroppableType() const { return is(Type::Cactus, Type::Bug); }
    bool hasBlocker() const { return blocker != Blocker::None; }

    template <class... Types>
    bool is(Types... types) const {
        return ((type == types) || ...);
    }
    bool isStripe() const { return is(Type::VerticalStripe, Type::HorizontalStripe); }
    /// An ordinary piece, a stripe or a square bomb.
    bool isJubby() const { return type <= Type::SquareBomb; }
    bool isWrapped() const { return blocker == Blocker::Wrapper || blocker == Blocker::DoubleWrapper; }
    bool isUnderDirt() const { return blocker >= Blocker::Dirt; }
    bool isPoisoned() const { return poisonCountdown <= 0; }
    bool isMoving() const { return !moveIndices.empty(); }
    /// It is out of play: being destroyed, or only a placeholder.
    bool isGone() const { return state == State::Destroying || state == State::Empty; }

    // The layer (GemLayers.cpp)

    void setBlocker(Blocker layer, bool animated);
    /// Takes one layer off. False when there was none.
    bool decreaseBlocker();
    void removeAllBlockers();

    // The end of a piece (GemDestruction.cpp)

    void setMatched();
    void startDestruction(bool animated, float extraSeconds);
    /// The end of the piece's own animation and the board, once it has replaced the piece, each call this with
    /// true; whichever comes second removes it from the scene.
    void setReadyToRemove(bool ready);
    /// Makes it an invisible placeholder at once, for gravity to replace.
    void vacate();
    void animateBombDetonation();
    void splashEffect();

    // Animations (GemAnimations.cpp)

    void animateBouncing();
    void animateTurningIntoBomb(Type special);
    void animateHoneycombAbsorption();
    void animateDroppingIntoHoneycomb(Gem* honeycomb);
    /// Shows the stage that the next piece brings the honeycomb to.
    void updateHoneycombSprite();
    void setHoneycombFill(int fill);
    void addBurgerIngredient(bool animated);
    /// `onOpen` runs as the lid lifts. A chest that is just opening ignores the call.
    void animateChestOpen(Callback onOpen);
    void setupBugSprite();
    void animateBugMoving(float angle);
    void addPoisonVisuals();
    /// Called as the flight to a goal counter begins; no kind has a flourish of its own for that.
    void animateCollecting() {}

    /// Holds the sprite and stands at its bottom edge, so that a squash keeps the piece on the ground.
    Node* body = nullptr;
    Sprite* sprite = nullptr;
    int flavor = 0;
    bool alternate = false;
    Type type = Type::None;
    Blocker blocker = Blocker::None;
    State state = State::Idle;
    /// The special that it turns into instead of being destroyed.
    Type pendingType = Type::None;
    /// It reached the end of its path in this frame.
    bool landed = false;
    bool swapping = false;
    /// It carries a berry of the berry quest.
    bool quest = false;
    bool shuffleable = true;
    /// The scale at which it fills one cell.
    float gridScale = 1;
    /// The cells it has still to pass, next one first.
    std::vector<int> moveIndices;
    Vec2 velocity;
    /// Moves it can still spend on poison goop before it is poisoned.
    int poisonCountdown = kHealthyCountdown;
    /// Seconds before its destruction animation, or its flight to a counter, starts.
    float destructionDelay = 0;

    /// A bone's head is the top right cell of its footprint; set the size before the type.
    int boneWidth = 1;
    int boneHeight = 1;
    WeakPtr<Gem> boneHead;
    std::vector<RefPtr<Gem>> boneParts;

    int honeycombFill = 1;
    bool honeycombAccepting = true;
    int burgerLayers = 1;

private:
    using TypeSet = unsigned;
    static constexpr auto setOf = [](auto... types) { return ((TypeSet{1} << static_cast<int>(types)) | ...); };
    static constexpr TypeSet kSpecialTypes =
        setOf(Type::VerticalStripe, Type::HorizontalStripe, Type::SquareBomb, Type::Rainbow);
    static constexpr TypeSet kBombTypes = kSpecialTypes | setOf(Type::Honeycomb);
    static constexpr TypeSet kMatchableTypes =
        kSpecialTypes | setOf(Type::Normal, Type::Bubble, Type::Peanut, Type::None);
    static constexpr TypeSet kSwappableTypes =
        kMatchableTypes | setOf(Type::Egg, Type::Cactus, Type::Bug, Type::Burger);
    static constexpr int kBounceTag = 101;

    static bool isSpecial(Type kind) { return (kSpecialTypes & setOf(kind)) != 0; }
    bool isOneOf(TypeSet types) const { return (types & setOf(type)) != 0; }
    bool isLockedIn() const { return isWrapped() || blocker == Blocker::Ice; }

    void dressAs(Type newType);
    Sprite* decorate(const std::string& frame);
    void clearDecorations();
    void buildSnow();
    void buildBone();
    void showHoneycombStage(int stage);

    /// Gives the place at which a crystal has just gone.
    Vec2 buildLayerSprites(Blocker layer, bool animated);
    void buildIce(bool animated);
    Vec2 buildDirt(int crystals);
    void playLayerTransition(Blocker before, Vec2 place);
    void uncover();

    void destroyBone(bool animated);
    void popBubble();
    void shrinkAway();
    void changeIntoPendingType();
    void scatterSnow();
    void scatterPeanutChips();
    void scatterLollipop();
    void showSpecialFlash();
    void showRainbowRays();
    Action* becomeEmpty();

    std::vector<Sprite*> decorations;
    std::vector<Sprite*> blockerSprites;
    Sprite* bugBody = nullptr;
    Node* boneNode = nullptr;
    bool readyToRemove = false;
    bool chestOpening = false;
    /// Seconds more before a destroyed piece leaves its cell empty.
    float extraDelay = 0;
};
