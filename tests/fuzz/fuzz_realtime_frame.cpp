// Frames from the real-time server: any text reads as a frame or as Invalid, and an event written again
// reads back as the same event.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/realtime/SocketIoFrame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using platform::SocketIoFrame;
    const SocketIoFrame frame = SocketIoFrame::Parse(fuzz::Text(data, size));
    if (frame.kind != SocketIoFrame::Kind::Event || frame.args.size() != 1) return 0;
    std::string again;
    try {
        again = SocketIoFrame::EncodeEvent(frame.event, frame.args[0]);
    } catch (const nlohmann::json::type_error&) {
        return 0;  // text that is not UTF-8 cannot be written
    }
    const SocketIoFrame back = SocketIoFrame::Parse(again);
    fuzz::Require(back.kind == SocketIoFrame::Kind::Event, "a written event reads as an event");
    fuzz::Require(back.event == frame.event && back.args == frame.args, "a written event reads back the same");
    return 0;
}
