#pragma once

#include <array>

#include "screens/map/widgets/MapWidget.h"

/// The three characters on the map's button to the collection. They stir, under an alert, while a prize is ready or
/// a card could be activated.
class CharacterCollectionButton : public MapWidget {
public:
    static CharacterCollectionButton* create() { return makeAndInit<CharacterCollectionButton>(); }
    bool init();

    /// Shows the collection's news, and does so again when the next prize falls due.
    void updateCollectionStatus();

private:
    void showNews();
    void calmDown();
    Vec2 alertPosition() const { return at(0.12f, 0.7f); }

    std::array<Sprite*, 3> figures_{};
    Sprite* alert_ = nullptr;
};
