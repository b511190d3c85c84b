/*
 * Decodes image files into RGBA pixels multiplied by their alpha, either in the caller's thread or
 * on one worker. decodeAsync() stores the completion under a number and queues only that number
 * with the path; work() decodes and hands the result to completions_, which posts it to the
 * engine. mutex_ guards jobs_, and changed_ wakes both the worker and those who wait for an empty
 * queue.
 */
#include "engine/backends/desktop/ImageDecoder.h"

#include <SDL_image.h>
#include <png.h>

#include "engine/backends/ImageHeader.h"
#include "engine/backends/desktop/Owned.h"

namespace engine {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr int kBytesPerPixel = 4;

Image blankImage(int width, int height) {
    // Widened before multiplying, as 32768 x 32768 x 4 does not fit in an int.
    const std::size_t bytes = static_cast<std::size_t>(width) * height * kBytesPerPixel;
    return {.width = width, .height = height, .pixels = std::vector<std::uint8_t>(bytes)};
}

void premultiply(Image& image) {
    bool opaque = true;
    std::uint8_t* const end = image.pixels.data() + image.pixels.size();
    for (std::uint8_t* pixel = image.pixels.data(); pixel != end; pixel += kBytesPerPixel) {
        const unsigned alpha = pixel[3];
        if (alpha == kOpaque) continue;
        opaque = false;
        // Adding 127 rounds to the nearest: with 255 as kOpaque, 200 at alpha 128 is 25727 / 255,
        // giving 100.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / kOpaque;
    }
    image.opaque = opaque;
}

/// Straight into the image, because a second copy of a sheet costs as much memory again. False for another format.
bool readPng(const std::string& path, Image& image) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
    png.format = PNG_FORMAT_RGBA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    image = blankImage(static_cast<int>(png.width), static_cast<int>(png.height));
    return png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr);
}

bool readJpeg(const std::string& path, Image& image) {
    const Owned<SDL_RWops, SDL_RWclose> file(SDL_RWFromFile(path.c_str(), "rb"));
    if (!IMG_isJPG(file.get())) return false;
    const Surface surface(IMG_LoadJPG_RW(file.get()));
    if (!surface) return false;
    image = blankImage(surface->w, surface->h);
    return SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                             SDL_PIXELFORMAT_RGBA32, image.pixels.data(), kBytesPerPixel * image.width) == 0;
}

}  // namespace

ImageDecoder::ImageDecoder() {
    IMG_Init(IMG_INIT_JPG);
    // worker_ is the last member, so it is stopped and joined before the queue and the mutex it
    // uses are destroyed.
    worker_ = std::jthread([this](std::stop_token stop) { work(stop); });
}

std::optional<Image> ImageDecoder::decode(const std::string& path) {
    std::optional<Image> image = readImageHeader(path);
    if (!image || !(readPng(path, *image) || readJpeg(path, *image))) return std::nullopt;
    premultiply(*image);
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
    // A stop ends the loop even with jobs left, whose completions then never run.
    while (changed_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
        // The job stays at the front while it is decoded without the lock, so that waitUntilIdle()
        // returns only after its result has been posted. decodeAsync() may add behind it
        // meanwhile.
        const Job job = jobs_.front();
        lock.unlock();
        completions_.finish(job.number, decode(job.path));
        lock.lock();
        jobs_.pop_front();
        changed_.notify_all();
    }
}

}  // namespace engine
