// One Engine::Tick of the biggest shipped castle: every room filled with its authored characters (all of them
// skeletons running their idles) and the hero fighting an enemy on a looping fight animation. Headless: no
// render system is made, so the figures are the game and engine update alone. Reports the time per tick and
// the heap allocations per steady tick.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/audio/AudioBackend.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Ref.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/platform/Log.hpp"
#include "engine/skeleton/AnimationState.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/SkeletonData.hpp"
#include "engine/skeleton/TrackEntry.hpp"
#include "game/GameSetup.hpp"
#include "game/core/SoundManager.hpp"
#include "game/data/DataManager.hpp"
#include "game/gameplay/CharBase.hpp"
#include "game/gameplay/EnemyNormal.hpp"
#include "game/gameplay/EnemyPuppet.hpp"
#include "game/gameplay/HeroMain.hpp"
#include "game/gameplay/HeroPuppet.hpp"
#include "game/gameplay/IPlayFlow.hpp"
#include "game/gameplay/LevelGame.hpp"
#include "game/gameplay/PuppetBase.hpp"
#include "game/gameplay/Room.hpp"
#include "game/rules/LevelGameTemplate.hpp"

#include "bench/AllocationCounter.hpp"
#include "bench/BenchSupport.hpp"

namespace {

constexpr float STEP = 1.0f / 60.0f;
// Enough frames for Starts, the rooms' show tweens and the first fight loop to settle the engine's lists.
constexpr int WARMUP_FRAMES = 120;

/// The play flow's part, reduced to keeping the hero: the castle finds it above itself.
class BenchFlow : public engine::Component, public game::IPlayFlow {
public:
    void SetHero(game::HeroMain& hero) override { this->hero = engine::Ref<game::HeroMain>(&hero); }
    void AffterClearFloor(game::Room&) override {}
    void SetUpLoser() override {}
    void ShowNotice(std::string_view) override {}

