#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/tween/TweenManager.hpp"
#include "tests/support/EngineFixture.hpp"

namespace engine {
namespace {

class TweenTarget : public enginetest::EngineTest {
protected:
    /// Moves `go` to x = 10 over a second; the setter writes through the object itself, so a tween
    /// that outlived its target would write freed memory.
    Tween MoveX(GameObject& go) {
        Transform* t = &go.transform();
        return engine.Tweens()
            .To<Vec3>([t] { return t->LocalPosition(); }, [t](Vec3 p) { t->SetLocalPosition(p); },
                      Vec3{10, 0, 0}, 1)
            .SetEase(Ease::Linear)
            .SetTarget(&go)
            .OnComplete([this] { ++completes; })
            .OnKill([this] { ++kills; });
    }

    int completes = 0;
    int kills = 0;
};

TEST_F(TweenTarget, DiesWithItsTargetWithoutCompletion) {
    GameObject& go = GameObject::Create("crate");
    Tween t = MoveX(go);
    Tick(6);
    EXPECT_GT(go.transform().LocalPosition().x, 0);
    Object::Destroy(&go);
    Tick(2);  // destroyed at the end of the first; the tween notices in the second
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(engine.Tweens().ActiveCount(), 0);
}

TEST_F(TweenTarget, CompletingAfterTheTargetIsGoneJustKills) {
    GameObject& go = GameObject::Create("crate");
    Tween t = MoveX(go);
    Object::Destroy(&go);
    Tick();
    t.Kill(true);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTarget, KillByTargetStopsOnlyThatTargetsTweens) {
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    MoveX(a);
    MoveX(a).SetDelay(0.5f);
    Tween other = MoveX(b);
    float untargeted = 0;
    engine.Tweens().To<float>([&] { return untargeted; }, [&](float v) { untargeted = v; }, 1, 1);
    Tick(3);
    engine.Tweens().Kill(Ref<Object>(&a), true);
    EXPECT_EQ(a.transform().LocalPosition(), (Vec3{10, 0, 0}));
    EXPECT_EQ(completes, 2);
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(engine.Tweens().ActiveCount(), 2);
    engine.Tweens().Kill(Ref<Object>(), true);  // an empty target matches nothing
    EXPECT_EQ(engine.Tweens().ActiveCount(), 2);
}

}  // namespace
}  // namespace engine
