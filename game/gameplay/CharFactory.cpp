#include "game/gameplay/CharFactory.hpp"

#include <array>
#include <cctype>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Engine.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/object/AuthoredValues.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/render/ParticleBurst.hpp"
#include "engine/render/ShapeRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/skeleton/BoneFollower.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "game/data/CharTemplate.hpp"
#include "game/gameplay/BossNormal.hpp"
#include "game/gameplay/EnemyNormal.hpp"
#include "game/gameplay/EnemyPuppet.hpp"
#include "game/gameplay/FloorItemLook.hpp"
#include "game/gameplay/HarmfulBase.hpp"
#include "game/gameplay/HeroMain.hpp"
#include "game/gameplay/HeroMove.hpp"
#include "game/gameplay/HeroPuppet.hpp"
#include "game/gameplay/HeroSound.hpp"
#include "game/gameplay/TextNumber.hpp"
#include "game/gameplay/WeaponBase.hpp"

namespace game {
namespace {

constexpr const char* CHARACTERS_LAYER = "Characters";
constexpr const char* LABEL_LAYER = "Foreground";
constexpr int LABEL_ORDER = 20;  // above the lock overlay: a locked room still shows what waits inside
constexpr float LABEL_SIZE = 0.5f;
constexpr int HERO_ORDER = 10;  // the hero is drawn in front of the characters it meets
// Label heights over the character's feet when its art has no "label" bone.
constexpr float HERO_LABEL_Y = 1.95f;
constexpr float ENEMY_LABEL_Y = 2.0f;
constexpr float ITEM_LABEL_Y = 1.5f;
constexpr float ARROW_ABOVE_LABEL = 0.6f;
// What the art provides: the bone that marks the label's point, the bones the hero's moves follow, and the
// skeletons that draw weapons and harmful objects lying on the floor (one skin each).
constexpr const char* BONE_LABEL = "label";
constexpr const char* BONE_HIP = "hip";
constexpr const char* BONE_LEG_L = "legL";
constexpr const char* WEAPONS_SKELETON = "weapons";
constexpr const char* HARMFUL_SKELETON = "harmful";
constexpr const char* IDLE = "idle";

// A bare name is placed under "Skeletons/", so "weapons" becomes "Skeletons/weapons"; a name that
// already contains a slash is used as it stands.
std::string SkeletonAsset(const std::string& skeleton) {
    return skeleton.find('/') == std::string::npos ? "Skeletons/" + skeleton : skeleton;
}

/// "ENEMY0_1" -> "enemy0_1": skins of variants are named after their character.
std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, and plain char may be signed,
    // hence the cast through unsigned char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

/// The skeleton through the engine's "SkeletonAnimation" type (which holds the skeleton library); without
/// that type or without art, an empty skeleton.
engine::SkeletonAnimation& AddSkeleton(engine::GameObject& go, const std::string& skeleton, int order,
                                       float alpha) {
    engine::Resources& resources = engine::Engine::Current().Assets();
    if (!skeleton.empty() && resources.HasComponentType("SkeletonAnimation")) {
        nlohmann::ordered_json entry = {{"type", "SkeletonAnimation"},
                                        {"skeleton", SkeletonAsset(skeleton)},
                                        {"sortingLayer", CHARACTERS_LAYER},
                                        {"sortingOrder", order},
                                        {"alpha", alpha}};
        // The single entry is wrapped in a component list, since the node describes a whole object
        // and not one component.
        nlohmann::ordered_json node = {{"components", nlohmann::ordered_json::array({entry})}};
        resources.BuildFromValues(
            go, engine::AuthoredValues(std::make_shared<const nlohmann::ordered_json>(node)));
    }
    // The component is looked up on the object whether or not the build ran, so a build that added
    // nothing also ends in the empty skeleton and the caller gets a usable reference either way.
    if (auto* found = go.GetComponent<engine::SkeletonAnimation>()) return *found;
    auto& empty = go.AddComponent<engine::SkeletonAnimation>(nullptr);
    // The empty skeleton takes the same layer, order and alpha as a built one, so callers need not
    // tell the two apart.
    empty.sortingLayer = CHARACTERS_LAYER;
    empty.sortingOrder = order;
    empty.SetAlpha(alpha);
    return empty;
}

/// A floor prop drawn by one skin of a shared skeleton, idling; false (and nothing added) when the art does
/// not have that skin.
bool AddPropSkeleton(engine::GameObject& display, const char* skeleton, const std::string& skin) {
    engine::SkeletonAnimation& sa = AddSkeleton(display, skeleton, 0, 1);
    if (skin.empty() || !sa.Data().FindSkin(skin)) {
        // Destruction is only requested here and the component may still be found on the object,
        // which is why LabelPoint tests IsDestroyRequested before it reads the bones.
        engine::Object::Destroy(&sa);
        return false;
    }
    sa.GetSkeleton().SetSkin(skin);
    // The slots are reset after the skin is chosen, so that they start from the setup pose with
    // that skin in place.
    sa.GetSkeleton().SetSlotsToSetupPose();
    // The idle animation is optional; a skeleton without it simply stays in its setup pose.
    if (sa.Data().FindAnimation(IDLE)) sa.GetAnimationState().SetAnimation(0, IDLE, true);
    return true;
}

/// The setup position of the art's label bone, or `fallback` high above the feet.
engine::Vec3 LabelPoint(const engine::GameObject* display, float fallback) {
    const auto* sa = display ? display->GetComponent<engine::SkeletonAnimation>() : nullptr;
    if (!sa || sa->IsDestroyRequested()) return {0, fallback, 0};
    const auto& bones = sa->Data().Bones();
    const int label = sa->Data().FindBone(BONE_LABEL);
    if (label < 0) return {0, fallback, 0};
    engine::Vec3 at;
    // Walks from the label bone up to the root, whose parent index is negative, adding up the
    // offsets. A label at (0, 0.5) on a bone at (0, 1.2) under a root at (0, 0) gives (0, 1.7).
    // Only x and y offsets count; the rotation and scale of parent bones play no part.
    for (int i = label; i >= 0; i = bones[static_cast<size_t>(i)].parent) {
        at += engine::Vec3{bones[static_cast<size_t>(i)].setup.x, bones[static_cast<size_t>(i)].setup.y, 0};
    }
    return at;
}

engine::GameObject& Child(engine::GameObject& parent, std::string name, engine::Vec3 at = {}) {
    engine::GameObject& go = engine::GameObject::Create(std::move(name), &parent.transform());
    // The position is local to the parent, so offsets such as the label's are measured from the
    // character's own origin.
    go.transform().SetLocalPosition(at);
    return go;
}

// Makes two nested objects: "Power" carries the position and the TextNumber, and its child "Text"
// carries the mesh that the TextNumber is given to write to.
TextNumber& AddLabel(engine::GameObject& owner, engine::Vec3 at) {
    engine::GameObject& label = Child(owner, "Power", at);
    engine::GameObject& text = Child(label, "Text");
    auto& mesh = text.AddComponent<engine::TextMesh>();
    mesh.size = LABEL_SIZE;
    mesh.sortingLayer = LABEL_LAYER;
    mesh.sortingOrder = LABEL_ORDER;
    auto& number = label.AddComponent<TextNumber>();
    number.txtNumber = engine::Ref<engine::TextMesh>(&mesh);
    return number;
}

/// The clip of a sound recipe; none for an unnamed one.
engine::AudioClipPtr Clip(const std::string& name) {
    return name.empty() ? nullptr : engine::LoadClip(name);
}

// Copies only what the template fixes for a kind of character. Power and room are left alone,
// because CharBase::Show sets them when the character is placed.
void CopyBase(CharBase& ch, const CharTemplate& tpl) {
    ch.icon = tpl.icon;
    ch.image = tpl.image;
    ch.nameChar = tpl.nameChar;
    ch.description = tpl.description;
    ch.lvlUnLock = tpl.lvlUnLock;
    ch.charID = tpl.charID;
}

// Returns a renderer with no shapes yet; the callers pass it straight to FloorItemLook to be given
// its look.
engine::ShapeRenderer& AddPicture(engine::GameObject& display) {
    auto& shapes = display.AddComponent<engine::ShapeRenderer>();
    shapes.sortingLayer = CHARACTERS_LAYER;
    return shapes;
}

/// A rounded badge with a play mark: this weapon costs a rewarded ad.
engine::GameObject& AddAdBadge(engine::GameObject& owner) {
    engine::GameObject& badge = Child(owner, "AdBadge", {0.42f, 1.05f, 0});
    auto& r = badge.AddComponent<engine::ShapeRenderer>();
    r.sortingLayer = LABEL_LAYER;
    // One step below the power label, at 19 against 20, so the number stays readable where the two
    // overlap.
    r.sortingOrder = LABEL_ORDER - 1;
    r.shapes.push_back(engine::Shape::RoundedRect({0, 0}, {0.46f, 0.32f}, 0.08f, {0.95f, 0.35f, 0.2f})
                           .WithOutline({1, 1, 1}, 0.04f));
    r.shapes.push_back(engine::Shape::Polygon({{-0.07f, 0.09f}, {0.1f, 0}, {-0.07f, -0.09f}}, {1, 1, 1}));
    return badge;
}

template <class T>
CharBase& Add(engine::GameObject& go) {
    return go.AddComponent<T>();
}

void CopyNothing(CharBase&, const CharTemplate&) {}

void CopyEnemy(CharBase& ch, const CharTemplate& tpl) {
    static_cast<EnemyNormal&>(ch).typeAni = static_cast<const EnemyNormalTemplate&>(tpl).typeAni;
}

void CopyWeapon(CharBase& ch, const CharTemplate& tpl) {
    auto& weapon = static_cast<WeaponBase&>(ch);
    const auto& from = static_cast<const WeaponBaseTemplate&>(tpl);
    weapon.skinWeapon = from.skinWeapon;
    weapon.lstNameIdle = from.lstNameIdle;
    weapon.animW = from.animW;
    weapon.GetWPSound = Clip(from.GetWPSound);
    weapon.itemID = from.itemID;
    weapon.Ads = from.Ads;
}

void CopyHarmful(CharBase& ch, const CharTemplate& tpl) {
    auto& harmful = static_cast<HarmfulBase&>(ch);
    const auto& from = static_cast<const HarmfulBaseTemplate&>(tpl);
    harmful.isMutible = from.isMutible;
    harmful.soundDown = Clip(from.soundDown);
    harmful.soundUp = Clip(from.soundUp);
}

void DressNothing(CharBase&, const CharTemplate&) {}

void DressEnemy(CharBase& ch, const CharTemplate& tpl) {
    auto& enemy = static_cast<EnemyNormal&>(ch);
    engine::GameObject& go = enemy.gameObject();
    engine::GameObject& display = Child(go, "Display");
    const engine::SkeletonAnimation& sa = AddSkeleton(display, tpl.skeleton, 0, 1);
    auto& puppet = display.AddComponent<EnemyPuppet>();
    // The variant's extra skin is named after the character ("weapon/enemy0_1").
    if (const std::string skin = "weapon/" + Lower(ToString(tpl.charID)); sa.Data().FindSkin(skin)) {
        puppet.skinWeapon = skin;
    }
    enemy.e_puppet = engine::Ref<EnemyPuppet>(&puppet);
    enemy.display = engine::Ref<engine::GameObject>(&display);
    enemy.txtPower = engine::Ref<TextNumber>(&AddLabel(go, LabelPoint(&display, ENEMY_LABEL_Y)));
}

void DressWeapon(CharBase& ch, const CharTemplate& tpl) {
    auto& weapon = static_cast<WeaponBase&>(ch);
    const auto& from = static_cast<const WeaponBaseTemplate&>(tpl);
    engine::GameObject& go = weapon.gameObject();
    engine::GameObject& display = Child(go, "Display");
    const char* skeleton = from.skeleton.empty() ? WEAPONS_SKELETON : from.skeleton.c_str();
    if (!AddPropSkeleton(display, skeleton, from.skinWeapon)) {
        FloorItemLook::Weapon(AddPicture(display), from.charID, from.animW);
    }
    weapon.display = engine::Ref<engine::GameObject>(&display);
    engine::GameObject& badge = AddAdBadge(go);
    badge.SetActive(from.Ads);
    weapon.img_IconAds = engine::Ref<engine::GameObject>(&badge);
    weapon.txtPower = engine::Ref<TextNumber>(&AddLabel(go, LabelPoint(&display, ITEM_LABEL_Y)));
}

void DressHarmful(CharBase& ch, const CharTemplate& tpl) {
    auto& harmful = static_cast<HarmfulBase&>(ch);
    engine::GameObject& go = harmful.gameObject();
    engine::GameObject& display = Child(go, "Display");
    const char* skeleton = tpl.skeleton.empty() ? HARMFUL_SKELETON : tpl.skeleton.c_str();
    if (!AddPropSkeleton(display, skeleton, "harmful/" + Lower(ToString(tpl.charID)))) {
        FloorItemLook::Harmful(AddPicture(display), tpl.charID);
    }
    harmful.display = engine::Ref<engine::GameObject>(&display);
    harmful.txtPower = engine::Ref<TextNumber>(&AddLabel(go, LabelPoint(&display, ITEM_LABEL_Y)));
}

/// The hero: HeroMove, HeroSound, HeroPuppet (and the second skeleton with its bone followers and the
/// teleport flash), label and ready arrow.
void DressHero(CharBase& ch, const CharTemplate& tpl) {
    auto& hero = static_cast<HeroMain&>(ch);
    engine::GameObject& go = hero.gameObject();
    auto& move = go.AddComponent<HeroMove>();
    move.speed = static_cast<const HeroMainTemplate&>(tpl).speed;
    move.heroMain = engine::Ref<HeroMain>(&hero);
    auto& sound = go.AddComponent<HeroSound>();
    sound.tingTing = engine::LoadClip("Sounds/power");
    sound.hr_Win = engine::LoadClip("Sounds/win");
    sound.hr_Lose = engine::LoadClip("Sounds/lose");

    // The puppet's defaults find the second skeleton ("DisplaySp"), its bone followers and the flash.
    engine::GameObject& display = Child(go, "Display");
    AddSkeleton(display, tpl.skeleton, HERO_ORDER, 1);
    engine::GameObject& second = Child(display, "DisplaySp");
    AddSkeleton(second, tpl.skeleton, HERO_ORDER, 0);
    second.AddComponent<PuppetBase>();
    Child(second, "boneHipX").AddComponent<engine::BoneFollower>().boneName = BONE_HIP;
    Child(second, "boneLegL").AddComponent<engine::BoneFollower>().boneName = BONE_LEG_L;
    auto& blink = Child(display, "Blink").AddComponent<engine::ParticleBurst>();
    blink.count = 28;
    blink.speed = 2.5f;
    blink.lifetime = 0.5f;
    blink.radius = 0.07f;
    blink.startColor = {0.7f, 0.95f, 1.0f, 1.0f};
    blink.endColor = {0.3f, 0.6f, 1.0f, 0.0f};
    blink.sortingLayer = LABEL_LAYER;
    auto& puppet = display.AddComponent<HeroPuppet>();
    puppet.heroMain = engine::Ref<HeroMain>(&hero);

    hero.hr_Puppet = engine::Ref<HeroPuppet>(&puppet);
    hero.hr_Sound = engine::Ref<HeroSound>(&sound);
    hero.hr_Move = engine::Ref<HeroMove>(&move);
    move.heroPuppet = engine::Ref<HeroPuppet>(&puppet);
    hero.display = engine::Ref<engine::GameObject>(&display);
    const engine::Vec3 labelAt = LabelPoint(&display, HERO_LABEL_Y);
    hero.txtPower = engine::Ref<TextNumber>(&AddLabel(go, labelAt));

    engine::GameObject& arrow = Child(go, "Arrow", labelAt + engine::Vec3{0, ARROW_ABOVE_LABEL, 0});
    auto& mark = arrow.AddComponent<engine::ShapeRenderer>();
    mark.sortingLayer = LABEL_LAYER;
    mark.sortingOrder = LABEL_ORDER;
    mark.shapes.push_back(
        engine::Shape::Polygon({{-0.22f, 0.18f}, {0.22f, 0.18f}, {0, -0.12f}}, {1.0f, 0.85f, 0.2f})
            .WithOutline({0.35f, 0.2f, 0.0f}, 0.04f));
    hero.arrow = engine::Ref<engine::GameObject>(&arrow);
}

/// How each kind is made: the component of its class, the values of its record that the class keeps, and
/// what the factory builds around it. Each step is only ever handed a character and a record of its own
/// entry's kind, so the casts inside them hold.
struct KindBuild {
    CharKind kind;
    CharBase& (*add)(engine::GameObject&);
    void (*copy)(CharBase&, const CharTemplate&);
    void (*dress)(CharBase&, const CharTemplate&);
};

constexpr std::array<KindBuild, CHAR_KIND_COUNT> kBuilds{{
    {CharKind::CHAR, Add<CharBase>, CopyNothing, DressNothing},
    {CharKind::HERO, Add<HeroMain>, CopyNothing, DressHero},
    {CharKind::ENEMY, Add<EnemyNormal>, CopyEnemy, DressEnemy},
    {CharKind::BOSS, Add<BossNormal>, CopyEnemy, DressEnemy},
    {CharKind::WEAPON, Add<WeaponBase>, CopyWeapon, DressWeapon},
    {CharKind::HARMFUL, Add<HarmfulBase>, CopyHarmful, DressHarmful},
}};
static_assert(CoversEveryKind(kBuilds), "every character kind needs its class, its values and its build");

/// The build of the record's kind; a record of no kind is built as a bare character.
const KindBuild& BuildOf(const CharTemplate& tpl) {
    const auto i = static_cast<size_t>(tpl.Kind());
    return i < kBuilds.size() ? kBuilds[i] : kBuilds[0];
}

CharBase& AddWithValues(engine::GameObject& go, const CharTemplate& tpl, const KindBuild& build) {
    CharBase& ch = build.add(go);
    CopyBase(ch, tpl);
    build.copy(ch, tpl);
    return ch;
}

}  // namespace

CharBase& CharFactory::AddChar(engine::GameObject& go, const CharTemplate& tpl) {
    return AddWithValues(go, tpl, BuildOf(tpl));
}

CharBase& CharFactory::CreateChar(const CharTemplate& tpl, engine::Transform& parent) {
    engine::ConstructionScope scope;
    engine::GameObject& go = engine::GameObject::Create(ToString(tpl.charID), &parent);
    const KindBuild& build = BuildOf(tpl);
    CharBase& ch = AddWithValues(go, tpl, build);
    build.dress(ch, tpl);
    return ch;
}

HeroMain& CharFactory::CreateHero(const HeroMainTemplate& tpl, engine::Transform& parent) {
    return static_cast<HeroMain&>(CreateChar(tpl, parent));
}

}  // namespace game
