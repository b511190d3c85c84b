/*
 * Runs particle effects described by property lists. fromFile takes the settings from configOf,
 * which reads each list once, and schedules the updates. An update ages the particles, drops the
 * expired, emits new ones and then reckons whether the effect is over. Each particle draws its
 * start and end values at birth, and draw blends between them by age over life.
 */
#include "engine/scene/ParticleSystem.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/io/PropertyList.h"

namespace engine {
namespace {

using Spread = ParticleConfig::Spread;

constexpr int kMostParticles = 10000;

// Each key is read with a second one of the same name plus `Variance`, as `life` with
// `lifeVariance`.
constexpr std::pair<const char*, Spread ParticleConfig::*> kSpreadKeys[] = {
    {"life", &ParticleConfig::life},
    {"angle", &ParticleConfig::angle},
    {"sourceX", &ParticleConfig::sourceX},
    {"sourceY", &ParticleConfig::sourceY},
    {"startSize", &ParticleConfig::startSize},
    {"endSize", &ParticleConfig::endSize},
    {"startSpin", &ParticleConfig::startSpin},
    {"endSpin", &ParticleConfig::endSpin},
    {"startRed", &ParticleConfig::startRed},
    {"startGreen", &ParticleConfig::startGreen},
    {"startBlue", &ParticleConfig::startBlue},
    {"startAlpha", &ParticleConfig::startAlpha},
    {"endRed", &ParticleConfig::endRed},
    {"endGreen", &ParticleConfig::endGreen},
    {"endBlue", &ParticleConfig::endBlue},
    {"endAlpha", &ParticleConfig::endAlpha},
    {"speed", &ParticleConfig::speed},
    {"radialAcceleration", &ParticleConfig::radialAcceleration},
    {"tangentialAcceleration", &ParticleConfig::tangentialAcceleration},
    {"startRadius", &ParticleConfig::startRadius},
    {"endRadius", &ParticleConfig::endRadius},
    {"degreesPerSecond", &ParticleConfig::degreesPerSecond},
};

ParticleConfig readConfig(const std::string& file) {
    const PropertyList list = PropertyList::load(file);
    ParticleConfig config;
    if (list["texture"].isEmpty()) {
        reportMissingAsset("file", file);
        return config;
    }
    // The texture is sought beside the list: effects/fire.plist gives effects/. Without a slash,
    // npos + 1 wraps to 0 and the prefix is empty.
    config.texture = file.substr(0, file.rfind('/') + 1) + list["texture"].text();
    config.additive = list["additive"].number() != 0;
    config.orbit = list["orbit"].number() != 0;
    // Clamped while still a float, since converting one beyond the range of int is undefined.
    config.maxParticles = static_cast<int>(std::clamp<float>(list["maxParticles"].number(), 0, kMostParticles));
    config.duration = list["duration"].number();
    config.emissionRate = list["emissionRate"].number();
    config.gravityX = list["gravityX"].number();
    config.gravityY = list["gravityY"].number();
    for (const auto& [key, member] : kSpreadKeys) {
        config.*member = {list[key].number(), list[key + std::string("Variance")].number()};
    }
    return config;
}

const ParticleConfig& configOf(const std::string& file) {
    // The map is never destroyed and does not move its entries, so the references stay valid. A
    // failed read is kept too and not tried again.
    static auto* configs = new std::map<std::string, ParticleConfig>;
    const auto found = configs->find(file);
    return found != configs->end() ? found->second : (*configs)[file] = readConfig(file);
}

float emissionRateOf(const ParticleConfig& config) {
    constexpr float kShortestBurst = 0.01f;
    if (config.emissionRate > 0) return config.emissionRate;
    // Spreads maxParticles over one life, or over the duration if that is shorter. With 100
    // particles and a life of 2 s, an endless effect emits 50 a second, and one lasting 0.5 s
    // emits 200.
    const float span = config.duration >= 0 ? std::min(config.duration, config.life.base) : config.life.base;
    return config.maxParticles / std::max(span, kShortestBurst);
}

float drawn(Spread spread) {
    // One sequence with a fixed seed serves all systems. Base 10 with variance 2 gives values from
    // 8 to 12.
    static Random scatter(1);
    return spread.base + spread.variance * scatter.between(-1, 1);
}

int toByte(float fraction) {
    return static_cast<int>(std::clamp(fraction, 0.0f, 1.0f) * 255);
}

}  // namespace

ParticleSystem* ParticleSystem::fromFile(const std::string& plistFile) {
    auto* system = make<ParticleSystem>();
    system->config_ = configOf(plistFile);
    system->setName(plistFile);
    system->setBlend(system->config_.additive ? Blend::Additive : Blend::Normal);
    if (!system->config_.texture.empty()) {
        // Without a picture the system draws nothing, but still runs and ends.
        if (Texture* texture = textureCache().load(system->config_.texture)) {
            system->picture_ = SpriteFrame::ofWholeTexture(texture);
        }
    }
    system->scheduleUpdate();
    return system;
}

ParticleSystem* ParticleSystem::removeWhenFinished() {
    removeWhenFinished_ = true;
    return this;
}

void ParticleSystem::restart() {
    particles_.clear();
    elapsed_ = 0;
    emitting_ = true;
}

void ParticleSystem::update(float dt) {
    if (renderer().drawsPixels()) {
        for (Particle& particle : particles_) advance(particle, dt);
        // The expired go before new ones are emitted, which frees their places in the same frame.
        std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
        if (emitting_) emit(dt);
    }

    // The end is reckoned rather than observed, so that it comes in the same frame without a screen.
    elapsed_ += dt;
    // Read before emitting_ is cleared below, so the count starts in the frame after emission
    // ends.
    sinceEmission_ = emitting_ ? 0 : sinceEmission_ + dt;
    if (config_.duration >= 0 && elapsed_ >= config_.duration) emitting_ = false;
    // Waits out the longest life that can be drawn: for life 2 and variance 0.5, until more than
    // 2.5 s have passed.
    if (removeWhenFinished_ && sinceEmission_ > config_.life.base + config_.life.variance) removeFromParent();
}

void ParticleSystem::emit(float dt) {
    // Fractions carry over: 50 a second at 0.016 s a frame owes 0.8, then 1.6, which emits one and
    // leaves 0.6. The cap limits what one long frame can owe.
    owedParticles_ = std::min<float>(owedParticles_ + emissionRateOf(config_) * dt, config_.maxParticles);
    const Vec2 birthplace = toWorld({});
    // Particles owed while the system is full are dropped, so no burst follows when places open.
    for (; owedParticles_ >= 1; --owedParticles_) {
        if (std::ssize(particles_) < config_.maxParticles) particles_.push_back(spawn(birthplace));
    }
}

ParticleSystem::Particle ParticleSystem::spawn(Vec2 birthplace) const {
    constexpr float kShortestLife = 0.001f;
    const ParticleConfig& c = config_;
    // Kept above 0 because age is divided by life.
    const float life = std::max(drawn(c.life), kShortestLife);
    const float angle = toRadians(drawn(c.angle));
    // life and angle are drawn beforehand because orbitAngle needs them again: 90 degrees per
    // second over a life of 2 s ends 180 degrees on.
    Particle particle{
        .life = life,
        .position = {drawn(c.sourceX), drawn(c.sourceY)},
        .velocity = Vec2::fromAngle(angle) * drawn(c.speed),
        .birthplace = birthplace,
        .radialAcceleration = drawn(c.radialAcceleration),
        .tangentialAcceleration = drawn(c.tangentialAcceleration),
        .size = {drawn(c.startSize), drawn(c.endSize)},
        .spin = {drawn(c.startSpin), drawn(c.endSpin)},
        .red = {drawn(c.startRed), drawn(c.endRed)},
        .green = {drawn(c.startGreen), drawn(c.endGreen)},
        .blue = {drawn(c.startBlue), drawn(c.endBlue)},
        .alpha = {drawn(c.startAlpha), drawn(c.endAlpha)},
        .radius = {drawn(c.startRadius), drawn(c.endRadius)},
        .orbitAngle = {angle, angle + toRadians(drawn(c.degreesPerSecond)) * life},
    };
    // Puts an orbiting particle at its starting radius; for the others a step of 0 changes
    // nothing.
    advance(particle, 0);
    return particle;
}

void ParticleSystem::advance(Particle& particle, float dt) const {
    particle.age += dt;
    if (config_.orbit) {
        const float t = particle.age / particle.life;
        // An orbit follows from age alone, so velocity and acceleration play no part.
        particle.position = Vec2::fromAngle(particle.orbitAngle.at(t)) * particle.radius.at(t);
        return;
    }
    const Vec2 outward = particle.position.normalized();
    // The tangent is the outward direction turned a quarter counterclockwise: (1, 0) becomes (0,
    // 1).
    const Vec2 acceleration = Vec2{config_.gravityX, config_.gravityY} + outward * particle.radialAcceleration +
                              Vec2{-outward.y, outward.x} * particle.tangentialAcceleration;
    particle.velocity += acceleration * dt;
    particle.position += particle.velocity * dt;
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    if (!picture_ || particles_.empty()) return;
    const Vec2 origin = toWorld({});
    const Rect unitSquare{-0.5f, -0.5f, 1, 1};
    std::vector<Quad> quads;
    quads.reserve(particles_.size());
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        // Variance can take the size below 0, which would turn the picture over.
        const float side = std::max(particle.size.at(t), 0.0f);
        Transform placed = state.toWorld * Transform::make(particle.position, particle.spin.at(t), {side, side});
        if (positionType_ == PositionType::Free) {
            // Undoes the node's movement since the birth: born at x 100 with the node now at 130,
            // the particle shifts by -30 and does not trail along.
            placed.tx += particle.birthplace.x - origin.x;
            placed.ty += particle.birthplace.y - origin.y;
        }
        const Color4 color{toByte(particle.red.at(t)), toByte(particle.green.at(t)), toByte(particle.blue.at(t)),
                           toByte(particle.alpha.at(t) * state.opacity)};
        quads.push_back(picture_->quad(picture_->rect(), unitSquare, placed, color));
    }
    renderer.drawQuads(material(picture_->texture()), quads);
}

}  // namespace engine
