/*
 * Stores results in two layers: an index for each recipe lists paths and content digests, and
 * blobs hold the contents under those digests. Equal contents are thus kept once, however many
 * recipes yield them. A lookup either restores the complete set or counts as a miss, after which
 * the result is made and stored anew.
 */
#include "bake/core/Cache.h"

#include "bake/core/Files.h"
#include "bake/core/Text.h"

namespace bake {

FileSet Cache::files(const std::string& recipe, const std::function<FileSet()>& make) const {
    const std::string indexPath = folder_ + "/recipes/" + digestOf(kBakerRevision + recipe);
    if (auto known = load(indexPath)) return std::move(*known);
    // If making throws, nothing is stored and the next call tries again.
    FileSet made = make();
    store(indexPath, made);
    return made;
}

std::string Cache::bytes(const std::string& recipe, const std::function<std::string()>& make) const {
    // Both functions share one space of keys, so a recipe must not serve for both.
    return files(recipe, [&] { return FileSet{{"bytes", make()}}; }).at("bytes");
}

// An index has a line for each file: the digest of its contents, a tab, its path.
std::optional<FileSet> Cache::load(const std::string& indexPath) const {
    const auto index = tryReadFile(indexPath);
    // An empty index is a miss, so a result without files is made again each time.
    if (!index || index->empty()) return std::nullopt;
    FileSet files;
    for (const std::string& line : split(*index, '\n')) {
        const auto columns = split(line, '\t');
        auto contents = columns.size() == 2 ? tryReadFile(blobPath(columns[0])) : std::nullopt;
        // Checking the digest again turns a damaged or half-written blob into a miss for the whole
        // set.
        if (!contents || digestOf(*contents) != columns[0]) return std::nullopt;
        files[columns[1]] = std::move(*contents);
    }
    return files;
}

void Cache::store(const std::string& indexPath, const FileSet& files) const {
    std::string index;
    for (const auto& [path, contents] : files) {
        const std::string digest = digestOf(contents);
        // Comparing contents avoids needless writes and also replaces a damaged blob.
        if (tryReadFile(blobPath(digest)) != contents) writeFile(blobPath(digest), contents);
        index += digest + "\t" + path + "\n";
    }
    // The index goes last, so that it never names blobs that are still to be written.
    writeFile(indexPath, index);
}

std::string Cache::blobPath(const std::string& digest) const {
    return folder_ + "/blobs/" + digest;
}

}  // namespace bake
