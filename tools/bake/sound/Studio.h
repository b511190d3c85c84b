#pragma once

#include <string>
#include <vector>

#include "bake/sound/Clip.h"

namespace bake {

inline constexpr char kSoundfont[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";

/// Runs SoX, abc2midi and FluidSynth for one sound, in a scratch folder that lasts as long as it does. A program that
/// fails or so much as warns, of clipping or of a bar with too many beats, ends the work with its own words.
class Studio {
public:
    using Words = std::vector<std::string>;

    Studio();
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    /// What a chain of SoX effects makes from nothing.
    Clip synthesise(const Words& effects) const;
    /// A tune in ABC notation, played on the soundfont and passed through a chain of SoX effects.
    Clip perform(const std::string& tune, const Words& effects) const;
    std::string encodeOgg(const Clip& clip) const;

private:
    Clip process(const Words& input, const Words& effects) const;
    void run(const Words& command) const;
    std::string scratch(const std::string& name) const { return folder_ + "/" + name; }

    std::string folder_;
};

}  // namespace bake
