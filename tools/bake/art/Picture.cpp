/*
 * Holds the conversions between a picture's straight RGBA pixels and Cairo, PNG and JPEG, and the
 * two steps that sheet packing builds on. Painting goes through a Cairo surface, whose
 * premultiplied pixels are straightened one by one into the picture. Packing first finds the inked
 * box of a picture and later pastes that box into a sheet with its edges repeated. Failures of the
 * libraries surface as exceptions.
 */
#include "bake/art/Picture.h"

#include <png.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

constexpr int kChannels = 4;
constexpr int kJpegQuality = 88;

// Divides the colour by its alpha, rounding to nearest: a channel of 64 under alpha 128 gives (64
// * 255 + 64) / 128 = 128. Clear pixels leave early because they would divide by zero, and the cap
// keeps a channel above its alpha from wrapping round.
Picture::Pixel straightened(uint32_t premultiplied) {
    const uint32_t alpha = premultiplied >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) -> uint8_t {
        return std::min(255u, ((premultiplied >> shift & 255) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

void requirePng(bool succeeded, const png_image& image) {
    if (!succeeded) throw std::runtime_error(std::string("PNG: ") + image.message);
}

}  // namespace

Picture Picture::paint(int width, int height, const std::function<void(cairo_t*)>& draw) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
    draw(canvas.get());
    // Cairo keeps the first error in the context and ignores later calls, so one check covers
    // creating the surface as well as all the drawing.
    if (const cairo_status_t status = cairo_status(canvas.get()))
        throw std::runtime_error(cairo_status_to_string(status));
    // Pending drawing must reach memory before the pixels are read directly.
    cairo_surface_flush(surface.get());

    Picture picture(width, height);
    const auto* painted = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()));
    // Rows of this format are four bytes a pixel without padding, so the surface reads as one
    // unbroken run.
    std::transform(painted, painted + picture.pixels_.size(), picture.pixels_.begin(), straightened);
    return picture;
}

Picture Picture::fromPng(const std::string& bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    requirePng(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()), image);
    // Set between the two reading steps, this makes libpng convert whatever the file holds to four
    // 8-bit channels, which is the layout of Pixel.
    image.format = PNG_FORMAT_RGBA;
    Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
    requirePng(png_image_finish_read(&image, nullptr, picture.pixels_.data(), 0, nullptr), image);
    return picture;
}

std::string Picture::toPng(Compression compression) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width_),
                    .height = static_cast<png_uint_32>(height_),
                    .format = PNG_FORMAT_RGBA,
                    .flags = compression == Compression::Quick ? PNG_IMAGE_FLAG_FAST : 0u};
    // This is an upper bound. Writing replaces it with the true length, to which the result is
    // then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    requirePng(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels_.data(), 0, nullptr), image);
    return bytes.substr(0, size);
}

std::string Picture::toJpeg() const {
    std::string bytes;
    // The encoder delivers its output in pieces, so each must be appended. It ignores alpha.
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_jpg_to_func(append, &bytes, width_, height_, kChannels, pixels_.data(), kJpegQuality)) {
        throw std::runtime_error("cannot encode the JPEG");
    }
    return bytes;
}

Box Picture::inkedBox() const {
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).alpha == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // A box of at least one pixel keeps the clamping in paste valid.
    if (right < 0) return {0, 0, 1, 1};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    // Ink in columns 4 to 6 of a picture 10 wide gives left 3 and width min(8, 10) - 3 = 5.
    return {left, top, std::min(right + 2, width_) - left, std::min(bottom + 2, height_) - top};
}

// The target needs room for the box and for the border on all four sides. With a width of 5 and a
// border of 2, columns run from -2 to 6: the first two repeat column 0 and the last two repeat
// column 4.
void Picture::paste(const Picture& source, const Box& box, int x, int y, int border) {
    for (int row = -border; row < box.height + border; ++row) {
        for (int column = -border; column < box.width + border; ++column) {
            pixels_[static_cast<size_t>(y + row) * width_ + x + column] =
                source.at(box.x + std::clamp(column, 0, box.width - 1), box.y + std::clamp(row, 0, box.height - 1));
        }
    }
}

}  // namespace bake
