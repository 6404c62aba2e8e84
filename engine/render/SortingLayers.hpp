#pragma once
// Sorting layers: named groups of world renderers, drawn in a fixed order.

#include <array>
#include <string_view>

namespace engine {

/// The sorting layers, first drawn first.
inline constexpr std::array<std::string_view, 5> SORTING_LAYERS = {"Background", "Default", "Characters",
                                                                   "Foreground", "UI"};

/// Where a layer draws; an unknown name draws with "Default", as an unassigned renderer does.
constexpr int SortingLayerIndex(std::string_view name) {
    for (size_t i = 0; i < SORTING_LAYERS.size(); ++i)
        if (SORTING_LAYERS[i] == name) return static_cast<int>(i);
    return 1;
}

}  // namespace engine
