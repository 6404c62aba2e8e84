/*
 * Reads single pixels out of an RGBA buffer and encodes such a buffer as a PNG file. WritePng
 * wraps the pixels in an SDL surface and lets SDL_image write into a std::string through a
 * hand-made SDL_RWops, whose size, seek and write callbacks find the string in
 * hidden.unknown.data1. The bytes go to WriteFileAtomic only once encoding has succeeded, so a
 * failed encode leaves the target path alone.
 */
#include "engine/render/Image.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "engine/platform/AtomicFile.hpp"

namespace engine {

Color8 Image::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // The casts come before the multiplication so that a large image cannot overflow int. In an
    // image 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    // The fields are public and can disagree, so a buffer shorter than width and height promise is
    // caught here.
    if (at + 3 >= rgba.size()) return {0, 0, 0, 0};
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

namespace {
// An SDL stream that appends what is written to a string, so the PNG can go through WriteFileAtomic.
size_t AppendToString(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::string*>(rw->hidden.unknown.data1);
    out->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of objects written, not bytes; a smaller number than count would
    // signal a failed write.
    return count;
}

Sint64 StringSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
}

Sint64 StringSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    // Only "where am I" is answerable for an append-only stream.
    if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return StringSize(rw);
    SDL_SetError("PNG memory stream cannot seek");
    return -1;
}

size_t NoRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
int NoClose(SDL_RWops*) {
    return 0;
}

struct RwDeleter {
    void operator()(SDL_RWops* rw) const { SDL_FreeRW(rw); }
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}
}  // namespace

bool WritePng(const Image& image, const std::filesystem::path& path, std::string* error) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4)
        return Fail(error, "no pixels to write to " + path.string());
    // The surface only views the pixels; SDL_CreateRGBSurfaceWithFormatFrom does not copy or free them.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return Fail(error, std::string("cannot wrap the pixels: ") + SDL_GetError());
    std::unique_ptr<SDL_RWops, RwDeleter> rw(SDL_AllocRW());
    if (!rw) return Fail(error, std::string("cannot make a memory stream: ") + SDL_GetError());
    std::string png;
    // SDL_AllocRW hands out a bare structure, so the string pointer and all five callbacks are
    // filled in before the encoder uses it.
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &png;
    rw->size = StringSize;
    rw->seek = StringSeek;
    rw->read = NoRead;
    rw->write = AppendToString;
    rw->close = NoClose;
    // The last argument 0 tells SDL_image not to close the stream, which leaves freeing it to
    // RwDeleter alone.
    if (IMG_SavePNG_RW(surface.get(), rw.get(), 0) != 0)
        return Fail(error, std::string("cannot encode PNG: ") + IMG_GetError());
    std::string writeError;
    if (!WriteFileAtomic(path, png, &writeError)) return Fail(error, writeError);
    return true;
}

}  // namespace engine
