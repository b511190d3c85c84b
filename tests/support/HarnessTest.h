#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Harness.h"

/// A test that is its own harness; it calls `start` or `launch` when it has set its options. It fails when an
/// asset was missing, so a test that provokes a miss ends with `forgetMissingAssets`.
class HarnessTest : public testing::Test, public Harness {
protected:
    void TearDown() override { EXPECT_THAT(missingAssets(), testing::IsEmpty()); }
    bool runWentWell() const override { return !HasFailure() && Harness::runWentWell(); }
};

/// The same, already started on an empty scene. A fixture derived from it sets options in its constructor.
class SceneTest : public HarnessTest {
protected:
    void SetUp() override { start(); }
};
