#include "ui/LogoLayer.h"

#include "model/Constants.h"
#include "screens/SplashLayer.h"

namespace {

constexpr float kLogoSeconds = 1.25f;

void showSplashScreen() {
    Layer* splash = SplashLayer::create();
    if (!splash) return;
    splash->setTag(kMainLayerTag);
    auto* scene = Scene::create();
    scene->addChild(splash);
    director().runScene(scene);
}

}  // namespace

bool LogoLayer::init() {
    auto* picture = add(Sprite::fromFile("splash.png"), center());
    picture->setScale(std::max(width() / picture->width(), height() / picture->height()));
    picture->setOpacity(0);
    picture->run(fadeIn(0.25f));
    scheduleOnce("Loading splash layer", kLogoSeconds, showSplashScreen);
    return true;
}
