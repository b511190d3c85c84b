#pragma once

#include <functional>

#include "engine/Engine.h"
#include "ui/GraphicsManager.h"

/// Swaps the scene's main layer for a new one behind a picture that fades in and out. Nothing can be touched while
/// it exists, not even a popup in front of the picture. The popups of the leaving screen go with it.
class LoadingLayer : public Layer {
public:
    using Factory = std::function<Layer*()>;

    /// Whether a screen switch is under way.
    static inline bool isBusy = false;
    /// Whether the screen on show is on its way out: it plays on under the picture until a switch swaps it.
    static inline bool screenIsLeaving = false;

    /// The completion runs when the new screen is in place, before the picture fades out.
    static void loadLayer(Factory factory, float seconds, Scene* scene, Callback completion = {});
    static LoadingLayer* create(Factory factory, float seconds, Callback completion = {});
    LoadingLayer();
    bool init(Factory factory, float seconds, Callback completion);
    ~LoadingLayer() override;

private:
    void addPicture();
    void swapMainLayer();

    SpritesheetGroups sheets_{kLoadingSprites};
    Factory factory_;
    float seconds_ = 0;
    Callback completion_;
    bool swapped_ = false;
};
