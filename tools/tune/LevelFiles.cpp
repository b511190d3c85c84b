/*
 * Keeps the levels and the table of their proofs on disk, in the source folder given at build
 * time. Levels are stored one per file, while all proofs share one table that is written anew as a
 * whole.
 */
#include "tune/LevelFiles.h"

#include "bake/core/Files.h"
#include "bake/core/Text.h"

using namespace bake;

namespace {

constexpr char kProofsFile[] = "content/levels/proofs.csv";
constexpr std::string_view kProofsHeader = "level,winning seed,win rate";

}  // namespace

std::string sourcePath(const std::string& path) {
    return RUDER_SOURCE_FOLDER "/" + path;
}

Levels loadLevels() {
    Levels levels;
    for (const std::string& file : filesUnder(sourcePath("content/levels"), ".level")) {
        // Should two files yield the same id, the one read later replaces the other.
        levels[LevelId::ofFile(file)] = LevelSource::parse(readFile(file), file);
    }
    return levels;
}

void saveLevel(LevelId id, const LevelSource& level) {
    writeFile(id.fileIn(sourcePath("content")), level.format());
}

Proofs loadProofs() {
    Proofs proofs;
    // A table that cannot be read counts as empty, so loading then gives no proofs.
    forEachLine(tryReadFile(sourcePath(kProofsFile)).value_or(""), kProofsFile, [&](std::string_view line) {
        if (line == kProofsHeader) return;
        const std::vector<std::string> cells = split(line, ',');
        // Rows hold the level's name without its suffix, which is put back here for `ofFile`. A
        // row of fewer than three cells makes `at` throw.
        proofs[LevelId::ofFile(cells.at(0) + ".level")] = {wholeNumber(cells.at(1)), wholeNumber(cells.at(2))};
    });
    return proofs;
}

void saveProofs(const Proofs& proofs) {
    std::string table = std::string(kProofsHeader) + "\n";
    // Rows follow the map's order, and levels missing from the map lose theirs.
    for (const auto& [id, proof] : proofs) {
        table += joined({id.name(), std::to_string(proof.seed), std::to_string(proof.winRate)}, ",") + "\n";
    }
    writeFile(sourcePath(kProofsFile), table);
}
