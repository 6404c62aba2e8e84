// The home screen's skeletons built in code on the engine tests' sample skeleton (idle 1 s, walk 0.8 s): when
// the hero changes its animation, and how the decorations take turns.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/skeleton/AnimationState.hpp"
#include "engine/skeleton/SkeletonLibrary.hpp"
#include "engine/skeleton/TrackEntry.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/ui/HomeHeroPuppet.hpp"
#include "game/ui/HomeUIManager.hpp"
#include "game/ui/widgets/PuppetUIBase.hpp"
#include "game/ui/widgets/SkeletonGraphic.hpp"
#include "tests/support/GameFixture.hpp"

namespace game {
namespace {

class HomePuppetsTest : public gametest::GameTest {
protected:
    HomePuppetsTest() : skeletons(engine.Assets()) {}
    ~HomePuppetsTest() override { engine::Time::SetTimeScale(1); }

    /// An object with a skeleton graphic of the sample and its puppet, awake with its fields set by `setUp`.
    engine::GameObject& Puppet(const char* name, engine::GameObject* parent = nullptr) {
        auto& go = engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
        go.AddComponent<engine::RectTransform>().SetSizeDelta({100, 100});
        go.AddComponent<SkeletonGraphic>(skeletons.Get("Skeletons/sample"));
        go.AddComponent<PuppetUIBase>();
        return go;
    }
    static engine::TrackEntry* Current(engine::GameObject& go) {
        return go.GetComponent<SkeletonGraphic>()->GetAnimationState().GetCurrent(0);
    }

    engine::SkeletonLibrary skeletons;
};

TEST_F(HomePuppetsTest, TheHeroChangesItsAnimationAfterItsLoopsAndADelayOfRealTime) {
    engine::GameObject* go = nullptr;
    HomeHeroPuppet* hero = nullptr;
    {
        engine::ConstructionScope scope;
        go = &Puppet("Hero");
        hero = &go->AddComponent<HomeHeroPuppet>();
        hero->lstAnim = {"walk"};
        hero->timeDoAnim = 2;
        hero->timeDelay = 1.5f;  // longer than a loop: later loops must not keep putting the change off
    }
    // The game paused: the hero and its wait run on real time all the same.
    engine::Time::SetTimeScale(0);
    Tick();
    engine::TrackEntry* first = Current(*go);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(hero->CurrentAnim(), "walk");
    Seconds(1.65f);  // two loops of 0.8 s: the change is due 1.5 s later
    EXPECT_EQ(hero->curTime, 2);
    Seconds(1.3f);
    EXPECT_EQ(Current(*go), first) << "still waiting";
    EXPECT_GE(hero->curTime, 3) << "a loop completed while it waited";
    Seconds(0.3f);
    EXPECT_NE(Current(*go), first) << "a new pick";
    EXPECT_LE(hero->curTime, 1) << "its loops count from 0";

    Seconds(1.7f);
    ASSERT_TRUE(hero->tween.IsActive());
    engine::TrackEntry* waiting = Current(*go);
    go->SetActive(false);
    EXPECT_FALSE(hero->tween.IsActive()) << "hidden, the pending change is dropped";
    Seconds(3);
    go->SetActive(true);
    EXPECT_EQ(Current(*go), waiting);
}

TEST_F(HomePuppetsTest, DecorationsTakeTurnsPlayingTheirIdleEveryTimeDelay) {
    struct Case {
        int decorations;
        float seconds;
        int playsEach;
    } cases[] = {
        {1, 3.5f, 4},  // at 0, 1, 2 and 3 s
        {3, 5.5f, 2},  // one pass of three every 3 s, each in its turn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.decorations) + " decorations");
        std::vector<engine::GameObject*> puppets;
        engine::GameObject* root = nullptr;
        {
            engine::ConstructionScope scope;
            root = &engine::GameObject::Create("Decorations");
            auto& manager = root->AddComponent<HomeUIManager>();
            manager.timeDelay = 1;
            for (int i = 0; i < c.decorations; ++i) {
                const std::string name = "Decoration" + std::to_string(i);
                puppets.push_back(&Puppet(name.c_str(), root));
                manager.lstPuppetNames.push_back(name);
            }
        }
        std::vector<int> plays(puppets.size(), 0);
        std::vector<engine::TrackEntry*> seen(puppets.size(), nullptr);
        const int frames = static_cast<int>(c.seconds / gametest::STEP);
        for (int f = 0; f < frames; ++f) {
            Tick();
            for (size_t i = 0; i < puppets.size(); ++i) {
                engine::TrackEntry* now = Current(*puppets[i]);
                if (now && now != seen[i]) {
                    ++plays[i];
                    EXPECT_EQ(now->AnimationName(), "idle");
                    EXPECT_FALSE(now->loop) << "once, not looping";
                }
                seen[i] = now;
            }
        }
        EXPECT_EQ(plays, std::vector<int>(puppets.size(), c.playsEach));
        engine::Object::Destroy(root);
        Tick();
    }
}

TEST_F(HomePuppetsTest, WithoutDecorationsTheStepEndsInsteadOfTurningForEver) {
    {
        engine::ConstructionScope scope;
        engine::GameObject::Create("Decorations").AddComponent<HomeUIManager>().timeDelay = 1;
    }
    Tick(3);
    SUCCEED() << "ticks return: nothing spins without a wait";
}

}  // namespace
}  // namespace game
