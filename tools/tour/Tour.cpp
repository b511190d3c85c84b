/*
 * Starts the game on a plain sky for views that need no screen, and writes numbered-off pictures
 * into one folder, counting them so that the caller can tell whether a view took any.
 */
#include "tour/Tour.h"

#include <cstdio>

#include "ui/GraphicsManager.h"
#include "ui/PopupManager.h"

Tour::Tour(std::string viewName, std::string outFolder, Size screen)
    : Harness({.screen = screen, .realRenderer = true}),
      viewName_(std::move(viewName)),
      outFolder_(std::move(outFolder)) {}

Node* Tour::startOnSky() {
    start();
    PopupManager::getInstance();
    GraphicsManager::getInstance()->loadSpritesheet("FB Friends Sprites");
    return runningScene()->add(GradientLayer::create(Color3::hex(0x6cc4ff), Color3::hex(0xc8ecff), visibleSize()), {});
}

void Tour::shootPopup(const std::string& detail, const Callback& show, float seconds) {
    show();
    advance(seconds);
    shoot(detail);
    PopupManager::getInstance()->dismissPopup();
    advance(1);
}

void Tour::shoot(const std::string& detail) {
    const std::string path = outFolder_ + "/" + viewName_ + (detail.empty() ? "" : "_" + detail) + ".png";
    saveScreenshot(path);
    std::printf("%s\n", path.c_str());
    ++shotCount_;
}

std::vector<TourView>& tourViews() {
    // Views register themselves while static objects are set up, in no fixed order between source
    // files. A static inside the function is built at the first call, so the list exists for
    // whichever view comes first.
    static std::vector<TourView> views;
    return views;
}
