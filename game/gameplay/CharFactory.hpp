#pragma once
// CharFactory: builds the scene objects of room characters and of the hero from the catalogue's templates.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class CharBase;
class HeroMain;
struct CharTemplate;
struct HeroMainTemplate;

/// One table of kinds says how each is made: the component of its class, the record's values it keeps and
/// what is built around it. Each Create call builds one whole object inside a construction scope, so every
/// component wakes with its fields already set. Characters get a power label above them; enemies and the hero
/// a skeleton with its puppet (an empty skeleton when the art is missing, whose animations end at the next
/// frame); weapons and harmful objects a skeleton when their template names one, else a drawn picture.
struct CharFactory {
    /// The character of `tpl`'s kind (a bare CharBase, HeroMain, EnemyNormal, BossNormal, WeaponBase or
    /// HarmfulBase) as a child of `parent`, at its origin.
    static CharBase& CreateChar(const CharTemplate& tpl, engine::Transform& parent);
    /// The hero: HeroMain with its HeroMove, HeroSound, HeroPuppet (and the second skeleton with its bone
    /// followers and the teleport flash), label and ready arrow.
    static HeroMain& CreateHero(const HeroMainTemplate& tpl, engine::Transform& parent);
    /// Only the component of `tpl`'s kind with the record's values, on `go` (a scene template's component
    /// entry); nothing is built around it.
    static CharBase& AddChar(engine::GameObject& go, const CharTemplate& tpl);
};

}  // namespace game
