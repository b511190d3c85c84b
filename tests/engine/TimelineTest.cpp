// Actions, schedules and the order of a frame.

#include "support/HarnessTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TimelineTest : public SceneTest {
protected:
    // The scene owns the node once it is added. The returned pointer is only good while the node
    // stays there or is held elsewhere.
    Node* addNode() { return runningScene()->add(Node::create(), {}); }
    Callback noting(const std::string& word) {
        return [this, word] { events.push_back(word); };
    }
    Action* note(const std::string& word) { return call(noting(word)); }

    std::vector<std::string> events;
};

class UpdatingNode : public Node {
public:
    explicit UpdatingNode(Callback onUpdate) : onUpdate_(std::move(onUpdate)) { scheduleUpdate(); }
    void update(float) override { onUpdate_(); }

private:
    Callback onUpdate_;
};

TEST_F(TimelineTest, AFrameRunsCompletionsThenActionsThenUpdatesThenSchedules) {
    // The four are set up in the reverse of the expected order, so the result cannot come from the
    // order of registration.
    addNode()->scheduleOnce("key", 0, noting("schedule"));
    runningScene()->addChild(make<UpdatingNode>(noting("update")));
    addNode()->run(note("action"));
    director().post(noting("completion"));
    EXPECT_THAT(events, IsEmpty());
    step();
    EXPECT_THAT(events, ElementsAre("completion", "action", "update", "schedule"));
}

TEST_F(TimelineTest, WhatACallbackStartsWaitsForTheNextFrame) {
    Node* first = addNode();
    Node* second = addNode();
    first->run(call([&] {
        second->run(note("action"));
        second->scheduleOnce("key", 0, noting("schedule"));
    }));
    // The second node already has an action and a schedule when the first one's callback adds
    // more. Its turn comes later in the same frame, and the new work must still wait.
    second->run(delay(1));
    second->schedule("busy", 1, {});
    step();
    EXPECT_THAT(events, IsEmpty());
    step();
    EXPECT_THAT(events, ElementsAre("action", "schedule"));
}

TEST_F(TimelineTest, ALongFrameRunsEachInstantStepOnceAndCarriesTimeOver) {
    Node* node = addNode();
    // In the first step of 0.9, "a" runs at 0, "b" at 0.1, "c" at 0.2 and the two "d" at 0.3 and
    // 0.4. The remaining 0.5 goes to the move, which lasts 1 and so reaches x = 50.
    node->run(sequence(note("a"), delay(0.1f), together(note("b"), sequence(delay(0.1f), note("c"))),
                       repeat(sequence(delay(0.1f), note("d")), 2), moveBy(1, {100, 0}), note("e")));
    step(0.9f);
    EXPECT_THAT(events, ElementsAre("a", "b", "c", "d", "d"));
    EXPECT_NEAR(node->x(), 50, 0.01);
    step(5);
    step(5);
    EXPECT_THAT(events, ElementsAre("a", "b", "c", "d", "d", "e"));
    EXPECT_EQ(node->x(), 100);
    EXPECT_EQ(node->actionCount(), 0);
}

TEST_F(TimelineTest, ForeverKeepsItsBeatAndSurvivesABodyWithoutDuration) {
    addNode()->run(sequence(delay(0.5f), forever(sequence(delay(0.25f), note("beat")))));
    int frames = 0;
    addNode()->run(forever(call([&] { ++frames; })));
    // The steps add up to 1.5. After the delay of 0.5, beats fall at 0.75, 1, 1.25 and 1.5, the
    // last three within one step. The body without duration runs once per step, because repeating
    // it until time is used up would never end.
    for (const float dt : {0.4f, 0.4f, 0.7f}) step(dt);
    EXPECT_EQ(events.size(), 4u);
    EXPECT_EQ(frames, 3);
}

TEST_F(TimelineTest, MovesOnOneNodeAddUp) {
    Node* node = addNode();
    // Each action adds its own change instead of writing a position: x gets 5 + 30 and y gets 5 +
    // 40. If they wrote positions, the last one to run would erase the others' moves.
    node->run(moveTo(0.25f, {5, 5}));
    node->run(moveBy(0.5f, {30, 0}));
    node->run(sineInOut(moveBy(1, {0, 40})));
    advance(1.1f);
    EXPECT_NEAR(node->x(), 35, 0.01);
    EXPECT_NEAR(node->y(), 45, 0.01);
}

