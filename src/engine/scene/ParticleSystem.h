#pragma once

#include <string>
#include <vector>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/ShadedNode.h"

namespace engine {

/// What a particle file holds. Each member is the key of the same name in its property list; one that is a
/// Spread also has a key with "Variance" appended. Lengths are in points, angles in degrees anticlockwise.
struct ParticleConfig {
    /// Each particle draws its own value, up to `variance` to either side of `base`.
    struct Spread {
        float base = 0;
        float variance = 0;
    };

    /// "texture": an image file beside the property list. "additive": true for light that adds up.
    std::string texture;
    bool additive = false;
    /// The most that are alive at once.
    int maxParticles = 0;
    /// Seconds of emission; negative for no end.
    float duration = 0;
    /// Particles a second. Left at 0 it is `maxParticles` over the shorter of `life` and a set `duration`.
    float emissionRate = 0;
    Spread life;
    Spread angle;
    /// Where they start, round the node's origin.
    Spread sourceX, sourceY;
    Spread startSize, endSize;
    /// The turn of the picture, clockwise.
    Spread startSpin, endSpin;
    /// From 0 to 1.
    Spread startRed, startGreen, startBlue, startAlpha;
    Spread endRed, endGreen, endBlue, endAlpha;

    Spread speed;
    float gravityX = 0, gravityY = 0;
    Spread radialAcceleration, tangentialAcceleration;

    /// When true the particles circle the origin by the three members below, and the five above are unused.
    bool orbit = false;
    Spread startRadius, endRadius;
    Spread degreesPerSecond;
};

/// Emits and draws particles from the moment it is in the scene. Its randomness is its own, so that it
/// never changes the course of a game.
class ParticleSystem : public ShadedNode {
public:
    /// Whether particles stay behind in the world when the node moves, or move with it.
    enum class PositionType { Free, Grouped };

    /// Never null: a missing or damaged file is reported and gives a system that emits nothing.
    static ParticleSystem* fromFile(const std::string& plistFile);

    /// Changes apply to the particles emitted afterwards.
    ParticleConfig& config() { return config_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    /// Has the node remove itself when emission has ended and the last particle is gone.
    ParticleSystem* removeWhenFinished();
    /// Ends emission; the particles that are alive go on.
    void stop() { emitting_ = false; }
    /// Starts again from the beginning.
    void restart();

    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    /// A value at a particle's birth and at its death.
    struct Span {
        float start = 0;
        float end = 0;
        float at(float t) const { return start + (end - start) * t; }
    };
    struct Particle {
        float age = 0;
        float life = 0;
        Vec2 position;
        Vec2 velocity;
        /// Where the node's origin was in the world at the particle's birth.
        Vec2 birthplace;
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;
        Span size, spin, red, green, blue, alpha, radius, orbitAngle;
    };

    void emit(float dt);
    Particle spawn(Vec2 birthplace) const;
    void advance(Particle& particle, float dt) const;

    ParticleConfig config_;
    RefPtr<SpriteFrame> picture_;
    std::vector<Particle> particles_;
    PositionType positionType_ = PositionType::Free;
    float elapsed_ = 0;
    float sinceEmission_ = 0;
    float owedParticles_ = 1;
    bool emitting_ = true;
    bool removeWhenFinished_ = false;
};

}  // namespace engine
