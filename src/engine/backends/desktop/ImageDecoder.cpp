#include "engine/backends/desktop/ImageDecoder.h"

#include <SDL_image.h>

#include "engine/backends/ImageHeader.h"
#include "engine/backends/desktop/Owned.h"

namespace engine {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

void premultiply(Image& image) {
    bool opaque = true;
    std::uint8_t* const end = image.pixels.data() + image.pixels.size();
    for (std::uint8_t* pixel = image.pixels.data(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == kOpaque) continue;
        opaque = false;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / kOpaque;
    }
    image.opaque = opaque;
}

}  // namespace

ImageDecoder::ImageDecoder() {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    worker_ = std::jthread([this](std::stop_token stop) { work(stop); });
}

std::optional<Image> ImageDecoder::decode(const std::string& path) {
    if (!readImageHeader(path)) return std::nullopt;
    Surface surface(IMG_Load(path.c_str()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    // Rows of four-byte pixels have no padding.
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    Image image{.width = surface->w, .height = surface->h, .pixels = {pixels, pixels + surface->pitch * surface->h}};
    premultiply(image);
    return image;
}

void ImageDecoder::decodeAsync(const std::string& path, Renderer::ImageCompletion completion) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back({completions_.add(std::move(completion)), path});
    changed_.notify_all();
}

void ImageDecoder::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty(); });
}

void ImageDecoder::work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
        const Job job = jobs_.front();
        lock.unlock();
        completions_.finish(job.number, decode(job.path));
        lock.lock();
        jobs_.pop_front();
        changed_.notify_all();
    }
}

}  // namespace engine
