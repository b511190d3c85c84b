/*
 * Parses the text of an expanded drawing with librsvg and paints it through Cairo at a whole
 * number of pixels. The constructor completes the root element, parses it and checks the size, so
 * an object that exists has usable dimensions. After that, width, height and draw all derive from
 * the natural size and the zoom. Errors from parsing and painting both end in throwSvgError.
 */
#include "bake/art/Svg.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "bake/core/Text.h"

namespace bake {
namespace {

constexpr double kLongestSide = 8192;

std::string withNamespaces(std::string text) {
    constexpr std::string_view kRoot = "<svg";
    constexpr std::pair<const char*, const char*> kNamespaces[] = {
        {" xmlns=", "\"http://www.w3.org/2000/svg\""}, {" xmlns:xlink=", "\"http://www.w3.org/1999/xlink\""}};
    const size_t root = text.find(kRoot);
    if (root == std::string::npos) throw std::runtime_error("the drawing yields no <svg> element");
    // Only the root's own tag is searched, since a namespace declared on an inner element would
    // not cover the whole drawing. The tag is a copy, so the insertions don't disturb the search.
    const std::string tag = text.substr(root, text.find('>', root) - root);
    for (const auto& [attribute, address] : kNamespaces) {
        if (tag.find(attribute) == std::string::npos)
            text.insert(root + kRoot.size(), std::string(attribute) + address);
    }
    // Whatever precedes the root is dropped. Parser line numbers then count from the root, as they
    // do in the text handed to throwSvgError.
    return text.substr(root);
}

/// The parser counts the lines of the expanded text, which nobody sees, so the line that it names is quoted.
[[noreturn]] void throwSvgError(GError* error, const std::string& text) {
    constexpr std::string_view kLineMark = "on line ";
    constexpr size_t kLongestQuote = 300;
    // The message is copied first because clearing the error frees it.
    std::string message(trimmed(error ? error->message : "the drawing cannot be painted"));
    g_clear_error(&error);
    if (const size_t mark = message.find(kLineMark); mark != std::string::npos) {
        const size_t index = std::strtoul(message.c_str() + mark + kLineMark.size(), nullptr, 10) - 1;
        const auto lines = split(text, '\n');
        if (index < lines.size())
            message += "\n    near " + std::string(trimmed(lines[index]).substr(0, kLongestQuote));
    }
    throw std::runtime_error(message);
}

// Even a length of 0.3 gives one pixel, so no surface is empty.
int wholePixels(double length) {
    return std::max(1, static_cast<int>(std::lround(length)));
}

}  // namespace

Svg::Svg(const std::string& text, double zoom) : zoom_(zoom) {
    const std::string document = withNamespaces(text);
    // The stream borrows the document's bytes without copying them, so the document must live
    // until the parser has finished.
    const std::shared_ptr<GInputStream> stream(
        g_memory_input_stream_new_from_data(document.data(), std::ssize(document), nullptr), g_object_unref);
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error);
    if (!handle) throwSvgError(error, document);
    handle_.reset(handle, g_object_unref);

    rsvg_handle_get_intrinsic_size_in_pixels(handle, &naturalWidth_, &naturalHeight_);
    // A missing size arrives as zero and is rejected here, as is a zoom that is not positive. The
    // divisions in draw rely on this.
    for (const double side : {naturalWidth_ * zoom, naturalHeight_ * zoom}) {
        if (side > 0 && side <= kLongestSide) continue;
        throw std::runtime_error("the <svg> element needs a width and a height of at most " +
                                 formatNumber(kLongestSide));
    }
}

int Svg::width() const {
    return wholePixels(naturalWidth_ * zoom_);
}

int Svg::height() const {
    return wholePixels(naturalHeight_ * zoom_);
}

void Svg::draw(cairo_t* canvas) const {
    const RsvgRectangle viewport{0, 0, naturalWidth_, naturalHeight_};
    GError* error = nullptr;
    // Stretches the drawing to the rounded size: a natural width of 10.3 at zoom 2 becomes 21
    // pixels, so the scale is 21 / 10.3 and not 2. The scale stays on the canvas afterwards.
    cairo_scale(canvas, width() / naturalWidth_, height() / naturalHeight_);
    if (!rsvg_handle_render_document(handle_.get(), canvas, &viewport, &error)) throwSvgError(error, "");
}

Picture Svg::render() const {
    return Picture::paint(width(), height(), [this](cairo_t* canvas) { draw(canvas); });
}

}  // namespace bake
