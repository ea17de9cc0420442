#pragma once
// Frame time of the running engine. Game time is scaled by timeScale; unscaled and real time are not.

namespace engine {

struct TimeState {
    double time = 0;               ///< scaled seconds since start
    double unscaledTime = 0;       ///< unscaled seconds since start
    double realtime = 0;           ///< real seconds since start (the virtual clock's own in tests)
    double levelLoadTime = 0;      ///< scaled time at the last scene load
    double fixedTime = 0;          ///< scaled time of the last fixed step
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float smoothDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    long frameCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    static float time();
    static double timeAsDouble();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float smoothDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static float fixedTime();
    static long frameCount();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float timeSinceLevelLoad();
};

}  // namespace engine
