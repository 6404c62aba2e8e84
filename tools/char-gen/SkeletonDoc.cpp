/*
 * Collects bones, slots, skins, events and animations in memory and turns them into one JSON text.
 * A parent bone has to be added before its children, a bone before its slots and a slot before its
 * attachments, because each step looks up the earlier one by name and throws std::logic_error when
 * it is missing. The lists are vectors searched from the front, so the order of adding survives
 * into the text. Animation timelines are not checked against the bones and slots they name.
 */
#include "tools/char-gen/SkeletonDoc.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace chargen {

namespace {

using Json = nlohmann::ordered_json;

// Four decimals: a ten-thousandth of a world unit is far below a pixel, and the files stay small and stable.
double R(float v) {
    // The widening to double comes first, since 0.1f printed as a double would show a long tail.
    // 0.1f * 10000 is 1000.0000149, rounds to 1000 and is written as 0.1.
    const double r = std::round(static_cast<double>(v) * 10000.0) / 10000.0;
    // Rounding -0.00003 gives negative zero, which compares equal to 0 and is replaced here.
    return r == 0 ? 0.0 : r;  // no "-0"
}

// Null stands for a linear key, and PutCurve then writes no curve field at all.
Json CurveOf(Ease ease) {
    switch (ease) {
        case Ease::Linear:
            return nullptr;
        case Ease::Smooth:
            return Json::array({0.45, 0, 0.55, 1});
        case Ease::Out:
            return Json::array({0.15, 0.6, 0.35, 1});
        case Ease::In:
            return Json::array({0.6, 0, 0.85, 0.4});
        case Ease::Stepped:
            return "stepped";
    }
    return nullptr;
}

void PutCurve(Json& key, Ease ease) {
    Json c = CurveOf(ease);
    if (!c.is_null()) key["curve"] = std::move(c);
}

// The fields depend on the kind of shape. ordered_json keeps them in the order of assignment, so
// the type leads and the same shape gives the same text every time.
Json ShapeJson(const Shape& s) {
    Json j;
    switch (s.kind) {
        case Shape::Kind::Polygon:
        case Shape::Kind::Line: {
            j["type"] = s.kind == Shape::Kind::Polygon ? "polygon" : "line";
            // Points are flattened: (1, 2) and (3, 4) become [1, 2, 3, 4].
            Json pts = Json::array();
            for (const P& p : s.points) {
                pts.push_back(R(p.x));
                pts.push_back(R(p.y));
            }
            j["points"] = std::move(pts);
            if (s.kind == Shape::Kind::Line) j["width"] = R(s.width);
            break;
        }
        case Shape::Kind::Circle:
            j["type"] = "circle";
            j["x"] = R(s.x);
            j["y"] = R(s.y);
            j["radius"] = R(s.radius);
            break;
        case Shape::Kind::Rect:
            j["type"] = "rect";
            j["x"] = R(s.x);
            j["y"] = R(s.y);
            j["width"] = R(s.width);
            j["height"] = R(s.height);
            if (s.radius > 0) j["radius"] = R(s.radius);
            break;
    }
    j["fill"] = s.fill;
    // The outline needs both a colour and a positive width; lacking either, both fields are left
    // out together.
    if (!s.outline.empty() && s.outlineWidth > 0) {
        j["outline"] = s.outline;
        j["outlineWidth"] = R(s.outlineWidth);
    }
    return j;
}

// `a` and `b` are the field names for the key's two values. Rotation passes null for `b`, so its
// second value is not written.
Json BoneKeys(const std::vector<Key>& keys, const char* a, const char* b) {
    Json out = Json::array();
    for (size_t i = 0; i < keys.size(); ++i) {
        const Key& k = keys[i];
        Json key;
        key["time"] = R(k.time);
        key[a] = R(k.a);
        if (b) key[b] = R(k.b);
        // An ease describes the way to the next key, so the last key has none: of three keys, the
        // first two may carry a curve.
        if (i + 1 < keys.size()) PutCurve(key, k.ease);
        out.push_back(std::move(key));
    }
    return out;
}

}  // namespace

// The result applies `o` first and then this map, so parent * child leads from the child's space
// to the parent's. With a shift by (2, 0) on the left and a scale of 3 on the right, (1, 0) goes
// to (3, 0) and then to (5, 0).
Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