    engine::Ref<game::HeroMain> hero;
};

/// The shipped level with the most rooms (the first of equals), or none.
const game::LevelGameTemplate* BiggestLevel(const game::DataManager& data) {
    const game::LevelGameTemplate* best = nullptr;
    for (const auto& level : data.GetCatalogue().LstLevelGame()) {
        if (level && (!best || level->lstRoom.size() > best->lstRoom.size())) best = level.get();
    }
    return best;
}

/// The first living enemy with a puppet, looking in the hero's room first, then room by room.
game::EnemyNormal* FirstEnemy(const game::LevelGame& level, const game::Room* heroRoom) {
    auto inRoom = [](const game::Room* room) -> game::EnemyNormal* {
        if (!room) return nullptr;
        for (const auto& c : room->LstCharBase()) {
            auto* enemy = dynamic_cast<game::EnemyNormal*>(c.Get());
            if (enemy && enemy->E_Puppet()) return enemy;
        }
        return nullptr;
    };
    if (game::EnemyNormal* e = inRoom(heroRoom)) return e;
    for (const auto& room : level.LstRoom()) {
        if (game::EnemyNormal* e = inRoom(room.Get())) return e;
    }
    return nullptr;
}

int CountCharacters(const game::LevelGame& level) {
    int count = 0;
    for (const auto& room : level.LstRoom()) {
        if (const game::Room* r = room.Get()) count += r->AmountCharBase();
    }
    return count;
}

void BM_LevelTick(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    bench::ScratchFolder data;
    engine::EngineConfig config;
    config.assetsDir = bench::SourceAssets();
    config.dataDir = data.Root();
    config.persistentSettings = false;
    engine::Engine engine(config);
    // Muted as with the app's --mute: the fight's sound events reach a real sound manager that plays nothing.
    engine::AudioSystem audio(engine, engine::CreateAudioBackend(true));
    game::RegisterGame(engine);
    engine.Scenes().RegisterScene("Bench", 0, [](engine::Scene&) {});
    engine.Scenes().LoadScene("Bench");

    auto fail = [&state](const std::string& why) {
        engine::Log::SetEnabled(true);
        state.SkipWithError(why.c_str());
    };
    engine::GameObject::Create("DataManager").AddComponent<game::DataManager>();
    engine::GameObject& sound = engine::GameObject::Create("SoundManager");
    engine::GameObject::Create("Sound", &sound.transform()).AddComponent<engine::AudioSource>();
    sound.AddComponent<game::SoundManager>();
    engine.Tick(STEP);  // the data manager reads the catalogues at its Start
    const game::DataManager* manager = game::DataManager::Instance();
    const game::LevelGameTemplate* tpl = manager ? BiggestLevel(*manager) : nullptr;
    if (!tpl) return fail("no level templates under " + config.assetsDir.string());

    // Built as the play flow builds it: the castle under the flow, filled from the layout, the hero's room
    // and those around it unlocked as on a fresh start.
    engine::GameObject& flowObject = engine::GameObject::Create("PlayFlow");
    BenchFlow& flow = flowObject.AddComponent<BenchFlow>();
    game::LevelGame& level = game::LevelGame::Instantiate(*tpl, &flowObject.transform());
    level.LoadDataBase();
    game::HeroMain* hero = flow.hero.Get();
    if (!hero || !hero->Hr_Puppet()) return fail("the level places no hero with a puppet");
    if (game::Room* room = hero->Room()) {
        room->SetUnLock(true);
        level.UnLockByRoom(*room);
    }
    engine.Tick(STEP);

    // The fight, both sides of the pair animation, looping so that it animates for as long as we measure.
    game::EnemyNormal* enemy = FirstEnemy(level, hero->Room());
    if (!enemy) return fail("the level has no enemy to fight");
    const std::string fight =
        game::PuppetBase::GetAnimByEnemyAndWeapon(enemy->typeAni, true, hero->WeaponAnimFamily());
    enemy->transform().SetPosition(hero->transform().Position());
    if (hero->Hr_Puppet()->SetAnim(0, fight, true) <= 0) return fail("no fight animation " + fight);
    enemy->E_Puppet()->SetAnim(0, fight, true);

    for (int i = 0; i < WARMUP_FRAMES; ++i) engine.Tick(STEP);

    // What the tick animates: the active skeletons of the castle and their bones.
    std::vector<engine::SkeletonAnimation*> skeletons;
    flowObject.GetComponentsInChildren<engine::SkeletonAnimation>(skeletons);
    std::size_t bones = 0;
    for (const engine::SkeletonAnimation* s : skeletons) bones += s->Data().Bones().size();
    const engine::TrackEntry* fightEntry = hero->Hr_Puppet()->Anim()->GetAnimationState().GetCurrent(0);
    const double fightStart = fightEntry ? fightEntry->trackTime : 0;

    const std::size_t before = bench::allocations.load(std::memory_order_relaxed);
    for (auto _ : state) engine.Tick(STEP);
    const std::size_t made = bench::allocations.load(std::memory_order_relaxed) - before;
    // Still the fight's entry, and its clock moved: the loop really ran the whole time.
    const engine::TrackEntry* fightNow = hero->Hr_Puppet()->Anim()->GetAnimationState().GetCurrent(0);
    if (!fightNow || fightNow != fightEntry || fightNow->trackTime <= fightStart)
        return fail("the fight stopped animating");

    state.counters["allocs_per_tick"] =
        benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
    state.counters["rooms"] = static_cast<double>(level.LstRoom().size());
    state.counters["characters"] = static_cast<double>(CountCharacters(level));
    state.counters["skeletons"] = static_cast<double>(skeletons.size());
    state.counters["bones"] = static_cast<double>(bones);
    state.SetLabel(tpl->name + " " + fight);
    engine::Log::SetEnabled(true);
}
BENCHMARK(BM_LevelTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
