#pragma once
// One reset of the whole process between tests: every scene and object, the frame loop, time,
// input and screen, and every static that a class registered with ENGINE_RESET_FOR_TESTS
// (instances, services, pools, flags), so each test starts as a fresh process would.

#include "engine/Application.h"

inline void ResetProcessStateForTests() { engine::Application::ResetForTests(); }
