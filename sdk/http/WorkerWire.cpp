/*
 * Turns requests, cancels and responses into length-prefixed byte strings and cuts a byte stream
 * back into them. The Encode functions open a frame with Begin, append fields in a fixed order and
 * let Finish fill in the length. ReadRequest and ReadResponse take the fields in that same order,
 * so a change on one side needs the same change on the other. Bytes enter a FrameReader through
 * Append, and one Append may complete several frames, so Next is to be called until it stops
 * answering Ready.
 */
#include "sdk/http/WorkerWire.hpp"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

namespace sdk::wire {

namespace {

constexpr size_t LENGTH_BYTES = 4;

// Keeps only the lowest `bytes` bytes, low byte first: 300 in two bytes goes out as 0x2c 0x01. A
// larger value loses its high part silently, so the width must fit the value.
void PutInt(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

void PutText(std::string& out, std::string_view text) {
    PutInt(out, text.size(), 4);
    out.append(text);
}

// Clamps before the cast, since a negative count would wrap to a huge timeout: -5 becomes 1, not
// 4294967291.
uint32_t Millis32(std::chrono::milliseconds ms) {
    return static_cast<uint32_t>(
        std::clamp<std::chrono::milliseconds::rep>(ms.count(), 1, std::numeric_limits<uint32_t>::max()));
}

// Starts a frame: room for its length, the kind and the id.
std::string Begin(FrameKind kind, uint64_t id) {
    std::string out(LENGTH_BYTES, '\0');
    out.push_back(static_cast<char>(kind));
    PutInt(out, id, 8);
    return out;
}

// The length leaves out its own four bytes: a cancel has 13 bytes in all and carries the length 9.
std::string Finish(std::string out) {
    const uint64_t length = out.size() - LENGTH_BYTES;
    for (size_t i = 0; i < LENGTH_BYTES; ++i) out[i] = static_cast<char>((length >> (8 * i)) & 0xff);
    return out;
}

/// Reads the fields of one payload; any read past its end marks it bad and yields zeros.
class Cursor {
public:
    explicit Cursor(std::string_view data) : data_(data) {}

    uint64_t Int(int bytes) {
        if (!Have(static_cast<size_t>(bytes))) return 0;
        uint64_t value = 0;
        // The cast to unsigned char keeps bytes from 0x80 up positive where char is signed.
        for (int i = 0; i < bytes; ++i)
            value |= uint64_t{static_cast<unsigned char>(data_[at_ + i])} << (8 * i);
        at_ += static_cast<size_t>(bytes);
        return value;
    }
    std::string Text() {
        const uint64_t size = Int(4);
        if (!Have(size)) return {};
        std::string text(data_.substr(at_, size));
        at_ += size;
        return text;
    }
    bool Ok() const { return ok_; }
    bool AtEnd() const { return at_ == data_.size(); }

private:
    // Compares with the bytes left; at_ never passes the end, so the subtraction cannot wrap.
    // After one failure every later read fails too, which lets callers read many fields and ask Ok
    // once.
    bool Have(uint64_t size) {
        if (ok_ && size <= data_.size() - at_) return true;
        ok_ = false;
        return false;
    }

    std::string_view data_;
    size_t at_ = 0;
    bool ok_ = true;
};

bool ReadRequest(Cursor& in, HttpRequest& request) {
    const uint64_t method = in.Int(1);
    if (method > 1) return false;
    request.method = method == 0 ? HttpMethod::Get : HttpMethod::Post;
    // A zero, sent or left by a failed read, becomes 1, so no request carries a zero timeout. A
    // payload that ends early is still refused by the Ok check at the end.
    request.connectTimeout = std::chrono::milliseconds(std::max<uint64_t>(in.Int(4), 1));
    request.totalTimeout = std::chrono::milliseconds(std::max<uint64_t>(in.Int(4), 1));
    request.maxBodyBytes = std::min<uint64_t>(in.Int(8), MAX_BODY_BYTES);
    request.url = in.Text();
    const uint64_t headers = in.Int(4);
    if (headers > MAX_HEADERS) return false;
    request.headers.clear();
    for (uint64_t i = 0; i < headers && in.Ok(); ++i) {
        std::string name = in.Text();
        std::string value = in.Text();
        request.headers.emplace_back(std::move(name), std::move(value));
    }
    request.body = in.Text();
    return in.Ok();
}

bool ReadResponse(Cursor& in, HttpResponse& response) {
    const uint64_t result = in.Int(1);
    // The range test relies on Success and DataProcessingError being the lowest and highest
    // results; one added outside them would be refused here.
    if (result < static_cast<uint64_t>(HttpResult::Success) ||
        result > static_cast<uint64_t>(HttpResult::DataProcessingError)) {
        return false;
    }
    response.result = static_cast<HttpResult>(result);
    const uint64_t status = in.Int(2);
    if (status > 999) return false;
    response.statusCode = static_cast<int>(status);
    const uint64_t timedOut = in.Int(1);
    if (timedOut > 1) return false;
    response.timedOut = timedOut == 1;
    response.body = in.Text();
    response.error = in.Text();
    // Success exactly when there is no error text, as every client answers.
    return in.Ok() && response.error.empty() == (response.result == HttpResult::Success);
}

}  // namespace

std::string EncodeRequest(uint64_t id, const HttpRequest& request) {
    std::string out = Begin(FrameKind::Request, id);
    PutInt(out, request.method == HttpMethod::Get ? 0 : 1, 1);
    PutInt(out, Millis32(request.connectTimeout), 4);
    PutInt(out, Millis32(request.totalTimeout), 4);
    PutInt(out, std::min(request.maxBodyBytes, MAX_BODY_BYTES), 8);
    PutText(out, request.url);
    PutInt(out, request.headers.size(), 4);
    for (const HttpHeader& header : request.headers) {
        PutText(out, header.first);
        PutText(out, header.second);
    }
    PutText(out, request.body);
    return Finish(std::move(out));
}

std::string EncodeCancel(uint64_t id) {
    return Finish(Begin(FrameKind::Cancel, id));
}

std::string EncodeResponse(uint64_t id, const HttpResponse& response) {
    std::string out = Begin(FrameKind::Response, id);
    PutInt(out, static_cast<uint64_t>(response.result), 1);
    // ReadResponse refuses a status above 999, so it is clamped here: -1 goes out as 0.
    PutInt(out, static_cast<uint64_t>(std::clamp(response.statusCode, 0, 999)), 2);
    PutInt(out, response.timedOut ? 1 : 0, 1);
    PutText(out, response.body);
    PutText(out, response.error);
    return Finish(std::move(out));
}

void FrameReader::Append(const char* data, size_t size) {
    if (!error_.empty()) return;
    // The bytes of frames already read go first, so the buffer holds at most one frame and what follows it.
    if (start_ > 0) {
        buffer_.erase(0, start_);
        start_ = 0;
    }
    buffer_.append(data, size);
}

// A non-empty error_ is what marks the stream as bad, so `error` must not be empty.
FrameReader::Status FrameReader::Fail(std::string error) {
    error_ = std::move(error);
    buffer_.clear();
    buffer_.shrink_to_fit();
    start_ = 0;
    return Status::Bad;
}

FrameReader::Status FrameReader::Next(Frame& frame) {
    if (!error_.empty()) return Status::Bad;
    const std::string_view pending = std::string_view(buffer_).substr(start_);
    if (pending.size() < LENGTH_BYTES) return Status::NeedMore;
    Cursor header(pending.substr(0, LENGTH_BYTES));
    const uint64_t length = header.Int(4);
    if (length > MAX_FRAME_BYTES) return Fail("frame longer than the limit");
    if (pending.size() - LENGTH_BYTES < length) {
        // Asks for the whole frame's room once, not at every read; bounded by the check above.
        buffer_.reserve(start_ + LENGTH_BYTES + length);
        return Status::NeedMore;
    }
    Cursor in(pending.substr(LENGTH_BYTES, length));
    // Moves on before decoding, yet the bytes stay in buffer_ until the next Append, so the view
    // `in` reads from remains valid.
    start_ += LENGTH_BYTES + length;

    // An empty payload reads as kind 0 and ends in the default branch.
    const uint64_t kind = in.Int(1);
    frame = Frame{};
    frame.id = in.Int(8);
    bool ok = in.Ok();
    switch (kind) {
        case static_cast<uint64_t>(FrameKind::Request):
            frame.kind = FrameKind::Request;
            ok = ok && ReadRequest(in, frame.request);
            break;
        case static_cast<uint64_t>(FrameKind::Cancel):
            frame.kind = FrameKind::Cancel;
            break;
        case static_cast<uint64_t>(FrameKind::Response):
            frame.kind = FrameKind::Response;
            ok = ok && ReadResponse(in, frame.response);
            break;
        default:
            return Fail("unknown frame kind");
    }
    // Bytes left over are as bad as missing ones: a cancel's payload must be exactly 9 bytes.
    if (!ok || !in.AtEnd()) return Fail("malformed frame");
    return Status::Ready;
}

}  // namespace sdk::wire
