#include "bake/sound/SoundJobs.h"

#include <cmath>
#include <iterator>
#include <sstream>

#include "bake/core/Files.h"
#include "bake/core/Text.h"
#include "bake/sound/Studio.h"

namespace bake {
namespace {

constexpr double kDefaultLoudness = -18;
/// Leaves room for the encoder's overshoot and for the music underneath.
constexpr double kHighestPeak = -3;
/// The encoder smears a sharp attack backwards, and without this room the file would open with a click.
constexpr double kLeadIn = 0.006;

/// One voice of a sound: the line `synth LEVEL START EFFECTS...`, or the line `tune LEVEL START EFFECTS...` with ABC
/// notation after it, up to a line `end`.
struct Layer {
    std::string heading;
    double level = 0;
    double start = 0;
    Studio::Words effects;
    std::optional<std::string> tune;
};

std::string readTune(std::istream& source) {
    std::string tune;
    for (std::string line; std::getline(source >> std::ws, line);) {
        if (trimmed(line) == "end") return tune;
        tune += line + "\n";
    }
    throw std::runtime_error("a tune has no \"end\"");
}

Layer readLayer(const std::string& heading, std::istream& source) {
    Layer layer{heading};
    std::istringstream words(heading);
    std::string kind;
    words >> kind >> layer.level >> layer.start;
    if (!words || (kind != "synth" && kind != "tune") || layer.start < 0) {
        throw std::runtime_error("expected synth or tune, a level and a start, not \"" + heading + "\"");
    }
    layer.effects.assign(std::istream_iterator<std::string>(words), {});
    if (kind == "tune") {
        layer.tune = readTune(source);
    } else {
        layer.effects.insert(layer.effects.begin(), "synth");
    }
    return layer;
}

std::vector<Layer> readLayers(const std::string& text) {
    std::vector<Layer> layers;
    std::istringstream source(text);
    for (std::string line; std::getline(source >> std::ws, line);) layers.push_back(readLayer(line, source));
    if (layers.empty()) throw std::runtime_error("the sound has no layers");
    return layers;
}

/// The layer at the level that it asks for, however loud its instrument happens to be.
Clip record(const Studio& studio, const Layer& layer) {
    try {
        Clip clip = layer.tune ? studio.perform(*layer.tune, layer.effects) : studio.synthesise(layer.effects);
        const double loudness = clip.loudness();
        if (!std::isfinite(loudness)) throw std::runtime_error("the layer is silent");
        clip.amplify(layer.level - loudness);
        return clip;
    } catch (const std::runtime_error& error) {
        throw SourceError(error, "in the layer \"" + layer.heading + "\"");
    }
}

FileSet bakeSound(Project& project, const Entry& sound) {
    const Studio studio;
    Clip mix;
    for (const Layer& layer : readLayers(sound.expand(project.templates))) {
        mix.mixIn(record(studio, layer), layer.start);
    }
    if (const double loop = sound.numberOr("loop", 0); loop > 0) {
        mix.foldIntoLoop(loop);
    } else {
        mix.trim();
        mix.delay(kLeadIn);
    }
    mix.amplify(std::min(sound.numberOr("loudness", kDefaultLoudness) - mix.loudness(), kHighestPeak - mix.peak()));
    return {{sound.name, studio.encodeOgg(mix)}};
}

}  // namespace

std::vector<Job> soundJobs(Project& project, const Catalogue& catalogue) {
    if (catalogue.sounds.empty()) return {};
    const std::string soundfontDigest = digestOf(readFile(kSoundfont));
    std::vector<Job> jobs;
    for (const Entry& sound : catalogue.sounds) {
        jobs.push_back({"sound " + sound.name, sound.recipe(project.templates) + soundfontDigest,
                        [&project, &sound] { return sound.blame([&] { return bakeSound(project, sound); }); }});
    }
    return jobs;
}

}  // namespace bake
