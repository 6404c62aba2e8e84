/*
 * Checks the event hubs layer by layer: GenericDispatcher, which picks listeners by payload type,
 * the callbacks it compares, Dispatcher, which picks them by an int or string key, and the static
 * EventDispatcher, which offers both styles. Recorder methods append to a shared list of strings,
 * so one comparison proves who was called, in what order and with what payload. The two hubs
 * follow different rules: a typed subscription is unique and a freed slot is reused, while a keyed
 * list holds duplicates and stays in the order of adding.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/core/EventDispatcher.hpp"
#include "game/core/EventKey.hpp"

namespace game {
namespace {

using Calls = std::vector<std::string>;

struct Ping {
    int n;
};
struct Pong {};
template <int N>
struct Tag {};

/// Writes its name into a shared log when called back.
struct Recorder {
    // Keeps a pointer to the log, so recorders that share one list leave a single ordered trace;
    // the list has to outlive them.
    Recorder(std::string id, Calls& calls) : name(std::move(id)), log(&calls) {}
    void OnPing(const Ping& p) { log->push_back(name + std::to_string(p.n)); }
    void OnPingOther(const Ping&) { log->push_back(name + "'"); }
    void OnPong(const Pong&) { log->push_back(name + "pong"); }
    template <int N>
    void OnTag(const Tag<N>&) {}
    void OnKey() { log->push_back(name); }
    void OnKeyOther() { log->push_back(name + "'"); }
    void Throw(const Ping&) { throw std::runtime_error("boom"); }
    void ThrowKey() { throw std::runtime_error("boom"); }

    std::string name;
    Calls* log;
};

struct Op {
    bool add;
    int who;
    bool other = false;  // the second method of the same recorder
};

class GenericDispatcherTest : public ::testing::Test {
protected:
    // Builds an equal callback on each call, from the same object and method, so RemoveListener
    // can be handed a new one instead of the one that was added.
    EventCallback<Ping> Cb(int who, bool other = false) {
        return other ? EventCallback<Ping>(&r[who], &Recorder::OnPingOther)
                     : EventCallback<Ping>(&r[who], &Recorder::OnPing);
    }
    Calls Run(const std::vector<Op>& ops) { return Run(hub, ops); }
    Calls Run(GenericDispatcher& target, const std::vector<Op>& ops) {
        for (const auto& op : ops) {
            if (op.add) {
                target.AddListener(Cb(op.who, op.other));
            } else {
                target.RemoveListener(Cb(op.who, op.other));
            }
        }
        // Cleared after the operations and before the dispatch, so the result holds just the calls
        // of this one Ping{1}.
        log.clear();
        target.Dispatch(Ping{1});
        return log;
    }

    GenericDispatcher hub{64};
    Calls log;
    // Callbacks point into this vector, so it must not grow while a hub holds them: a reallocation
    // would move the recorders.
    std::vector<Recorder> r{{"A", log}, {"B", log}, {"C", log}, {"D", log}, {"E", log}, {"F", log}};
};

constexpr int A = 0, B = 1, C = 2, D = 3, E = 4, F = 5;

// Calls follow slot order, not order of subscription. In the row with two freed slots, A to D hold
// slots 0 to 3; removing B and then C leaves C's slot on top, so E takes slot 2 and F slot 1,
// giving A, F, E, D. An equal callback added again changes nothing, and a second removal must not
// free the slot twice, or C and D would both be given A's old place.
TEST_F(GenericDispatcherTest, SlotRules) {
    struct Case {
        const char* what;
        std::vector<Op> ops;
        Calls expected;
    } cases[] = {
        {"same method, two objects", {{true, A}, {true, B}}, {"A1", "B1"}},
        {"same method, same object, twice", {{true, A}, {true, A}}, {"A1"}},
        {"two methods of one object", {{true, A}, {true, A, true}}, {"A1", "A'"}},
        {"remove one of two methods", {{true, A}, {true, A, true}, {false, A, true}}, {"A1"}},
        {"freed slot taken by the next",
         {{true, A}, {true, B}, {true, C}, {false, B}, {true, D}},
         {"A1", "D1", "C1"}},
        {"re-adding keeps the slot", {{true, A}, {true, B}, {true, C}, {true, A}}, {"A1", "B1", "C1"}},
        {"latest freed slot first",
         {{true, A}, {true, B}, {true, C}, {true, D}, {false, B}, {false, C}, {true, E}, {true, F}},
         {"A1", "F1", "E1", "D1"}},
        {"removing the unsubscribed", {{false, A}, {true, B}, {false, C}}, {"B1"}},
        {"removing twice frees one slot",
         {{true, A}, {true, B}, {false, A}, {false, A}, {true, C}, {true, D}},
         {"C1", "B1", "D1"}},
        {"all removed", {{true, A}, {false, A}}, {}},
    };
    for (const auto& c : cases) {
        // A new hub for each row, as slots freed by one row would change the places handed out in
        // the next.
        GenericDispatcher fresh{64};
        EXPECT_EQ(Run(fresh, c.ops), c.expected) << c.what;
    }
}

TEST_F(GenericDispatcherTest, PayloadTypesHaveSeparateTables) {
    hub.AddListener(Cb(A));
    hub.AddListener(EventCallback<Pong>(&r[B], &Recorder::OnPong));
    // A holds a Ping subscription but none for Pong, so this removal has to leave both tables as
    // they were.
    hub.RemoveListener(EventCallback<Pong>(&r[A], &Recorder::OnPong));
    hub.Dispatch(Ping{7});
    EXPECT_EQ(log, (Calls{"A7"}));
    log.clear();
    hub.Dispatch(Pong{});
    EXPECT_EQ(log, (Calls{"Bpong"}));
}

TEST_F(GenericDispatcherTest, NothingIsKeptForLaterSubscribers) {
    hub.Dispatch(Ping{1});
    hub.Dispatch(Pong{});
    hub.AddListener(Cb(A));
    EXPECT_TRUE(log.empty());
    hub.Dispatch(Ping{2});
    EXPECT_EQ(log, (Calls{"A2"}));
}

TEST_F(GenericDispatcherTest, ThrowingCallbackEndsTheDispatchAndReachesThePublisher) {
    hub.AddListener(Cb(A));
    hub.AddListener(EventCallback<Ping>(&r[B], &Recorder::Throw));
    hub.AddListener(Cb(C));
    EXPECT_THROW(hub.Dispatch(Ping{1}), std::runtime_error);
    EXPECT_EQ(log, (Calls{"A1"}));
    hub.RemoveListener(EventCallback<Ping>(&r[B], &Recorder::Throw));
    // The hub remains usable after the exception: with the throwing entry gone, the next walk
    // reaches C.
    EXPECT_EQ(Run({}), (Calls{"A1", "C1"}));
}

// Subscribing more types than the table was sized for forces a rehash in the middle of the walk.
struct Subscriber {
    void OnPing(const Ping&) { Subscribe(std::make_integer_sequence<int, 100>{}); }
    template <int... N>
    void Subscribe(std::integer_sequence<int, N...>) {
        (hub->AddListener(EventCallback<Tag<N>>(other, &Recorder::OnTag<N>)), ...);
        // Empties the Pong table too, so the walk over the Ping listeners has to cope with both
        // growth and removal in other types.
        hub->RemoveListener(EventCallback<Pong>(other, &Recorder::OnPong));
    }
    GenericDispatcher* hub;
    Recorder* other;
};

TEST_F(GenericDispatcherTest, OtherTypesMayChangeDuringADispatch) {
    Subscriber s{&hub, &r[B]};
    hub.AddListener(Cb(A));
    hub.AddListener(EventCallback<Ping>(&s, &Subscriber::OnPing));
    hub.AddListener(Cb(C));
    hub.AddListener(EventCallback<Pong>(&r[B], &Recorder::OnPong));
    hub.Dispatch(Ping{1});
    // C still follows although the subscriber in front of it changed the hub; the subscriber
    // itself writes no entry.
    EXPECT_EQ(log, (Calls{"A1", "C1"}));
    log.clear();
    hub.Dispatch(Pong{});
    EXPECT_TRUE(log.empty());
}

// Unsupported by contract, but it must not touch freed memory; the sanitizer build checks that.
struct SelfRemover {
    void OnPing(const Ping&) {
        ++calls;
        hub->RemoveListener(EventCallback<Ping>(this, &SelfRemover::OnPing));
    }
    GenericDispatcher* hub;
    int calls = 0;
};

TEST_F(GenericDispatcherTest, SelfRemovalDuringItsDispatchIsMemorySafe) {
    SelfRemover s{&hub};
    hub.AddListener(Cb(A));
    hub.AddListener(EventCallback<Ping>(&s, &SelfRemover::OnPing));
    hub.AddListener(Cb(C));
    // The callback takes itself out while it runs, yet C is still called in that same dispatch;
    // the second run shows that the removal held, so calls stays at 1.
    EXPECT_EQ(Run({}), (Calls{"A1", "C1"}));
    EXPECT_EQ(Run({}), (Calls{"A1", "C1"}));
    EXPECT_EQ(s.calls, 1);
}

struct Base {
    virtual ~Base() = default;
    virtual void OnPing(const Ping&) { log.push_back("base"); }
    Calls log;
};
struct Derived : Base {
    void OnPing(const Ping&) override { log.push_back("derived"); }
};

TEST(CallbackTest, VirtualMethodThroughABasePointer) {
    GenericDispatcher hub{8};
    Derived d;
    // The method pointer names Base, but a call through a pointer to a virtual member picks the
    // override, so Derived answers.
    hub.AddListener(EventCallback<Ping>(&d, &Base::OnPing));
    hub.Dispatch(Ping{});
    EXPECT_EQ(d.log, (Calls{"derived"}));
    // Built from the derived pointer, it is the same identity and removes the entry.
    hub.RemoveListener(EventCallback<Ping>(static_cast<Base*>(&d), &Base::OnPing));
    hub.Dispatch(Ping{});
    EXPECT_EQ(d.log.size(), 1u);
}

TEST(CallbackTest, IdentityIsObjectAndMethod) {
    Calls log;
    Recorder a{"A", log}, b{"B", log};
    const Callback same(&a, &Recorder::OnKey);
    EXPECT_EQ(same, Callback(&a, &Recorder::OnKey));
    EXPECT_NE(same, Callback(&b, &Recorder::OnKey));
    EXPECT_NE(same, Callback(&a, &Recorder::OnKeyOther));
    EXPECT_NE(EventCallback<Ping>(&a, &Recorder::OnPing).Id(),
              EventCallback<Ping>(&a, &Recorder::OnPingOther).Id());
    EXPECT_NE(EventCallback<Ping>(&a, &Recorder::OnPing).Id(), same.Id());
}

template <class Key>
class KeyedDispatcherTest : public ::testing::Test {
protected:
    static Key MakeKey(int k) {
        // Must be if constexpr: the branch for the other key type would not compile, as an int
        // does not convert to std::string nor the reverse.
        if constexpr (std::is_same_v<Key, std::string>) {
            return "key" + std::to_string(k);
        } else {
            return k;
        }
    }
    Calls log;
    std::vector<Recorder> r{{"A", log}, {"B", log}, {"C", log}};
};

using KeyTypes = ::testing::Types<int, std::string>;
TYPED_TEST_SUITE(KeyedDispatcherTest, KeyTypes);

// Unlike in the typed hub, duplicates count here. With A, B, A stored, removing A takes the first
// one and leaves B, A; taking the last would leave A, B.
TYPED_TEST(KeyedDispatcherTest, ListRules) {
    struct KeyOp {
        bool add;
        int who;
        int key = 1;
    };
    struct Case {
        const char* what;
        std::vector<KeyOp> ops;
        Calls expected;
    } cases[] = {
        {"added twice, called twice", {{true, A}, {true, A}}, {"A", "A"}},
        {"added twice, removed once", {{true, A}, {true, A}, {false, A}}, {"A"}},
        {"removes the first equal one", {{true, A}, {true, B}, {true, A}, {false, A}}, {"B", "A"}},
        {"in the order added", {{true, C}, {true, A}, {true, B}}, {"C", "A", "B"}},
        {"removing the unsubscribed", {{false, A}, {true, B}, {false, A}, {false, C, 2}}, {"B"}},
        {"other keys apart", {{true, A}, {true, B, 2}, {false, A, 2}}, {"A"}},
        {"emptied list, then added again", {{true, A}, {false, A}, {true, B}}, {"B"}},
    };
    for (const auto& c : cases) {
        Dispatcher<TypeParam> hub{64};
        for (const auto& op : c.ops) {
            Callback cb(&this->r[op.who], &Recorder::OnKey);
            if (op.add) {
                hub.AddListener(this->MakeKey(op.key), cb);
            } else {
                hub.RemoveListener(this->MakeKey(op.key), cb);
            }
        }
        this->log.clear();
        hub.Dispatch(this->MakeKey(1));
        // No row subscribes under key 3, so this dispatch must pass without a call or an error.
        hub.Dispatch(this->MakeKey(3));
        EXPECT_EQ(this->log, c.expected) << c.what;
    }
}

TYPED_TEST(KeyedDispatcherTest, EmptyEntriesAreSkippedAndAThrowEndsTheDispatch) {
    Dispatcher<TypeParam> hub{64};
    const auto key = this->MakeKey(1);
    // A callback with a null object may be stored; the dispatch passes over it and goes on to A.
    hub.AddListener(key, Callback(nullptr, &Recorder::OnKey));
    hub.AddListener(key, Callback(&this->r[A], &Recorder::OnKey));
    hub.AddListener(key, Callback(&this->r[B], &Recorder::ThrowKey));
    hub.AddListener(key, Callback(&this->r[C], &Recorder::OnKey));
    EXPECT_THROW(hub.Dispatch(key), std::runtime_error);
    EXPECT_EQ(this->log, (Calls{"A"}));
}

// The static hub is shared by the whole test program: each test uses its own payload types and keys and
// unsubscribes what it subscribed.
TEST(EventDispatcherTest, ChannelsAreIndependent) {
    Calls log;
    Recorder a{"int", log}, b{"string", log};
    // Declared inside the test, so no other test can subscribe to this payload type in the static
    // hub.
    struct Local : IEventArgs {
        int n;
    };
    struct Listener {
        void OnLocal(const Local& e) { log->push_back("typed" + std::to_string(e.n)); }
        Calls* log;
    } typed{&log};

    EventDispatcher::AddListener(41001, &a, &Recorder::OnKey);
    EventDispatcher::AddListener("41001", &b, &Recorder::OnKey);
    EventDispatcher::AddListener<Local>(&typed, &Listener::OnLocal);

    EventDispatcher::Dispatch(41001);
    // Added with a literal and published with a std::string: both reach one string key, which
    // stays apart from the int 41001.
    EventDispatcher::Dispatch(std::string("41001"));
    EventDispatcher::Dispatch(Local{{}, 5});
    EXPECT_EQ(log, (Calls{"int", "string", "typed5"}));

    EventDispatcher::RemoveListener(41001, &a, &Recorder::OnKey);
    EventDispatcher::RemoveListener("41001", &b, &Recorder::OnKey);
    EventDispatcher::RemoveListener(&typed, &Listener::OnLocal);
    log.clear();
    EventDispatcher::Dispatch(41001);
    EventDispatcher::Dispatch("41001");
    EventDispatcher::Dispatch(Local{{}, 6});
    EXPECT_TRUE(log.empty());
}

TEST(EventDispatcherTest, PayloadsArriveWithTheirFields) {
    struct QuestListener {
        void OnQuest(const EventKey::QuestEvent& e) { got.push_back(e); }
        void OnItem(const EventKey::IteamChange& e) { items.push_back(e); }
        std::vector<EventKey::QuestEvent> got;
        std::vector<EventKey::IteamChange> items;
    } listener;

    // Published with nobody listening, it is gone: the later subscriber sees only what follows.
    EventDispatcher::Dispatch(EventKey::QuestEvent(QuestID::KILL, 1, CharID::NONE));
    EventDispatcher::AddListener(&listener, &QuestListener::OnQuest);
    EventDispatcher::AddListener(&listener, &QuestListener::OnItem);
    EventDispatcher::Dispatch(EventKey::QuestEvent(QuestID::SPENTCOIN, 250, CharID::ENEMY0_1));
    EventDispatcher::Dispatch(EventKey::IteamChange(ItemID::COIN, 150, -50));
    // Unsubscribes before the ASSERT lines, which return at once on failure and would otherwise
    // leave the static hub pointing at the dead listener.
    EventDispatcher::RemoveListener(&listener, &QuestListener::OnQuest);
    EventDispatcher::RemoveListener(&listener, &QuestListener::OnItem);

    ASSERT_EQ(listener.got.size(), 1u);
    EXPECT_EQ(listener.got[0].QuestID, QuestID::SPENTCOIN);
    EXPECT_EQ(listener.got[0].Amount, 250);
    EXPECT_EQ(listener.got[0].charID, CharID::ENEMY0_1);
    ASSERT_EQ(listener.items.size(), 1u);
    EXPECT_EQ(listener.items[0].itemID, ItemID::COIN);
    EXPECT_EQ(listener.items[0].curAmount, 150);
    EXPECT_EQ(listener.items[0].changeAmount, -50);
}

}  // namespace
}  // namespace game
