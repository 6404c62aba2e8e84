#pragma once
// FrameRecord: what one frame handed to the backend, kept so that the next frame redraws only where it
// differs.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/RenderTypes.hpp"

namespace engine {

class FrameRecord;

/// One backend call of a recorded frame.
struct RecordedCall {
    enum class Op : std::uint8_t { Clear, Clip, Triangles, Rect, Rects, Copy };
    Op op = Op::Clear;
    bool hasClip = false;  // Clip: false lifts the clip
    bool clipped = false;  // drawing calls: the clip in force, part of what the call draws
    RectI clip;
    Color8 color;
    TextureId texture = 0;
    std::uint64_t stamp = 0;             // which picture the texture held: its birth, or a layer's paint
    RectI area;                          // Clip: the clip; Copy: where the layer goes
    Rect rect;                           // Rect
    std::uint32_t first = 0, count = 0;  // Triangles: vertices; Rects: rectangles
    std::uint32_t firstIndex = 0, indexCount = 0;
    RectI bounds;  // the pixels the call may change, within its clip

    /// Same call, same payload (`mine` and `theirs` hold the payloads).
    bool Same(const RecordedCall& other, const FrameRecord& mine, const FrameRecord& theirs) const;
};

/// The calls of a frame in order, with their vertices and rectangles. Buffers keep their capacity, so a
/// steady frame records without allocating.
class FrameRecord {
public:
    /// Damage is kept as at most this many rectangles; more are merged.
    static constexpr std::size_t MAX_AREAS = 16;

    void Reset(Vec2 surface);
    void AddClear(Color8 color);
    void AddClip(const RectI* clip);
    void AddTriangles(std::span<const Vertex> vertices, std::span<const int> indices, TextureId texture,
                      std::uint64_t stamp);
    void AddRect(Rect rect, Color8 color);
    void AddRects(std::span<const Rect> rects, Color8 color);
    void AddCopy(TextureId layer, RectI area, std::uint64_t stamp);

    /// Where this frame's pixels may differ from `before`'s. The drawing calls of both (each with the clip
    /// it draws in) are matched in order, resynchronising over a few inserted or removed calls; the
    /// unmatched ones' bounds are merged into at most MAX_AREAS rectangles. A pixel outside them is drawn by
    /// the same calls in the same order in both frames. Empty when the frames draw the same; the whole
    /// surface when its size changed.
    void Damage(const FrameRecord& before, std::vector<RectI>& areas) const;

    Vec2 Surface() const { return surface_; }
    RectI SurfaceRect() const;
    const std::vector<RecordedCall>& Calls() const { return calls_; }
    std::span<const Vertex> VerticesOf(const RecordedCall& c) const {
        return std::span<const Vertex>(vertices_).subspan(c.first, c.count);
    }
    std::span<const int> IndicesOf(const RecordedCall& c) const {
        return std::span<const int>(indices_).subspan(c.firstIndex, c.indexCount);
    }
    std::span<const Rect> RectsOf(const RecordedCall& c) const {
        return std::span<const Rect>(rects_).subspan(c.first, c.count);
    }

private:
    void Push(RecordedCall& call);

    Vec2 surface_;
    bool clipped_ = false;
    RectI clip_;
    std::vector<RecordedCall> calls_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Rect> rects_;
};

/// Adds `area` to at most FrameRecord::MAX_AREAS rectangles, merging it with the one it grows least.
void AddDamage(std::vector<RectI>& areas, RectI area);

}  // namespace engine
