/*
 * Draws the board's blasts, beams, stars and claws, and plays the sounds of the beams and claws.
 * Pictures and particles mostly go into the shared effectNodes, one node per kind, and get their
 * size from the cell size so that they fit any board. Nothing here matches or removes a piece;
 * callers do that on their own timers, which have to agree with the durations used here. The bomb
 * and beam effects take their colour from the piece in the cell, so they must be called while it
 * is still there.
 */
#include "play/board/GridLayer.h"
#include "play/board/pieces/BoardEffects.h"
#include "ui/sound/SoundManager.h"

namespace {

/// The beam of a stripe grows through these lengths and widths, in cells.
constexpr Vec2 kBeamSizes[]{{15, 1.4}, {22, 1.6}, {27, 1.68}, {29, 1.69}, {30, 1.7}};

/// The particles that follow each star of a rainbow.
struct StarTrail {
    const char* file;
    float startSeconds;
};
constexpr StarTrail kStarTrailKinds[]{{"Particles/stars.plist", 0},
                                      {"Particles/red-orange.plist", 0},
                                      {"Particles/yellow-green.plist", 1.0f / 12},
                                      {"Particles/cyan-blue.plist", 1.0f / 6}};

/// Swings out to the left and curves in on a target `way` ahead, turning half round; then removes its node.
Action* starFlight(Vec2 way) {
    constexpr float kOutSeconds = 0.2f;
    constexpr float kInSeconds = 7.0f / 15;
    const Vec2 sway = Vec2{-way.y, way.x} * 0.3f;
    // For a way of (10, 0) the node moves by (3, 0) plus a sway of (0, 3), then by (7, 0) less
    // that sway, and so ends exactly on the target after 2/3 s.
    return together(sequence(sineIn(moveBy(kOutSeconds, way * 0.3f)), moveBy(kInSeconds, way * 0.7f), removeSelf()),
                    sequence(sineOut(moveBy(kOutSeconds, sway)), sineIn(moveBy(kInSeconds, -sway))),
                    rotateBy(kOutSeconds + kInSeconds, 180));
}

/// Plays a burst, and its echo later if the burst itself was heard.
void playBurst(Node* board, const std::string& prefix, float echoSeconds) {
    // If the first sound was not played, its echo would come out of nowhere, so it is dropped too.
    if (SoundManager::playEffect(prefix + "01") == SoundManager::kNoSound) return;
    board->run(sequence(delay(echoSeconds), playSound(prefix + "02")));
}

/// The scale at which a sprite is this wide.
float scaleToWidth(const Sprite* sprite, float width) {
    // The floor of 1 guards against a sprite without width.
    return width / std::max(sprite->width(), 1.0f);
}

}  // namespace

Sprite* GridLayer::addRing(Vec2 position, float scale, int opacity, const char* frame) {
    auto* ring = effectNodes[kRings]->add(Sprite::fromFrame(frame), position);
    ring->setScale(scale);
    ring->setOpacity(opacity);
    return ring;
}

ParticleSystem* GridLayer::addParticles(const std::string& file, Vec2 position, EffectNode node) {
    return effectNodes[node]->add(ParticleSystem::fromFile(file), position)->removeWhenFinished();
}

Sprite* GridLayer::playOnCell(const std::string& prefix, int frames, int cell, int zOrder) {
    Sprite* picture = add(playOnce(prefix, frames), gemPositionForGridIndex(cell), zOrder);
    // Scaled by the reference piece and not by the picture's own size, so artwork drawn larger
    // than a gem spills over the cell in proportion.
    picture->setScale(gemScaleForContentSize());
    return picture;
}

void GridLayer::glowBombEffect(int cell, float scale) {
    const Vec2 centre = gemPositionForGridIndex(cell);
    Sprite* explosion = effectNodes[kExplosions]->add(playOnce("bomb_bomb_boom_", 12, 1.0f / 12), centre);
    // With cells of 60 and a scale of 1.8 the explosion is 3.5 * 60 * 1.8 = 378 wide.
    explosion->setScale(scaleToWidth(explosion, 3.5f * cellSize * scale));
    recolor(explosion, GameManager::getInstance()->getGemColor(gems[cell]->flavor));
    explosion->run(sequence(delay(0.3f), fadeOut(0.7f)));

    const float unit = gemScaleForContentSize() * scale;
    addRing(centre, 0.45f * unit, 128)->run(shockwave(2.4f * unit, 3 * unit));
    after(0.1f, [=, this] { addParticles("Particles/bombCreated.plist", centre, kParticles)->setScale(unit); });
}

