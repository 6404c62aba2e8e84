#pragma once
// CharFactory: builds the scene objects of room characters and of the hero from the catalogue's templates.

namespace engine {
class Transform;
}

namespace game {

class CharBase;
class HeroMain;
struct CharTemplate;
struct HeroMainTemplate;

/// Each call builds one whole object inside a construction scope, so every component wakes with its fields
/// already set. Characters get a power label above them; enemies and the hero a skeleton with its puppet
/// (an empty skeleton when the art is missing, whose animations end at the next frame); weapons and harmful
/// objects a skeleton when their template names one, else a drawn picture.
struct CharFactory {
    /// The character of `tpl`'s class (EnemyNormal, BossNormal, WeaponBase, HarmfulBase, or a bare CharBase)
    /// as a child of `parent`, at its origin.
    static CharBase& CreateChar(const CharTemplate& tpl, engine::Transform& parent);
    /// The hero: HeroMain with its HeroMove, HeroSound, HeroPuppet (and the second skeleton with its bone
    /// followers and the teleport flash), label and ready arrow.
    static HeroMain& CreateHero(const HeroMainTemplate& tpl, engine::Transform& parent);
};

}  // namespace game
