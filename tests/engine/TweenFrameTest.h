#pragma once
// Tween tests driven by the frame loop on a fixed step of a quarter second.

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/ProcessState.h"

class TweenFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessStateForTests();
    engine::TweenManager::Reset();
    engine::Application::UseFixedStep(0.25f);
  }
  void TearDown() override {
    engine::TweenManager::Reset();
    ResetProcessStateForTests();
  }
  static void Frames(int n) { engine::Application::RunFrames(n); }
};
