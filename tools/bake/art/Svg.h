#pragma once

#include <memory>
#include <string>

#include "bake/art/Picture.h"

typedef struct _RsvgHandle RsvgHandle;

namespace bake {

/// An expanded drawing, parsed and ready to paint at its own size times a zoom, rounded to whole pixels.
class Svg {
public:
    /// Throws when the text is not an `<svg>` element with a width and a height.
    explicit Svg(const std::string& text, double zoom = 1);

    int width() const;
    int height() const;

    /// Paints with the top left corner at the origin.
    void draw(cairo_t* canvas) const;
    Picture render() const;

private:
    std::shared_ptr<RsvgHandle> handle_;
    double zoom_;
    double naturalWidth_ = 0;
    double naturalHeight_ = 0;
};

}  // namespace bake
