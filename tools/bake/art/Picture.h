#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bake {

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Pixels with straight alpha, in rows from the top.
class Picture {
public:
    struct Pixel {
        uint8_t red, green, blue, alpha;
    };

    Picture() = default;
    /// A clear picture.
    Picture(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

    /// What `draw` paints on a clear canvas.
    static Picture paint(int width, int height, const std::function<void(cairo_t*)>& draw);
    static Picture fromPng(const std::string& bytes);

    enum class Compression { Quick, Small };
    std::string toPng(Compression compression = Compression::Small) const;
    std::string toJpeg() const;

    int width() const { return width_; }
    int height() const { return height_; }
    const Pixel& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

    /// The box around all that is not clear, with one clear pixel around it where there is room, so that the
    /// edges of a turned sprite stay smooth. A wholly clear picture gives its first pixel.
    Box inkedBox() const;

    /// Copies a box of another picture to `x`, `y` and repeats its outermost pixels `border` times around it.
    void paste(const Picture& source, const Box& box, int x, int y, int border);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace bake
