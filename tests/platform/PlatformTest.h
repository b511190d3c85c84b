#pragma once

#include "model/GameManager.h"
#include "support/HarnessTest.h"

/// An empty scene with the game model started, and none of the start's own calls on record.
class PlatformTest : public SceneTest {
protected:
    void SetUp() override {
        start();
        game = GameManager::getInstance();
        scriptedJava().forgetCalls();
        scriptedHttp().forgetRequests();
    }

    /// The arguments of each call to a Java method so far.
    std::vector<std::vector<JavaValue>> argumentsOf(const std::string& method) {
        std::vector<std::vector<JavaValue>> arguments;
        for (const JavaCall& call : scriptedJava().callsTo(method)) arguments.push_back(call.arguments);
        return arguments;
    }

    GameManager* game = nullptr;
};
