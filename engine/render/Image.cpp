/*
 * Converts RGBA pixels to PNG bytes and back in memory through libpng, with WritePng and ReadPng
 * adding the file around that. The callbacks move the bytes through a PngJob, which also keeps
 * libpng's last message. When libpng fails, it jumps back into EncodeRows, ReadHeader or ReadRows,
 * which return false, and their caller builds the error text from that message. Decoding depends
 * on its order: signature, limits, header with the conversion to RGBA, size checks, and only then
 * the pixel buffer and the rows.
 */
#include "engine/render/Image.hpp"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "engine/platform/AtomicFile.hpp"

namespace engine {

Color8 Image::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // The casts come before the multiplication, so a large image cannot overflow an int. In an
    // image 10 wide, pixel (2, 1) starts at byte (10 + 2) * 4 = 48.
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    // Width, height and the buffer are separate public fields that may disagree, so the buffer's
    // own size is checked as well.
    if (at + 3 >= rgba.size()) return {0, 0, 0, 0};
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

namespace {
// libpng reports an error by longjmp back to the setjmp of the function that drove it, which skips every
// destructor on the way. So the functions that call setjmp (EncodeRows, ReadHeader, ReadRows) and the
// callbacks hold plain data only; the vectors and strings live in their callers, which libpng never jumps
// over.

/// What the callbacks share with the code that drives libpng.
struct PngJob {
    // A fixed array, because it is filled just before the jump and must need no destructor; longer
    // messages are cut.
    char message[200];     // libpng's last error
    std::string* out;      // encoding: the PNG so far
    const png_byte* data;  // decoding: the PNG bytes, `size` of them, `at` read
    size_t size;
    size_t at;
};

// libpng requires that an error handler does not return, so this ends in the jump to the latest
// setjmp.
[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
    if (auto* job = static_cast<PngJob*>(png_get_error_ptr(png)))
        std::snprintf(job->message, sizeof job->message, "%s", message ? message : "unknown error");
    png_longjmp(png, 1);
}

// A warning (a colour profile libpng dislikes, a text chunk it skips) leaves the pixels sound: not an error.
void OnPngWarning(png_structp, png_const_charp) {}

void AppendToString(png_structp png, png_bytep data, size_t length) {
    auto* job = static_cast<PngJob*>(png_get_io_ptr(png));
    bool failed = false;
    try {
        job->out->append(reinterpret_cast<const char*>(data), length);
    } catch (...) {
        failed = true;  // no exception may cross libpng's C frames
    }
    // Raised only after the catch block has closed: a jump out of the handler would skip the
    // release of the caught exception.
    if (failed) png_error(png, "out of memory for the encoded PNG");
}

// The string holds every byte at once, so there is nothing to flush. It is still passed, because
// libpng would otherwise use its default, which treats the io pointer as a FILE.
void NoFlush(png_structp) {}

void ReadFromMemory(png_structp png, png_bytep out, size_t length) {
    auto* job = static_cast<PngJob*>(png_get_io_ptr(png));
    // Compared by subtraction, as at never exceeds size, while at + length could wrap around for a
    // huge length.
    if (length > job->size - job->at) png_error(png, "the file ends early");
    std::memcpy(out, job->data + job->at, length);
    job->at += length;
}

bool EncodeRows(png_structp png, png_infop info, png_uint_32 width, png_uint_32 height, png_bytepp rows) {
    // Each function that drives libpng sets its own jump target, since a target is invalid once
    // the function that set it has returned.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

/// Whatever the file's colour type and depth, libpng hands out rows of 8-bit R, G, B, A.
void AskForRgba(png_structp png, png_infop info) {
    const int colour = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (transparency) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Opaque alpha is added only where the file has neither an alpha channel nor a transparency
    // chunk, which already yields one. A 4-bit grey file is thus expanded to 8 bits, tripled to
    // RGB and given 0xFF, making 4 bytes a pixel.
    if ((colour & PNG_COLOR_MASK_ALPHA) == 0 && !transparency) png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Has to follow the requests above: it updates info to the converted layout, whose row size
    // DecodePng checks.
    png_read_update_info(png, info);
}

bool ReadHeader(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    AskForRgba(png, info);
    return true;
}

bool ReadRows(png_structp png, png_infop info, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, info);
    return true;
}

// Frees libpng's structs whichever way the caller returns. libpng accepts null pointers here, so a
// start that failed half way needs no special case.
struct PngReader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }
};

struct PngWriter {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngWriter() { png_destroy_write_struct(&png, &info); }
};

template <typename T>
T Fail(std::string* error, std::string text, T result) {
    if (error) *error = std::move(text);
    return result;
}
bool Fail(std::string* error, std::string text) {
    return Fail(error, std::move(text), false);
}
}  // namespace

