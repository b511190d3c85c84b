#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "bake/core/Files.h"
#include "bake/core/Project.h"

namespace bake {

/// A test with a scratch folder for sources, assets and cache.
class ContentFolder : public testing::Test {
protected:
    ~ContentFolder() override { std::filesystem::remove_all(root_); }

    std::string content() const { return root_ + "/content"; }
    void write(const std::string& path, const std::string& text) const { writeFile(content() + "/" + path, text); }

    const std::string root_ = testing::TempDir() + "ruder-bake-" + std::to_string(getpid());
};

}  // namespace bake
