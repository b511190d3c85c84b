/*
 * Wraps file access for the bake: whole files are read or written as bytes, folders are listed in
 * a stable order, and contents are boiled down to digests. Reading has a quiet form that returns
 * nothing on failure and a throwing form built on it.
 */
#include "bake/core/Files.h"

#include <openssl/sha.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

namespace bake {

namespace fs = std::filesystem;

std::optional<std::string> tryReadFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // Fewer bytes than the size promised count as a failure, while an empty file reads well as an
    // empty string.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::string readFile(const std::string& path) {
    auto bytes = tryReadFile(path);
    if (!bytes) throw std::runtime_error("cannot read " + path);
    return std::move(*bytes);
}

void writeFile(const std::string& path, std::string_view bytes) {
    fs::create_directories(fs::absolute(path).parent_path());
    // The temporary file stands in the target's own folder, so the rename need not cross file
    // systems. The random number keeps apart writers of the same path.
    const std::string temporary = path + ".part" + std::to_string(std::random_device()());
    std::ofstream file(temporary, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so the test below also sees a disk that filled up late.
    file.close();
    if (!file) {
        fs::remove(temporary);
        throw std::runtime_error("cannot write " + path);
    }
    fs::rename(temporary, path);
}

std::vector<std::string> filesUnder(const std::string& folder, std::string_view ending) {
    std::vector<std::string> paths;
    if (!fs::is_directory(folder)) return paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(ending)) paths.push_back(entry.path());
    }
    // Directory iteration has no fixed order.
    std::ranges::sort(paths);
    return paths;
}

bool fileExists(const std::string& path) {
    return fs::is_regular_file(path);
}

std::string pathBeside(const std::string& file, const std::string& name) {
    // "../c.png" beside "a/b/x.json" becomes "a/c.png".
    return (fs::path(file).parent_path() / name).lexically_normal();
}

std::string fileNameOf(const std::string& path) {
    return fs::path(path).filename();
}

std::string digestOf(std::string_view bytes) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    std::string text;
    for (const unsigned char byte : digest) text += {kHexDigits[byte / 16], kHexDigits[byte % 16]};
    return text;
}

}  // namespace bake
