#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace bake {

/// The contents of files by their paths.
using FileSet = std::map<std::string, std::string>;

/// Raise this when a change to the baker alters what it makes from unchanged sources.
inline constexpr char kBakerRevision[] = "1";

/// Keeps expensive results on disk under a digest of all that went into them. Any number of bakes may share one
/// folder at the same time, and it may be deleted whenever none is running.
class Cache {
public:
    explicit Cache(std::string folder) : folder_(std::move(folder)) {}

    /// What `make` returned for this recipe before, or else what it returns now.
    FileSet files(const std::string& recipe, const std::function<FileSet()>& make) const;
    std::string bytes(const std::string& recipe, const std::function<std::string()>& make) const;

private:
    std::optional<FileSet> load(const std::string& indexPath) const;
    void store(const std::string& indexPath, const FileSet& files) const;
    std::string blobPath(const std::string& digest) const;

    std::string folder_;
};

}  // namespace bake
