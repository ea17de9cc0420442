#pragma once
// A fresh headless engine with the framework's Core channel switched on and the log captured.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "framework/log/MonoLog.h"

class FrameworkTest : public ::testing::Test {
protected:
    FrameworkTest() {
        engine::Debug::SetStderrEnabled(false);
        vq::MonoLog::SetChannels({vq::MonoLogChannel::Error, vq::MonoLogChannel::Info, vq::MonoLogChannel::Core,
                                  vq::MonoLogChannel::Sound});
    }
    ~FrameworkTest() override {
        vq::MonoLog::SetChannels({vq::MonoLogChannel::Error, vq::MonoLogChannel::Info});
        engine::Debug::SetStderrEnabled(true);
    }
    /// One frame of 1/60 s.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) eng.Step(1.0f / 60.0f);
    }
    /// How many log entries (of any type) contain the fragment.
    int LogCount(const std::string& fragment) const {
        int n = 0;
        for (const engine::LogEntry& e : log.entries())
            if (e.message.find(fragment) != std::string::npos) ++n;
        return n;
    }

    engine::LogCapture log;
    engine::Engine eng{engine::EngineOptions{}};
};
