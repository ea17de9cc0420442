/*
 * Static access to the current engine's ApplicationFacts record, shared by the application,
 * screen, quality and vibration classes. Setters only store a value there; acting on it is left to
 * whoever reads the record.
 */
#include "engine/core/Application.h"

#include "engine/core/Engine.h"

namespace engine {

// The engine is looked up on each call, so nothing is cached here. The references returned by
// persistentDataPath and version point into this record.
ApplicationFacts& Application::facts() { return Engine::Current().facts(); }
const std::filesystem::path& Application::persistentDataPath() { return facts().persistentDataPath; }
const std::string& Application::version() { return facts().version; }
int Application::targetFrameRate() { return facts().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { facts().targetFrameRate = fps; }
bool Application::runInBackground() { return facts().runInBackground; }
void Application::SetRunInBackground(bool on) { facts().runInBackground = on; }
NetworkReachability Application::internetReachability() { return facts().reachability; }
bool Application::isHeadless() { return facts().headless; }
bool Application::isQuitting() { return facts().isQuitting; }
// Only raises the request; isQuitting is a separate flag and does not change here.
void Application::Quit() { facts().quitRequested = true; }

int Screen::width() { return Application::facts().screenWidth; }
int Screen::height() { return Application::facts().screenHeight; }
int Screen::sleepTimeout() { return Application::facts().sleepTimeout; }
void Screen::SetSleepTimeout(int t) { Application::facts().sleepTimeout = t; }

int QualitySettings::vSyncCount() { return Application::facts().vSyncCount; }
void QualitySettings::SetVSyncCount(int n) { Application::facts().vSyncCount = n; }

void Handheld::Vibrate() { Application::facts().vibrations++; }

}  // namespace engine
