#pragma once
// Puppets as the game builds them: a data manager with the shipped catalogues, the shipped skeletons, a sound
// manager on the null audio backend (which records what played), and the hero and enemies from the
// character factory.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/NullAudioBackend.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/platform/Log.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/SkeletonComponents.hpp"
#include "engine/skeleton/SkeletonLibrary.hpp"
#include "game/core/SoundManager.hpp"
#include "game/data/DataManager.hpp"
#include "game/gameplay/CharFactory.hpp"
#include "game/gameplay/EnemyNormal.hpp"
#include "game/gameplay/EnemyPuppet.hpp"
#include "game/gameplay/HeroMain.hpp"
#include "game/gameplay/HeroPuppet.hpp"

namespace puppettest {

constexpr float STEP = 1.0f / 60.0f;

/// Constructed before the engine and gone after it.
struct PuppetEnvironment {
    PuppetEnvironment()
        : dataDir(std::filesystem::temp_directory_path() /
                  ("zavrok-puppet-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(dataDir);
    }
    ~PuppetEnvironment() { std::filesystem::remove_all(dataDir); }
    engine::LogCapture log;
    std::filesystem::path dataDir;
};

class PuppetTest : public PuppetEnvironment, public ::testing::Test {
protected:
    PuppetTest()
        : engine(MakeConfig(dataDir)),
          backend(new engine::NullAudioBackend),
          audio(engine, std::unique_ptr<engine::AudioBackend>(backend)),
          skeletons(engine::RegisterSkeletonComponents(engine.Assets())) {
        engine::GameObject::Create("DataManager").AddComponent<game::DataManager>();
        auto& sound = engine::GameObject::Create("SoundManager");
        engine::GameObject::Create("Sound", &sound.transform()).AddComponent<engine::AudioSource>();
        sound.AddComponent<game::SoundManager>();
        Tick();
        backend->ClearPlays();
    }

    static engine::EngineConfig MakeConfig(const std::filesystem::path& dataDir) {
        engine::EngineConfig c;
        c.persistentSettings = false;
        c.assetsDir = ZAVROK_SOURCE_DIR "/assets";
        c.dataDir = dataDir;
        return c;
    }

    game::DataManager& Data() { return *game::DataManager::Instance(); }

    /// The hero as a room makes it: built by the factory, shown with `power`, started.
    game::HeroMain& MakeHero(int power = 10) {
        auto& root = engine::GameObject::Create("Room");
        const auto* tpl = Data().GetDataByCharID<game::HeroMainTemplate>(game::CharID::HERO);
        EXPECT_NE(tpl, nullptr);
        game::HeroMain& hero = game::CharFactory::CreateHero(*tpl, root.transform());
        hero.Show(nullptr, power);
        Tick();
        return hero;
    }
    game::EnemyNormal& MakeEnemy(game::CharID id, int power = 5) {
        auto& root = engine::GameObject::Create("Room");
        auto* enemy = dynamic_cast<game::EnemyNormal*>(
            &game::CharFactory::CreateChar(*Data().GetCharByCharID(id), root.transform()));
        EXPECT_NE(enemy, nullptr);
        enemy->e_puppet->skinWeapon = game::EnemyPuppet::SkinWeaponFor(id);
        enemy->Show(nullptr, power);
        Tick();
        return *enemy;
    }

    void Tick(int frames = 1, float dt = STEP) {
        for (int i = 0; i < frames; ++i) engine.Tick(dt);
    }
    void TickSeconds(float seconds) { Tick(static_cast<int>(seconds / STEP + 0.5f)); }
    /// The clip names played since the last ClearPlays, in order.
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const auto& p : backend->Plays()) names.push_back(p.clip);
        return names;
    }

    engine::Engine engine;
    engine::NullAudioBackend* backend;  // owned by the audio system
    engine::AudioSystem audio;
    std::shared_ptr<engine::SkeletonLibrary> skeletons;
};

}  // namespace puppettest
