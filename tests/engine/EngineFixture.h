#pragma once
// Every engine test starts from an empty engine and leaves one behind.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Engine::Shutdown();
        eng::Application::SetDataPath(std::string(TIDEMARK_SOURCE_DIR) + "/tests/engine/assets");
    }
    void TearDown() override { eng::Engine::Shutdown(); }
    static void Frames(int n) { eng::Engine::StepFrames(n); }
};
