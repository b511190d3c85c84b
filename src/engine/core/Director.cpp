/*
 * Moves the game on frame by frame and swaps scenes between the updates and the drawing.
 * Completions pass through a mailbox with a lock; scenes and listeners have none, so they must
 * stay on one thread. Both frame methods drain the release pool last, once nothing in the frame
 * needs its objects.
 */
#include "engine/core/Director.h"

#include <map>
#include <mutex>
#include <vector>

#include "engine/actions/Timeline.h"
#include "engine/core/Device.h"
#include "engine/core/Services.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"

namespace engine {
namespace {

struct Mailbox {
    std::mutex mutex;
    std::vector<Callback> completions;
};

// Never freed, so a thread that posts while the process is ending still finds it.
Mailbox& mailbox() {
    static auto* box = new Mailbox;
    return *box;
}

// Equal priorities keep the order in which they were added. Asking for an unknown event creates an
// empty list.
std::multimap<int, Callback>& listenersOf(const std::string& event) {
    static auto* listeners = new std::map<std::string, std::multimap<int, Callback>>;
    return (*listeners)[event];
}

}  // namespace

void Director::runScene(Scene* scene) {
    nextScene_ = scene;
    if (!scene_) switchScene();
}

void Director::endScene() {
    nextScene_.reset();
    switchScene();
    drainReleasePool();
}

void Director::switchScene() {
    // Taken out of `nextScene_` first, so a scene requested while this switch runs is queued
    // afresh and not lost.
    const RefPtr<Scene> next = std::move(nextScene_);
    if (scene_) {
        scene_->keepUntilFrameEnds();
        Node::exitScene(*scene_);
        scene_->cleanUp();
    }
    scene_ = next;
    if (scene_) Node::enterScene(*scene_);
}

void Director::runFrame(float dt) {
    advance(dt);
    if (renderer().drawsPixels()) draw();
    drainReleasePool();
}

void Director::skipFrame(float dt) {
    advance(dt);
    drainReleasePool();
}

void Director::advance(float dt) {
    deltaTime_ = dt;
    ++frameCount_;
    runCompletions();
    Timeline::advanceAll(dt);
    if (nextScene_) switchScene();
}

void Director::draw() {
    Renderer& target = renderer();
    target.beginFrame();
    if (scene_) scene_->visit(target, {});
    target.endFrame();
}

void Director::post(Callback completion) {
    const std::lock_guard lock(mailbox().mutex);
    mailbox().completions.push_back(std::move(completion));
}

void Director::runCompletions() {
    std::vector<Callback> due;
    {
        const std::lock_guard lock(mailbox().mutex);
        // Swapped out under the lock but run without it, because a completion may itself post and
        // would otherwise block on the mutex. Whatever it posts waits for the next frame.
        due.swap(mailbox().completions);
    }
    for (const Callback& completion : due) runIfSet(completion);
}

void Director::addEventListener(const std::string& event, int priority, Callback listener) {
    listenersOf(event).emplace(priority, std::move(listener));
}

void Director::dispatchEvent(const std::string& event) {
    for (const auto& [priority, listener] : listenersOf(event)) listener();
}

Director& director() {
    static auto* instance = new Director;
    return *instance;
}

Size visibleSize() {
    return device().visibleSize();
}

}  // namespace engine
