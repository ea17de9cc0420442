#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <future>
#include <mutex>
#include <string>

#include "app/profile/Player.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendConfig.h"
#include "platform/backend/BackendOperation.h"
#include "platform/backend/BackendOperations.h"
#include "platform/backend/BackendStoreFactory.h"
#include "platform/backend/HttpBackendOperations.h"
#include "platform/backend/PostgresCluster.h"
#include "platform/backend/SqliteBackendStore.h"
#include "services/backend/BackendService.h"
#include "services/backend/MainThreadBackendDispatcher.h"
#include "tools/backend-server/BackendServer.h"

namespace vq::testing {

/// The application hub as the backend wrapper sees it, with a local profile.
class TestHub : public engine::Component, public BackendHub {
public:
    Player Player1;
    Player* LocalProfile() override { return &Player1; }
};

/// 2024-01-03 12:00:00 UTC, a Wednesday.
inline constexpr std::int64_t Wednesday = 1704283200;

/// How the tests reach the backend: on the file itself, over the network to a server on the file, or over the
/// network to a server on a PostgreSQL database of the tests' throwaway cluster.
enum class Transport { File, Http, HttpPostgres };

/// The transport VQ_BACKEND_TRANSPORT names ("http", "http-postgres"; else the file). ctest runs the tests all
/// three ways.
inline Transport TransportFromEnvironment() {
    const char* transport = std::getenv("VQ_BACKEND_TRANSPORT");
    const std::string name = transport ? transport : "";
    if (name == "http") return Transport::Http;
    if (name == "http-postgres") return Transport::HttpPostgres;
    return Transport::File;
}

/// The server's operations as the tests call them: each call still runs on a worker thread and answers through
/// the main-thread queue, but the caller waits until it has run, as the file's calls run inside the call. The
/// tests' orders and timings then hold on both transports.
class WaitedHttpOperations : public platform::HttpBackendOperations {
public:
    using HttpBackendOperations::HttpBackendOperations;
    void Submit(std::function<void()> job) override {
        std::promise<void> done;
        HttpBackendOperations::Submit([&] {
            job();
            done.set_value();
        });
        done.get_future().wait();
    }
};

/// A headless engine holding the hub and the backend service, whose client works on a backend file of the
/// data folder with the game's backend configuration and a clock the test sets: on the file itself, or over
/// the network through a backend server on a free loopback port that serves the same file (or a PostgreSQL
/// database of its own) with the same clock. The PostgreSQL runs are skipped, saying why, where the cluster
/// cannot run.
class BackendServiceTest : public ::testing::Test {
protected:
    explicit BackendServiceTest(Transport transport = TransportFromEnvironment())
        : overNetwork_(transport != Transport::File) {
        engine::Debug::SetStderrEnabled(false);
        if (transport == Transport::HttpPostgres) {
            auto& cluster = platform::testing::PostgresCluster::Shared();
            if (cluster.Running()) database_ = cluster.NewDatabase();
            else skipped_ = cluster.Problem();
        }
        hub = engine::GameObject::Create("hub")->AddComponent<TestHub>();
        service = engine::GameObject::Create("backend")->AddComponent<BackendService>();
        store = OpenStore(Config());
        service->UseClient(NewClient("US"));
    }
    void SetUp() override {
        if (!skipped_.empty()) GTEST_SKIP() << skipped_;
    }
    ~BackendServiceTest() override {
        server.reset();  // before the log it writes to
        engine::Debug::SetStderrEnabled(true);
    }

    static platform::BackendConfig Config() {
        return platform::BackendConfig::Load(BackendService::EffectiveSettings().ConfigFile);
    }

    /// Opens the test's own view of the backend file or database; over the network the server (re)opens it with
    /// `config` too.
    std::shared_ptr<platform::BackendStore> OpenStore(platform::BackendConfig config) {
        auto opened = platform::OpenBackendStore(Location(), config, Clock());
        if (overNetwork_) {
            serverConfig_ = std::move(config);
            StartServer(0);
        }
        return opened;
    }
    std::unique_ptr<platform::BackendClient> NewClient(const std::string& country) {
        if (overNetwork_)
            return std::make_unique<platform::BackendClient>(std::shared_ptr<platform::BackendOperations>(http),
                                                             dispatcher, store->Config().TitleId, country);
        return std::make_unique<platform::BackendClient>(store, dispatcher, store->Config().TitleId, country);
    }
    platform::BackendHarness& Harness() { return service->Client().Harness(); }

    /// Serves the backend file on `port` (0: a free one). The clients keep their address when the port stays.
    void StartServer(std::uint16_t port) {
        server.reset();
        auto served = platform::OpenBackendStore(Location(), serverConfig_, Clock());
        backend_server::ServerOptions options;
        options.Port = port;
        server = std::make_unique<backend_server::BackendServer>(
            std::make_shared<platform::StoreOperations>(std::move(served)), options, [this](const std::string& line) {
                std::lock_guard lock(serverLogMutex_);
                serverLog_.push_back(line);
            });
        server->Start();
        if (!http || http->Url().Port != server->Port())
            http = std::make_shared<WaitedHttpOperations>(platform::BackendUrl{false, "127.0.0.1", server->Port()},
                                                          std::chrono::seconds(2));
    }
    void StopServer() { server.reset(); }
    std::vector<std::string> ServerLog() {
        std::lock_guard lock(serverLogMutex_);
        return serverLog_;
    }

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

    std::atomic<std::int64_t> now = Wednesday;
    engine::LogCapture log;
    MainThreadBackendDispatcher dispatcher;
    engine::Engine eng{engine::EngineOptions{}};
    TestHub* hub = nullptr;
    BackendService* service = nullptr;
    std::shared_ptr<platform::BackendStore> store;
    /// Over the network: the server and the operations the clients call it with.
    std::unique_ptr<backend_server::BackendServer> server;
    std::shared_ptr<platform::HttpBackendOperations> http;

private:
    platform::BackendStore::Clock Clock() {
        return [this] { return now.load(); };
    }
    /// The backend file, or this test's PostgreSQL database.
    std::string Location() const {
        return database_.empty() ? BackendService::EffectiveSettings().File.string() : database_;
    }

    bool overNetwork_;
    std::string database_;
    std::string skipped_;
    platform::BackendConfig serverConfig_;
    std::mutex serverLogMutex_;
    std::vector<std::string> serverLog_;
};

}  // namespace vq::testing
