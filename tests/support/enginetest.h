// The base of tests that need a running engine and nothing of the app.
#pragma once

#include <gtest/gtest.h>

#include "drive/simulation.h"
#include "support/brokenfiles.h"

namespace engine {

class EngineTest : public testing::Test, public drive::Simulation {
protected:
    void SetUp() override { startEngine(); }
    void TearDown() override { expectNoBrokenFiles(); }
};

}  // namespace engine
