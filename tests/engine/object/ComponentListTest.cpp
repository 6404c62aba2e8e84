#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Component.hpp"
#include "engine/object/ComponentList.hpp"
#include "engine/object/GameObject.hpp"
#include "tests/support/EngineFixture.hpp"

namespace enginetest {
namespace {

using engine::Component;
using engine::ComponentList;

class Tagged : public Component {
public:
    explicit Tagged(char name) : name(name) {}
    char name;
};

class ComponentListTest : public EngineTest {
protected:
    ComponentListTest() {
        engine::GameObject& go = engine::GameObject::Create("Holder");
        go.SetActive(false);  // the components stay out of the engine's own lists
        for (char n = 'a'; n <= 'f'; ++n) parts.push_back(&go.AddComponent<Tagged>(n));
    }
    std::string Walk(ComponentList& list) {
        std::string order;
        list.ForEach([&](Component& c) { order += static_cast<Tagged&>(c).name; });
        return order;
    }
    Tagged& Part(char n) { return *parts[static_cast<size_t>(n - 'a')]; }

    std::vector<Tagged*> parts;
};

// Removal leaves the others in the order they were added, whatever is removed and however often.
TEST_F(ComponentListTest, RemovalKeepsTheOrderOfTheOthers) {
    ComponentList list(ComponentList::Role::Enabled);
    for (Tagged* p : parts) list.Add(p);
    list.Add(&Part('c'));  // already in: no second entry
    EXPECT_EQ(Walk(list), "abcdef");
    list.Remove(&Part('b'));
    list.Remove(&Part('e'));
    list.Remove(&Part('e'));  // not in any more: nothing
    EXPECT_EQ(Walk(list), "acdf");
    EXPECT_EQ(list.Size(), 4u);
    list.Add(&Part('b'));
    list.Remove(&Part('a'));
    list.Remove(&Part('c'));
    list.Remove(&Part('d'));  // more than half are holes: closed now
    EXPECT_EQ(Walk(list), "fb");
    EXPECT_TRUE(list.Contains(&Part('f')));
    EXPECT_FALSE(list.Contains(&Part('a')));
}

// During a walk: a removed entry is not reached, an added one waits for the next walk, and the two roles of a
// component are independent lists.
TEST_F(ComponentListTest, ChangesDuringAWalkAreSafe) {
    ComponentList list(ComponentList::Role::Enabled);
    ComponentList other(ComponentList::Role::PendingStart);
    for (char n : std::string("abcd")) list.Add(&Part(n));
    other.Add(&Part('c'));
    std::string seen;
    list.ForEach([&](Component& c) {
        const char n = static_cast<Tagged&>(c).name;
        seen += n;
        if (n == 'a') {
            list.Remove(&Part('c'));
            list.Add(&Part('e'));
            list.Remove(&Part('a'));
            list.Add(&Part('a'));
        }
    });
    EXPECT_EQ(seen, "abd");
    EXPECT_EQ(Walk(list), "bdea");
    EXPECT_EQ(Walk(other), "c");

    std::string drained;
    other.Add(&Part('f'));
    other.Drain([&](Component& c) {
        drained += static_cast<Tagged&>(c).name;
        other.Add(&Part('b'));  // waits for the next walk
    });
    EXPECT_EQ(drained, "cf");
    EXPECT_EQ(Walk(other), "b");
    EXPECT_FALSE(other.Contains(&Part('c')));
}

}  // namespace
}  // namespace enginetest
