#pragma once

#include "engine/Engine.h"
#include "ui/GraphicsManager.h"

/// The title screen, with the PLAY button and the social network's CONNECT or LOGOUT. The first one of the process
/// also loads what stays loaded for good, and any of them follows a deep link that came before there was a scene.
class SplashLayer : public Layer {
public:
    static SplashLayer* create() { return makeAndInit<SplashLayer>(); }
    bool init();
    ~SplashLayer() override;

private:
    static inline bool firstShowing = true;

    void preload();
    void buildLayer();
    void addTitle();
    void addButtons();
    void showSocialButton(Node* connect, Node* logout);

    SpritesheetGroups sheets_{"Splash Sprites"};
};
