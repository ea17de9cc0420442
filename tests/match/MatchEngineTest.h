#pragma once
// A seeded headless engine (or one with other options) and a hub of the match's own, for match tests.

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "match/hub/LocalMatchHub.h"

class MatchEngineTest : public ::testing::Test {
protected:
    MatchEngineTest() : MatchEngineTest(Seeded()) {}
    /// An engine with other options (an unseeded run).
    explicit MatchEngineTest(engine::EngineOptions options) : eng(std::move(options)) {
        engine::Debug::SetStderrEnabled(false);
    }
    ~MatchEngineTest() override { engine::Debug::SetStderrEnabled(true); }

    static engine::EngineOptions Seeded() {
        engine::EngineOptions o;
        o.seed = 1234;
        return o;
    }

    engine::LogCapture log;
    engine::Engine eng{Seeded()};
    vq::LocalMatchHub hub;
};
