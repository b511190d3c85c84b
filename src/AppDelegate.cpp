/*
 * Configures title, frame rate, search paths and art scale, starts the ads and statistics, and
 * only then builds the first scene. Later it relays pauses: going to the background reaches the
 * event listeners, the game model, the frame loop and the sound in that order. Coming back starts
 * with the model, so its state has been brought up to date before frames and sound resume.
 */
#include "AppDelegate.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "model/Constants.h"
#include "model/GameManager.h"
#include "model/Settings.h"
#include "platform/UnityAdsWrapper.h"
#include "platform/stats/StatsManager.h"
#include "ui/LogoLayer.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr float kFramesPerSecond = 60;
/// The width, in pixels, of the screen that the art is drawn for.
constexpr float kArtWidth = 614.4f;

}  // namespace

AppDelegate::~AppDelegate() {
    // The audio service may be absent, so it is checked before the accessor is used.
    if (services().audio) audio().end();
}

SurfaceFormat AppDelegate::initGLContextAttrs() {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppDelegate::applicationDidFinishLaunching() {
    device().setTitle("Ruder Flom");
    director().setAnimationInterval(1 / kFramesPerSecond);
    files().setSearchPaths({"HD", "Fonts/HD", "Spines"});
    // The ratio of art pixels to visible width: a view 307.2 wide gives 614.4 / 307.2 = 2.
    director().setContentScaleFactor(kArtWidth / visibleSize().width);

    UnityAdsWrapper::Initialize(settings().unityAdsGameId);
    // The login needs the player's id, so this is where the game model comes to life.
    StatsManager::getInstance()->logLogin();
    StatsManager::getInstance()->logConversion(ConversionSteps::AppLaunched);

    // The logo layer is created after the search paths and the content scale are set, so both
    // already apply to whatever it loads.
    auto* scene = Scene::create();
    auto* logo = LogoLayer::create();
    logo->setTag(kMainLayerTag);
    scene->addChild(logo);
    director().runScene(scene);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    director().dispatchEvent(kEventEnteredBackground);
    GameManager::getInstance()->applicationDidEnterBackground();
    director().stopAnimation();
    SoundManager::pauseAll();
}

void AppDelegate::applicationWillEnterForeground() {
    GameManager::getInstance()->applicationWillEnterForeground();
    director().startAnimation();
    SoundManager::resumeAll();
}

std::unique_ptr<Application> engine::createApplication() {
    return std::make_unique<AppDelegate>();
}
