#pragma once
// Application facts behind an injectable record: data folder, version, frame settings, reachability, screen,
// sleep timeout and vibration.

#include <filesystem>
#include <string>

namespace engine {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

struct ApplicationFacts {
    std::filesystem::path persistentDataPath;
    std::string version = "1.0.0";
    std::string deviceModel = "Desktop";
    std::string operatingSystem = "Linux";
    int targetFrameRate = -1;
    int vSyncCount = 1;
    bool runInBackground = false;
    bool headless = true;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    int screenWidth = 1080;
    int screenHeight = 1920;
    int sleepTimeout = -2;  ///< SleepTimeout::SystemSetting
    int vibrations = 0;     ///< number of vibrations asked for
    bool quitRequested = false;
    bool isQuitting = false;
};

class Application {
public:
    static const std::filesystem::path& persistentDataPath();
    static const std::string& version();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool runInBackground();
    static void SetRunInBackground(bool on);
    static NetworkReachability internetReachability();
    static bool isHeadless();
    /// True while the engine shuts down after a quit.
    static bool isQuitting();
    /// Asks the frame driver to stop after the current frame.
    static void Quit();
    static ApplicationFacts& facts();
};

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Screen {
public:
    static int width();
    static int height();
    static int sleepTimeout();
    static void SetSleepTimeout(int t);
};

class QualitySettings {
public:
    static int vSyncCount();
    static void SetVSyncCount(int n);
};

class Handheld {
public:
    static void Vibrate();
};

}  // namespace engine
