#pragma once
// WorkerWire: the frames the game and its HTTP worker process exchange over their socket.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/http/HttpRequest.hpp"
#include "sdk/http/HttpResponse.hpp"

namespace sdk {

/// A frame is a 4-byte little-endian payload length, then the payload: a kind byte, the request id (8 bytes),
/// and the kind's fields. Numbers are little-endian; a text is its 4-byte length and its bytes. Every length
/// is checked against the bytes that are there, and a frame longer than MAX_FRAME_BYTES is refused from its
/// length alone, before anything is allocated for it.
namespace wire {

enum class FrameKind : uint8_t { Request = 1, Cancel = 2, Response = 3 };

/// Answers the worker carries; a request asking for more is sent with this limit.
constexpr size_t MAX_BODY_BYTES = 16 * 1024 * 1024;
/// Room for the URL, headers and error text beside a body.
constexpr size_t MAX_FRAME_BYTES = MAX_BODY_BYTES + 256 * 1024;
constexpr uint32_t MAX_HEADERS = 256;

std::string EncodeRequest(uint64_t id, const HttpRequest& request);
std::string EncodeCancel(uint64_t id);
std::string EncodeResponse(uint64_t id, const HttpResponse& response);

struct Frame {
    FrameKind kind = FrameKind::Cancel;
    uint64_t id = 0;
    HttpRequest request;    // Request
    HttpResponse response;  // Response
};

/// Collects the bytes of a stream and cuts them into frames. After a bad frame the stream cannot be trusted:
/// every later call answers Bad too.
class FrameReader {
public:
    enum class Status { NeedMore, Ready, Bad };

    void Append(const char* data, size_t size);
    /// The next whole frame, when its bytes are there.
    Status Next(Frame& frame);
    /// What was wrong, once Next answered Bad.
    std::string_view Error() const { return error_; }

private:
    Status Fail(std::string error);

    std::string buffer_;
    size_t start_ = 0;  // where the next frame begins in buffer_
    std::string error_;
};

}  // namespace wire
}  // namespace sdk
