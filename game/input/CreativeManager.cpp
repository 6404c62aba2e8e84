/*
 * Plays a level's scripted opening, in which a girl kicks the hero out of one room and he bounces
 * off two points into his own. Show checks the level, sets the scene and starts a chain of StepI,
 * StepII, Landed and Done, where each link is started by the end of a camera move, a delay, an
 * animation or a tween. Those callbacks hold weak references and go through Lost first, so a level
 * that disappears midway ends the chain instead of being dereferenced. The camera's fall runs as a
 * parallel chain, and the closed rooms reopen in a coroutine after the landing. Stop is the common
 * way out and drops the caller's callback without running it.
 */
#include "game/input/CreativeManager.hpp"

#include <fmt/format.h>

#include <string_view>
#include <utility>

#include "engine/object/GameObject.hpp"
#include "engine/object/Template.hpp"
#include "engine/platform/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleBurst.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/SoundManager.hpp"
#include "game/gameplay/BossNormal.hpp"
#include "game/gameplay/EnemyPuppet.hpp"
#include "game/gameplay/GamePlayManager.hpp"
#include "game/gameplay/HeroMain.hpp"
#include "game/gameplay/HeroPuppet.hpp"
#include "game/gameplay/LevelGame.hpp"
#include "game/gameplay/Room.hpp"
#include "game/input/CameraMain.hpp"

