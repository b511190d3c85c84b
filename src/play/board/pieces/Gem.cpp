/*
 * Builds a piece and keeps its look in step with its type, flavour and state. The sprite's frame
 * comes from gemFrameName; kinds that need more get decorations, which setType clears and dressAs
 * builds anew. The sprite sits in a body node that can be hidden as a whole, leaving the
 * decorations visible. Code that changes type or flavour should go through setType or setFlavor,
 * since writing the fields directly leaves the old frame in place.
 */
#include "play/board/pieces/Gem.h"

#include "model/GameManager.h"
#include "play/board/pieces/BoardEffects.h"

namespace {

/// During this event the cactus is a candy cane.
constexpr int kWinterEvent = 4;
constexpr int kChestFlavor = 5;
constexpr int kPeanutFlavor = 2;
// init puts the sprite at 0.5 of its height within the body, so a lollipop stands a twentieth of
// its height higher.
constexpr float kLollipopRise = 0.55f;

/// The frame of a kind that looks the same in every colour, or null.
const char* colourlessFrameName(Gem::Type type) {
    using enum Gem::Type;
    switch (type) {
        case Rainbow: return "bomb_rainbow";
        case Egg: return "element_egg";
        case Cactus:
            return GameManager::getInstance()->currentEvent == kWinterEvent ? "blocker_candycane" : "blocker_cactus";
        case Spiral: return "blocker_spiral";
        case VerticalBlocker: return "blocker_vertical";
        case HorizontalBlocker: return "blocker_horizontal";
        case Honeycomb: return "element_honeycomb_base";
        case Burger: return "element_burger05";
        case Peanut: return "element_peanut";
        default: return nullptr;
    }
}

struct ColouredFrames {
    const char* prefix;
    bool hasAlternate;
};

ColouredFrames colouredFrames(Gem::Type type) {
    using enum Gem::Type;
    switch (type) {
        case VerticalStripe: return {"bomb_vert_", true};
        case HorizontalStripe: return {"bomb_horz_", true};
        case SquareBomb: return {"bomb_square_", true};
        case Bubble: return {"element_star_", false};
        case Lollipop: return {"element_lolli_", false};
        // Kinds without coloured frames of their own fall back on the ordinary piece, but only
        // Normal and None may use its alternate look.
        default: return {"gem_", type == Normal || type == None};
    }
}

}  // namespace

Gem* Gem::create(int flavor, bool alternate, bool quest) {
    return makeAndInit<Gem>(flavor, alternate, quest);
}

bool Gem::init(int flavor, bool alternate, bool quest) {
    this->flavor = flavor;
    this->alternate = alternate;
    this->quest = quest;
    type = Type::Normal;
    setCascadeOpacity(true);

    sprite = Sprite::fromFrame(gemFrameName(flavor, type, alternate, quest));
    // The body's origin lies at the foot of the sprite while the sprite stays centred on the
    // piece, so scaling the body squashes it against its base.
    body = add(Node::create(), {0, -sprite->height() / 2});
    body->setCascadeOpacity(true);
    body->add(sprite, {0, sprite->height() / 2});
    return true;
}

Gem* Gem::create(Gem* source) {
    Gem* copy = create(source->flavor, source->alternate, source->quest);
    if (source->is(Type::Bug, Type::Snow, Type::Chest)) {
        // These show nothing but their decoration, and would pass for ordinary pieces without it.
        copy->setType(source->type);
    } else {
        // The type is set directly, so dressAs does not run and no decorations are built.
        copy->type = source->type;
        copy->sprite->setFrame(gemFrameName(source->flavor, source->type, source->alternate, source->quest));
    }
    copy->setBlocker(source->blocker, false);
    copy->state = source->state;
    copy->pendingType = source->pendingType;
    copy->landed = source->landed;
    copy->setCascadeOpacity(source->cascadesOpacity());
    // Carries over an offset such as the lollipop's, which is otherwise set only in dressAs.
    copy->sprite->setPosition(source->sprite->position());
    copy->setPosition(source->position());
    copy->setGridScale(source->gridScale);

    while (copy->burgerLayers < source->burgerLayers) copy->addBurgerIngredient(false);
    if (source->is(Type::Honeycomb)) copy->setHoneycombFill(source->honeycombFill);
    return copy;
}

std::string Gem::gemFrameName(int flavor, Type type, bool alternate, bool quest) {
    if (const char* name = colourlessFrameName(type)) return name;

    const ColouredFrames frames = colouredFrames(type);
    // Flavours count from zero and frames from one, so flavour 0 uses frame number 1. The suffixes
    // have a fixed order: a piece with both ends in "altquest".
    std::string name = numberedName(frames.prefix, flavor + 1);
    if (alternate && frames.hasAlternate) name += "alt";
    if (quest) name += "quest";
    return name;
}

void Gem::setType(Type newType) {
    // Setting the same type again leaves the decorations untouched.
    if (newType == type) return;

    clearDecorations();
    // This still asks for the old type, so it must come before the assignment below. dressAs also
    // runs under the old type; the frame is right only after updateSpriteFrame has seen the new
    // one.
    if (is(Type::Spiral)) addChild(playOnce("blocker_spiral_break_", 3));
    dressAs(newType);
    type = newType;
    updateSpriteFrame();

    // These kinds are drawn by their decorations alone, so the ordinary piece beneath them is
    // hidden.
    body->setVisible(!is(Type::BigGear, Type::SmallGear, Type::Bone, Type::BonePart, Type::Chest, Type::Bug));
    setVisible(!is(Type::Covered, Type::Hole));
}