TEST_F(TimelineTest, AnOvershootingCurveCarriesAGroupPastItsEndAndBack) {
    Node* node = addNode();
    // The curve takes the group's progress above 1 before it settles, so at 0.6 the node is beyond
    // x = 100 and scale 2. Moving past the end and back must not run the instant step a second
    // time, and the end values must be exact.
    node->run(backOut(together(moveTo(1, {100, 0}), sequence(note("once"), scaleTo(1, 2)))));
    advance(0.6f);
    EXPECT_GT(node->x(), 105);
    EXPECT_GT(node->scale(), 2.05f);
    advance(0.5f);
    EXPECT_EQ(node->x(), 100);
    EXPECT_EQ(node->scale(), 2);
    EXPECT_THAT(events, ElementsAre("once"));
}

TEST_F(TimelineTest, WorkWaitsOutsideTheSceneAndResumesUnderANewParent) {
    const RefPtr<Node> node = Node::create();
    node->setVisible(false);
    node->run(moveBy(1, {100, 0}));
    node->scheduleOnce("key", 0.75f, noting("fired"));
    // Outside a scene no time passes for the node, so this step uses up nothing. Being invisible,
    // by contrast, does not hold it back later.
    step(5);
    addNode()->addChild(node);
    step(0.5f);
    // Without clean-up the action and the schedule are kept with 0.5 used. The next 0.25 under
    // another parent brings both to 0.75, which fires the callback and puts x at 75.
    node->removeFromParent(Cleanup::No);
    step(5);
    EXPECT_NEAR(node->x(), 50, 0.01);

    addNode()->addChild(node);
    step(0.25f);
    EXPECT_THAT(events, ElementsAre("fired"));
    node->parent()->removeFromParent();
    addNode()->addChild(node);
    step(5);
    EXPECT_NEAR(node->x(), 75, 0.01) << "clean-up reaches the descendants";
}

TEST_F(TimelineTest, ANodeThatRemovesItselfFinishesItsStepsAndLivesUntilTheFrameEnds) {
    Node* node = addNode();
    const WeakPtr<Node> weak = node;
    node->run(sequence(removeSelf(), note("after removal")));
    node->run(note("a later action of the removed node"));
    // Schedules come after actions in a frame, so this looks at the node once it has been removed
    // but before the frame has let go of it.
    addNode()->scheduleOnce("key", 0, [&] { events.push_back(weak ? "alive" : "gone"); });
    step();
    EXPECT_THAT(events, ElementsAre("after removal", "alive"));
    EXPECT_FALSE(weak);
    // The pointer is null by now, so the wrapped callback has to do nothing when called.
    whileAlive(weak.get(), noting("late completion"))();
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(TimelineTest, ACallbackMayStopItsOwnActionOrUnscheduleItself) {
    constexpr int kTag = 7;
    Node* node = addNode();
    node->run(forever(sequence(delay(0.1f), note("action"), call([=] { node->stopActions(kTag); }))), kTag);
    node->schedule("key", 0.2f, [&] {
        // The callback goes on to use its captures after this call, so unscheduling must not
        // destroy it while it runs.
        node->unschedule("key");
        events.push_back("schedule");
    });
    advance(1);
    EXPECT_THAT(events, ElementsAre("action", "schedule"));
}

TEST_F(TimelineTest, KeysArePerNodeAreReplacedAndAreFreedByFiring) {
    Node* node = addNode();
    node->scheduleOnce("key", 0.1f, noting("replaced"));
    // The key is free before the callback runs, so it can be taken again from inside. The new one
    // fires at 0.2 + 0.2 = 0.4, after the other node's at 0.3.
    node->scheduleOnce("key", 0.2f, [&] {
        events.push_back(node->isScheduled("key") ? "still taken" : "free");
        node->scheduleOnce("key", 0.2f, noting("again"));
    });
    addNode()->scheduleOnce("key", 0.3f, noting("other node"));
    advance(1);
    EXPECT_THAT(events, ElementsAre("free", "other node", "again"));
}

TEST_F(TimelineTest, ASecondSceneReplacesTheFirstAfterTheUpdates) {
    Node* node = addNode();
    node->setExitCallback(noting("exit"));
    Scene* next = Scene::create();
    // The first scene stays until the end of the frame: an action added to it after this call
    // still runs, and its exit follows.
    director().runScene(next);
    node->run(note("last action"));
    step();
    EXPECT_EQ(runningScene(), next);
    EXPECT_THAT(events, ElementsAre("last action", "exit"));
}

}  // namespace