// Inverts the 2x2 part through its determinant, then sends the negated shift through that inverse.
// The determinant must not be zero, so no scale along the bone chain may be zero. For a mirror
// with a = -1 and tx = 2 the inverse is the same map: 3 goes to -1 and back to 3.
Affine2 Affine2::Inverse() const {
    const float det = a * d - b * c;
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// The pointer leads into skins_ itself. Attach may move the entries when it opens a new skin, and
// RemoveSkin shifts them, so don't hold it across either.
const SkeletonDoc::SkinSlots* SkeletonDoc::SkinContents(std::string_view skin) const {
    for (const auto& [name, slots] : skins_)
        if (name == skin) return &slots;
    return nullptr;
}

const std::string& SkeletonDoc::SlotBone(std::string_view slot) const {
    for (const SlotDoc& s : slotDocs_)
        if (s.name == slot) return s.bone;
    throw std::logic_error(name_ + ": no slot " + std::string(slot));
}

// Climbs to the root by recursion. It ends because Bone accepts a bone only after its parent.
Affine2 SkeletonDoc::SetupWorld(std::string_view bone) const {
    const BoneDoc* b = FindBone(bone);
    if (!b) throw std::logic_error(name_ + ": no bone " + std::string(bone));
    const float r = b->rotation * 3.14159265f / 180.0f;
    // Scale acts before rotation. With a rotation of 90 and a scaleX of 2, (1, 0) stretches to (2,
    // 0) and turns to (0, 2).
    const Affine2 local{std::cos(r) * b->scaleX,
                        std::sin(r) * b->scaleX,
                        -std::sin(r) * b->scaleY,
                        std::cos(r) * b->scaleY,
                        b->x,
                        b->y};
    return b->parent.empty() ? local : SetupWorld(b->parent) * local;
}

// The returned reference lasts only until the next call, as push_back may move the bones. Both
// checks throw before anything is stored.
BoneDoc& SkeletonDoc::Bone(std::string name, std::string parent, float x, float y, float rotation,
                           float scaleX, float scaleY) {
    if (HasBone(name)) throw std::logic_error(name_ + ": bone " + name + " twice");
    if (!parent.empty() && !HasBone(parent))
        throw std::logic_error(name_ + ": bone " + name + " before " + parent);
    bones_.push_back({std::move(name), std::move(parent), x, y, rotation, scaleX, scaleY});
    return bones_.back();
}

void SkeletonDoc::Slot(std::string name, std::string bone, std::string setup) {
    if (!HasBone(bone)) throw std::logic_error(name_ + ": slot " + name + " on unknown bone " + bone);
    if (HasSlot(name)) throw std::logic_error(name_ + ": slot " + name + " twice");
    // This line copies the strings and has to stay above the next one, which moves them away.
    slots_.emplace_back(name, setup);
    slotDocs_.push_back({std::move(name), std::move(bone), std::move(setup)});
}

void SkeletonDoc::Attach(std::string_view skin, std::string_view slot, std::string_view attachment,
                         const Shape& shape) {
    if (!HasSlot(slot)) throw std::logic_error(name_ + ": attachment on unknown slot " + std::string(slot));
    auto skinIt = std::find_if(skins_.begin(), skins_.end(), [&](const auto& e) { return e.first == skin; });
    if (skinIt == skins_.end()) {
        skins_.push_back({std::string(skin), {}});
        // push_back may have moved the list, so the iterator is taken anew; the slot lookup below
        // does the same.
        skinIt = skins_.end() - 1;
    }
    auto& slots = skinIt->second;
    auto slotIt = std::find_if(slots.begin(), slots.end(), [&](const auto& e) { return e.first == slot; });
    if (slotIt == slots.end()) {
        slots.push_back({std::string(slot), {}});
        slotIt = slots.end() - 1;
    }
    for (auto& [name, existing] : slotIt->second) {
        if (name == attachment) {
            existing = shape;  // a later definition wins, so a skin can be refined after a shared base
            return;
        }
    }
    slotIt->second.emplace_back(std::string(attachment), shape);
}

// An unknown skin is no error; nothing is erased.
void SkeletonDoc::RemoveSkin(std::string_view skin) {
    std::erase_if(skins_, [&](const auto& e) { return e.first == skin; });
}

void SkeletonDoc::Event(std::string name) {
    if (std::find(events_.begin(), events_.end(), name) == events_.end()) events_.push_back(std::move(name));
}

// Asking again for a known name returns the same animation, so it can be extended. The map sorts
// by name, hence animOrder_ for the order of adding. References stay valid, because map nodes
// don't move.
AnimDoc& SkeletonDoc::Anim(const std::string& name) {
    auto [it, added] = anims_.try_emplace(name);
    if (added) animOrder_.push_back(name);
    return it->second;
}

bool SkeletonDoc::HasBone(std::string_view name) const {
    return FindBone(name) != nullptr;
}

bool SkeletonDoc::HasSlot(std::string_view name) const {
    for (const SlotDoc& s : slotDocs_)
        if (s.name == name) return true;
    return false;
}

const BoneDoc* SkeletonDoc::FindBone(std::string_view name) const {
    for (const BoneDoc& b : bones_)
        if (b.name == name) return &b;
    return nullptr;
}

std::vector<std::string> SkeletonDoc::AnimationNames() const {
    return animOrder_;
}

// The frame is put together by hand and only the single entries go through dump(), which gives one
// entry per line. The comma after an entry depends on whether another follows.
std::string SkeletonDoc::ToJson() const {
    std::string out = "{\n\"bones\": [\n";
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BoneDoc& b = bones_[i];
        Json j;
        j["name"] = b.name;
        if (!b.parent.empty()) j["parent"] = b.parent;
        // Defaults are tested before rounding, so an x of 0.00001 is still written, as 0.0.
        if (b.x != 0) j["x"] = R(b.x);
        if (b.y != 0) j["y"] = R(b.y);
        if (b.rotation != 0) j["rotation"] = R(b.rotation);
        if (b.scaleX != 1) j["scaleX"] = R(b.scaleX);
        if (b.scaleY != 1) j["scaleY"] = R(b.scaleY);
        out += "  " + j.dump() + (i + 1 < bones_.size() ? ",\n" : "\n");
    }
    out += "],\n\"slots\": [\n";
    for (size_t i = 0; i < slotDocs_.size(); ++i) {
        const SlotDoc& s = slotDocs_[i];
        Json j;
        j["name"] = s.name;
        j["bone"] = s.bone;
        // A rig names the attachment every slot would show; characters that leave a part out show nothing.
        bool provided = false;
        // Every skin is searched, so a slot filled by a single variant keeps its setup name.
        for (const auto& [skin, slots] : skins_)
            for (const auto& [slot, attachments] : slots)
                if (slot == s.name)
                    for (const auto& [name, shape] : attachments) provided = provided || name == s.setup;
        if (!s.setup.empty() && provided) j["attachment"] = s.setup;
        out += "  " + j.dump() + (i + 1 < slotDocs_.size() ? ",\n" : "\n");
    }
    out += "],\n\"skins\": {\n";
    for (size_t i = 0; i < skins_.size(); ++i) {
        const auto& [skin, slots] = skins_[i];
        out += "  " + Json(skin).dump() + ": {\n";
        for (size_t k = 0; k < slots.size(); ++k) {
            Json attachments = Json::object();
            for (const auto& [name, shape] : slots[k].second) attachments[name] = ShapeJson(shape);
            out += "    " + Json(slots[k].first).dump() + ": " + attachments.dump() +
                   (k + 1 < slots.size() ? ",\n" : "\n");
        }
        out += std::string("  }") + (i + 1 < skins_.size() ? ",\n" : "\n");
    }
    out += "},\n\"events\": {";
    for (size_t i = 0; i < events_.size(); ++i) out += (i ? ", " : "") + Json(events_[i]).dump() + ": {}";
    out += "},\n\"animations\": {\n";
    for (size_t i = 0; i < animOrder_.size(); ++i) {
        const AnimDoc& a = anims_.at(animOrder_[i]);
        Json j;
        j["duration"] = R(a.duration);
        Json bones = Json::object();
        // bones[bone] creates the object on first use, so a bone's rotate, translate and scale end
        // up side by side in it.
        for (const auto& [bone, keys] : a.rotate) bones[bone]["rotate"] = BoneKeys(keys, "angle", nullptr);
        for (const auto& [bone, keys] : a.translate) bones[bone]["translate"] = BoneKeys(keys, "x", "y");
        for (const auto& [bone, keys] : a.scale) bones[bone]["scale"] = BoneKeys(keys, "x", "y");
        if (!bones.empty()) j["bones"] = std::move(bones);
        Json slots = Json::object();
        for (const auto& [slot, keys] : a.attachment) {
            Json list = Json::array();
            for (const ShowKey& k : keys) {
                Json key;
                key["time"] = R(k.time);
                key["name"] = k.name.empty() ? Json(nullptr) : Json(k.name);
                list.push_back(std::move(key));
            }
            slots[slot]["attachment"] = std::move(list);
        }
        for (const auto& [slot, keys] : a.color) {
            Json list = Json::array();
            for (size_t k = 0; k < keys.size(); ++k) {
                Json key;
                key["time"] = R(keys[k].time);
                key["color"] = keys[k].color;
                if (k + 1 < keys.size()) PutCurve(key, keys[k].ease);
                list.push_back(std::move(key));
            }
            slots[slot]["color"] = std::move(list);
        }
        if (!slots.empty()) j["slots"] = std::move(slots);
        if (!a.events.empty()) {
            Json events = Json::array();
            // The method is const, so a copy is sorted. The stable sort keeps events with equal
            // times in the order they were added.
            auto sorted = a.events;
            std::stable_sort(sorted.begin(), sorted.end(),
                             [](const auto& l, const auto& r) { return l.first < r.first; });
            for (const auto& [time, name] : sorted) events.push_back({{"time", R(time)}, {"name", name}});
            j["events"] = std::move(events);
        }
        out +=
            "  " + Json(animOrder_[i]).dump() + ": " + j.dump() + (i + 1 < animOrder_.size() ? ",\n" : "\n");
    }
    out += "}\n}\n";
    return out;
}

}  // namespace chargen
