#pragma once
// CreativeManager: the one-time intro of the level numbered 2: the hero dances with a girl at the top of
// the castle, she kicks him, he falls through two waypoints into his room, the rooms around it open, and
// play starts.

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/object/Ref.hpp"
#include "engine/time/Coroutine.hpp"
#include "engine/tween/AnimationCurve.hpp"
#include "engine/tween/Tween.hpp"
#include "game/core/EventKey.hpp"
#include "game/core/SingletonResource.hpp"
#include "game/rules/CellIndex.hpp"

namespace engine {
class GameObject;
class ParticleBurst;
class Template;
}  // namespace engine

namespace game {

class BossNormal;
class HeroMain;
class LevelGame;
class Room;

/// The scene singleton built from the template "CreativeManager" on first use. Show runs the whole
/// sequence as a chain of animation ends, tweens and delays; the hero greets (HELLO) all along, so input
/// leaves it alone. It ends with the hero idle in its room, the camera framing that room, and the callback.
/// Another level's START meanwhile (a replay) ends it quietly, without the callback.
class CreativeManager : public SingletonResource<CreativeManager> {
public:
    using Callback = std::function<void()>;

    /// The rooms the sequence uses on its level's layout (column, row).
    static constexpr CellIndex ROOM_BEAR{6, 1};
    static constexpr CellIndex ROOM_HERO{3, 8};
    static constexpr CellIndex ROOM_OPEN_1{3, 6};
    static constexpr CellIndex ROOM_OPEN_2{3, 7};
    static constexpr float DANCE_SECONDS = 2.0f;
    static constexpr float KICK_SOUND_SECONDS = 1.75f;
    static constexpr float FALL_MIX = 0.2f;
    static constexpr float SETTLE_SECONDS = 2.0f;
    static constexpr float OPEN_ROOM_SECONDS = 0.6f;
    static constexpr float BORDER_FADE_SECONDS = 0.3f;

    // Authored.
    std::string heroDance = "dance";
    std::string heroDropStart_I = "drop_start_1";
    std::string heroDropStart_II = "drop_start_2";
    std::string heroDrop = "drop";
    std::string heroDropEnd = "drop_end";
    std::string girlKick = "kick";
    std::string girlIdle = "idle";
    engine::Ref<engine::GameObject> point_0;  // the waypoints of the fall
    engine::Ref<engine::GameObject> point_1;
    engine::Ref<engine::ParticleBurst> partic0;
    engine::Ref<engine::ParticleBurst> partic1;
    engine::Ref<engine::ParticleBurst> displayerRoom1;
    engine::Ref<engine::ParticleBurst> displayerRoom2;
    engine::AnimationCurve dotAnimPoint_0 = engine::AnimationCurve::Linear();
    engine::AnimationCurve dotAnimPoint_1 = engine::AnimationCurve::Linear();
    engine::AudioClipPtr soundLaugh, soundKick, soundFall, soundCol, soundGround, soundOpenRoom;
    float timemove0 = 0.4f;
    float timemove1 = 1.0f;
    float timemove2 = 1.0f;
    const engine::Template* girlPref = nullptr;

    engine::Tween tween;
    engine::Tween tweenCamreMove;

    /// Starts the sequence on `levelGame`; `callback` at its end. False, with nothing changed, when the
    /// level lacks a room the sequence needs or has no hero.
    bool Show(LevelGame& levelGame, Callback callback);
    /// The fall: the hero's legs through the waypoints and the camera's beside them.
    void StepII();
    /// Between Show and the callback.
    bool Playing() const { return playing; }

    engine::Ref<LevelGame> levelGame;
    engine::Ref<Room> roomBear;
    engine::Ref<BossNormal> girl;
    engine::Ref<Room> heroRoom;
    std::vector<engine::Ref<Room>> lstRoomEnemy;

protected:
    /// Objects not set are the children of those names: "point_0", "point_1", "partic0", "partic1",
    /// "displayerRoom1", "displayerRoom2".
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Another level starting (a replay, the testers' panel) ends the sequence at once, quietly.
    void OnLoadLevel(const EventKey::LoadLevel& e);
    void StepI();
    void Landed();
    void Done();
    /// A step that finds its level, hero or rooms gone: everything stops, no callback.
    bool Lost();
    void Stop();
    void Play(const engine::AudioClipPtr& clip) const;
    void CameraLeg(int leg);
    engine::Routine OpenRooms();

    Callback callback;
    engine::Ref<HeroMain> hero;
    engine::Tween tweenSound;
    engine::Tween tweenBorder;
    bool playing = false;
};

}  // namespace game
