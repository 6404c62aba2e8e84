/*
 * Turns a posed skeleton into a flat list of world-space shapes. For each slot that shows
 * something, it combines the given map with the bone's world map and writes one or two items
 * through ItemWriter. That class overwrites old items before it appends new ones, so point buffers
 * of earlier frames serve again. The bones' world maps are read as stored, so they must be up to
 * date before the call.
 */
#include "engine/skeleton/SkeletonDrawList.hpp"

#include "engine/skeleton/Skeleton.hpp"

namespace engine {

namespace {
Color Tint(Color c, Color slot, float alpha) {
    return {c.r * slot.r, c.g * slot.g, c.b * slot.b, c.a * slot.a * alpha};
}

// Hands out the items of `out` in turn, appending only when it runs short.
class ItemWriter {
public:
    explicit ItemWriter(std::vector<SkeletonDrawItem>& out) : out_(out) {}
    size_t Used() const { return used_; }
    // Each field is reset, as the item may hold another shape from an earlier frame. The returned
    // reference lasts only until the following call, which may grow the vector and move its items.
    SkeletonDrawItem& Next(SkeletonDrawShape shape, Color color, int slot) {
        if (used_ == out_.size()) out_.emplace_back();
        SkeletonDrawItem& item = out_[used_++];
        item.shape = shape;
        item.color = color;
        item.points.clear();
        item.centre = {};
        item.radius = 0;
        item.width = 0;
        item.closed = false;
        item.slot = slot;
        return item;
    }

private:
    std::vector<SkeletonDrawItem>& out_;
    size_t used_ = 0;
};

void Transformed(const std::vector<Vec2>& local, const Matrix2D& m, std::vector<Vec2>& out) {
    for (Vec2 p : local) out.push_back(m.Apply(p));
}
}  // namespace

size_t BuildSkeletonDrawList(const Skeleton& skeleton, const Matrix2D& skeletonToWorld,
                             std::vector<SkeletonDrawItem>& out, bool trim) {
    ItemWriter items(out);
    const float alpha = skeleton.Alpha();
    for (const Slot& slot : skeleton.Slots()) {
        const Attachment* a = skeleton.GetAttachment(slot);
        if (!a) continue;
        const Matrix2D m = skeletonToWorld * skeleton.Bones()[static_cast<size_t>(slot.data->bone)].world;
        const float scale = m.AreaScale();
        const int index = slot.data->index;
        const Color fill = Tint(a->fill, slot.color, alpha);
        const Color outline = Tint(a->outlineColor, slot.color, alpha);
        switch (a->type) {
            case AttachmentType::Polygon:
            case AttachmentType::Rect:
                Transformed(a->outline, m, items.Next(SkeletonDrawShape::Polygon, fill, index).points);
                break;
            case AttachmentType::Circle:
                // A map that stretches unevenly turns a circle into an ellipse, so the
                // attachment's outline points are drawn as a polygon instead.
                if (m.IsSimilarity()) {
                    SkeletonDrawItem& disc = items.Next(SkeletonDrawShape::Circle, fill, index);
                    disc.centre = m.Apply(a->centre);
                    disc.radius = a->radius * scale;
                } else {
                    Transformed(a->outline, m, items.Next(SkeletonDrawShape::Polygon, fill, index).points);
                }
                break;
            case AttachmentType::Line: {
                if (a->hasOutline) {
                    SkeletonDrawItem& under = items.Next(SkeletonDrawShape::Stroke, outline, index);
                    Transformed(a->outline, m, under.points);
                    // The outline shows on both sides of the line, hence twice its width: width 4
                    // with outlineWidth 1 gives a band of 6 at scale 1.
                    under.width = (a->width + 2 * a->outlineWidth) * scale;
                }
                SkeletonDrawItem& line = items.Next(SkeletonDrawShape::Stroke, fill, index);
                Transformed(a->outline, m, line.points);
                line.width = a->width * scale;
                // This continues the slot loop, so a line skips the closed edge added after the
                // switch.
                continue;
            }
        }
        if (a->hasOutline) {
            SkeletonDrawItem& edge = items.Next(SkeletonDrawShape::Stroke, outline, index);
            Transformed(a->outline, m, edge.points);
            edge.width = a->outlineWidth * scale;
            edge.closed = true;
        }
    }
    // Trimming destroys surplus items along with their point buffers.
    if (trim) out.resize(items.Used());
    return items.Used();
}

}  // namespace engine
