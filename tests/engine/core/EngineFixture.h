#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

/// A fresh headless engine on the virtual clock, with the log captured and stderr kept quiet.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() { engine::Debug::SetStderrEnabled(false); }
    ~EngineTest() override { engine::Debug::SetStderrEnabled(true); }

    engine::LogCapture log;
    engine::Engine eng{engine::EngineOptions{}};
};

/// Records each lifecycle moment into a shared journal as "name:moment".
class Journal : public engine::Component {
public:
    static inline std::vector<std::string>* out = nullptr;
    void Note(const std::string& m) {
        if (out) out->push_back(name() + ":" + m);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("Quit"); }
};
