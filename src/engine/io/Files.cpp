#include "engine/io/Files.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool isFile(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

Files::Files(std::string assetFolder) : assetFolder_(std::move(assetFolder)) {
    setSearchPaths({});
}

void Files::setSearchPaths(std::vector<std::string> paths) {
    searchPaths_ = std::move(paths);
    for (std::string& path : searchPaths_) path = assetFolder_ + "/" + path + "/";
    searchPaths_.push_back(assetFolder_ + "/");
    foundAssets_.clear();
}

std::string Files::fullPath(const std::string& name) const {
    if (name.starts_with('/')) return isFile(name) ? name : "";
    if (const auto found = foundAssets_.find(name); found != foundAssets_.end()) return found->second;
    for (const std::string& folder : searchPaths_) {
        if (isFile(folder + name)) return foundAssets_[name] = folder + name;
    }
    return "";
}

std::optional<std::string> Files::read(const std::string& name) const {
    std::ifstream file(fullPath(name), std::ios::binary | std::ios::ate);
    if (!file || file.tellg() < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::optional<std::string> Files::readAsset(const std::string& name) const {
    std::optional<std::string> bytes = read(name);
    if (!bytes) reportMissingAsset("file", name);
    return bytes;
}

bool Files::remove(const std::string& path) {
    std::error_code ignored;
    return path.starts_with('/') && isFile(path) && std::filesystem::remove(path, ignored);
}

}  // namespace engine
