/*
 * Checks that pictures survive a trip through PNG unchanged, that other PNG colour types decode to
 * RGBA, and that bad input fails with an error naming the file and the reason. HandMadePng builds
 * files chunk by chunk with PutChunk and PutU32, independently of the engine's encoder. The file
 * tests work in a scratch folder, while the colour type test decodes straight from memory.
 */
#include "engine/render/Image.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/AtomicFile.hpp"
#include "tests/support/ScratchDir.hpp"

namespace {

using engine::Color8;
using engine::Image;

// A PNG put together by hand, so the decoder meets colour types and depths the game itself never writes.
void PutU32(std::string& out, std::uint32_t v) {
    // PNG stores numbers with the highest byte first, so 720 goes out as 0, 0, 2, 208.
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void PutChunk(std::string& out, const std::string& type, const std::string& data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so those two are joined first.
    const std::string body = type + data;
    out += body;
    PutU32(out, static_cast<std::uint32_t>(
                    crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

/// `rows` are the unfiltered scanlines (none: only the header and the start of the pixels); `extra` goes
/// between the header and the pixels (PLTE, tRNS).
std::string HandMadePng(std::uint32_t width, std::uint32_t height, int depth, int colourType,
                        const std::vector<std::string>& rows, const std::string& extra = {}) {
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    PutU32(header, width);
    PutU32(header, height);
    // After depth and colour type come the compression, filter and interlace methods, all 0, which
    // makes the 13 bytes of an IHDR.
    header += {static_cast<char>(depth), static_cast<char>(colourType), 0, 0, 0};
    PutChunk(png, "IHDR", header);
    png += extra;
    if (!rows.empty()) {
        std::string raw;
        for (const std::string& row : rows) raw += '\0' + row;  // filter type 0: the bytes as they are
        // compress needs a buffer large enough for the worst case. It then sets `size` to the
        // bytes really used, and the string is cut to that before it becomes a chunk.
        uLongf size = compressBound(static_cast<uLong>(raw.size()));
        std::string packed(size, '\0');
        compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                 static_cast<uLong>(raw.size()));
        packed.resize(size);
        PutChunk(png, "IDAT", packed);
        PutChunk(png, "IEND", "");
    } else {
        PutChunk(png, "IDAT", "?");  // a header to judge and no pixels behind it
    }
    return png;
}

std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

Image Sample() {
    // Opaque, half and fully transparent pixels, and a colour under zero alpha that must survive too.
    Image image;
    image.width = 3;
    image.height = 2;
    // Four bytes a pixel, row by row: 3 * 2 * 4 = 24 values.
    image.rgba = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 255, 200, 100, 50, 1, 7, 7, 7, 7};
    return image;
}

TEST(PngTest, WrittenPictureReadsBackExactlyWithItsAlpha) {
    testsupport::ScratchDir dir;
    const Image image = Sample();
    std::string error;
    ASSERT_TRUE(engine::WritePng(image, dir / "shot.png", &error)) << error;
    const std::optional<std::string> bytes = engine::ReadFile(dir / "shot.png");
    ASSERT_TRUE(bytes);
    // The signature takes 8 bytes and the IHDR chunk 4 + 4 + 13 + 4 = 25, so anything beyond 33 is
    // more than a bare header.
    ASSERT_GT(bytes->size(), 33u);
    EXPECT_EQ(bytes->substr(0, 8), "\x89PNG\r\n\x1a\n");
    // Signature, chunk length, type, width and height fill 8 + 4 + 4 + 4 + 4 = 24 bytes, so the
    // depth is at offset 24 and the colour type right after it.
    EXPECT_EQ((*bytes)[24], 8) << "8 bits a channel";
    EXPECT_EQ((*bytes)[25], 6) << "RGBA colour type";
    const std::optional<Image> back = engine::ReadPng(dir / "shot.png", {}, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->rgba, image.rgba);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"shot.png"}) << "no temporary left behind";
}

TEST(PngTest, NothingToEncodeIsAnErrorNamingTheFile) {
    testsupport::ScratchDir dir;
    Image shortOfPixels = Sample();
    // 8 bytes hold two pixels where a 3 x 2 picture needs 24 bytes; the size and the buffer
    // disagree.
    shortOfPixels.rgba.resize(8);
    for (const Image& image : {Image{}, shortOfPixels}) {
        std::string error;
        EXPECT_FALSE(engine::WritePng(image, dir / "empty.png", &error));
        EXPECT_NE(error.find("empty.png"), std::string::npos) << error;
    }
    // A refused write must not leave a file behind, not even an empty one.
    EXPECT_TRUE(dir.Empty());
}

TEST(PngTest, EveryColourTypeDecodesToRgba) {
    const std::string palette = [] {
        std::string chunks;
        // Index 0 is red and index 1 green; tRNS gives them alpha 255 and 128 in the same order.
        // PLTE has to come before tRNS, and both before the pixels.
        PutChunk(chunks, "PLTE", Bytes({255, 0, 0, 0, 255, 0}));
        PutChunk(chunks, "tRNS", Bytes({255, 128}));
        return chunks;
    }();
    struct Case {
        const char* name;
        std::string png;
        std::vector<std::uint8_t> rgba;
    };
    // Samples are scaled to 8 bits: the 16-bit grey 0x8000 becomes 128. In the 1-bit case 0x80 is
    // binary 10000000, so the first pixel is white, the second black, and the other six bits are
    // padding. Types without alpha come out with 255.
    const Case cases[] = {
        {"palette with transparency",
         HandMadePng(2, 1, 8, 3, {Bytes({0, 1})}, palette),
         {255, 0, 0, 255, 0, 255, 0, 128}},
        {"grey, 16 bits",
         HandMadePng(2, 1, 16, 0, {Bytes({0x80, 0x00, 0xFF, 0xFF})}),
         {128, 128, 128, 255, 255, 255, 255, 255}},
        {"grey, 1 bit", HandMadePng(2, 1, 1, 0, {Bytes({0x80})}), {255, 255, 255, 255, 0, 0, 0, 255}},
        {"grey with alpha", HandMadePng(1, 1, 8, 4, {Bytes({200, 50})}), {200, 200, 200, 50}},
        {"RGB without alpha", HandMadePng(1, 1, 8, 2, {Bytes({10, 20, 30})}), {10, 20, 30, 255}},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::optional<Image> image = engine::DecodePng(c.png, {}, &error);
        ASSERT_TRUE(image) << c.name << ": " << error;
        EXPECT_EQ(image->rgba, c.rgba) << c.name;
    }
}

TEST(PngTest, DamagedOrOversizedFilesAreRefusedWithTheReason) {
    testsupport::ScratchDir dir;
    std::string good;
    ASSERT_TRUE(engine::EncodePng(Sample(), good));
    std::string flipped = good;
    // IEND fills the last 12 bytes and the checksum of the chunk before it another 4, so 20 from
    // the end falls in that chunk's last four data bytes. XOR with a nonzero value is certain to
    // change the byte.
    flipped[good.size() - 20] ^= 0x5A;  // inside the pixel data: its checksum no longer matches
    engine::PngLimits tiny;
    tiny.maxFileBytes = 16;
    struct Case {
        const char* name;
        std::string bytes;
        engine::PngLimits limits;
        const char* reason;  // a part of the error
    };
    const Case cases[] = {
        {"text", "not a picture at all", {}, "not a PNG"},
        {"cut in half", good.substr(0, good.size() / 2), {}, "ends early"},
        {"flipped byte", flipped, {}, "bad PNG"},
        {"too wide", HandMadePng(100000, 1, 8, 6, {}), {}, "bad PNG"},
        // 8000 x 8000 stays under the side limit but holds more pixels than allowed: refused before the
        // 256 MB of pixels are allocated.
        {"too many pixels", HandMadePng(8000, 8000, 8, 6, {}), {}, "pixels allowed"},
        {"file too large", good, tiny, "larger than the 16 bytes"},
    };
    for (const Case& c : cases) {
        const auto path = dir / (std::string(c.name) + ".png");
        ASSERT_TRUE(engine::WriteFileAtomic(path, c.bytes));
        std::string error;
        EXPECT_FALSE(engine::ReadPng(path, c.limits, &error)) << c.name;
        // Both parts must be in the one message: the path tells which file failed, the reason
        // tells why.
        EXPECT_NE(error.find(path.string()), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
    std::string error;
    // A missing file takes the same way out as a damaged one: no picture, and an error with its
    // name.
    EXPECT_FALSE(engine::ReadPng(dir / "missing.png", {}, &error));
    EXPECT_NE(error.find("missing.png"), std::string::npos) << error;
}

}  // namespace
