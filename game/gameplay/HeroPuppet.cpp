/*
 * Drives the hero's two skeletons and hands visibility between them. Plain animations go through
 * Play to the main skeleton, while the two jumps go through SetAnimCachePosition, which shows the
 * second skeleton, measures a bone's travel and adds it to the hero's position in the completion
 * callback. The start and end bone positions and the label-follow record carry a move from its
 * start, through LateUpdate, to that callback. Awake must have resolved the references first; a
 * missing one mostly drops just its own effect, such as a sound, the flash or the label.
 */
#include "game/gameplay/HeroPuppet.hpp"

#include <random>

#include "engine/object/GameObject.hpp"
#include "engine/platform/Log.hpp"
#include "engine/render/ParticleBurst.hpp"
#include "engine/skeleton/BoneFollower.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "game/core/Extentions.hpp"
#include "game/core/SoundManager.hpp"
#include "game/data/DataManager.hpp"
#include "game/gameplay/HeroMain.hpp"
#include "game/gameplay/SoundAnimSp.hpp"
#include "game/gameplay/TextNumber.hpp"

namespace game {

namespace {

// The second skeleton's object and its followers, as the hero is built.
constexpr const char* SECOND_SKELETON = "DisplaySp";
constexpr const char* HIP_FOLLOWER = "DisplaySp/boneHipX";
constexpr const char* LEG_FOLLOWER = "DisplaySp/boneLegL";
// The bones followed when no follower is wired.
constexpr const char* HIP_BONE = "hip";
constexpr const char* LEG_BONE = "legL";

// Null covers three cases alike: no weapon held, no DataManager instance, and a weapon without a
// template. Callers therefore need a single check.
const WeaponBaseTemplate* WeaponTemplate(CharID weaponID) {
    if (weaponID == CharID::NONE) return nullptr;
    const DataManager* data = DataManager::Instance();
    return data ? data->GetDataByCharID<WeaponBaseTemplate>(weaponID) : nullptr;
}

/// The skin name of a skin item; none when the item is not a skin.
const std::string* SkinNameOf(ItemID item) {
    const DataManager* data = DataManager::Instance();
    // The dynamic_cast of a null item is null too, so an unknown item and an item of another kind
    // both end as "no skin". The returned pointer refers into the item's own data, and WornSkins
    // copies the string at once.
    const auto* skin = data ? dynamic_cast<const SkinItemData*>(data->GetItemDataByID(item)) : nullptr;
    return skin ? &skin->nameSkin : nullptr;
}

/// A weapon's `NameIdle`: its only idle, or one of them at random.
std::string NameIdle(const std::vector<std::string>& names) {
    // The list must not be empty: size() - 1 would wrap around to a huge upper bound. AnimIdle
    // checks this before calling. With three names the bounds are 0 and 2, both inclusive.
    if (names.size() == 1) return names.front();
    std::uniform_int_distribution<size_t> pick(0, names.size() - 1);
    return names[pick(Extentions::Rng())];
}

}  // namespace

HeroPuppet::HeroPuppet() {
    idleAnimNames = {"idle", "idle_look"};
}

void HeroPuppet::Awake() {
    PuppetBase::Awake();
    if (!heroMain) heroMain = engine::Ref<HeroMain>(gameObject().GetComponentInParent<HeroMain>());
    if (!soundAnimSp) soundAnimSp = engine::Ref<SoundAnimSp>(GetComponent<SoundAnimSp>());
    // The added component's reference is stored as well, so HalderEventAttack finds a table
    // whether it was wired, found or created here.
    if (!soundAnimSp) {
        auto& table = gameObject().AddComponent<SoundAnimSp>();
        table.lstEventInfoSoud = SoundAnimSp::HeroTable();
        soundAnimSp = engine::Ref<SoundAnimSp>(&table);
    }
    engine::Transform& self = transform();
    if (!puppetSp)
        if (engine::Transform* second = self.Find(SECOND_SKELETON))
            puppetSp = engine::Ref<PuppetBase>(second->gameObject().GetComponent<PuppetBase>());
    if (!boneHipX)
        if (engine::Transform* hip = self.Find(HIP_FOLLOWER))
            boneHipX =
                engine::Ref<engine::BoneFollower>(hip->gameObject().GetComponent<engine::BoneFollower>());
    if (!boneLegL)
        if (engine::Transform* leg = self.Find(LEG_FOLLOWER))
            boneLegL =
                engine::Ref<engine::BoneFollower>(leg->gameObject().GetComponent<engine::BoneFollower>());
    if (!blinkEffect)
        blinkEffect = engine::Ref<engine::ParticleBurst>(
            gameObject().GetComponentInChildren<engine::ParticleBurst>(true));
}

// Sets the resting state of the swap: second skeleton at alpha 0, main at alpha 1.
// SetAnimCachePosition reverses this for a move and its completion callback restores it.
void HeroPuppet::Start() {
    if (PuppetBase* second = puppetSp.Get())
        if (engine::SkeletonAnimation* s = second->Anim()) s->SetAlpha(0);
    if (engine::SkeletonAnimation* s = Anim()) s->SetAlpha(1);
}

std::string HeroPuppet::AnimIdle() const {
    const HeroMain* hero = heroMain.Get();
    const CharID weapon = hero ? hero->WeaponID() : CharID::NONE;
    // A weapon without a template, or with an empty idle list, falls through to the hero's own
    // idles, so a missing data entry still yields an animation name.
    if (weapon != CharID::NONE && weapon != CharID::WEAPON00_0)
        if (const WeaponBaseTemplate* tpl = WeaponTemplate(weapon); tpl && !tpl->lstNameIdle.empty())
            return NameIdle(tpl->lstNameIdle);
    return PickRandom(idleAnimNames);
}

float HeroPuppet::DOAnimIdle(int trackIndex, bool loop, Callback callBack) {
    return SetAnim(trackIndex, AnimIdle(), loop, std::move(callBack), {}, 1, 0);
}

float HeroPuppet::Play(int trackIndex, const std::string& name, bool loop, Callback callBack) {
    return SetAnim(trackIndex, name, loop, std::move(callBack), {}, 1, 0);
}

float HeroPuppet::DOAnimRun(int t, bool loop, Callback cb) {
    return Play(t, animRun, loop, std::move(cb));
}
float HeroPuppet::DoAnimSelectionStart(int t, bool loop, Callback cb) {
    return Play(t, animSelect_Drop, loop, std::move(cb));
}
float HeroPuppet::DOAnimSelection(int t, bool loop, Callback cb) {
    return Play(t, animSelect, loop, std::move(cb));
}
float HeroPuppet::DoAnimSelectionEnd(int t, bool loop, Callback cb) {
    return Play(t, animSelect_End, loop, std::move(cb));
}
float HeroPuppet::DOAnimGetItemWeapon(int t, bool loop, Callback cb) {
    return Play(t, animGetItemWeapon, loop, std::move(cb));
}
float HeroPuppet::DOAnimPower(int t, bool loop, Callback cb) {
    return Play(t, animPower, loop, std::move(cb));
}
float HeroPuppet::DOAnimAnimNOR_NOR_RIGHT(int t, bool loop, Callback cb) {
    return Play(t, animNOR_NOR_RIGHT, loop, std::move(cb));
}
float HeroPuppet::DOAnimAnimNOR_NOR_LEFT(int t, bool loop, Callback cb) {
    return Play(t, animNOR_NOR_LEFT, loop, std::move(cb));
}
float HeroPuppet::DOAnimWin(int t, bool loop, Callback cb) {
    return Play(t, PickRandom(lstAnimWin), loop, std::move(cb));
}
float HeroPuppet::DOAnimLoser(int t, bool loop, Callback cb) {
    return Play(t, PickRandom(lstAnimLoser), loop, std::move(cb));
}
float HeroPuppet::DOAnimAnimNOR_NOR_TOP(int t, bool loop, Callback cb) {
    return SetAnimCachePosition(t, animNOR_NOR_TOP, loop, std::move(cb), {}, 1, 0, false, true, false);
}
float HeroPuppet::DOAnimAnimNOR_NOR_BOT(int t, bool loop, Callback cb) {
    return SetAnimCachePosition(t, animNOR_NOR_BOT, loop, std::move(cb), {}, 1, 0, false, true, false);
}

void HeroPuppet::PlayBlink() {
    engine::ParticleBurst* blink = blinkEffect.Get();
    if (!blink) return;
    blink->transform().SetLocalPosition(BLINK_POSITION);
    blink->Play();
}

// The animation's length, as Play returns it, becomes the fade time, so both run over the same
// span. The callback is given to Fade and not to Play, which gets an empty one; handing it to both
// would risk running the next step twice.
void HeroPuppet::DOAnimTeleBefor(int trackIndex, bool loop, Callback callBack) {
    const float d = Play(trackIndex, teleBefor, loop, {});
    engine::Log::Info("blink");
    PlayBlink();
    Fade(false, d, std::move(callBack));
}

void HeroPuppet::DOAnimTeleAfter(int trackIndex, bool loop, Callback callBack) {
    PlayBlink();
    const float d = Play(trackIndex, teleAfter, loop, {});
    engine::Log::Info("blink");
    Fade(true, d, std::move(callBack));
}

std::vector<std::string> HeroPuppet::WornSkins(ItemID skinItem) const {
    std::vector<std::string> skins;
    // The body skin goes in first and the weapon's skin second. Either can be absent, so the list
    // holds zero to two names. Unlike AnimIdle, this makes no exception for WEAPON00_0: its skin
    // is added if it has a template.
    if (const std::string* skin = SkinNameOf(skinItem)) skins.push_back(*skin);
    if (const HeroMain* hero = heroMain.Get())
        if (const WeaponBaseTemplate* weapon = WeaponTemplate(hero->WeaponID()))
            skins.push_back(weapon->skinWeapon);
    return skins;
}

void HeroPuppet::RealoadSkin() {
    engine::SkeletonAnimation* skeleton = Anim();
    if (!skeleton) return;
    DataManager* data = DataManager::Instance();
    game::PlayerData* player = data ? data->PlayerData() : nullptr;
    // Takes the skin from the player's record, while SetAnimCachePosition asks the hero for it.
    // Both fall back to Skin_00 when their source is absent.
    BuildSkin(*skeleton, "Coppy", WornSkins(player ? player->SkinID : ItemID::Skin_00));
}

engine::Vec3 HeroPuppet::SecondBonePosition(const std::string& bone) const {
    const PuppetBase* second = puppetSp.Get();
    const engine::SkeletonAnimation* skeleton = second ? second->Anim() : nullptr;
    if (!skeleton) return {};
    // A bone name the skeleton doesn't know gives the position of the skeleton's object instead.
    // Start and end are read through this same method, so their difference still compares like
    // with like.
    return skeleton->BoneWorldPosition(bone).value_or(skeleton->transform().Position());
}

// Works in two halves. The body records the bone's start, swaps visibility, prepares the main
// skeleton's waiting pose and starts the animation; the `moved` callback reads the bone's end,
// swaps back and shifts the hero. In the fallback without a second skeleton no travel is measured,
// so the hero's object stays where it is.
float HeroPuppet::SetAnimCachePosition(int trackIndex, std::string_view animationName, bool loop,
                                       Callback callBack, EventCallback eventCallback, float timeScale,
                                       float mixDuration, bool cacheX, bool cacheY, bool die) {
    PuppetBase* second = puppetSp.Get();
    engine::SkeletonAnimation* secondSkeleton = second ? second->Anim() : nullptr;
    if (!secondSkeleton) {
        // Without the second skeleton the move plays in place on the hero itself, so its chain still ends.
        return SetAnim(trackIndex, animationName, loop, std::move(callBack), std::move(eventCallback),
                       timeScale, mixDuration);
    }
    // A jump passes cacheX false and cacheY true and so follows the leg; the other three
    // combinations follow the hip. A wired follower supplies only its bone name here, and the
    // position is read from the skeleton.
    const bool legs = !cacheX && cacheY;
    const engine::BoneFollower* follower = legs ? boneLegL.Get() : boneHipX.Get();
    const std::string bone = follower ? follower->boneName : std::string(legs ? LEG_BONE : HIP_BONE);
    // Must be read before the new animation is set below, because it is the zero point for both
    // the label's travel and the hero's final shift.
    boundPos_Start = SecondBonePosition(bone);
    HeroMain* owner = heroMain.Get();
    if (const TextNumber* label = owner ? owner->TxtPower() : nullptr) {
        // A move that starts while another one plays keeps the label's place from before the first.
        if (!labelFollow_.active) labelFollow_.rest = label->transform().LocalPosition();
        // Passes `rest` through unchanged while replacing the bone and the axes, so an overlapping
        // move follows its own bone but still returns the label to its first place.
        labelFollow_ = {true, labelFollow_.rest, bone, cacheX, cacheY};
    }
    // A move without `die` passes null here, which replaces the room that an earlier defeat may
    // have set.
    KeepInside(die && owner ? owner->Room() : nullptr);

    const HeroMain* hero = heroMain.Get();
    // The second skeleton is dressed anew for every move, so a weapon or skin changed since the
    // last one is visible in this one.
    BuildSkin(*secondSkeleton, "Coppy", WornSkins(hero ? hero->SkinID() : ItemID::Skin_00));
    secondSkeleton->SetAlpha(1);
    if (engine::SkeletonAnimation* main = Anim()) main->SetAlpha(0);

    // What the main skeleton will show when it comes back.
    if (die) {
        DOAnimLoser(0, false);
    } else {
        DOAnimIdle(0, true);
    }

    // Captured as a Ref instead of a raw `this`, since the callbacks may run after the puppet has
    // gone. In that case `moved` returns early and the caller's callback isn't run either.
    const engine::Ref<HeroPuppet> self(this);
    Callback moved = [self, bone, cacheX, cacheY, callBack = std::move(callBack)] {
        HeroPuppet* puppet = self.Get();
        if (!puppet) return;
        // Has to come before the second skeleton gets its idle and before the hero is shifted.
        // Either could change the bone's world position and falsify the travel.
        puppet->boundPos_End = puppet->SecondBonePosition(bone);
        if (PuppetBase* second = puppet->puppetSp.Get()) {
            if (engine::SkeletonAnimation* s = second->Anim()) s->SetAlpha(0);
            second->SetAnim(0, puppet->AnimIdle(), true);
        }
        if (engine::SkeletonAnimation* main = puppet->Anim()) main->SetAlpha(1);
        // Ends the label's following before the hero is shifted; otherwise LateUpdate would go on
        // adding the bone's travel on top of the new position.
        puppet->LabelHome();
        if (HeroMain* h = puppet->heroMain.Get()) {
            // An axis that isn't cached contributes 0. For a jump whose bone goes from (1, 2) to
            // (1.3, 5), the delta is (0, 3): the sideways drift of 0.3 is dropped and the hero
            // ends 3 units higher.
            const engine::Vec3 delta{cacheX ? puppet->boundPos_End.x - puppet->boundPos_Start.x : 0,
                                     cacheY ? puppet->boundPos_End.y - puppet->boundPos_Start.y : 0, 0};
            engine::Transform& t = h->transform();
            t.SetPosition(t.Position() + delta);
        }
        // Runs last, so the caller finds the hero at his new position with the main skeleton
        // showing, and can start the next move from there.
        if (callBack) callBack();
    };
    // The move's events are raised by the second puppet, so they are passed on to this puppet's
    // sound table first and to the caller's callback after it. The caller's callback still runs
    // when this puppet has gone.
    EventCallback sounding = [self,
                              eventCallback = std::move(eventCallback)](const engine::SkeletonEvent& evt) {
        if (HeroPuppet* puppet = self.Get()) puppet->HalderEventAttack(evt);
        if (eventCallback) eventCallback(evt);
    };
    return second->SetAnim(trackIndex, animationName, loop, std::move(moved), std::move(sounding), timeScale,
                           mixDuration);
}

// Computes the label's place anew from `rest` on each call and doesn't add to its current
// position, so errors can't build up. With home at y 3, a bone start at y 1 and the bone now at y
// 2.5, the label stands at y 4.5.
void HeroPuppet::LateUpdate() {
    if (!labelFollow_.active) return;
    HeroMain* hero = heroMain.Get();
    TextNumber* label = hero ? hero->TxtPower() : nullptr;
    if (!label) return;
    const engine::Vec3 now = SecondBonePosition(labelFollow_.bone);
    const engine::Vec3 travel{labelFollow_.x ? now.x - boundPos_Start.x : 0,
                              labelFollow_.y ? now.y - boundPos_Start.y : 0, 0};
    engine::Transform& at = label->transform();
    const engine::Transform* parent = at.Parent();
    // `rest` is a local position while the bone's travel is in world space, so it is converted
    // through the parent first. Without a parent, local and world coordinates are the same.
    const engine::Vec3 home = parent ? parent->TransformPoint(labelFollow_.rest) : labelFollow_.rest;
    at.SetPosition(home + travel);
}

// The `active` flag makes a repeated call harmless: the end of a move and OnDisable can both call
// this, and only the first one puts the label back.
void HeroPuppet::LabelHome() {
    if (!labelFollow_.active) return;
    labelFollow_.active = false;
    HeroMain* hero = heroMain.Get();
    if (TextNumber* label = hero ? hero->TxtPower() : nullptr)
        label->transform().SetLocalPosition(labelFollow_.rest);
}

// Covers a puppet disabled in mid-move, when the label would otherwise stay at its last followed
// place. Only the label is restored here; the hero's position isn't touched.
void HeroPuppet::OnDisable() {
    PuppetBase::OnDisable();
    LabelHome();
}

void HeroPuppet::KeepInside(const Room* room) {
    PuppetBase::KeepInside(room);
    if (PuppetBase* second = puppetSp.Get()) second->KeepInside(room);
}

// Stays silent if there is no table, no sound for the event or no SoundManager. It serves both the
// main skeleton's events, through OnAnimationEvent, and those forwarded from the second one during
// a move.
void HeroPuppet::HalderEventAttack(const engine::SkeletonEvent& evt) {
    const SoundAnimSp* table = soundAnimSp.Get();
    if (!table) return;
    if (const GameSound* sound = table->GetSound(evt))
        if (SoundManager* manager = SoundManager::Instance())
            manager->PlaySound(sound->AudioClip(), sound->Volume());
}

}  // namespace game
