/*
 * Builds UI components from authored values: each is registered under a name with a function that
 * adds it to an object and fills in its fields. The small readers at the top share one rule: a
 * value that is absent or unreadable leaves the field as it was, so the component's own defaults
 * stay in force. Functions that read common fields are shared between the graphics and between the
 * pressables.
 */
#include "engine/ui/UIComponents.hpp"

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "engine/object/AuthoredValues.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/platform/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CameraView.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollList.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UIImage.hpp"

namespace engine {

namespace {

/// A number of an array, NaN when it is not one.
float NumberAt(const AuthoredValues& a, size_t i) {
    // NaN marks a bad entry because 0 and negative numbers are valid values.
    return a.At(i).AsFloat(std::numeric_limits<float>::quiet_NaN());
}

bool ReadVec2(const AuthoredValues& v, std::string_view key, Vec2& out) {
    const AuthoredValues a = v[key];
    if (a.Size() != 2) return false;
    // Both numbers are checked before the output is touched, so a half-readable pair changes
    // nothing.
    const Vec2 p{NumberAt(a, 0), NumberAt(a, 1)};
    if (std::isnan(p.x) || std::isnan(p.y)) return false;
    out = p;
    return true;
}

/// [r, g, b], [r, g, b, a] (0..1) or "#RRGGBB" / "#RRGGBBAA".
bool ReadColor(const AuthoredValues& v, std::string_view key, Color& out) {
    const AuthoredValues c = v[key];
    if (c.IsArray() && (c.Size() == 3 || c.Size() == 4)) {
        // Alpha starts at 1, so an array of three channels gives an opaque colour.
        std::array<float, 4> ch{1, 1, 1, 1};
        for (size_t i = 0; i < c.Size(); ++i) {
            ch[i] = NumberAt(c, i);
            if (std::isnan(ch[i])) return false;
        }
        out = {ch[0], ch[1], ch[2], ch[3]};
        return true;
    }
    const std::string text = c.AsString();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // strtoul alone would accept a sign or a 0x prefix and stop quietly at a bad character, so the
    // digits are checked first.
    if (text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) return false;
    const unsigned long bits = std::strtoul(text.c_str() + 1, nullptr, 16);
    // Six digits are moved up to make room for a full alpha: #336699 becomes 336699FF, whose red
    // is 51 / 255 = 0.2.
    const unsigned long rgba = text.size() == 7 ? (bits << 8) | 0xFF : bits;
    out = {((rgba >> 24) & 0xFF) / 255.0f, ((rgba >> 16) & 0xFF) / 255.0f, ((rgba >> 8) & 0xFF) / 255.0f,
           (rgba & 0xFF) / 255.0f};
    return true;
}

// The position of a name in the list is the value of its enumerator, so the list must follow the
// enum's order, and the enum must count from 0 without gaps. An absent key is silent; an unknown
// name keeps the old value and logs a warning.
template <class E, size_t N>
void ReadEnum(const AuthoredValues& v, std::string_view key, const std::array<std::string_view, N>& names,
              E& out, const GameObject& go) {
    if (!v.Has(key)) return;
    const std::string name = v.String(key);
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) {
            out = static_cast<E>(i);
            return;
        }
    Log::Warning("[UI] unknown " + std::string(key) + " \"" + name + "\" on " + go.name);
}

void ReadGraphic(const AuthoredValues& v, Graphic& g) {
    ReadColor(v, "color", g.color);
    // The current value is the fallback, so a Text stays transparent to presses unless the data
    // says otherwise.
    g.raycastTarget = v.Bool("raycastTarget", g.raycastTarget);
}

void ReadSelectable(const AuthoredValues& v, Selectable& s, const GameObject& go) {
    s.interactable = v.Bool("interactable", s.interactable);
    ReadEnum(v, "transition", std::array<std::string_view, 3>{"None", "ColorTint", "Scale"}, s.transition,
             go);
    ReadColor(v, "normalColor", s.normalColor);
    ReadColor(v, "pressedColor", s.pressedColor);
    ReadColor(v, "disabledColor", s.disabledColor);
    s.pressedScale = v.Float("pressedScale", s.pressedScale);
}

void AddRectTransform(GameObject& go, const AuthoredValues& v) {
    // Uses the rect transform the object already has, if any, instead of adding a second one.
    auto* rect = go.GetComponent<RectTransform>();
    if (!rect) rect = &go.AddComponent<RectTransform>();
    Vec2 p;
    // Starting from the current anchors lets the data give just one of the two.
    Vec2 min = rect->AnchorMin(), max = rect->AnchorMax();
    ReadVec2(v, "anchorMin", min);
    ReadVec2(v, "anchorMax", max);
    rect->SetAnchors(min, max);
    if (ReadVec2(v, "pivot", p)) rect->SetPivot(p);
    if (ReadVec2(v, "sizeDelta", p)) rect->SetSizeDelta(p);
    if (ReadVec2(v, "anchoredPosition", p)) rect->SetAnchoredPosition(p);
    // The offsets come last because they rewrite both size and position, and they are measured
    // from the anchors set above. With anchors 0 and 1, offsets 10 and -10 turn the default size
    // delta of 100 into -20 at position 0, a margin of 10 on both sides, whatever was set before.
    if (ReadVec2(v, "offsetMin", p)) rect->SetOffsetMin(p);
    if (ReadVec2(v, "offsetMax", p)) rect->SetOffsetMax(p);
    // A pair scales x and y and leaves z at 1; a single number scales all three axes.
    if (ReadVec2(v, "scale", p))
        go.transform().SetLocalScale({p.x, p.y, 1});
    else if (v.Has("scale"))
        go.transform().SetLocalScale(Vec3::One() * v.Float("scale", 1));
    if (v.Has("rotation")) go.transform().SetLocalEulerAngles({0, 0, v.Float("rotation")});
}

void AddCanvas(GameObject& go, const AuthoredValues& v) {
    auto& canvas = go.AddComponent<Canvas>();
    canvas.sortingOrder = v.Int("sortingOrder", canvas.sortingOrder);
    canvas.overrideSorting = v.Bool("overrideSorting", canvas.overrideSorting);
    ReadVec2(v, "referenceResolution", canvas.referenceResolution);
    ReadEnum(v, "screenMatchMode", std::array<std::string_view, 2>{"Expand", "MatchWidthOrHeight"},
             canvas.screenMatchMode, go);
    canvas.matchWidthOrHeight = v.Float("matchWidthOrHeight", canvas.matchWidthOrHeight);
}

void AddImage(GameObject& go, const AuthoredValues& v) {
    auto& image = go.AddComponent<UIImage>();
    ReadGraphic(v, image);
    image.sprite = v.String("sprite", image.sprite);
    ReadEnum(v, "shape", std::array<std::string_view, 4>{"Rect", "RoundedRect", "Circle", "Ring"},
             image.shape, go);
    image.cornerRadius = v.Float("cornerRadius", image.cornerRadius);
    image.ringThickness = v.Float("ringThickness", image.ringThickness);
    ReadEnum(v, "fillMethod", std::array<std::string_view, 4>{"None", "Horizontal", "Vertical", "Radial360"},
             image.fillMethod, go);
    image.fillAmount = v.Float("fillAmount", image.fillAmount);
    image.fillClockwise = v.Bool("fillClockwise", image.fillClockwise);
    const AuthoredValues uv = v["uvRect"];
    // Here a bad entry does not reject the list: it takes 0 in the first two places and 1 in the
    // last two. A list of another length is ignored.
    if (uv.Size() == 4)
        image.uvRect = {uv.At(0).AsFloat(0), uv.At(1).AsFloat(0), uv.At(2).AsFloat(1), uv.At(3).AsFloat(1)};
}

void AddText(GameObject& go, const AuthoredValues& v) {
    auto& text = go.AddComponent<Text>();
    ReadGraphic(v, text);
    text.text = v.String("text", text.text);
    text.fontSize = v.Float("fontSize", text.fontSize);
    ReadEnum(v, "alignment",
             std::array<std::string_view, 9>{"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft",
                                             "MiddleCenter", "MiddleRight", "LowerLeft", "LowerCenter",
                                             "LowerRight"},
             text.alignment, go);
    text.wrap = v.Bool("wrap", text.wrap);
    Color c;
    // Read into a local first, so the optional stays empty, and the effect undrawn, unless the
    // colour is readable.
    if (ReadColor(v, "outlineColor", c)) text.outlineColor = c;
    if (ReadColor(v, "shadowColor", c)) text.shadowColor = c;
    ReadVec2(v, "effectDistance", text.effectDistance);
}

void AddToggle(GameObject& go, const AuthoredValues& v) {
    auto& toggle = go.AddComponent<Toggle>();
    ReadSelectable(v, toggle, go);
    // Only the path is stored here; the toggle looks the graphic up in Awake.
    toggle.graphicPath = v.String("graphic");
    // Set without notifying, since building an object is not a change its listeners should hear
    // of.
    toggle.SetIsOnWithoutNotify(v.Bool("isOn", toggle.IsOn()));
}

}  // namespace

// The strings are the names authored data refers to, and they can differ from the class: "Image"
// adds a UIImage. Renaming one cuts off the data that uses it.
void RegisterUIComponents(Resources& resources) {
    resources.RegisterComponent("RectTransform", AddRectTransform);
    resources.RegisterComponent("Canvas", AddCanvas);
    resources.RegisterComponent("Image", AddImage);
    resources.RegisterComponent("Text", AddText);
    resources.RegisterComponent("Button", [](GameObject& go, const AuthoredValues& v) {
        ReadSelectable(v, go.AddComponent<Button>(), go);
    });
    resources.RegisterComponent("Toggle", AddToggle);
    resources.RegisterComponent("RectMask",
                                [](GameObject& go, const AuthoredValues&) { go.AddComponent<RectMask>(); });
    resources.RegisterComponent("ScrollList", [](GameObject& go, const AuthoredValues& v) {
        auto& list = go.AddComponent<ScrollList>();
        list.wheelStep = v.Float("wheelStep", list.wheelStep);
    });
    resources.RegisterComponent("CameraView", [](GameObject& go, const AuthoredValues& v) {
        ReadGraphic(v, go.AddComponent<CameraView>());
    });
}

}  // namespace engine