bool EncodePng(const Image& image, std::string& png, std::string* error) {
    png.clear();
    const size_t width = image.width > 0 ? static_cast<size_t>(image.width) : 0;
    const size_t height = image.height > 0 ? static_cast<size_t>(image.height) : 0;
    // A buffer larger than needed passes; a shorter one would let libpng read past its end.
    if (width == 0 || height == 0 || image.rgba.size() < width * height * 4)
        return Fail(error, "no pixels to encode");
    std::vector<png_bytep> rows(height);
    // libpng only reads the rows while writing, whatever its non-const pointer type says.
    auto* pixels = const_cast<png_bytep>(image.rgba.data());
    for (size_t y = 0; y < height; ++y) rows[y] = pixels + y * width * 4;
    PngJob job{};
    job.out = &png;
    PngWriter writer;
    writer.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &job, OnPngError, OnPngWarning);
    if (writer.png) writer.info = png_create_info_struct(writer.png);
    // The info pointer also stays null when the write struct could not be made, so one test covers
    // both failures.
    if (!writer.info) return Fail(error, "cannot encode PNG: libpng could not start");
    png_set_write_fn(writer.png, &job, AppendToString, NoFlush);
    if (!EncodeRows(writer.png, writer.info, static_cast<png_uint_32>(width),
                    static_cast<png_uint_32>(height), rows.data())) {
        // The callback may already have appended part of the file; the caller gets an empty string
        // instead.
        png.clear();
        return Fail(error, std::string("cannot encode PNG: ") + job.message);
    }
    return true;
}

std::optional<Image> DecodePng(std::string_view bytes, const PngLimits& limits, std::string* error) {
    const auto* data = reinterpret_cast<png_const_bytep>(bytes.data());
    // The length is tested first because the signature check reads 8 bytes.
    if (bytes.size() < 8 || png_sig_cmp(data, 0, 8) != 0)
        return Fail<std::optional<Image>>(error, "not a PNG file", std::nullopt);
    PngJob job{};
    job.data = data;
    job.size = bytes.size();
    PngReader reader;
    reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job, OnPngError, OnPngWarning);
    if (reader.png) reader.info = png_create_info_struct(reader.png);
    if (!reader.info) return Fail<std::optional<Image>>(error, "libpng could not start", std::nullopt);
    png_set_read_fn(reader.png, &job, ReadFromMemory);
    // libpng refuses a larger side itself, before it allocates a row.
    const auto side = static_cast<png_uint_32>(limits.maxSide > 0 ? limits.maxSide : 1);
    // Must be set before ReadHeader, where libpng checks the sides against it. A limit of zero or
    // less counts as 1.
    png_set_user_limits(reader.png, side, side);
    if (!ReadHeader(reader.png, reader.info))
        return Fail<std::optional<Image>>(error, std::string("bad PNG: ") + job.message, std::nullopt);
    const png_uint_32 width = png_get_image_width(reader.png, reader.info);
    const png_uint_32 height = png_get_image_height(reader.png, reader.info);
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    // Two allowed sides can still make too many pixels: by default 4096 by 4096 is exactly the
    // 16777216 allowed, while 8192 by 8192 is four times that. Tested before the buffer is
    // allocated.
    if (pixels > limits.maxPixels)
        return Fail<std::optional<Image>>(error,
                                          "PNG of " + std::to_string(width) + "x" + std::to_string(height) +
                                              " pixels is larger than the " +
                                              std::to_string(limits.maxPixels) + " pixels allowed",
                                          std::nullopt);
    // The row pointers below lie width * 4 bytes apart, so longer rows would overwrite their
    // neighbours and run past the end.
    if (png_get_rowbytes(reader.png, reader.info) != static_cast<size_t>(width) * 4)
        return Fail<std::optional<Image>>(error, "bad PNG: rows do not come out as RGBA", std::nullopt);
    Image image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.rgba.resize(pixels * 4);
    std::vector<png_bytep> rows(height);
    for (size_t y = 0; y < height; ++y) rows[y] = image.rgba.data() + y * static_cast<size_t>(width) * 4;
    // Damage may show only after some rows are filled; the partial image is then dropped.
    if (!ReadRows(reader.png, reader.info, rows.data()))
        return Fail<std::optional<Image>>(error, std::string("bad PNG: ") + job.message, std::nullopt);
    return image;
}

bool WritePng(const Image& image, const std::filesystem::path& path, std::string* error) {
    std::string png;
    std::string why;
    // The whole PNG is encoded before the file is touched, so a failed encode leaves an existing
    // file as it was.
    if (!EncodePng(image, png, &why)) return Fail(error, why + " for " + path.string());
    std::string writeError;
    if (!WriteFileAtomic(path, png, &writeError)) return Fail(error, writeError);
    return true;
}

std::optional<Image> ReadPng(const std::filesystem::path& path, const PngLimits& limits, std::string* error) {
    FileRead file = ReadRegularFile(path, limits.maxFileBytes);
    if (file.status != ReadStatus::Read)
        return Fail<std::optional<Image>>(error, "cannot read PNG: " + file.error, std::nullopt);
    // The reason is collected apart from the caller's error, so that the path can be put in front
    // of it.
    std::string why;
    std::optional<Image> image = DecodePng(file.content, limits, &why);
    if (!image)
        return Fail<std::optional<Image>>(error, "cannot read PNG " + path.string() + ": " + why,
                                          std::nullopt);
    return image;
}

}  // namespace engine
