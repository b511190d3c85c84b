#pragma once

#include <vector>

#include "engine/Engine.h"

/// The star bar of the goals panel, centred on its position. Its filling creeps after the score, and a star lights
/// up for each star score that is reached.
class ScoreProgressBar : public Node {
public:
    /// `heartFill`, which may be null, is stretched upward in step with the filling.
    static ScoreProgressBar* create(const std::vector<int>& starScores, Sprite* heartFill);
    bool init(const std::vector<int>& starScores, Sprite* heartFill);

    void setScore(int points) { score = points; }
    void updateValue(float dt);
    float getControlHeight() const;
    float getStarHeight() const;

    float filledFraction() const { return fillStencil->scaleX(); }
    int litStars() const { return nextStar; }

private:
    void addMarks(Sprite* backing);
    float fractionOf(int points) const;

    std::vector<int> starScores;
    /// A little above the last star's score, so that this star stands inside the bar.
    int maxScore = 1;
    int score = 0;
    int nextStar = 0;
    /// Makes the marks `kStarMarkWidth` of the bar wide.
    float starScale = 1;
    Sprite* fillStencil = nullptr;
    std::vector<Sprite*> fullStars;
    RefPtr<Sprite> heartFill;
};

/// Shows `fill` only where both stencils draw: `shape` is the vessel, and `level` is stretched as it fills.
Node* clipToGauge(Sprite* fill, Sprite* shape, Sprite* level);
