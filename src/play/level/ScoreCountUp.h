#pragma once

#include "engine/Engine.h"

/// Counts a won level's score up from 0 in a label, with a ticking sound that never outlives it.
class ScoreCountUp : public Node {
public:
    static ScoreCountUp* create(int score, float seconds) { return make<ScoreCountUp>(score, seconds); }
    ScoreCountUp(int score, float seconds) : score(score), seconds(seconds) {}

    /// Takes the label as its child and starts counting once it is in the scene.
    void showIn(Label* figures);
    void stopSound();

protected:
    void onExit() override { stopSound(); }

private:
    void tick();

    int score;
    float seconds;
    Label* label = nullptr;
    int countingSoundId = -1;
    int countingTicks = 0;
};