void GridLayer::stripeBombEffect(int cell, bool vertical, float ringScale, Vec2 offset) {
    const Vec2 centre = gemPositionForGridIndex(cell);
    auto* beam = effectNodes[kStripeBars]->add(Sprite::fromFrame("stripe_bar_02"), centre + offset);
    // Makes the beam one cell wide, so the entries of kBeamSizes can be read as multiples of a
    // cell.
    const float unit = scaleToWidth(beam, cellSize);
    beam->add(Sprite::fromFrame("stripe_bar_01"), beam->center());
    // Lets the fade below reach the second sprite, which is a child of the beam.
    beam->setCascadeOpacity(true);
    beam->setScale(unit);
    beam->setRotation(vertical ? 90 : 0);
    recolor(beam, GameManager::getInstance()->getGemColor(gems[cell]->flavor));

    ActionList growth;
    // Five steps of 1/6 s take as long as the wait and fade beside them, 1/3 + 1/2 s, so the beam
    // reaches full length as it vanishes.
    for (Vec2 size : kBeamSizes) growth.push_back(scaleTo(1.0f / 6, size.x * unit, size.y * unit));
    beam->run(sequence(together(sequence(growth), sequence(delay(1.0f / 3), fadeOut(0.5f))), removeSelf()));
    // Side beams pass 0 and stop here, without a ring or a sound.
    if (ringScale == 0) return;

    addRing(centre, 0.5f * ringScale, 0)
        ->run(sequence(together(scaleTo(0.3f, unit * ringScale), glimmer(0.3f)), removeSelf()));
    playBurst(this, vertical ? "Audio/column_burst" : "Audio/row_burst", 0);
}

void GridLayer::rainbowBombEffect(int cell, const Cells& targets) {
    for (int target : targets) shootStar(gemPositionForGridIndex(cell), gemPositionForGridIndex(target));
}

void GridLayer::shootStar(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    auto* star = effectNodes[kStars]->add(Sprite::fromFrame("rainbow_star"), from);
    star->setScale(2 * gemScaleForContentSize());
    star->setRotation(-toDegrees(way.angle()));
    star->run(starFlight(way));

    // Each kind of trail goes to the next effect node, so kStarTrailKinds must keep the order of
    // the nodes that begin at kStarTrails.
    int node = kStarTrails;
    for (const StarTrail& kind : kStarTrailKinds) {
        auto* trail = effectNodes[node++]->add(ParticleSystem::fromFile(kind.file), from);
        trail->setScale(1.2f * gemScaleForContentSize());
        // The trail flies the same path as the star, up to 1/6 s behind it, and removes itself at
        // the end.
        trail->run(sequence(delay(kind.startSeconds), starFlight(way)));
    }
    // The same delay after which combineRainbowAndSpecial changes its pieces, so each ring marks
    // the change.
    after(kRainbowSeconds, [this, to] { addRing(to, 0.15f, 128, "rainbow_bonus_ring")->run(shockwave(0.8f, 1)); });
}

void GridLayer::makeAnEffectGem(int flavor, int cell, Gem::Type type, bool hidden) {
    // Quest gems are ruled out, or a mere picture would count towards the level's limit. The ghost
    // is not put into `gems`, so the rules of the board do not see it.
    Gem* ghost = getStandardGem(flavor, shape().column(cell), shape().row(cell), false);
    ghost->setType(type);
    if (hidden) ghost->setOpacity(0);
    addChild(ghost, kZEffects);
    // Both branches last 0.75 s, which is kFirstBlastSeconds: a ghost made at the start of a merge
    // is gone when the first blast comes.
    ghost->run(
        together(sequence(delay(1.0f / 12), sineOut(scaleTo(1.0f / 6, 1.72f)), scaleTo(0.25f, 1.8f), scaleTo(0.25f, 0)),
                 sequence(fadeIn(1.0f / 6), delay(5.0f / 12), fadeOut(1.0f / 6), removeSelf())));
}

/// The cat's claws race outward from the cell for this long.
void GridLayer::catEffect(int cell, float seconds) {
    const Vec2 centre = gemPositionForGridIndex(cell);
    float unit = 1;
    // Four copies of the same blast, a quarter turn apart, cover the row and the column.
    for (float rotation : {0.0f, 90.0f, 180.0f, 270.0f}) {
        Sprite* blast = effectNodes[kStripeBars]->add(playOnce("bomb_stripe_blast_", 9), centre);
        // The same for all four blasts; kept after the loop as the final scale of the ring.
        unit = scaleToWidth(blast, cellSize);
        blast->setScale(unit);
        blast->setRotation(rotation);
        blast->setOpacity(211);
    }
    addRing(centre, 0.5f, 0)->run(sequence(together(scaleTo(0.3f, unit), glimmer(0.3f)), removeSelf()));

    for (float angle : {90.0f, 270.0f}) {
        for (ParticleSystem* sparks : {addParticles("Particles/lineBomb1.plist", centre, kParticles),
                                       addParticles("Particles/lineBomb2.plist", centre, kSecondParticles)}) {
            ParticleConfig& config = sparks->config();
            // Changed on each new system by itself: one pair of systems is aimed at 90 degrees,
            // the other at 270.
            config.angle.base = angle;
            // Speed variance times life is the distance that the variance alone carries a
            // particle, and it is fitted to the height of the board.
            fitParticles(sparks, config.speed.variance * config.life.base, height * cellSize);
        }
    }
    // The echo sounds after `seconds`, when the claws have finished their run.
    playBurst(this, "Audio/column_burst", seconds);
}
