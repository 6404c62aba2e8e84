/*
 * Animates the hero's half of each fight, once won and once lost per pairing of enemy and weapon
 * family. Plan turns the weapon and the enemy's target point into poses, with most strike angles
 * worked out by Aim; Won and Lost place those poses on the FightBeats timeline, add events, sparks
 * and effects, and write the clip. Both start from HeroHold, the stance the idles breathe around,
 * so idle and fight meet without a jump. Keys are laid down in time order, which the spacing of
 * the beats must allow.
 */
#include "tools/char-gen/HeroFights.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "tools/char-gen/Fight.hpp"
#include "tools/char-gen/HeroMoves.hpp"

namespace chargen {

namespace {

/// The hero's blows for one weapon family against one target.
struct Blows {
    // Won plays both blows and the block. Lost uses only wind1 and strike1, for its first hit and
    // again, weakened, for its second.
    Pose wind1, strike1, block, wind2, strike2;
    bool slash = false;  // sword and hammer leave a trail
    bool gun = false;
    float sparkY1 = 0, sparkY2 = 0;
};

/// The angle from the front shoulder (hip at hipX, hipY) to the target, in degrees.
float Aim(const BipedSize& s, float hipX, float hipY, Target t) {
    // The hip offset passed in has to be that of the pose being aimed, since the shoulder moves
    // with the hip. A target level with the shoulder gives 0 degrees, one as far above as ahead
    // gives 45.
    const float sx = hipX + 0.06f, sy = s.hipY + hipY + s.shoulderY;
    return std::atan2(t.y - sy, t.x - sx) * 180.0f / std::numbers::pi_v<float>;
}

Blows Plan(int weapon, Target t, const BipedSize& s) {
    Blows b;
    b.sparkY1 = b.sparkY2 = t.y;
    switch (weapon) {
        case 0: {  // a punch, then a kick
            b.wind1 = Pose().T("hip", 0.05f, 0).R("armF", ArmTo(-150)).R("body", 6).R("armB", 30);
            const float aim = Aim(s, 0.35f, 0, t);
            b.strike1 = Pose()
                            .T("hip", 0.35f, 0)
                            .R("body", -12)
                            .R("armF", ArmTo(aim + 12))
                            .R("armB", -30)
                            .R("legL", 20)
                            .R("legR", -20);
            b.block = Pose()
                          .T("hip", 0.02f, 0)
                          .R("armF", ArmTo(75))
                          .R("armB", ArmTo(85))
                          .R("body", 8)
                          .R("head", -8);
            b.wind2 = Pose()
                          .T("hip", 0.08f, 0.05f)
                          .R("body", 14)
                          .R("legL", 30)
                          .R("armF", ArmTo(-20))
                          .R("armB", ArmTo(160));
            // The kick is aimed from hip height, not from the shoulder. The leg hangs down at
            // rest, so 90 is added: a target level with the hip gives 0 and swings the leg to 90.
            const float kick = std::atan2(t.y - s.hipY, t.x - 0.33f) * 180.0f / std::numbers::pi_v<float>;
            b.strike2 = Pose()
                            .T("hip", 0.28f, 0.05f)
                            .R("body", 22)
                            .R("legL", kick + 90)
                            .R("legR", -10)
                            .R("armF", ArmTo(-10))
                            .R("armB", ArmTo(150));
            // The kick's spark is never lower than 0.35: a target at 0.2 sparks at 0.35, one at
            // 0.9 stays at 0.9.
            b.sparkY2 = std::max(t.y, 0.35f);
            break;
        }
        case 1: {  // two slashes
            b.slash = true;
            b.wind1 = Pose().T("hip", 0, 0).R("body", 8).Add(Hold(120, 150));
            const float aim = Aim(s, 0.15f, 0, t);
            b.strike1 = Pose().T("hip", 0.15f, 0).R("body", -12).Add(Hold(aim - 5, aim - 35));
            b.block = Pose().T("hip", 0.02f, 0).R("body", 6).Add(Hold(25, 95));
            b.wind2 =
                Pose().T("hip", 0.05f, 0.18f).R("body", 10).Add(Hold(160, 175)).R("legL", 35).R("legR", 15);
            // Reuses the first slash's aim with a wider spread: for an aim of 10 the first strike
            // holds 5 and -25, this one -5 and -50.
            b.strike2 = Pose()
                            .T("hip", 0.2f, 0)
                            .R("body", -18)
                            .Add(Hold(aim - 15, aim - 60))
                            .R("legL", 25)
                            .R("legR", -25);
            break;
        }
        case 2: {  // two thrusts
            b.wind1 = Pose().T("hip", -0.1f, 0).R("body", 6).Add(Hold(-15, 0));
            const float aim = Aim(s, 0.12f, 0, t);
            b.strike1 =
                Pose().T("hip", 0.12f, 0).R("body", -12).Add(Hold(aim, aim)).R("legL", 25).R("legR", -25);
            b.block = Pose().T("hip", 0.0f, 0).R("body", 6).Add(Hold(20, 82));
            b.wind2 = Pose().T("hip", -0.15f, 0).R("body", 10).Add(Hold(5, 5)).R("legR", -15);
            // This thrust is made from further forward and 0.15 up, so the first angle no longer
            // fits and is measured again.
            const float aim2 = Aim(s, 0.3f, 0.15f, t);
            b.strike2 = Pose()
                            .T("hip", 0.3f, 0.15f)
                            .R("body", -16)
                            .Add(Hold(aim2, aim2))
                            .R("legL", 35)
                            .R("legR", -35);
            break;
        }
        case 3: {  // a swing, then a jumping smash
            b.slash = true;
            b.wind1 = Pose().T("hip", 0, 0).R("body", 10).Add(Hold(140, 200));
            const float aim = Aim(s, 0.2f, 0, t);
            b.strike1 = Pose().T("hip", 0.2f, 0).R("body", -14).Add(Hold(aim + 10, aim - 50));
            b.block = Pose().T("hip", 0.02f, 0).R("body", 6).Add(Hold(20, 92));
            b.wind2 =
                Pose().T("hip", 0.05f, 0.38f).R("body", 12).Add(Hold(175, 178)).R("legL", 40).R("legR", 25);
            // The smash comes down at fixed angles whatever the target, so its spark is capped at
            // 0.3, even for a target at 0.9.
            b.strike2 =
                Pose().T("hip", 0.22f, 0).R("body", -22).Add(Hold(-35, -80)).R("legL", 25).R("legR", -25);
            b.sparkY2 = std::min(t.y, 0.3f);
            break;
        }
        default: {  // two shots from where the hero stands
            b.gun = true;
            // Aimed from the wind-up's hip offset, because the gun is on target before the shot;
            // the strike poses are the recoil, 14 to 30 degrees above the aim.
            const float aim = Aim(s, -0.05f, 0, t);
            b.wind1 = Pose().T("hip", -0.05f, 0).Add(Hold(aim, aim));
            b.strike1 = Pose().T("hip", -0.1f, 0).R("body", 8).Add(Hold(aim + 14, aim + 22));
            b.block = Pose().T("hip", -0.05f, 0).R("body", 6).Add(Hold(25, 75));
            b.wind2 = Pose().T("hip", -0.08f, 0).Add(Hold(aim, aim));
            b.strike2 = Pose().T("hip", -0.16f, 0).R("body", 12).Add(Hold(aim + 20, aim + 30));
            break;
        }
    }
    return b;
}

void Won(SkeletonDoc& doc, int enemy, int weapon, const BipedSize& s) {
    using B = FightBeats;
    const Target t = TargetOf(enemy);
    const Blows b = Plan(weapon, t, s);
    const Pose stance = HeroHold(weapon);
    Pose end = HeroHold(weapon);
    end.T("hip", WIN_END_X, 0);
    Pose follow1 = b.strike1, follow2 = b.strike2;
    // After the first blow the hip draws back 0.08, so a punch made at 0.35 recovers to 0.27;
    // after the second it drifts 0.02 forward.
    follow1.AddT("hip", -0.08f, 0);
    follow2.AddT("hip", 0.02f, 0);
    Motion m(B::WIN_DURATION);
    m.Key(0, stance)
        .Key(B::HIT1 - 0.13f, b.wind1)
        .Key(B::HIT1, b.strike1, Ease::Out)
        .Key(B::HIT1 + 0.15f, follow1);
    // The block is keyed 0.1 s before the counter and again on it, so the hero is already still
    // when the defense event fires. To keep the keys in order, WIN_COUNTER needs at least 0.25 s
    // after HIT1, and WIN_HIT2 0.27 s after WIN_COUNTER.
    m.Key(B::WIN_COUNTER - 0.1f, b.block)
        .Key(B::WIN_COUNTER, b.block)
        .Key(B::WIN_COUNTER + 0.1f, b.block.Without("hip"));
    m.Key(B::WIN_HIT2 - 0.17f, b.wind2)
        .Key(B::WIN_HIT2, b.strike2, Ease::Out)
        .Key(B::WIN_HIT2 + 0.15f, follow2);
    m.Key(B::WIN_DURATION - 0.15f, end).Key(B::WIN_DURATION, end);
    m.Event(B::HIT1, HitEvent(weapon, false))
        .Event(B::WIN_COUNTER, "defense")
        .Event(B::WIN_HIT2, HitEvent(weapon, true));
    if (b.gun) {
        m.Event(0.04f, "gun_Trigger");
        m.Show(B::HIT1, "muzzle", "muzzle").Show(B::HIT1 + 0.07f, "muzzle", "");
        m.Show(B::WIN_HIT2, "muzzle", "muzzle").Show(B::WIN_HIT2 + 0.08f, "muzzle", "");
    }
    if (b.slash) {
        m.Show(B::HIT1 - 0.05f, "slash", "slash").Show(B::HIT1 + 0.06f, "slash", "");
        m.Show(B::WIN_HIT2 - 0.05f, "slash", "slash").Show(B::WIN_HIT2 + 0.07f, "slash", "");
    }
    Spark(m, B::HIT1, t.x, b.sparkY1);
    Spark(m, B::WIN_HIT2, t.x + 0.05f, b.sparkY2);
    m.Show(B::WIN_HIT2 - 0.1f, "mouth", "shout").Show(B::WIN_DURATION - 0.2f, "mouth", "mouth");
    m.Write(doc, FightName(enemy, true, weapon));
}

void Lost(SkeletonDoc& doc, int enemy, int weapon, const BipedSize& s) {
    using B = FightBeats;
    const Target t = TargetOf(enemy);
    const Blows b = Plan(weapon, t, s);
    const Pose stance = HeroHold(weapon);
    Pose hurt = stance, knocked, flying, lying = Lying(s), bounce = Lying(s);
    hurt.T("hip", -0.12f, 0).R("body", 22).R("head", 16).AddR("armB", 40);
    knocked.T("hip", -0.25f, 0.12f).R("body", 35).R("head", 18).R("armF", 100).R("armB", 120).R("legL", 30);
    flying.T("hip", -0.55f, 0.3f).R("body", 65).R("armF", 150).R("armB", 150).R("legL", 50).R("legR", 30);
    lying.AddT("hip", LOSE_END_X, 0);
    bounce.AddT("hip", LOSE_END_X, 0.05f);
    // The second blow is the first strike from 0.1 further back: a punch at 0.35 becomes one at
    // 0.25. It still sends a hit event but gets no spark.
    Pose weak = b.strike1;
    weak.AddT("hip", -0.1f, 0);
    Motion m(B::LOSE_DURATION);
    m.Key(0, stance)
        .Key(B::HIT1 - 0.13f, b.wind1)
        .Key(B::HIT1, b.strike1, Ease::Out)
        .Key(B::HIT1 + 0.15f, stance);
    // The stance is keyed again at the counter, so the hero waits unmoved until he is hit.
    // LOSE_HIT2 has to follow LOSE_COUNTER by at least 0.23 s: 0.08 to be hurt, 0.15 to wind up.
    m.Key(B::LOSE_COUNTER, stance)
        .Key(B::LOSE_COUNTER + 0.08f, hurt, Ease::Out)
        .Key(B::LOSE_HIT2 - 0.15f, b.wind1);
    m.Key(B::LOSE_HIT2, weak, Ease::Out)
        .Key(B::LOSE_HEAVY, weak.Without("armF"))
        .Key(B::LOSE_HEAVY + 0.06f, knocked, Ease::Out);
    // Thrown up, then down to the floor, with one bounce of 0.05 before lying still; LOSE_DURATION
    // must lie beyond LOSE_HEAVY + 0.52.
    m.Key(B::LOSE_HEAVY + 0.25f, flying, Ease::Out).Key(B::LOSE_HEAVY + 0.45f, lying, Ease::In);
    m.Key(B::LOSE_HEAVY + 0.52f, bounce).Key(B::LOSE_DURATION, lying);
    m.Event(B::HIT1, HitEvent(weapon, false)).Event(B::LOSE_HIT2, HitEvent(weapon, false));
    if (b.gun) {
        m.Event(0.04f, "gun_Trigger");
        m.Show(B::HIT1, "muzzle", "muzzle").Show(B::HIT1 + 0.07f, "muzzle", "");
        m.Show(B::LOSE_HIT2, "muzzle", "muzzle").Show(B::LOSE_HIT2 + 0.07f, "muzzle", "");
    }
    if (b.slash) m.Show(B::HIT1 - 0.05f, "slash", "slash").Show(B::HIT1 + 0.06f, "slash", "");
    Spark(m, B::HIT1, t.x, b.sparkY1);
    Spark(m, B::LOSE_HEAVY + 0.03f, 0.1f, 0.9f);
    m.Show(B::LOSE_COUNTER, "mouth", "shout")
        .Show(B::LOSE_COUNTER, "eye", "blink")
        .Show(B::LOSE_COUNTER + 0.2f, "eye", "eye");
    // Nothing opens the eyes again, so they stay shut until the clip ends.
    m.Show(B::LOSE_HEAVY, "eye", "blink").Show(B::LOSE_HEAVY, "eye2", "blink");
    m.Write(doc, FightName(enemy, false, weapon));
}

}  // namespace

void AddHeroFights(SkeletonDoc& doc, const BipedSize& size) {
    for (int enemy = 0; enemy < ENEMY_FAMILIES; ++enemy) {
        for (int weapon = 0; weapon < WEAPON_FAMILIES; ++weapon) {
            Won(doc, enemy, weapon, size);
            Lost(doc, enemy, weapon, size);
        }
    }
}

}  // namespace chargen
