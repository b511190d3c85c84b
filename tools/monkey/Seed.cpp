/*
 * Turns a seed into a device, a saved player and a series of launches, each in a process of its
 * own. playRuns draws all of these from one set of dice, while the journal carries the step count
 * and any fault back from the children and so decides whether another launch follows.
 */
#include "monkey/Seed.h"

#include "monkey/Monkey.h"
#include "monkey/Saves.h"
#include "support/LevelSetup.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr int kFewestStepsOfARun = 300;
constexpr int kMostStepsOfARun = 3000;

HarnessOptions makeUpDevice(Dice& dice) {
    // These are the first draws from the seed's dice, so adding or removing one changes what each
    // seed stands for.
    return {.seed = dice.next(),
            .screen = dice.oneOf<Size>({{540, 960}, {540, 960}, {768, 1024}, {540, 1260}}),
            .timeZone = dice.oneOf({"UTC", "PST8PDT", "NZST-12"})};
}

void checkHeap() {
#ifdef __SANITIZE_ADDRESS__
    // The recoverable check returns instead of ending the process, so a leak can be thrown and
    // blamed like other faults.
    if (__lsan_do_recoverable_leak_check() != 0) throw Fault("leak: memory that nothing points to");
#endif
}

void playRun(Harness& harness, Dice worldDice, Dice dice, long lastStep, Journal& journal, const Callback& meddle) {
    World world(harness, worldDice);
    ++journal.launches;
    journal.note("launch");
    harness.launch();
    if (dice.chance(75)) shortenLevels(dice);

    Monkey monkey(harness, world, dice.split(), journal);
    while (journal.steps < lastStep && !harness.headlessDevice().hasQuit()) {
        monkey.step();
        runIfSet(meddle);
    }
    monkey.checkWayBack();
    checkHeap();
}

void playRuns(int seed, long steps, Journal& journal, const Callback& meddle) {
    Dice dice(seed);
    Harness harness(makeUpDevice(dice));
    const auto inNewProcess = [&](const std::function<void(Dice)>& run) {
        // The split happens in the parent, whose dice thus move on; made in the child, it would be
        // lost to the next run.
        harness.playEarlierRun([&, runDice = dice.split()] {
            try {
                run(runDice);
            } catch (const Fault& fault) {
                journal.blame(fault.what());
            }
        });
    };

    const bool isFreshInstall = dice.chance(10);
    if (!isFreshInstall) {
        inNewProcess([&](Dice saveDice) {
            startWithoutScreens(harness);
            makeUpSave(saveDice);
        });
    }
    const Dice worldDice = dice.split();
    while (journal.steps < steps && journal.fault().empty()) {
        // The limit counts the journal's total: at step 4000 of 5000, a roll of 2500 gives 5000,
        // not 6500.
        const long lastStep = std::min(steps, journal.steps + dice.roll(kFewestStepsOfARun, kMostStepsOfARun));
        inNewProcess([&](Dice runDice) { playRun(harness, worldDice, runDice, lastStep, journal, meddle); });
    }
}

}  // namespace

void playSeed(int seed, long steps, Journal& journal, const Callback& meddle) {
    try {
        playRuns(seed, steps, journal, meddle);
    } catch (const std::runtime_error&) {
        journal.blame("crash");
    }
}
