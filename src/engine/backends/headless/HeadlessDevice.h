#pragma once

#include <string>
#include <vector>

#include "engine/core/Device.h"

namespace engine {

/// A screen of any shape that nobody sees. It remembers the links it was asked to open.
class HeadlessDevice : public Device {
public:
    explicit HeadlessDevice(Size shape) : visibleSize_(visibleSizeFor(shape)) {}

    const std::string& title() const { return title_; }
    const std::vector<std::string>& openedLinks() const { return openedLinks_; }
    bool hasQuit() const { return hasQuit_; }

    Size visibleSize() const override { return visibleSize_; }
    void setTitle(const std::string& title) override { title_ = title; }
    bool openLink(const std::string& url) override {
        if (!url.empty()) openedLinks_.push_back(url);
        return !url.empty();
    }
    void quit() override { hasQuit_ = true; }

private:
    Size visibleSize_;
    std::string title_;
    std::vector<std::string> openedLinks_;
    bool hasQuit_ = false;
};

}  // namespace engine
