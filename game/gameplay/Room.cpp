/*
 * Fills one room with its characters, moves the hero in and out, and keeps the room's lock, glow
 * and decoration. The hero is held in a field of its own and never enters the character list, so
 * list operations such as hiding, removing and lining up do not touch it. Filling the room only
 * places the hero; entering through HeroComeIn also unlocks the neighbours and sends the event.
 * References can read null once their object is gone, so they are tested before use.
 */
#include "game/gameplay/Room.hpp"

#include <algorithm>
#include <random>

#include <fmt/format.h>

#include "engine/object/GameObject.hpp"
#include "engine/platform/Log.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/EventKey.hpp"
#include "game/core/Extentions.hpp"
#include "game/data/CharTemplate.hpp"
#include "game/data/DataManager.hpp"
#include "game/gameplay/CharBase.hpp"
#include "game/gameplay/CharFactory.hpp"
#include "game/gameplay/HeroMain.hpp"
#include "game/gameplay/IPlayFlow.hpp"
#include "game/gameplay/LevelGame.hpp"
#include "game/rules/Grid.hpp"

namespace game {
namespace {

constexpr float LIGHT_SECONDS = 1.0f;

engine::Vec3 At(engine::Vec2 p) {
    return {p.x, p.y, 0.0f};
}

}  // namespace

engine::Vec3 Room::GlobalHeroPositon() const {
    return transform().TransformPoint(At(posHero));
}
engine::Vec3 Room::GlobalPosOpenRight() const {
    return transform().TransformPoint(At(posOpenRight));
}
engine::Vec3 Room::GlobalPosOpenLeft() const {
    return transform().TransformPoint(At(posOpenLeft));
}

game::LevelGame* Room::Level() const {
    // The castle set by SetLevel wins; the search up the parents serves a room that was never
    // given one.
    if (game::LevelGame* level = levelGame.Get()) return level;
    return gameObject().GetComponentInParent<game::LevelGame>();
}

void Room::SetLevel(game::LevelGame* level) {
    levelGame = engine::Ref<game::LevelGame>(level);
}

// Adds to the list without clearing it, so a second call puts more characters beside the first
// ones.
void Room::Show(const CellData& cellData) {
    const DataManager* data = DataManager::Instance();
    if (!data) return;
    // Counts the characters placed, enemies and others together; the hero and skipped entries take
    // no step. With the default points, an enemy, the hero and then another character give the
    // enemy (-1.2, -1.5) at k = 0 and the other (2.2, -1.5) at k = 1.
    int k = 0;
    for (const CharData& entry : cellData.lstCharData) {
        if (entry.charID == game::CharID::HERO) {
            const auto* tpl = data->GetDataByCharID<HeroMainTemplate>(game::CharID::HERO);
            if (!tpl) {
                engine::Log::Error(
                    fmt::format("[Room] ({}, {}): no hero template", indexRoom.x, indexRoom.y));
                continue;
            }
            game::HeroMain& hero = CharFactory::CreateHero(*tpl, transform());
            hero.Show(this, entry.power);
            SetUpHeroPosition(hero, nullptr);
            // The flow receives the hero only after it has its power and its place.
            if (IPlayFlow* flow = FindPlayFlow(gameObject())) flow->SetHero(hero);
            continue;
        }
        const CharTemplate* tpl = data->GetDataByCharID<CharTemplate>(entry.charID);
        if (!tpl) {
            // Authored levels name only known templates; a damaged one loses just this character.
            engine::Log::Warning(fmt::format("[Room] ({}, {}): no character template {}", indexRoom.x,
                                             indexRoom.y, ToString(entry.charID)));
            continue;
        }
        if (tpl->Kind() == CharKind::HERO) {
            // Only the HERO entry places the hero; another id with the hero's template has no place here.
            engine::Log::Warning(fmt::format("[Room] ({}, {}): {} has the hero's template; left out",
                                             indexRoom.x, indexRoom.y, ToString(entry.charID)));
            continue;
        }
        CharBase& ch = CharFactory::CreateChar(*tpl, transform());
        ch.Show(this, entry.power);
        const engine::Vec2 start = IsEnemy(tpl->Kind()) ? posHero : posNormal;
        ch.transform().SetLocalPosition(At(start + posSpace * static_cast<float>(k)));
        lstCharBase.emplace_back(&ch);
        ++k;
    }
}

void Room::SetUnLock(bool UnLock) {
    isUnLock = UnLock;
    if (engine::GameObject* lock = objLock.Get()) lock->SetActive(!UnLock);
}

void Room::SetUpHeroPosition(game::HeroMain& hero, Callback callback) {
    // Inside this class `HeroMain` names the field, so the type has to be written
    // `game::HeroMain`.
    HeroMain = engine::Ref<game::HeroMain>(&hero);
    hero.transform().SetParent(&transform(), true);
    hero.transform().SetLocalPosition(At(posHero));
    if (callback) callback();
}

void Room::HeroComeIn(game::HeroMain& hero, Callback callback) {
    HeroMain = engine::Ref<game::HeroMain>(&hero);
    hero.transform().SetParent(&transform(), true);
    // The hero's room and the locks are up to date before the event goes out, so listeners see the
    // finished move. The callback comes last.
    hero.SetRoom(this);
    if (game::LevelGame* level = Level()) level->UnLockByRoom(*this);
    EventDispatcher::Dispatch(EventKey::EventHeroChangeRoom(engine::Ref<Room>(this)));
    if (callback) callback();
}

void Room::HeroComeOut() {
    if (game::HeroMain* hero = HeroMain.Get()) {
        // Clears the hero's room and parent whatever they are by now. Call it before the next
        // room's HeroComeIn, or it would undo that entry.
        hero->SetRoom(nullptr);
        hero->transform().SetParent(nullptr, true);
    }
    HeroMain.Reset();
}

CharBase* Room::CharFace() const {
    // Can be null with a non-empty list too, when the front character has been destroyed but not
    // removed.
    return lstCharBase.empty() ? nullptr : lstCharBase.front().Get();
}

void Room::RemoveChase(const CharBase& charB) {
    // Compares by address. An entry whose object is gone reads null and so never matches.
    auto it = std::find_if(lstCharBase.begin(), lstCharBase.end(),
                           [&](const engine::Ref<CharBase>& c) { return c.Get() == &charB; });
    if (it != lstCharBase.end()) lstCharBase.erase(it);
}

void Room::UnActiveCBOther(const CharBase& charbase) {
    for (const auto& c : lstCharBase) {
        // If `charbase` is not in this list, every character in it ends up hidden.
        if (CharBase* ch = c.Get()) ch->gameObject().SetActive(ch == &charbase);
    }
}

void Room::ActiveCB() {
    int j = 0;
    for (const auto& c : lstCharBase) {
        CharBase* ch = c.Get();
        if (!ch) continue;
        ch->gameObject().SetActive(true);
        if (IsEnemy(ch->Kind())) {
            // j counts living enemies only, so they close the gaps left by removed ones: once the
            // first of two enemies is removed, the second moves from (-0.2, -1.5) to (-1.2, -1.5).
            // Other characters keep their places.
            ch->transform().SetLocalPosition(At(posHero + posSpace * static_cast<float>(j)));
            ++j;
        }
    }
}

CellIndex Room::GetIndexCellByDirection(Direction direct) const {
    // The half of a two-by-two room the hero stands in: local x below 0 is the left one.
    const game::HeroMain* hero = HeroMain.Get();
    // The local position is relative to the room's centre only while the hero is the room's direct
    // child, as both ways of placing it ensure.
    const bool leftHalf = hero && hero->transform().LocalPosition().x < 0.0f;
    return rules::NeighbourCell(type, indexRoom, direct, leftHalf);
}

void Room::TurnOnLight() {
    engine::GameObject* light = glow.Get();
    if (!light) return;
    light->SetActive(true);
    // Without this, the timer of an earlier highlight would switch the glow off before the new
    // second is over.
    Extentions::CheckKillTween(tweenOnLight, false);
    engine::Ref<engine::GameObject> target = glow;
    tweenOnLight = engine::DelayedCall(
                       LIGHT_SECONDS,
                       [target] {
                           if (engine::GameObject* g = target.Get()) g->SetActive(false);
                       },
                       true)
                       .SetTarget(engine::Ref<engine::Object>(this));
}

void Room::Start() {
    // Also protects the size - 1 below, which would wrap around for an empty list.
    if (lstObjDeco.empty()) return;
    std::uniform_int_distribution<size_t> pick(0, lstObjDeco.size() - 1);
    const DecoBuilder build = lstObjDeco[pick(Extentions::Rng())];
    // A null entry in the list is allowed and means no decoration when it is picked.
    if (!build) return;
    engine::GameObject& deco = engine::GameObject::Create("Deco", &transform());
    deco.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    build(deco);
}

void Room::OnDestroy() {
    Extentions::CheckKillTween(tweenOnLight, false);
}

}  // namespace game
