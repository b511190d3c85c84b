#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::optional<std::string> tryReadFile(const std::string& path);

/// Throws when the file cannot be read.
std::string readFile(const std::string& path);

/// Makes the folders on the way and replaces the file in one step, so that no reader sees half of it.
void writeFile(const std::string& path, std::string_view bytes);

/// The files at any depth of a folder whose names have this ending, sorted. A missing folder has none.
std::vector<std::string> filesUnder(const std::string& folder, std::string_view ending = "");

bool fileExists(const std::string& path);

/// The path of `name` seen from the folder that holds `file`.
std::string pathBeside(const std::string& file, const std::string& name);

std::string fileNameOf(const std::string& path);

/// The SHA-256 of the bytes, in hexadecimal.
std::string digestOf(std::string_view bytes);

}  // namespace bake
