/*
 * Converts price types to and from their names through one shared table, so both directions agree.
 */
#include "game/data/Price.hpp"

#include <array>

#include "game/core/EnumNames.hpp"

namespace game {
namespace {

using Name = detail::EnumName<Price::PriceType>;

// The array's size follows from its rows; a new PriceType value needs a row here to have a name.
constexpr std::array kNames{
    Name{Price::PriceType::NONE, "NONE"},   Name{Price::PriceType::ITEMSTACK, "ITEMSTACK"},
    Name{Price::PriceType::ADS, "ADS"},     Name{Price::PriceType::SPIN, "SPIN"},
    Name{Price::PriceType::LEVEL, "LEVEL"},
};

}  // namespace

std::string ToString(Price::PriceType type) {
    return detail::EnumToString<Price::PriceType>(kNames, type);
}
std::optional<Price::PriceType> ParsePriceType(std::string_view name) {
    return detail::ParseEnumName<Price::PriceType>(kNames, name);
}

}  // namespace game
