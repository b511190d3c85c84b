#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/backends/desktop/PendingCompletions.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Turns PNG and JPEG files into premultiplied pixels, at once or one after the other on a thread of its own.
class ImageDecoder {
public:
    ImageDecoder();

    static std::optional<Image> decode(const std::string& path);
    void decodeAsync(const std::string& path, Renderer::ImageCompletion completion);
    /// Returns when every image asked for will arrive in the next frame.
    void waitUntilIdle();

private:
    struct Job {
        int number;
        std::string path;
    };

    void work(std::stop_token stop);

    PendingCompletions<std::optional<Image>> completions_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    /// The first is the one being decoded.
    std::deque<Job> jobs_;
    std::jthread worker_;
};

}  // namespace engine
