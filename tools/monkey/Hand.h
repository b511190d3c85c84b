#pragma once

#include <string>

#include "monkey/Checks.h"
#include "monkey/Dice.h"
#include "support/Harness.h"

/// One finger and the back key, on a device whose frames come unevenly. All that it does goes into the journal.
class Hand {
public:
    Hand(Harness& harness, Dice dice, Journal& journal, Checks& checks)
        : harness_(harness), dice_(dice), journal_(journal), checks_(checks) {}

    void wait(float seconds);
    /// False when the condition still does not hold after that long.
    bool waitUntil(const Harness::Condition& condition, float seconds);

    void tap(Vec2 world, const std::string& what);
    /// Leaves the finger down.
    void press(Vec2 world, const std::string& what);
    void drag(Vec2 from, Vec2 to);
    void pressBackKey();

    void note(const std::string& deed) { journal_.note(deed + "  [" + checks_.place() + "]"); }

private:
    void frame(float seconds);

    Harness& harness_;
    Dice dice_;
    Journal& journal_;
    Checks& checks_;
};
