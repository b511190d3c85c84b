/*
 * Image sizes come from file headers, read on the calling thread even in the asynchronous form,
 * where only the completion waits for the director.
 */
#include "engine/backends/headless/HeadlessRenderer.h"

#include "engine/backends/ImageHeader.h"
#include "engine/core/Director.h"

namespace engine {

std::optional<Image> HeadlessRenderer::decodeImage(const std::string& path) {
    return readImageHeader(path);
}

void HeadlessRenderer::decodeImageAsync(const std::string& path, ImageCompletion completion) {
    director().post([image = decodeImage(path), completion = std::move(completion)] { completion(image); });
}

}  // namespace engine
