/*
 * Creates a uniquely named folder under the system's temporary directory, reads and writes files
 * by their names relative to it, and removes it on destruction.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "ruder-flom-XXXXXX") {
    // `mkdtemp` replaces the six X's in place, so `path_` then holds the real name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot create " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code `remove_all` reports a failed removal there instead of throwing from the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::write(const std::string& name, const std::string& content) const {
    const std::filesystem::path file = std::filesystem::path(path_) / name;
    // Lets a name contain folders: "a/b.txt" creates "a" first.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TemporaryFolder::read(const std::string& name) const {
    std::ifstream file(path_ + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}
