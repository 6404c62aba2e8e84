#include "game/data/ItemStack.hpp"

#include <climits>
#include <cstdint>

#include "engine/Engine.hpp"
#include "game/data/DataManager.hpp"

namespace game {
namespace {

int Clamp(int64_t v) {
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

}  // namespace

int SaturatingAdd(int a, int b) {
    return Clamp(static_cast<int64_t>(a) + b);
}
// Two 32-bit factors always fit in 64 bits, so the exact product can be cut afterwards.
int SaturatingMul(int a, int b) {
    return Clamp(static_cast<int64_t>(a) * b);
}

void ItemStack::Add(int amout) {
    amount = SaturatingAdd(amount, amout);
}

ItemStack ItemStack::operator*(int n) const {
    return ItemStack(itemID, SaturatingMul(amount, n));
}

const game::ItemData* ItemStack::ItemData() const {
    if (!engine::Engine::HasCurrent()) return nullptr;
    const DataManager* manager = DataManager::Instance();
    return manager ? manager->GetItemDataByID(itemID) : nullptr;
}

}  // namespace game