void Gem::dressAs(Type newType) {
    const Size cell = sprite->boundingBox().size;
    switch (newType) {
        case Type::Snow: buildSnow(); break;
        // Both gears share a frame and extend up and to the right of their own cell. A centre one
        // whole cell away suits a gear three cells across; half a cell and a scale of 2/3 suit one
        // of two.
        case Type::BigGear: decorate("element_biggear")->setPosition(cell.at(1, 1)); break;
        case Type::SmallGear: {
            Sprite* gear = decorate("element_biggear");
            gear->setPosition(cell.center());
            gear->setScale(2.0f / 3);
            break;
        }
        case Type::Bone: buildBone(); break;
        case Type::Chest:
            decorate("element_chest01");
            setFlavor(kChestFlavor, false);
            break;
        case Type::Bug: setupBugSprite(); break;
        case Type::Bubble: decorate("element_bubble_pop01"); break;
        case Type::Honeycomb: showHoneycombStage(honeycombFill); break;
        case Type::Peanut: setFlavor(kPeanutFlavor, false); break;
        case Type::Lollipop: sprite->setY(kLollipopRise * sprite->height()); break;
        default: break;
    }
}

Sprite* Gem::decorate(const std::string& frame) {
    return decorations.emplace_back(add(Sprite::fromFrame(frame), {}, 1));
}

void Gem::clearDecorations() {
    // The list is emptied before the sprites are removed, so it holds no pointers to removed ones.
    for (Sprite* decoration : std::exchange(decorations, {})) decoration->removeFromParent();
    bugBody = nullptr;
}

void Gem::buildSnow() {
    auto* pile = add(Sprite::fromFrame("blocker_snow_02"), {});
    pile->setScale(1.5f);
    pile->run(sequence(delay(0.0625f), playFrames("blocker_snow_", 2, 5, 0.025f)));
    sprite->setVisible(false);
}

/// The bone is built upright from square segments as thick as its shorter side, and turned if it lies flat.
void Gem::buildBone() {
    destructionDelay = 0.4f;
    // The bone's width and height must be set before the type, since a thickness of zero would be
    // a division by zero. A bone of 2 by 6 cells has thickness 2 and (6 - 4) / 2 = 1 middle; one
    // of 1 by 4 has two.
    const int thickness = std::min(boneWidth, boneHeight);
    const int middles = (std::max(boneWidth, boneHeight) - 2 * thickness) / thickness;
    const Size cell = sprite->size();
    const Size segment = cell * static_cast<float>(thickness);

    // The piece that owns the bone is in its upper right cell, so the centre lies left and down:
    // 1.5 cells down for a bone of 1 by 4.
    boneNode = add(Node::create(), -cell.at(boneWidth - 1.0f, boneHeight - 1.0f) / 2);
    boneNode->setCascadeOpacity(true);
    if (boneWidth > boneHeight) boneNode->setRotation(90);

    const auto addSegment = [&](const char* frame, float segmentsUp, int zOrder) {
        auto* piece = boneNode->add(Sprite::fromFrame(frame), {0, segmentsUp * segment.height}, zOrder);
        piece->setScale(segment.width / piece->width());
        return piece;
    };
    // Offsets are counted in segments from the centre. Two middles lie at 0.5 and -0.5, and the
    // ends follow at 1.5 and -1.5.
    for (int i = 0; i < middles; ++i) addSegment("element_bone_middle", (middles - 1) / 2.0f - i, 0);
    decorations.push_back(addSegment("element_bone_end", (middles + 1) / 2.0f, 1));
    Sprite* lowerEnd = addSegment("element_bone_end", -(middles + 1) / 2.0f, 1);
    // Mirroring sideways and turning by 180 degrees together flip the end upside down.
    lowerEnd->setFlippedX(true);
    lowerEnd->setRotation(180);
}

void Gem::setFlavor(int newFlavor, bool newAlternate) {
    flavor = newFlavor;
    alternate = newAlternate;
    updateSpriteFrame();
}

void Gem::updateSpriteFrame() {
    // The poison suffix goes on after the whole name, so each kind that can be poisoned needs a
    // frame with that ending.
    sprite->setFrame(gemFrameName(flavor, type, alternate, false) + (isPoisoned() ? "_poison" : ""));
}

void Gem::setGridScale(float scale) {
    // Remembered apart from the node's current scale, so that an animation such as the hint's
    // pulse can find its way back.
    gridScale = scale;
    setScale(scale);
}

void Gem::queueMoveIndicies(const std::vector<int>& cells) {
    // New cells go behind those still waiting, so the piece visits them in the order in which they
    // were queued.
    moveIndices.insert(moveIndices.end(), cells.begin(), cells.end());
}

bool Gem::isDestroyableType() const {
    using enum Type;
    if (isLockedIn()) return false;
    // A honeycomb can be destroyed only once it is full, so it is decided here and does not appear
    // in the list below.
    if (is(Honeycomb)) return honeycombFill >= kFullHoneycomb;
    return !is(Cactus, BuriedItem, BigGear, SmallGear, Covered, Bone, BonePart, Chest, Bug, Hole);
}
