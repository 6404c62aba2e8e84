#pragma once
// RegisterUIComponents: the UI's component types for templates authored under assets/.

namespace engine {

class Resources;

/// Makes the UI components template types, read leniently (a missing or mistyped field keeps its default):
///   {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0,
///   100],
///    "anchoredPosition": [0, -20], "offsetMin": [20, 0], "offsetMax": [-20, 0], "scale": 1, "rotation": 0}
///   {"type": "Canvas", "sortingOrder": 5, "overrideSorting": true, "referenceResolution": [720, 1280],
///    "screenMatchMode": "Expand" | "MatchWidthOrHeight", "matchWidthOrHeight": 0.5}
///   {"type": "Image", "color": [1, 1, 1, 1] | "#RRGGBB" | "#RRGGBBAA", "raycastTarget": true, "sprite":
///   "ui/coin",
///    "shape": "Rect" | "RoundedRect" | "Circle" | "Ring", "cornerRadius": 12, "ringThickness": 8,
///    "fillMethod": "None" | "Horizontal" | "Vertical" | "Radial360", "fillAmount": 1, "fillClockwise": true,
///    "uvRect": [0, 0, 1, 1]}
///   {"type": "Text", "text": "关卡", "fontSize": 40, "alignment": "MiddleCenter", "wrap": true, "color":
///   ...,
///    "outlineColor": ..., "shadowColor": ..., "effectDistance": [2, -2], "raycastTarget": false}
///   {"type": "Button" | "Toggle", "interactable": true, "transition": "None" | "ColorTint" | "Scale",
///    "normalColor": ..., "pressedColor": ..., "disabledColor": ..., "pressedScale": 0.92,
///    Toggle only: "isOn": true, "graphic": "Checkmark" (a path below the toggle's object)}
///   {"type": "RectMask"}, {"type": "ScrollList", "wheelStep": 80}, {"type": "CameraView"}
/// The UI system registers them on its engine; games may call it earlier.
void RegisterUIComponents(Resources& resources);

}  // namespace engine
