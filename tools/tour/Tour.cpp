#include "tour/Tour.h"

#include <cstdio>

Tour::Tour(std::string viewName, std::string outFolder, Size screen)
    : Harness({.screen = screen, .realRenderer = true}),
      viewName_(std::move(viewName)),
      outFolder_(std::move(outFolder)) {}

void Tour::shoot(const std::string& detail) {
    const std::string path = outFolder_ + "/" + viewName_ + (detail.empty() ? "" : "_" + detail) + ".png";
    saveScreenshot(path);
    std::printf("%s\n", path.c_str());
    ++shotCount_;
}

std::vector<TourView>& tourViews() {
    static std::vector<TourView> views;
    return views;
}
