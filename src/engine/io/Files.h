#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// Finds and reads files. A relative name is looked for in each search path under the asset folder and
/// then in that folder itself; an absolute one stands for itself.
class Files {
public:
    explicit Files(std::string assetFolder);

    void setSearchPaths(std::vector<std::string> paths);
    /// Empty when there is no such file.
    std::string fullPath(const std::string& name) const;
    bool exists(const std::string& name) const { return !fullPath(name).empty(); }
    /// The whole file, or nothing when it cannot be read. Its absence is not reported.
    std::optional<std::string> read(const std::string& name) const;
    /// The same for a file that the game ships: its absence is reported as a missing asset.
    std::optional<std::string> readAsset(const std::string& name) const;
    /// Deletes the file at an absolute path. False when there was none.
    bool remove(const std::string& path);

private:
    std::string assetFolder_;
    std::vector<std::string> searchPaths_;
    mutable std::unordered_map<std::string, std::string> foundAssets_;
};

}  // namespace engine
