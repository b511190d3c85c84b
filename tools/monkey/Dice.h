#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/Engine.h"

/// The monkey's own luck. It never draws on the game's random source.
class Dice : public Random {
public:
    using Random::Random;

    /// Dice that go their own way from here on.
    Dice split() { return Dice(next()); }

    bool chance(int percent) { return below(100) < percent; }
    /// Both ends included.
    int roll(int least, int most) { return least + below(most - least + 1); }
    Vec2 pointIn(Rect box) { return box.origin + box.size.at(fraction(), fraction()); }

    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return choices.begin()[below(choices.size())];
    }

    /// An element of a list that is not empty, the likelier the more it weighs.
    template <class List, class Weigh>
    const auto& weighted(const List& list, Weigh weigh) {
        float total = 0;
        for (const auto& element : list) total += weigh(element);
        float mark = total * fraction();
        for (const auto& element : list) {
            if ((mark -= weigh(element)) < 0) return element;
        }
        return list[0];
    }
};
