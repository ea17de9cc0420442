#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/profile/Player.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendConfig.h"
#include "platform/backend/BackendOperation.h"
#include "platform/backend/SqliteBackendStore.h"
#include "services/backend/BackendService.h"
#include "services/backend/MainThreadBackendDispatcher.h"

namespace vq::testing {

/// The application hub as the backend wrapper sees it, with a local profile.
class TestHub : public engine::Component, public BackendHub {
public:
    Player Player1;
    Player* LocalProfile() override { return &Player1; }
};

/// 2024-01-03 12:00:00 UTC, a Wednesday.
inline constexpr std::int64_t Wednesday = 1704283200;

/// A headless engine holding the hub and the backend service, whose client works on a backend file of the
/// data folder with the game's backend configuration and a clock the test sets.
class BackendServiceTest : public ::testing::Test {
protected:
    BackendServiceTest() {
        engine::Debug::SetStderrEnabled(false);
        hub = engine::GameObject::Create("hub")->AddComponent<TestHub>();
        service = engine::GameObject::Create("backend")->AddComponent<BackendService>();
        store = OpenStore(Config());
        service->UseClient(NewClient("US"));
    }
    ~BackendServiceTest() override { engine::Debug::SetStderrEnabled(true); }

    static platform::BackendConfig Config() { return platform::BackendConfig::Load(BackendService::EffectiveSettings().ConfigFile); }

    std::shared_ptr<platform::BackendStore> OpenStore(platform::BackendConfig config) {
        return std::make_shared<platform::SqliteBackendStore>(BackendService::EffectiveSettings().File, std::move(config),
                                                        [this] { return now; });
    }
    std::unique_ptr<platform::BackendClient> NewClient(const std::string& country) {
        return std::make_unique<platform::BackendClient>(store, dispatcher, store->Config().TitleId, country);
    }
    platform::BackendHarness& Harness() { return service->Client().Harness(); }

    /// Runs frames until the condition holds (at most 30 s of game time).
    bool Until(const std::function<bool()>& condition) { return eng.RunUntil(condition, 30.0); }
    /// Runs frames until every backend answer has arrived.
    void Settle() { eng.RunFor(1.0); }

    /// Logs the service in and waits for the answer.
    void LogIn() {
        bool done = false;
        service->GuestAuthenticate([&](const platform::LoginResult* r) { done = r != nullptr; });
        ASSERT_TRUE(Until([&] { return done; }));
    }

    /// Another player, logged in straight on the store; answers the login.
    platform::LoginResult OtherPlayer(const std::string& device, const std::string& name = {}) {
        auto login = store->LoginWithDeviceId({store->Config().TitleId, device, "", "", true, {}}, "DE").Value();
        if (!name.empty()) {
            EXPECT_TRUE(store->UpdateDisplayName(login.SessionTicket, name).Ok());
        }
        return login;
    }

    std::int64_t now = Wednesday;
    engine::LogCapture log;
    MainThreadBackendDispatcher dispatcher;
    engine::Engine eng{engine::EngineOptions{}};
    TestHub* hub = nullptr;
    BackendService* service = nullptr;
    std::shared_ptr<platform::BackendStore> store;
};

}  // namespace vq::testing
