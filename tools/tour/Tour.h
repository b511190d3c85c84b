#pragma once

#include <string>
#include <vector>

#include "support/Harness.h"

/// What a view is given: a harness with the real renderer, not yet started, in a process of its own. The view
/// brings the game into some state and takes pictures of it; one that takes none gets one as it ends.
class Tour : public Harness {
public:
    Tour(std::string viewName, std::string outFolder, Size screen);

    /// Starts on an empty sky with the shared art loaded, for what needs no screen of the game.
    Node* startOnSky();

    /// Writes VIEW.png, or VIEW_DETAIL.png.
    void shoot(const std::string& detail = "");
    /// Shows a popup, takes its picture after `seconds` and dismisses it.
    void shootPopup(const std::string& detail, const Callback& show, float seconds = 2);
    int shotCount() const { return shotCount_; }

private:
    std::string viewName_;
    std::string outFolder_;
    int shotCount_ = 0;
};

struct TourView {
    std::string name;
    void (*visit)(Tour&);
};

std::vector<TourView>& tourViews();

/// Defines a view, in any file under views/:
///
///     TOUR_VIEW(splash) {
///         tour.launch();
///         tour.waitForText("PLAY");
///     }
#define TOUR_VIEW(name)                                                                         \
    static void visit_##name(Tour& tour);                                                       \
    static const bool registered_##name = (tourViews().push_back({#name, visit_##name}), true); \
    static void visit_##name(Tour& tour)
