#pragma once

#include <string>

/// A new, empty folder that goes, with all that is in it, when this object does.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }
    /// Writes a file into the folder and gives its whole path.
    std::string write(const std::string& name, const std::string& content) const;
    /// Empty when there is no such file.
    std::string read(const std::string& name) const;

private:
    std::string path_;
};
