// The harness's screenshots.

#include <SDL_image.h>

#include <stdexcept>

#include "engine/backends/desktop/GlRenderer.h"
#include "engine/backends/desktop/Owned.h"
#include "support/Harness.h"

// Draws first, because unless `drawEveryFrame` is set, the frames stepped so far have drawn
// nothing to read back.
Image Harness::screenshot() {
    director().draw();
    return glRenderer().readPixels();
}

void savePng(Image image, const std::string& pngPath) {
    // The surface borrows the pixels of `image`, which therefore has to outlive it. A row takes
    // four bytes a pixel, so 540 pixels make 2160 bytes.
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        image.pixels.data(), image.width, image.height, 32, 4 * image.width, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), pngPath.c_str()) != 0) {
        throw std::runtime_error("Cannot write " + pngPath + ": " + SDL_GetError());
    }
}
