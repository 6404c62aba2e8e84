#pragma once
// Price: how a skin is obtained; the shop shows and charges `ItemStackDetail`.

#include <optional>
#include <string>
#include <string_view>

#include "game/data/ItemStack.hpp"

namespace game {

/// The price authored on a skin. Only `ItemStackDetail` is read by the game; `Type` and `LevelDetail` stay
/// data.
struct Price {
    /// How the skin is obtained.
    enum class PriceType : int {
        NONE = 0,
        ITEMSTACK = 1,
        ADS = 2,
        SPIN = 3,
        LEVEL = 4,
    };

    PriceType Type = PriceType::NONE;
    ItemStack ItemStackDetail;
    int LevelDetail = 0;

    bool operator==(const Price&) const = default;
};

std::string ToString(Price::PriceType type);
std::optional<Price::PriceType> ParsePriceType(std::string_view name);

}  // namespace game
