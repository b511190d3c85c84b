#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/core/Project.h"

namespace bake {

/// One frame or file of a manifest: a template and what it is given.
struct Entry {
    /// The frame's name, or the path of the file to make.
    std::string name;
    /// The line of the manifest.
    std::string place;
    std::string file;
    /// Empty for the whole file.
    std::string macro;
    Record parameters;

    std::string expand(Templates& templates) const;
    /// Changes whenever the result may.
    std::string recipe(Templates& templates) const;
    double numberOr(const std::string& key, double fallback) const;
    double zoom() const { return numberOr("zoom", 1); }

    /// Returns what the work returns, and names this entry in whatever it throws.
    template <class Work>
    auto blame(Work&& work) const {
        try {
            return work();
        } catch (const std::exception& error) {
            throw SourceError(error, "in " + name + " (" + file + "), asked for by " + place);
        }
    }
};

using Entries = std::vector<Entry>;

/// All that the manifests ask for.
struct Catalogue {
    std::map<std::string, Entries> groups;
    std::map<std::string, Entries> atlases;
    Entries images;
    Entries texts;
    Entries fonts;
    Entries sounds;
    Entries copies;
};

/// Reads every manifest of the project. A bad line or file is noted as a problem and left out.
Catalogue readManifests(Project& project);

}  // namespace bake
