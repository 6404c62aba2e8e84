/*
 * Reads the JSON skeleton format into a SkeletonData and checks it on the way. Small helpers fetch
 * typed members and throw a Problem that says where the fault lies; Read catches it, drops the
 * half-filled data and hands back the text. Reader goes through bones, slots, skins, events and
 * animations in that order, because later sections look up names that earlier ones registered.
 * References between parts are turned from names into integer indices or ids here, except that
 * animation events keep their name.
 */
#include "engine/skeleton/SkeletonJson.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

#include "engine/object/AuthoredValues.hpp"
#include "engine/skeleton/SkeletonData.hpp"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Thrown inside the reader only; Read turns it into its error text.
struct Problem {
    std::string what;
};

// Joins place and fault, as in: bone "hip": "x" must be a number. An empty `where` leaves the
// message bare, for faults that belong to no single element. As the function never returns, code
// after a failed check needs no fallback branch.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw Problem{where.empty() ? what : where + ": " + what};
}

std::string Quote(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// std::to_string writes six decimals, so 0.5 arrives as "0.500000" and is cut to "0.5", while 2
// goes from "2.000000" through "2." to "2". The decimal point stops the cutting, so 10 keeps its
// own zero.
std::string Format(double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// Null means that `obj` is not an object or lacks the key. A member whose value is JSON null still
// gives a pointer, so callers that accept null test for it themselves.
const Json* Member(const Json& obj, std::string_view key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(std::string(key));
    return it == obj.end() ? nullptr : &*it;
}

float Number(const Json& obj, std::string_view key, float def, const std::string& where) {
    const Json* v = Member(obj, key);
    // Only a missing key gets the default; a key of the wrong type, JSON null included, fails.
    if (!v) return def;
    if (!v->is_number()) Fail(where, Quote(key) + " must be a number");
    const double d = v->get<double>();
    // Tested as a double, before narrowing: 1e300 is finite as a double but beyond FLT_MAX, and
    // converting it to float would be undefined.
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) Fail(where, Quote(key) + " is out of range");
    return static_cast<float>(d);
}

std::string Text(const Json& obj, std::string_view key, const std::string& where) {
    const Json* v = Member(obj, key);
    // A missing text and an empty one look the same to the caller. RequiredName relies on this to
    // refuse both with one test.
    if (!v) return {};
    if (!v->is_string()) Fail(where, Quote(key) + " must be a text");
    return v->get<std::string>();
}

std::string RequiredName(const Json& obj, const std::string& where) {
    std::string name = Text(obj, "name", where);
    if (name.empty()) Fail(where, "needs a \"name\"");
    return name;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "RRGGBB" or "RRGGBBAA", with an optional leading '#'.
Color ParseColor(const Json& v, std::string_view key, const std::string& where) {
    const std::string bad = Quote(key) + " must be a colour \"RRGGBB\" or \"RRGGBBAA\"";
    if (!v.is_string()) Fail(where, bad);
    // The view points into the string held by `v`, so dropping the '#' copies nothing.
    std::string_view s = v.get_ref<const std::string&>();
    if (!s.empty() && s.front() == '#') s.remove_prefix(1);
    // Besides checking the format, this makes the length even, which keeps s[i + 1] in the loop
    // within range.
    if (s.size() != 6 && s.size() != 8) Fail(where, bad);
    // Alpha starts at 1 and stays there for six digits. The pair "80" gives 8 * 16 + 0 = 128,
    // which becomes 128 / 255, about 0.502.
    float channel[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < s.size(); i += 2) {
        const int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) Fail(where, bad);
        channel[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {channel[0], channel[1], channel[2], channel[3]};
}

Color OptionalColor(const Json& obj, std::string_view key, Color def, const std::string& where) {
    const Json* v = Member(obj, key);
    return v ? ParseColor(*v, key, where) : def;
}

const Json& ObjectOrEmpty(const Json& parent, std::string_view key, const std::string& where) {
    // Static because a reference to it is returned. Callers can then loop over an absent section
    // as if it were there and empty.
    static const Json empty = Json::object();
    const Json* v = Member(parent, key);
    if (!v) return empty;
    if (!v->is_object()) Fail(where, Quote(key) + " must be an object");
    return *v;
}

const Json& ArrayOrEmpty(const Json& parent, std::string_view key, const std::string& where) {
    static const Json empty = Json::array();
    const Json* v = Member(parent, key);
    if (!v) return empty;
    if (!v->is_array()) Fail(where, Quote(key) + " must be an array");
    return *v;
}

// The list is flat (x0, y0, x1, y1 and so on) while `minimum` counts points, so a polygon's 3 asks
// for 6 numbers. A missing "points" reads as an empty list and fails that test.
std::vector<Vec2> Points(const Json& obj, size_t minimum, const std::string& where) {
    const Json& list = ArrayOrEmpty(obj, "points", where);
    if (list.size() % 2 != 0) Fail(where, "\"points\" must hold x, y pairs");
    if (list.size() < minimum * 2) Fail(where, "needs at least " + std::to_string(minimum) + " points");
    std::vector<Vec2> out;
    for (size_t i = 0; i < list.size(); i += 2) {
        // Both numbers of the pair are checked before either is narrowed to float. The message
        // counts points: a bad value at list index 5 is reported as point 2.
        for (size_t k = i; k < i + 2; ++k)
            if (!list[k].is_number() || !std::isfinite(list[k].get<double>()) ||
                std::fabs(list[k].get<double>()) > FLT_MAX)
                Fail(where, "point " + std::to_string(i / 2) + " is not a pair of numbers");
        out.push_back({list[i].get<float>(), list[i + 1].get<float>()});
    }
    return out;
}

// Convex, wound once (either way), with some area: what a triangle fan draws correctly.
bool IsConvex(const std::vector<Vec2>& p) {
    const size_t n = p.size();
    // Two conditions work together: the corners must all turn the same way, and the turns must add
    // up to one full circle. The second catches a five-pointed star drawn in one stroke, whose
    // corners all turn the same way but whose contour goes round twice, for a total of 4 pi.
    int sign = 0;
    double turning = 0, area = 0;
    for (size_t i = 0; i < n; ++i) {
        // The modulo closes the contour: with n = 4 and i = 3 the corner is made of p[3], p[0] and
        // p[1].
        const Vec2 a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
        const double e1x = b.x - a.x, e1y = b.y - a.y, e2x = c.x - b.x, e2y = c.y - b.y;
        const double cross = e1x * e2y - e1y * e2x;
        // Each edge adds its term of the shoelace sum, which comes to twice the signed area; a
        // unit square gives 2 or -2 depending on its winding.
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
        // A zero cross product, as along a straight run, says nothing about the direction, so it
        // neither sets nor contradicts the sign.
        if (cross != 0) {
            const int s = cross > 0 ? 1 : -1;
            if (sign != 0 && s != sign) return false;
            sign = s;
        }
        // atan2 of the cross and dot products is the signed turning angle at b. An edge of zero
        // length has no direction, so no angle is taken there.
        if ((e1x != 0 || e1y != 0) && (e2x != 0 || e2y != 0))
            turning += std::atan2(cross, e1x * e2x + e1y * e2y);
    }
    // The inner fabs accepts both windings, since a clockwise contour sums to -2 pi. The
    // tolerances absorb rounding: the four quarter turns of a square need not add up to exactly 2
    // pi.
    return std::fabs(area) > 1e-12 && std::fabs(std::fabs(turning) - 2 * std::numbers::pi) < 1e-3;
}

KeyCurve ReadCurve(const Json& key, const std::string& where) {
    const Json* v = Member(key, "curve");
    // A missing "curve" means linear; an explicit null is not treated as missing and fails further
    // down.
    if (!v || (v->is_string() && v->get<std::string>() == "linear")) return KeyCurve::Linear();
    if (v->is_string() && v->get<std::string>() == "stepped") return KeyCurve::Stepped();
    const std::string bad =
        "\"curve\" must be \"linear\", \"stepped\" or [x1, y1, x2, y2] with x1 and x2 in 0..1";
    if (!v->is_array() || v->size() != 4) Fail(where, bad);
    float c[4];
    for (size_t i = 0; i < 4; ++i) {
        if (!(*v)[i].is_number() || !std::isfinite((*v)[i].get<double>())) Fail(where, bad);
        c[i] = (*v)[i].get<float>();
    }
    // Only x1 and x2 are bounded. y1 and y2 may leave 0..1, so [0.3, -0.5, 0.7, 1.5] is accepted.
    if (c[0] < 0 || c[0] > 1 || c[2] < 0 || c[2] > 1) Fail(where, bad);
    return KeyCurve::Bezier(c[0], c[1], c[2], c[3]);
}

}  // namespace

// Fills one SkeletonData, which it borrows by reference for the length of Run. It can write the
// private members because SkeletonData makes SkeletonJson a friend and this class is nested in it.
class SkeletonJson::Reader {
public:
    explicit Reader(SkeletonData& data) : data_(data) {}

    void Run(const Json& root) {
        if (!root.is_object()) Fail("", "not a skeleton (the asset must be a JSON object)");
        ReadBones(root);
        // The setup attachments stay plain names until the skins are read, because attachment ids
        // are handed out only there.
        std::vector<std::string> setupNames = ReadSlots(root);
        ReadSkins(root);
        ResolveSetupAttachments(setupNames);
        ReadEvents(root);
        ReadAnimations(root);
    }

private:
    // Stores the name under the index its element will get, which is the list's present size, so
    // it must run before the element is pushed. emplace leaves an existing entry alone and reports
    // it, which is how a duplicate name is caught.
    template <class T>
    static void Register(std::map<std::string, int, std::less<>>& index, const std::string& name,
                         std::vector<T>& list, const std::string& where, const char* kind) {
        if (!index.emplace(name, static_cast<int>(list.size())).second)
            Fail(where, "there are two " + std::string(kind) + "s of that name");
    }

    void ReadBones(const Json& root) {
        const Json& bones = ArrayOrEmpty(root, "bones", "");
        // A missing "bones" arrives here as an empty array and fails the same way.
        if (bones.empty()) Fail("", "has no bones");
        for (size_t i = 0; i < bones.size(); ++i) {
            const Json& b = bones[i];
            // Errors name the bone by its position until its name is known, and by that name
            // afterwards.
            std::string where = "bone " + std::to_string(i);
            if (!b.is_object()) Fail(where, "must be an object");
            BoneData bone;
            bone.name = RequiredName(b, where);
            where = "bone " + Quote(bone.name);
            bone.index = static_cast<int>(i);
            const std::string parent = Text(b, "parent", where);
            if (!parent.empty()) {
                // The index holds only the bones read so far, so a parent listed later, or the
                // bone itself, is not found. This enforces the order that
                // Skeleton::UpdateWorldTransform depends on and rules out cycles.
                bone.parent = data_.FindBone(parent);
                if (bone.parent < 0)
                    Fail(where, "parent " + Quote(parent) + " is not a bone listed before it");
            }
            bone.setup.x = Number(b, "x", 0, where);
            bone.setup.y = Number(b, "y", 0, where);
            bone.setup.rotation = Number(b, "rotation", 0, where);
            bone.setup.scaleX = Number(b, "scaleX", 1, where);
            bone.setup.scaleY = Number(b, "scaleY", 1, where);
            Register(data_.boneIndex_, bone.name, data_.bones_, where, "bone");
            data_.bones_.push_back(std::move(bone));
        }
    }

    // Returns one setup name per slot, index for index with data_.slots_. An empty string stands
    // for no attachment, whether the key was missing, null or empty.
    std::vector<std::string> ReadSlots(const Json& root) {
        std::vector<std::string> setupNames;
        const Json& slots = ArrayOrEmpty(root, "slots", "");
        for (size_t i = 0; i < slots.size(); ++i) {
            const Json& s = slots[i];
            std::string where = "slot " + std::to_string(i);
            if (!s.is_object()) Fail(where, "must be an object");
            SlotData slot;
            slot.name = RequiredName(s, where);
            where = "slot " + Quote(slot.name);
            slot.index = static_cast<int>(i);
            const std::string bone = Text(s, "bone", where);
            if (bone.empty()) Fail(where, "needs a \"bone\"");
            slot.bone = data_.FindBone(bone);
            if (slot.bone < 0) Fail(where, "bone " + Quote(bone) + " is not defined");
            slot.color = OptionalColor(s, "color", Color::White(), where);
            const Json* setup = Member(s, "attachment");
            if (setup && !setup->is_null() && !setup->is_string())
                Fail(where, "\"attachment\" must be a text or null");
            setupNames.push_back(setup && setup->is_string() ? setup->get<std::string>() : std::string());
            Register(data_.slotIndex_, slot.name, data_.slots_, where, "slot");
            data_.slots_.push_back(std::move(slot));
        }
        return setupNames;
    }

    // Gives each distinct attachment name one id, whichever skins and slots use it. The id is the
    // name's position in attachmentNames_, so map and vector grow together: with two names stored,
    // a new one gets id 2, and a repeated one gets its earlier id back.
    int InternAttachmentName(const std::string& name) {
        auto [it, added] =
            data_.attachmentNameIndex_.emplace(name, static_cast<int>(data_.attachmentNames_.size()));
        if (added) data_.attachmentNames_.push_back(name);
        return it->second;
    }

    void ReadSkins(const Json& root) {
        const Json& skins = ObjectOrEmpty(root, "skins", "");
        // ordered_json keeps members in the order they were inserted, so the indices of skins and
        // attachments follow that order too.
        for (auto it = skins.begin(); it != skins.end(); ++it) {
            const std::string where = "skin " + Quote(it.key());
            if (it.key().empty()) Fail("", "a skin needs a name");
            if (!it->is_object()) Fail(where, "must be an object of slots");
            // The data's constructor has already made the default skin, so an authored "default"
            // section must fill that one and not count as a duplicate. This is why skins do not go
            // through Register.
            int index = data_.FindSkin(it.key()) ? data_.skinIndex_.find(it.key())->second : -1;
            if (index < 0) {
                index = static_cast<int>(data_.skins_.size());
                data_.skinIndex_.emplace(it.key(), index);
                data_.skins_.emplace_back(it.key());
            }
            for (auto slotIt = it->begin(); slotIt != it->end(); ++slotIt) {
                const std::string slotWhere = where + ": slot " + Quote(slotIt.key());
                const int slot = data_.FindSlot(slotIt.key());
                if (slot < 0) Fail(slotWhere, "is not defined");
                if (!slotIt->is_object()) Fail(slotWhere, "must be an object of attachments");
                for (auto a = slotIt->begin(); a != slotIt->end(); ++a) {
                    const std::string attWhere = slotWhere + ": attachment " + Quote(a.key());
                    if (a.key().empty()) Fail(slotWhere, "an attachment needs a name");
                    const int attachment = static_cast<int>(data_.attachments_.size());
                    data_.attachments_.push_back(ReadAttachment(*a, a.key(), attWhere));
                    // The index is filed under slot and name id, the pair by which
                    // Skeleton::Resolve looks it up.
                    data_.skins_[static_cast<size_t>(index)].Set(data_, slot, InternAttachmentName(a.key()),
                                                                 attachment);
                }
            }
        }
    }

    static Attachment ReadAttachment(const Json& j, const std::string& name, const std::string& where) {
        if (!j.is_object()) Fail(where, "must be an object");
        Attachment a;
        a.name = name;
        const std::string type = Text(j, "type", where);
        if (type == "polygon") {
            a.type = AttachmentType::Polygon;
            a.outline = Points(j, 3, where);
            if (!IsConvex(a.outline)) Fail(where, "the polygon is not convex");
        } else if (type == "circle") {
            a.type = AttachmentType::Circle;
            a.centre = {Number(j, "x", 0, where), Number(j, "y", 0, where)};
            a.radius = Number(j, "radius", 0, where);
            // A missing radius reads as 0 and fails here, so a circle has to state one.
            if (!(a.radius > 0)) Fail(where, "\"radius\" must be above 0");
        } else if (type == "rect") {
            a.type = AttachmentType::Rect;
            a.x = Number(j, "x", 0, where);
            a.y = Number(j, "y", 0, where);
            a.width = Number(j, "width", 0, where);
            a.height = Number(j, "height", 0, where);
            // Optional, unlike a circle's radius: 0 passes the checks below.
            a.radius = Number(j, "radius", 0, where);
            if (!(a.width > 0) || !(a.height > 0)) Fail(where, "\"width\" and \"height\" must be above 0");
            if (a.radius < 0) Fail(where, "\"radius\" must not be negative");
        } else if (type == "line") {
            a.type = AttachmentType::Line;
            a.outline = Points(j, 2, where);
            a.width = Number(j, "width", 0, where);
            if (!(a.width > 0)) Fail(where, "\"width\" must be above 0");
        } else {
            Fail(where, "\"type\" must be \"polygon\", \"circle\", \"rect\" or \"line\"");
        }
        a.fill = OptionalColor(j, "fill", Color::White(), where);
        // The key's presence alone turns the outline on. The width defaults to 0, which is
        // refused, so it has to be given along with the colour.
        if (const Json* outline = Member(j, "outline")) {
            a.hasOutline = true;
            a.outlineColor = ParseColor(*outline, "outline", where);
            a.outlineWidth = Number(j, "outlineWidth", 0, where);
            if (!(a.outlineWidth > 0)) Fail(where, "an \"outline\" needs an \"outlineWidth\" above 0");
        }
        // Circles and rects have been given no contour points so far, yet the draw list reads
        // `outline` for them too. The contour is therefore built last, when the position and sizes
        // are final.
        a.BuildOutline();
        return a;
    }

    // Name ids are shared across slots, so a valid id proves only that the name is used somewhere.
    // This tells whether some skin has it for the given slot.
    bool SomeSkinHas(int slot, int name) const {
        for (const Skin& skin : data_.skins_)
            if (skin.Find(slot, name) >= 0) return true;
        return false;
    }

    void ResolveSetupAttachments(const std::vector<std::string>& setupNames) {
        for (size_t i = 0; i < setupNames.size(); ++i) {
            // Skipping leaves attachmentName at -1, so the slot shows nothing in the setup pose.
            if (setupNames[i].empty()) continue;
            SlotData& slot = data_.slots_[i];
            slot.attachmentName = data_.FindAttachmentName(setupNames[i]);
            // One skin is enough. Under a skin that lacks the name, Skeleton::Resolve tries the
            // default skin and may still give -1, which leaves the slot blank.
            if (slot.attachmentName < 0 || !SomeSkinHas(slot.index, slot.attachmentName))
                Fail("slot " + Quote(slot.name),
                     "setup attachment " + Quote(setupNames[i]) + " is in no skin");
        }
    }

    void ReadEvents(const Json& root) {
        const Json& events = ObjectOrEmpty(root, "events", "");
        for (auto it = events.begin(); it != events.end(); ++it) {
            const std::string where = "event " + Quote(it.key());
            if (it.key().empty()) Fail("", "an event needs a name");
            if (!it->is_object()) Fail(where, "must be an object");
            EventData e;
            e.name = it.key();
            ReadPayload(*it, e.intValue, e.floatValue, e.stringValue, where);
            Register(data_.eventIndex_, e.name, data_.events_, where, "event");
            data_.events_.push_back(std::move(e));
        }
    }

    // Overwrites only the values that `j` contains, so whatever the caller passes in acts as the
    // default. ReadEvents starts from zeros and an empty text, ReadAnimationEvents from the
    // declared event: if that declares int 5, a key without "int" keeps 5.
    static void ReadPayload(const Json& j, int& i, float& f, std::string& s, const std::string& where) {
        if (const Json* v = Member(j, "int")) {
            if (!v->is_number_integer()) Fail(where, "\"int\" must be a whole number");
            // Read into a wider type first, so that 3000000000 is seen to be out of range before
            // the cast to int.
            const long long n = v->get<long long>();
            if (n < INT32_MIN || n > INT32_MAX) Fail(where, "\"int\" is out of range");
            i = static_cast<int>(n);
        }
        f = Number(j, "float", f, where);
        // The Member test preserves the default, because Text would return an empty string for a
        // missing key.
        if (Member(j, "string")) s = Text(j, "string", where);
    }

    void ReadAnimations(const Json& root) {
        const Json& animations = ObjectOrEmpty(root, "animations", "");
        data_.animations_.reserve(animations.size());
        for (auto it = animations.begin(); it != animations.end(); ++it) {
            const std::string where = "animation " + Quote(it.key());
            if (it.key().empty()) Fail("", "an animation needs a name");
            if (!it->is_object()) Fail(where, "must be an object");
            Animation a;
            a.name_ = it.key();
            // One flag per property an animation can key, three for each bone and two for each
            // slot: 2 bones and 1 slot make 2 * 3 + 1 * 2 = 8. The timeline readers below set the
            // flags of what they find.
            a.keyed_.assign(static_cast<size_t>(data_.PropertyCount()), 0);
            // Collects the latest time seen by the three readers and becomes the duration if none
            // is authored. Keys up to 0.8 and an event at 1.2 give 1.2.
            float last = 0;
            ReadBoneTimelines(*it, a, last, where);
            ReadSlotTimelines(*it, a, last, where);
            ReadAnimationEvents(*it, a, last, where);
            a.duration_ = Number(*it, "duration", last, where);
            if (a.duration_ < 0) Fail(where, "\"duration\" must not be negative");
            // An authored duration may be shorter than `last`. Events past it are refused;
            // timeline keys past it are let through.
            for (const SkeletonEvent& e : a.events_)
                if (e.time > a.duration_)
                    Fail(where, "event " + Quote(e.name) + " at " + Format(e.time) + " is after the end (" +
                                    Format(a.duration_) + ")");
            Register(data_.animationIndex_, a.name_, data_.animations_, where, "animation");
            data_.animations_.push_back(std::move(a));
        }
    }

    // Reads "time" of every key of `keys`, checking order; calls `each(key, where)` per key.
    template <class F>
    static void ReadKeys(const Json& keys, std::vector<float>& times, float& last, const std::string& where,
                         F each) {
        if (!keys.is_array() || keys.empty()) Fail(where, "must be a non-empty array of keys");
        for (size_t k = 0; k < keys.size(); ++k) {
            const std::string keyWhere = where + " key " + std::to_string(k);
            if (!keys[k].is_object()) Fail(keyWhere, "must be an object");
            const float t = Number(keys[k], "time", 0, keyWhere);
            if (t < 0) Fail(keyWhere, "\"time\" must not be negative");
            // Equal times pass, so two keys may share a moment; only going backwards fails. The
            // new time is stored after this test, while times.back() is still the previous key's.
            if (!times.empty() && t < times.back())
                Fail(keyWhere, "time " + Format(t) + " is before the previous key's " + Format(times.back()));
            times.push_back(t);
            last = std::max(last, t);
            // The callback appends the key's own data, so a timeline's other vectors grow along
            // with `times`.
            each(keys[k], keyWhere);
        }
    }

    void ReadBoneTimelines(const Json& anim, Animation& a, float& last, const std::string& where) {
        const Json& bones = ObjectOrEmpty(anim, "bones", where);
        for (auto b = bones.begin(); b != bones.end(); ++b) {
            const std::string boneWhere = where + ": bone " + Quote(b.key());
            const int bone = data_.FindBone(b.key());
            if (bone < 0) Fail(boneWhere, "is not defined");
            if (!b->is_object()) Fail(boneWhere, "must be an object of timelines");
            for (auto t = b->begin(); t != b->end(); ++t) {
                BoneTimeline tl;
                tl.bone = bone;
                if (t.key() == "translate") {
                    tl.kind = BoneTimeline::Kind::Translate;
                } else if (t.key() == "rotate") {
                    tl.kind = BoneTimeline::Kind::Rotate;
                } else if (t.key() == "scale") {
                    tl.kind = BoneTimeline::Kind::Scale;
                } else {
                    Fail(boneWhere, "unknown timeline " + Quote(t.key()) + " (translate, rotate or scale)");
                }
                // An axis left out of a key reads as 1 for scale and 0 for translate, so a scale
                // key with only "x": 2 stores 2 and 1.
                const float def = tl.kind == BoneTimeline::Kind::Scale ? 1 : 0;
                ReadKeys(*t, tl.times, last, boneWhere + ": " + t.key(),
                         [&](const Json& key, const std::string& kw) {
                             // Rotate keys take one number in `values`, the other kinds two: the
                             // third translate key starts at index 4.
                             if (tl.kind == BoneTimeline::Kind::Rotate) {
                                 tl.values.push_back(Number(key, "angle", 0, kw));
                             } else {
                                 tl.values.push_back(Number(key, "x", def, kw));
                                 tl.values.push_back(Number(key, "y", def, kw));
                             }
                             tl.curves.push_back(ReadCurve(key, kw));
                         });
                a.keyed_[static_cast<size_t>(Animation::BoneProperty(bone, tl.kind))] = 1;
                a.bones_.push_back(std::move(tl));
            }
        }
    }

    void ReadSlotTimelines(const Json& anim, Animation& a, float& last, const std::string& where) {
        const Json& slots = ObjectOrEmpty(anim, "slots", where);
        // SlotProperty needs the bone count as well as the slot, so the bones must be complete by
        // now; Run sees to that.
        const int boneCount = static_cast<int>(data_.bones_.size());
        for (auto s = slots.begin(); s != slots.end(); ++s) {
            const std::string slotWhere = where + ": slot " + Quote(s.key());
            const int slot = data_.FindSlot(s.key());
            if (slot < 0) Fail(slotWhere, "is not defined");
            if (!s->is_object()) Fail(slotWhere, "must be an object of timelines");
            for (auto t = s->begin(); t != s->end(); ++t) {
                if (t.key() == "attachment") {
                    AttachmentTimeline tl;
                    tl.slot = slot;
                    ReadKeys(*t, tl.times, last, slotWhere + ": attachment",
                             [&](const Json& key, const std::string& kw) {
                                 const Json* name = Member(key, "name");
                                 // A key without a name, or with null, hides the attachment, for
                                 // which -1 is the id. The return leaves only the callback, and
                                 // ReadKeys goes on with the next key.
                                 if (!name || name->is_null()) {
                                     tl.names.push_back(-1);
                                     return;
                                 }
                                 if (!name->is_string()) Fail(kw, "\"name\" must be a text or null");
                                 const int id = data_.FindAttachmentName(name->get<std::string>());
                                 if (id < 0 || !SomeSkinHas(slot, id))
                                     Fail(kw, "attachment " + Quote(name->get<std::string>()) +
                                                  " is in no skin of this slot");
                                 tl.names.push_back(id);
                             });
                    // The last argument tells a slot's two properties apart: false for the
                    // attachment, true for the colour.
                    a.keyed_[static_cast<size_t>(Animation::SlotProperty(boneCount, slot, false))] = 1;
                    a.attachments_.push_back(std::move(tl));
                } else if (t.key() == "color") {
                    ColorTimeline tl;
                    tl.slot = slot;
                    ReadKeys(*t, tl.times, last, slotWhere + ": color",
                             [&](const Json& key, const std::string& kw) {
                                 const Json* c = Member(key, "color");
                                 // Unlike the numbers of bone keys, a colour has no default and
                                 // must be stated in each key.
                                 if (!c) Fail(kw, "needs a \"color\"");
                                 tl.colors.push_back(ParseColor(*c, "color", kw));
                                 // Colour keys carry a curve for blending towards the next key.
                                 // Attachment keys store none, as there is nothing between two
                                 // names.
                                 tl.curves.push_back(ReadCurve(key, kw));
                             });
                    a.keyed_[static_cast<size_t>(Animation::SlotProperty(boneCount, slot, true))] = 1;
                    a.colors_.push_back(std::move(tl));
                } else {
                    Fail(slotWhere, "unknown timeline " + Quote(t.key()) + " (attachment or color)");
                }
            }
        }
    }

    void ReadAnimationEvents(const Json& anim, Animation& a, float& last, const std::string& where) {
        const Json& events = ArrayOrEmpty(anim, "events", where);
        for (size_t i = 0; i < events.size(); ++i) {
            const std::string keyWhere = where + ": event " + std::to_string(i);
            const Json& e = events[i];
            if (!e.is_object()) Fail(keyWhere, "must be an object");
            const std::string name = RequiredName(e, keyWhere);
            const EventData* declared = data_.FindEvent(name);
            if (!declared) Fail(keyWhere, "event " + Quote(name) + " is not declared in \"events\"");
            // Seeded with the declared payload, of which ReadPayload replaces only the parts this
            // key states.
            SkeletonEvent ev{name, Number(e, "time", 0, keyWhere), declared->intValue, declared->floatValue,
                             declared->stringValue};
            if (ev.time < 0) Fail(keyWhere, "\"time\" must not be negative");
            ReadPayload(e, ev.intValue, ev.floatValue, ev.stringValue, keyWhere);
            last = std::max(last, ev.time);
            a.events_.push_back(std::move(ev));
        }
        // Events, unlike timeline keys, may be listed in any order. The stable sort keeps two
        // events at the same time in the order they were written.
        std::stable_sort(a.events_.begin(), a.events_.end(),
                         [](const SkeletonEvent& l, const SkeletonEvent& r) { return l.time < r.time; });
    }

    SkeletonData& data_;
};

std::shared_ptr<SkeletonData> SkeletonJson::Read(const AuthoredValues& values, std::string_view name,
                                                 std::string& error) {
    auto data = std::make_shared<SkeletonData>();
    data->name_ = std::string(name);
    try {
        Reader(*data).Run(values.Json());
    } catch (const Problem& p) {
        error = p.what;
        return nullptr;
    }
    return data;
}

}  // namespace engine
