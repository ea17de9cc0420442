#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <nlohmann/json.hpp>

namespace testsupport {

/// A hand-driven peer of the relay that writes and reads raw WebSocket frames, as a hostile client would:
/// it can send what the game's client never sends (binary attachments, rooms named at will).
class RawPeer {
public:
    struct Frame {
        bool binary = false;
        std::string data;
    };

    RawPeer(std::uint16_t port, const std::string& token) : ws_(io_) {
        namespace asio = boost::asio;
        asio::ip::tcp::resolver resolver(io_);
        asio::connect(ws_.next_layer(), resolver.resolve("127.0.0.1", std::to_string(port)));
        ws_.handshake("127.0.0.1:" + std::to_string(port), "/socket.io/?EIO=4&transport=websocket&token=" + token);
        const Frame open = Next(std::chrono::seconds(5)).value_or(Frame{});
        if (open.data.rfind("0{", 0) != 0) throw std::runtime_error("no engine handshake: " + open.data);
        SendText("40");
        const Frame connect = ReadUntil([](const Frame& f) { return f.data.rfind("40", 0) == 0; }).back();
        sid_ = nlohmann::json::parse(connect.data.substr(2)).at("sid").get<std::string>();
    }

    /// The namespace socket's id, which is also the name of the socket's own room on the server.
    const std::string& Sid() const { return sid_; }

    /// Joins `room` and waits for the answer.
    void Join(const std::string& room) {
        SendText("42" + nlohmann::json::array({"join", room}).dump());
        ReadUntil([](const Frame& f) { return f.data.rfind("42[\"join\"", 0) == 0; });
    }

    void SendText(const std::string& text) {
        ws_.text(true);
        ws_.write(boost::asio::buffer(text));
    }

    void SendBinary(const std::string& bytes) {
        ws_.binary(true);
        ws_.write(boost::asio::buffer(bytes));
    }

    /// Every frame up to and including the first that `stop` accepts (pings are answered on the way); throws when
    /// none comes within `limit`.
    template <typename Stop>
    std::vector<Frame> ReadUntil(Stop stop, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        std::vector<Frame> frames;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (true) {
            const auto left =
                    std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            auto frame = Next(std::max(left, std::chrono::milliseconds(1)));
            if (!frame) throw std::runtime_error("the awaited frame did not come");
            frames.push_back(*frame);
            if (stop(frames.back())) return frames;
        }
    }

    /// Every frame that arrives within `window`.
    std::vector<Frame> ReadFor(std::chrono::milliseconds window) {
        std::vector<Frame> frames;
        const auto deadline = std::chrono::steady_clock::now() + window;
        while (std::chrono::steady_clock::now() < deadline) {
            const auto left =
                    std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            auto frame = Next(std::max(left, std::chrono::milliseconds(1)));
            if (!frame) break;
            frames.push_back(*frame);
        }
        return frames;
    }

private:
    /// The next frame, or nothing when none arrives within `limit` (the read is then abandoned with the socket).
    std::optional<Frame> Next(std::chrono::milliseconds limit) {
        if (pending_) {
            io_.restart();
            io_.run_for(limit);
            if (pending_) return std::nullopt;
            return Take();
        }
        pending_ = true;
        ws_.async_read(buffer_, [this](boost::beast::error_code ec, std::size_t) {
            pending_ = false;
            error_ = ec;
        });
        io_.restart();
        io_.run_for(limit);
        if (pending_) return std::nullopt;
        return Take();
    }

    std::optional<Frame> Take() {
        if (error_) throw std::runtime_error("read failed: " + error_.message());
        Frame f{ws_.got_binary(), boost::beast::buffers_to_string(buffer_.data())};
        buffer_.consume(buffer_.size());
        if (!f.binary && f.data == "2") SendText("3");
        return f;
    }

    boost::asio::io_context io_;
    boost::beast::websocket::stream<boost::asio::ip::tcp::socket> ws_;
    boost::beast::flat_buffer buffer_;
    bool pending_ = false;
    boost::beast::error_code error_;
    std::string sid_;
};

}  // namespace testsupport
