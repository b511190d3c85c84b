// The player's side of the harness: waiting and touching.

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/input/Input.h"
#include "support/Harness.h"

namespace {

// Rounds to the nearest frame: 0.15 seconds make 9 frames, and less than half a frame makes none.
int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / Harness::kFrameTime));
}

// Lists the visible texts in the message, so that a failed step shows which screen the game was
// on.
[[noreturn]] void giveUp(const std::string& problem) {
    std::string message = problem + ". On screen:";
    for (const std::string& text : visibleTexts()) message += " \"" + text + "\"";
    throw std::runtime_error(message);
}

}  // namespace

void Harness::advance(float seconds) {
    for (int frames = framesIn(seconds); frames > 0; --frames) step();
}

bool Harness::advanceUntil(const Condition& condition, float patience) {
    // The condition is looked at before each step and once more after the last. A patience of 30
    // seconds thus allows 1800 steps and 1801 looks, and a patience of 0 still looks once.
    for (int frames = framesIn(patience); !condition(); --frames) {
        if (frames <= 0) return false;
        step();
    }
    return true;
}

void Harness::waitFor(const Condition& condition, float patience) {
    if (!advanceUntil(condition, patience)) giveUp("Waited in vain");
}

void Harness::waitForText(const std::string& text, float patience) {
    if (!advanceUntil([&] { return showsText(text); }, patience)) giveUp("Waited in vain for \"" + text + "\"");
}

bool Harness::advanceInRealTimeUntil(const Condition& condition, float patience) {
    return advanceUntil(
        [&] {
            if (condition()) return true;
            // Sleeps only after a look that failed, before `advanceUntil` steps the frame.
            // Patience counts frames, so the real wait also includes the time that the steps
            // themselves take.
            std::this_thread::sleep_for(std::chrono::duration<float>(kFrameTime));
            return false;
        },
        patience);
}

void Harness::tap(Vec2 world) {
    input().touchDown(world);
    // The finger stays down for one frame, so that press and release do not fall into the same
    // one.
    step();
    input().touchUp(world);
    step();
}

void Harness::tap(const Node* node) {
    if (!node) giveUp("There is no such node to tap");
    tap(node->toWorld(node->center()));
}

void Harness::tapText(const std::string& text) {
    tapButtonOf(findLabel(text), "the text \"" + text + "\"");
}

void Harness::tapFrame(const std::string& frameName) {
    tapButtonOf(findByFrame(frameName), "the frame " + frameName);
}

void Harness::tapButtonOf(Node* node, const std::string& description) {
    if (!node) giveUp("Cannot find " + description + " to tap");
    const Node* button = buttonOf(node);
    tap(button ? button : node);
}

void Harness::drag(Vec2 from, Vec2 to, float seconds) {
    input().touchDown(from);
    step();
    // Even a drag of no duration makes one move, so the finger gets to `to` before it lifts.
    const int frames = std::max(framesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        // The count starts at 1 because the touch already began at `from`. With 9 frames the
        // finger moves a ninth of the way each time, and the last move lands on `to`.
        input().touchMove(lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        step();
    }
    input().touchUp(to);
    step();
}

void Harness::pressBackKey() {
    input().pressBackKey();
    step();
}
