/*
 * Drives one skeleton for a character: it starts animations on tracks, fades the whole drawing,
 * combines skins and measures or clips what is drawn. The skeleton is held by reference and looked
 * up again at each use, so most calls simply do nothing without one, while animations and fades
 * still let a waiting chain go on. One tween field holds the fade, so a new fade or disabling the
 * puppet stops the one before it.
 */
#include "game/gameplay/PuppetBase.hpp"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/platform/Log.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/skeleton/Animation.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/SkeletonDrawList.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/core/Extentions.hpp"
#include "game/gameplay/Room.hpp"
#include "game/rules/RoomInfo.hpp"

namespace game {

std::string PuppetBase::GetAnimByEnemyAndWeapon(std::string_view enemyID, bool win, std::string_view weapon) {
    std::string name;
    // The 7 covers the two separators and the longer suffix: "/" + "_lose" + "_". For "enemy0", a
    // win and "weapon01" this reserves 6 * 2 + 8 + 7 = 27 characters, and the name takes 26.
    name.reserve(enemyID.size() * 2 + weapon.size() + 7);
    name.append(enemyID)
        .append("/")
        .append(enemyID)
        .append(win ? "_win" : "_lose")
        .append("_")
        .append(weapon);
    return name;
}

void PuppetBase::Awake() {
    if (!animmation)
        animmation = engine::Ref<engine::SkeletonAnimation>(GetComponent<engine::SkeletonAnimation>());
}

void PuppetBase::OnDisable() {
    // A fade cut short here leaves the alpha where it had got to, and its callback does not run,
    // so a chain waiting on it stops.
    tween.Kill(false);
}

float PuppetBase::SetAnim(int trackIndex, std::string_view animationName, bool loop, Callback callBack,
                          EventCallback eventCallback, float timeScale, float mixDuration) {
    engine::SkeletonAnimation* skeleton = animmation.Get();
    if (!skeleton) {
        // Runs once even when `loop` is set. `eventCallback` is dropped and `trackEntry` keeps its
        // former value.
        if (callBack) callBack();
        return 0;
    }
    engine::TrackEntry& entry = skeleton->GetAnimationState().SetAnimation(trackIndex, animationName, loop);
    entry.timeScale = timeScale;
    entry.mixDuration = mixDuration;
    trackEntry = entry.Handle();
    // The listeners belong to the entry: once it is replaced they are dropped with it.
    if (callBack) entry.Complete().Add([callBack = std::move(callBack)](engine::TrackEntry&) { callBack(); });
    // The entry may outlive the puppet, so the listener holds a reference it can test instead of a
    // bare `this`. It is added even without an `eventCallback`, because OnAnimationEvent must see
    // the events too.
    const engine::Ref<PuppetBase> self(this);
    entry.Event().Add([self, eventCallback = std::move(eventCallback)](engine::TrackEntry&,
                                                                       const engine::SkeletonEvent& evt) {
        if (PuppetBase* puppet = self.Get()) puppet->OnAnimationEvent(evt);
        if (eventCallback) eventCallback(evt);
    });
    return entry.Duration();
}

float PuppetBase::DOAnimIdle(int trackIndex, bool loop, Callback callBack) {
    return SetAnim(trackIndex, PickRandom(idleAnimNames), loop, std::move(callBack), {}, 1, 0);
}

void PuppetBase::Fade(bool appear, float timeFade, Callback callback) {
    tween.Kill(false);
    const float from = appear ? 0.0f : 1.0f;
    const float to = appear ? 1.0f : 0.0f;
    const engine::Ref<engine::SkeletonAnimation> skeleton = animmation;
    // Sets the starting alpha at once, so the old value does not show until the tween's first
    // step. The fade starts from 0 or 1 even if an earlier one was stopped halfway.
    if (engine::SkeletonAnimation* s = skeleton.Get()) s->SetAlpha(from);
    // Without a skeleton the fade still takes its time, so a chain waiting on it keeps its rhythm.
    tween = engine::Engine::Current()
                .Tweens()
                .To<float>(
                    [skeleton, from] {
                        const engine::SkeletonAnimation* s = skeleton.Get();
                        return s ? s->Alpha() : from;
                    },
                    [skeleton](float alpha) {
                        if (engine::SkeletonAnimation* s = skeleton.Get()) s->SetAlpha(alpha);
                    },
                    to, timeFade)
                .SetTarget(engine::Ref<engine::Object>(this));
    if (callback) tween.OnComplete(std::move(callback));
}

void PuppetBase::BuildSkin(engine::SkeletonAnimation& skeleton, std::string skinName,
                           const std::vector<std::string>& names) {
    engine::Skeleton& s = skeleton.GetSkeleton();
    engine::Skin skin(std::move(skinName));
    for (const std::string& name : names) {
        if (const engine::Skin* part = s.FindSkin(name)) {
            skin.AddSkin(*part);
        } else {
            engine::Log::Warning("[Puppet] " + s.Data().Name() + " has no skin \"" + name + "\"");
        }
    }
    s.SetSkin(std::move(skin));
    // Comes after the new skin is set, so that the slots' setup attachments are taken from that
    // skin.
    s.SetSlotsToSetupPose();
}

void PuppetBase::SetSkin(const std::vector<std::string>& lstSkin) {
    if (engine::SkeletonAnimation* skeleton = animmation.Get()) BuildSkin(*skeleton, "Skin", lstSkin);
}

std::optional<engine::Vec2> PuppetBase::LabelPoint() const {
    const engine::SkeletonAnimation* skeleton = animmation.Get();
    if (!skeleton) return std::nullopt;
    return skeleton->GetSkeleton().BoneWorldPosition("label");
}

namespace {

// Poses of an idle animation looked at for its highest point.
constexpr int IDLE_SAMPLES = 8;

/// The highest point of the skeleton's drawing in its current pose, in skeleton space.
void GrowTop(const engine::Skeleton& skeleton, std::vector<engine::SkeletonDrawItem>& items,
             std::optional<float>& top) {
    // `items` is a buffer reused from pose to pose; only its first `count` entries belong to this
    // one.
    const size_t count = engine::BuildSkeletonDrawList(skeleton, engine::Matrix2D{}, items, false);
    for (size_t i = 0; i < count; ++i) {
        const engine::SkeletonDrawItem& item = items[i];
        // An item without points that is not a circle stays at minus infinity and is dropped by
        // the finite test below.
        float high = -INFINITY;
        if (item.shape == engine::SkeletonDrawShape::Circle) high = item.centre.y + item.radius;
        for (const engine::Vec2 p : item.points) high = std::max(high, p.y);
        // A stroke reaches half its width beyond its points: a highest point at y 2 with width 0.4
        // gives 2.2.
        if (item.shape == engine::SkeletonDrawShape::Stroke) high += item.width * 0.5f;
        if (std::isfinite(high)) top = std::max(top.value_or(high), high);
    }
}

}  // namespace

std::optional<float> PuppetBase::DrawnTop() const {
    const engine::SkeletonAnimation* skeleton = animmation.Get();
    if (!skeleton) return std::nullopt;
    // A copy, so that the live skeleton keeps its pose and its animation state is not touched.
    engine::Skeleton probe = skeleton->GetSkeleton();
    std::vector<engine::SkeletonDrawItem> items;
    std::optional<float> top;
    // The setup pose is measured first, so a puppet whose idle animations are all unknown still
    // gets an answer.
    probe.SetBonesToSetupPose();
    probe.UpdateWorldTransform();
    GrowTop(probe, items, top);
    for (const std::string& name : idleAnimNames) {
        const engine::Animation* idle = probe.Data().FindAnimation(name);
        if (!idle) continue;
        for (int i = 0; i < IDLE_SAMPLES; ++i) {
            // Each sample starts from the base pose; otherwise values the animation does not key
            // could carry over from the sample before.
            probe.ResetToBase();
            // Samples lie at i/8 of the duration, so the very end is not looked at: a 2 second
            // idle is read at 0, 0.25 and so on up to 1.75.
            idle->Apply(probe, idle->Duration() * static_cast<float>(i) / IDLE_SAMPLES, 1);
            probe.UpdateWorldTransform();
            GrowTop(probe, items, top);
        }
    }
    if (!top) return std::nullopt;
    // Skeleton space to the puppet object's space: the skeleton's object sits on the puppet's or below it.
    const engine::Vec3 world = skeleton->transform().TransformPoint({0, *top, 0});
    // Going out to world space and back in takes account of offset and scale between the two
    // objects.
    return transform().InverseTransformPoint(world).y;
}

engine::WorldBox PuppetBase::RoomBox(const Room& room) {
    const float cells = room.Type() == RoomType::BIG ? 2.0f : 1.0f;
    // Half the room's size, measured from its centre: half a cell each way for a single cell, a
    // full cell each way for a BIG room.
    const engine::Vec3 half{RoomInfo::WIDTH_ROOM * cells * 0.5f, RoomInfo::HIGH_ROOM * cells * 0.5f, 0};
    const engine::Vec3 a = room.transform().TransformPoint(engine::Vec3{} - half);
    const engine::Vec3 b = room.transform().TransformPoint(half);
    // Sorting the corners keeps the box's minimum below its maximum when a negative scale swaps
    // them.
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

void PuppetBase::KeepInside(const Room* room) {
    engine::SkeletonAnimation* skeleton = animmation.Get();
    if (!skeleton) return;
    if (room) {
        // The box is worked out once, in world space. It does not follow a room that moves later;
        // call this again then.
        skeleton->worldClip = RoomBox(*room);
    } else {
        skeleton->worldClip.reset();
    }
}

const std::string& PuppetBase::PickRandom(const std::vector<std::string>& names) {
    // Static, because the result is returned by reference and must outlive the call.
    static const std::string none;
    if (names.empty()) return none;
    // Both bounds are inclusive, hence size - 1. The return above keeps an empty list from
    // wrapping that to a huge number.
    std::uniform_int_distribution<size_t> pick(0, names.size() - 1);
    return names[pick(Extentions::Rng())];
}

}  // namespace game