namespace game {

namespace {

// Local Euler angles for the hero's puppet: half a turn about y makes it face the other way
// without touching its scale.
constexpr engine::Vec3 FACE_RIGHT{0, 0, 0};
constexpr engine::Vec3 FACE_LEFT{0, 180, 0};

// Falls back to whatever puppet sits below the girl when she has no EnemyPuppet, so a prefab with
// another kind of puppet still animates. Null, for no girl or no puppet, simply skips her
// animations at the callers.
PuppetBase* GirlPuppet(BossNormal* girl) {
    if (!girl) return nullptr;
    if (EnemyPuppet* puppet = girl->E_Puppet()) return puppet;
    return girl->gameObject().GetComponentInChildren<PuppetBase>(true);
}

// A point that is unset or gone counts as the world origin, so the fall still runs through its
// legs and reaches the landing.
engine::Vec3 PointOf(const engine::Ref<engine::GameObject>& point) {
    const engine::GameObject* go = point.Get();
    return go ? go->transform().Position() : engine::Vec3{};
}

// Camera::Main is asked only when there is no CameraMain. A CameraMain without a camera gives
// null, and CameraLeg then leaves the view where it is.
engine::Transform* CameraTransform() {
    const CameraMain* framing = CameraMain::Find();
    engine::Camera* camera = framing ? framing->GameCamera() : engine::Camera::Main();
    return camera ? &camera->transform() : nullptr;
}

// Depth first, starting with `root` itself; with duplicate names the first one met wins.
engine::GameObject* FindChild(engine::GameObject& root, std::string_view name) {
    if (root.name == name) return &root;
    for (const auto& child : root.Children())
        if (engine::GameObject* found = FindChild(*child, name)) return found;
    return nullptr;
}

// Fills `field` only if it is still empty, so an authored reference takes precedence over the name
// lookup. It stays empty when the child or its component is missing, which the users of these
// fields check for.
template <class T>
void FindOn(engine::GameObject& root, engine::Ref<T>& field, std::string_view name) {
    if (field) return;
    if (engine::GameObject* go = FindChild(root, name)) field = engine::Ref<T>(go->GetComponent<T>());
}

}  // namespace

// Completes the references that were not authored by looking up children with the fields' own
// names. The two points are plain objects, so they are handled apart from the components that
// FindOn fetches.
void CreativeManager::OnAwake() {
    engine::GameObject& root = gameObject();
    for (auto [field, name] : {std::pair{&point_0, "point_0"}, std::pair{&point_1, "point_1"}}) {
        if (*field) continue;
        if (engine::GameObject* go = FindChild(root, name)) *field = engine::Ref<engine::GameObject>(go);
    }
    FindOn(root, partic0, "partic0");
    FindOn(root, partic1, "partic1");
    FindOn(root, displayerRoom1, "displayerRoom1");
    FindOn(root, displayerRoom2, "displayerRoom2");
}

// Returns true once the intro is under way; `then` runs later, from Done. On false `then` is
// dropped without being run, and because the checks come before Stop, an intro already playing is
// left untouched.
bool CreativeManager::Show(LevelGame& level, Callback then) {
    GamePlayManager* play = GamePlayManager::Find();
    HeroMain* h = play ? play->Hero() : nullptr;
    Room* bear = level.GetRoomByIndex(ROOM_BEAR);
    Room* landing = level.GetRoomByIndex(ROOM_HERO);
    Room* open1 = level.GetRoomByIndex(ROOM_OPEN_1);
    Room* open2 = level.GetRoomByIndex(ROOM_OPEN_2);
    // The hero lands in its own room: a level whose hero stands elsewhere (a resumed one) has no intro.
    if (!h || !bear || !landing || !open1 || !open2 || h->Room() != landing) {
        engine::Log::Warning(
            fmt::format("[CreativeManager] level {} cannot play the intro: it needs rooms "
                        "(6, 1), (3, 6), (3, 7) and (3, 8) with the hero in (3, 8)",
                        level.Level()));
        return false;
    }
    // Must come before the fields are filled: Stop destroys the previous girl and clears
    // `callback`, so a later call would wipe the new one.
    Stop();
    levelGame = engine::Ref<LevelGame>(&level);
    callback = std::move(then);
    hero = engine::Ref<HeroMain>(h);
    playing = true;
    h->SetStatus(HeroMain::Status::HELLO);

    roomBear = engine::Ref<Room>(bear);
    heroRoom = engine::Ref<Room>(landing);
    // The girl belongs to the level: a level taken away takes her with it.
    if (girlPref) {
        engine::GameObject& made = girlPref->Instantiate(&level.transform());
        BossNormal* boss = made.GetComponent<BossNormal>();
        // The prefab need not carry a BossNormal; one is added and given the puppet found below
        // it, so the rest of the intro can treat every girl alike.
        if (!boss) boss = &made.AddComponent<BossNormal>();
        if (!boss->e_puppet)
            boss->e_puppet = engine::Ref<EnemyPuppet>(made.GetComponentInChildren<EnemyPuppet>(true));
        girl = engine::Ref<BossNormal>(boss);
    }
    // The order matters to OpenRooms: index 0 is the bear room, while 1 and 2 pick displayerRoom1
    // and displayerRoom2.
    lstRoomEnemy = {roomBear, engine::Ref<Room>(open1), engine::Ref<Room>(open2)};
    for (const auto& room : lstRoomEnemy) room->gameObject().SetActive(false);

    // Hero and girl share this one spot. Only the hero's transform is moved here, and the room is
    // still asked for its position although it was just switched off.
    const engine::Vec3 dance = bear->GlobalHeroPositon();
    h->transform().SetPosition(dance);
    if (HeroPuppet* puppet = h->Hr_Puppet()) {
        puppet->transform().SetLocalEulerAngles(FACE_RIGHT);
        puppet->SetAnim(0, heroDance, true);
    }
    if (BossNormal* g = girl.Get()) {
        g->transform().SetPosition(dance);
        if (PuppetBase* puppet = GirlPuppet(g)) puppet->SetAnim(0, girlIdle, true);
    }
    // The landing room shows no frame while the hero is away; it comes back when he lands.
    if (engine::Renderer* border = landing->Border()) border->alpha = 0;

    // The camera move can outlast this object, so the callback holds a reference it can test
    // rather than `this`.
    engine::Ref<CreativeManager> self(this);
    auto stepI = [self] {
        if (CreativeManager* m = self.Get()) m->StepI();
    };
    if (CameraMain* camera = CameraMain::Find()) {
        // StepI waits for the end of this framing. CameraMain drops the callback of an interrupted
        // framing, so another one started meanwhile would keep the intro from going on.
        camera->UpdateCameraByRoom(*bear, std::move(stepI));
    } else {
        stepI();
    }
    return true;
}

// The dance and the kick. After DANCE_SECONDS the girl's kick and the hero's first drop animation
// start together; the end of the hero's animation, not the girl's, leads on to StepII.
void CreativeManager::StepI() {
    if (Lost()) return;
    Play(soundLaugh);
    tween.Kill();
    engine::Ref<CreativeManager> self(this);
    tween = engine::DelayedCall(
                DANCE_SECONDS,
                [self] {
                    CreativeManager* m = self.Get();
                    if (!m || m->Lost()) return;
                    HeroPuppet* puppet = m->hero->Hr_Puppet();
                    if (PuppetBase* g = GirlPuppet(m->girl.Get())) {
                        // Held separately from the manager because Stop destroys the girl,
                        // possibly before her kick animation ends.
                        engine::Ref<PuppetBase> girlPuppet(g);
                        g->SetAnim(0, m->girlKick, false, [girlPuppet, idle = m->girlIdle] {
                            if (PuppetBase* p = girlPuppet.Get()) p->SetAnim(0, idle, true);
                        });
                    }
                    // Has its own handle since `tween` is reused for the hero's fall, which may
                    // begin before the sound is due; Stop can then still cancel both.
                    m->tweenSound = engine::DelayedCall(
                                        KICK_SOUND_SECONDS,
                                        [self] {
                                            if (CreativeManager* c = self.Get()) c->Play(c->soundKick);
                                        },
                                        true)
                                        .SetTarget(engine::Ref<engine::Object>(m));
                    // Starts the second drop animation and the fall through StepII at the same
                    // moment. Without a puppet there is no animation end to wait for, so this is
                    // called directly and the chain goes on.
                    auto kicked = [self] {
                        CreativeManager* c = self.Get();
                        if (!c || c->Lost()) return;
                        // Loops the falling pose once the second drop animation has ended, while
                        // the tweens of StepII carry the hero.
                        auto falling = [self] {
                            CreativeManager* f = self.Get();
                            if (!f || f->Lost()) return;
                            f->Play(f->soundFall);
                            if (HeroPuppet* p = f->hero->Hr_Puppet()) p->SetAnim(0, f->heroDrop, true);
                        };
                        if (HeroPuppet* p = c->hero->Hr_Puppet()) {
                            p->SetAnim(0, c->heroDropStart_II, false, std::move(falling), {}, 1, FALL_MIX);
                        } else {
                            falling();
                        }
                        c->StepII();
                    };
                    if (puppet) {
                        puppet->SetAnim(0, m->heroDropStart_I, false, std::move(kicked));
                    } else {
                        kicked();
                    }
                },
                true)
                .SetTarget(engine::Ref<engine::Object>(this));
}

// The hero's path: to point_0 in timemove0, to point_1 in timemove1, then to his room in
// timemove2. Each leg's completion starts the next, with a burst, a sound and a turn of the puppet
// at both bounces. The lambdas are written last leg first because each captures the one that
// follows it.
void CreativeManager::StepII() {
    if (Lost()) return;
    engine::Ref<CreativeManager> self(this);
    engine::Transform& heroT = hero->transform();
    engine::Ref<engine::Object> heroTarget(hero.Get());
    auto secondBounce = [self] {
        CreativeManager* m = self.Get();
        if (!m || m->Lost()) return;
        if (engine::ParticleBurst* burst = m->partic1.Get()) burst->Play();
        m->Play(m->soundCol);
        if (HeroPuppet* p = m->hero->Hr_Puppet()) p->transform().SetLocalEulerAngles(FACE_RIGHT);
        m->tween = engine::DOMove(m->hero->transform(), m->heroRoom->GlobalHeroPositon(), m->timemove2)
                       .SetEase(m->dotAnimPoint_1)
                       .SetTarget(engine::Ref<engine::Object>(m->hero.Get()))
                       .OnComplete([self] {
                           if (CreativeManager* c = self.Get()) c->Landed();
                       });
    };
    auto firstBounce = [self, secondBounce] {
        CreativeManager* m = self.Get();
        if (!m || m->Lost()) return;
        if (engine::ParticleBurst* burst = m->partic0.Get()) burst->Play();
        m->Play(m->soundCol);
        if (HeroPuppet* p = m->hero->Hr_Puppet()) p->transform().SetLocalEulerAngles(FACE_LEFT);
        m->tween = engine::DOMove(m->hero->transform(), PointOf(m->point_1), m->timemove1)
                       .SetEase(m->dotAnimPoint_1)
                       .SetTarget(engine::Ref<engine::Object>(m->hero.Get()))
                       .OnComplete(secondBounce);
    };
    tween = engine::DOMove(heroT, PointOf(point_0), timemove0)
                .SetEase(dotAnimPoint_0)
                .SetTarget(heroTarget)
                .OnComplete(firstBounce);
    // Started together with the hero's first leg and timed by the same durations, so camera and
    // hero change legs together.
    CameraLeg(0);
}

// Moves the camera along one leg and calls itself for the next: 0 goes to point_0, 1 to point_1, 2
// to the hero's room, and the call with 3 ends at the guard. Only the position changes; the
// orthographic size is left alone until Landed asks for a new framing.
void CreativeManager::CameraLeg(int leg) {
    engine::Transform* camera = CameraTransform();
    if (!camera || leg > 2 || Lost()) return;
    engine::Vec3 to = leg == 0   ? PointOf(point_0)
                      : leg == 1 ? PointOf(point_1)
                                 : heroRoom->transform().Position();
    // The targets lie in the scene with their own z; the camera has to keep its distance from it.
    to.z = CameraMain::VALUE_AXIS_Z;
    const float seconds = leg == 0 ? timemove0 : leg == 1 ? timemove1 : timemove2;
    engine::Ref<CreativeManager> self(this);
    tweenCamreMove = engine::DOMove(*camera, to, seconds);
    // The first leg keeps the tweens' usual easing; the later ones fall with the hero.
    if (leg > 0) tweenCamreMove.SetEase(dotAnimPoint_1);
    tweenCamreMove.SetTarget(engine::Ref<engine::Object>(&camera->gameObject())).OnComplete([self, leg] {
        if (CreativeManager* m = self.Get()) m->CameraLeg(leg + 1);
    });
}

// Starts the room openings, the border fade and the landing animation side by side. Only the
// animation leads on to Done: idle, a pause of SETTLE_SECONDS, the framing of the hero's room,
// then the end. The openings are not waited for.
void CreativeManager::Landed() {
    if (Lost()) return;
    Play(soundGround);
    StartCoroutine(OpenRooms());
    // Only hidden here; Stop destroys her later, unless she goes with her level first.
    if (BossNormal* g = girl.Get()) g->gameObject().SetActive(false);
    if (engine::Renderer* border = heroRoom->Border()) {
        engine::Ref<engine::Renderer> frame(border);
        // Brings back the frame whose alpha Show set to 0.
        tweenBorder = engine::DOVirtual(0, 1, BORDER_FADE_SECONDS, [frame](float a) {
                          if (engine::Renderer* r = frame.Get()) r->alpha = a;
                      }).SetTarget(engine::Ref<engine::Object>(border));
    }
    engine::Ref<CreativeManager> self(this);
    auto settled = [self] {
        CreativeManager* m = self.Get();
        if (!m || m->Lost()) return;
        if (HeroPuppet* p = m->hero->Hr_Puppet()) p->DOAnimIdle(0, true);
        m->tween = engine::DelayedCall(
                       SETTLE_SECONDS,
                       [self] {
                           CreativeManager* c = self.Get();
                           if (!c || c->Lost()) return;
                           CameraMain* camera = CameraMain::Find();
                           if (!camera) {
                               c->Done();
                               return;
                           }
                           camera->UpdateCameraByRoom(*c->heroRoom, [self] {
                               if (CreativeManager* d = self.Get()) d->Done();
                           });
                       },
                       true)
                       .SetTarget(engine::Ref<engine::Object>(m));
    };
    if (HeroPuppet* p = hero->Hr_Puppet()) {
        p->SetAnim(0, heroDropEnd, false, std::move(settled));
    } else {
        settled();
    }
}

void CreativeManager::Done() {
    if (Lost()) return;
    hero->SetStatus(HeroMain::Status::IDLE);
    if (HeroPuppet* p = hero->Hr_Puppet()) p->DOAnimIdle(0, true);
    playing = false;
    // The member is emptied before the call, so `then` may start another intro without its new
    // callback being cleared afterwards, and it cannot run twice.
    if (Callback then = std::exchange(callback, nullptr)) then();
}

// Opens one room per OPEN_ROOM_SECONDS: the bear room first without a burst, the second after one
// interval, the third after two. A room that is gone is skipped together with its wait.
engine::Routine CreativeManager::OpenRooms() {
    // A copy, because the coroutine is suspended between rooms and Show may reassign the member.
    const std::vector<engine::Ref<Room>> rooms = lstRoomEnemy;
    for (size_t i = 0; i < rooms.size(); ++i) {
        Room* room = rooms[i].Get();
        if (!room) continue;
        room->gameObject().SetActive(true);
        Play(soundOpenRoom);
        engine::ParticleBurst* burst = i == 1   ? displayerRoom1.Get()
                                       : i == 2 ? displayerRoom2.Get()
                                                : nullptr;
        if (burst) {
            burst->transform().SetPosition(room->transform().Position());
            burst->Play();
        }
        co_await engine::WaitForSeconds(OPEN_ROOM_SECONDS);
    }
}

// More than a query: when the level, the hero or his room is gone it also stops the intro, so
// callers just return. The girl is not tested, since the intro can run without her.
bool CreativeManager::Lost() {
    if (levelGame && hero && heroRoom) return false;
    if (playing) engine::Log::Info("[CreativeManager] the level went away during the intro");
    Stop();
    return true;
}

// Also called by Show and Lost when nothing is playing. Clearing `callback` means an intro cut
// short never reports back to its caller.
void CreativeManager::Stop() {
    tween.Kill();
    tweenCamreMove.Kill();
    tweenSound.Kill();
    tweenBorder.Kill();
    StopAllCoroutines();
    if (BossNormal* g = girl.Get()) engine::Object::Destroy(&g->gameObject());
    girl.Reset();
    playing = false;
    callback = nullptr;
}

void CreativeManager::OnEnable() {
    EventDispatcher::AddListener(this, &CreativeManager::OnLoadLevel);
}

void CreativeManager::OnLoadLevel(const EventKey::LoadLevel& e) {
    // Acts at the start of a load, before the running steps could go on in a level being replaced.
    // After Done `playing` is false and a load changes nothing here.
    if (e.StatusLevel == StatusLoadLevel::START && playing) Stop();
}

void CreativeManager::OnDisable() {
    EventDispatcher::RemoveListener(this, &CreativeManager::OnLoadLevel);
    tween.Kill();
    tweenCamreMove.Kill();
    tweenSound.Kill();
    playing = false;
}

// An unset clip or a scene without a SoundManager just stays silent, so no step depends on sound.
void CreativeManager::Play(const engine::AudioClipPtr& clip) const {
    if (!clip) return;
    if (SoundManager* sound = SoundManager::Find()) sound->PlaySound(clip);
}

}  // namespace game
