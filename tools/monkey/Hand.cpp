#include "monkey/Hand.h"

#include "engine/input/Input.h"

namespace {

std::string textOf(Vec2 point) {
    return std::to_string(std::lround(point.x)) + "," + std::to_string(std::lround(point.y));
}

}  // namespace

void Hand::frame(float seconds) {
    harness_.step(seconds);
    checks_.afterFrame();
}

void Hand::wait(float seconds) {
    waitUntil([] { return false; }, seconds);
}

/// Long frames are the commoner ones: they are harder on the game, and get through more of it.
bool Hand::waitUntil(const Harness::Condition& condition, float seconds) {
    while (!condition()) {
        if (seconds <= 0) return false;
        const float length = dice_.oneOf({0.002f, Harness::kFrameTime, 0.05f, 0.1f, 0.1f, 0.1f, 0.1f, 0.25f});
        frame(length);
        seconds -= length;
    }
    return true;
}

void Hand::press(Vec2 world, const std::string& what) {
    note("touch " + what + " at " + textOf(world));
    input().touchDown(world);
}

void Hand::tap(Vec2 world, const std::string& what) {
    press(world, what);
    // A quick tap begins and ends between two frames.
    if (dice_.chance(50)) frame(Harness::kFrameTime);
    input().touchUp(world);
    checks_.afterFrame();
}

void Hand::drag(Vec2 from, Vec2 to) {
    press(from, "and drag to " + textOf(to) + ",");
    for (const float part : {0.5f, 1.0f}) {
        input().touchMove(lerp(from, to, part));
        frame(dice_.between(Harness::kFrameTime, 0.1f));
    }
    input().touchUp(to);
}

void Hand::pressBackKey() {
    note("back key");
    input().pressBackKey();
    checks_.afterFrame();
}
