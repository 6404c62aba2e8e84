/*
 * Checks the arithmetic of ItemStack, above all that amounts stop at the int limits instead of
 * wrapping. Multiplying returns a new stack, while Add changes the stack it is called on.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/data/ItemStack.hpp"

namespace game {
namespace {

TEST(ItemStack, MultiplyingMakesANewStackAndLeavesTheOperand) {
    const ItemStack gems(ItemID::GEM, 5);
    const ItemStack doubled = gems * 2;
    EXPECT_EQ(doubled, ItemStack(ItemID::GEM, 10));
    EXPECT_EQ(gems.amount, 5);
}

TEST(ItemStack, MultiplicationSaturatesAtTheIntLimits) {
    // 65536 * 65536 is 2^32, which would wrap to 0 in 32 bits, and INT_MIN * -1 is one more than
    // INT_MAX. 46341 * 46340 = 2147441940 still fits and must stay exact.
    struct Case {
        int amount, n, expected;
    } cases[] = {
        {INT_MAX, 2, INT_MAX},         {INT_MAX / 2 + 1, 2, INT_MAX},
        {INT_MAX / 2, 2, INT_MAX - 1}, {INT_MIN, 2, INT_MIN},
        {INT_MIN, -1, INT_MAX},        {INT_MAX, -1, -INT_MAX},
        {-INT_MAX, -1, INT_MAX},       {INT_MIN, 0, 0},
        {-3, INT_MAX, INT_MIN},        {65536, 65536, INT_MAX},
        {-65536, 65536, INT_MIN},      {46341, 46340, 46341 * 46340},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((ItemStack(ItemID::COIN, c.amount) * c.n).amount, c.expected) << c.amount << " * " << c.n;
    }
}

TEST(ItemStack, AddingSaturatesAtTheIntLimits) {
    struct Case {
        // Amounts may go below zero, and limits of opposite sign add up to -1 without saturating.
        int amount, add, expected;
    } cases[] = {{10, -15, -5},          {INT_MAX, 1, INT_MAX},  {INT_MAX - 1, 1, INT_MAX},
                 {INT_MIN, -1, INT_MIN}, {INT_MIN, INT_MAX, -1}, {INT_MAX, INT_MIN, -1}};
    for (const auto& c : cases) {
        ItemStack stack(ItemID::COIN, c.amount);
        stack.Add(c.add);
        EXPECT_EQ(stack.amount, c.expected) << c.amount << " + " << c.add;
    }
}

}  // namespace
}  // namespace game
