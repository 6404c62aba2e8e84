/*
 * Turns a creature's few key poses into timed animations on the beats of FightBeats. A builder
 * gets its poses from BipedEnemyMoves or fills an EnemyMoves itself, then hands them to
 * AddEnemyFights, which writes a won and a lost fight per weapon family into the document. The
 * document must already have its slots by then, since the eye changes are written only if an eye
 * slot exists. The biped idle breathes around the same stance that the fights start from.
 */
#include "tools/char-gen/EnemyFights.hpp"

#include "tools/char-gen/Fight.hpp"

namespace chargen {

// The size matters only for the lying pose; the other poses are the same for every biped. No
// squashed pose is set, so a hammer win ends in down.
EnemyMoves BipedEnemyMoves(const BipedSize& s) {
    EnemyMoves m;
    m.stance = Pose().R("armF", 20).R("armB", -10);
    m.flinch = Pose().T("hip", -0.14f, 0).R("body", 16).R("head", 12).R("armF", 60).R("armB", 50);
    m.windUp = Pose().T("hip", -0.05f, 0).R("body", 10).R("armF", ArmTo(150)).R("armB", 30);
    m.strike = Pose()
                   .T("hip", 0.3f, 0)
                   .R("body", -16)
                   .R("armF", ArmTo(-15))
                   .R("armB", -30)
                   .R("legL", 25)
                   .R("legR", -20);
    m.recoil = Pose().T("hip", 0.05f, 0).R("body", 12).R("armF", ArmTo(60)).R("head", 10);
    m.knocked = Pose()
                    .T("hip", -0.45f, 0.35f)
                    .R("body", 55)
                    .R("armF", 140)
                    .R("armB", 150)
                    .R("legL", 40)
                    .R("legR", 20);
    m.down = Lying(s);
    // Moved farther back than the 0.45 of knocked, so the body keeps travelling away from the hero
    // as it falls.
    m.down.AddT("hip", -0.6f, 0);
    m.heavyWind = Pose().T("hip", -0.08f, 0).R("body", 14).R("armF", ArmTo(170)).R("armB", ArmTo(150));
    m.heavyStrike = Pose()
                        .T("hip", 0.4f, 0)
                        .R("body", -26)
                        .R("armF", ArmTo(-40))
                        .R("armB", ArmTo(-30))
                        .R("legL", 30)
                        .R("legR", -25);
    m.gloat = Pose().R("body", 10).R("head", 14).R("armF", ArmTo(110)).R("armB", 40).T("hip", 0, 0.03f);
    return m;
}

void AddEnemyFights(SkeletonDoc& doc, int family, const EnemyMoves& p) {
    using B = FightBeats;
    for (int weapon = 0; weapon < WEAPON_FAMILIES; ++weapon) {
        {
            Motion m(B::WIN_DURATION);
            // Weapon 3 is the hammer. Apart from the name, this is the only thing the weapon
            // changes; the lost fights are the same motion under five names.
            const Pose& down = (weapon == 3 && p.hasSquashed) ? p.squashed : p.down;
            Pose bounce = down;
            // Lifted slightly for the rebound: the body lands at 1.37 s, bounces at 1.43 s and is
            // at rest at 1.5 s.
            bounce.AddT("hip", 0, 0.04f);
            Pose half = p.flinch;
            half.Add(p.stance);
            // The stance is held until 0.2 s so that the flinch, complete at 0.3 s, straddles the
            // hit at 0.25 s instead of drifting in from the start.
            m.Key(0, p.stance).Key(B::HIT1 - 0.05f, p.stance).Key(B::HIT1 + 0.05f, p.flinch, Ease::Out);
            m.Key(B::WIN_COUNTER - 0.2f, p.stance)
                .Key(B::WIN_COUNTER - 0.1f, p.windUp)
                .Key(B::WIN_COUNTER, p.strike, Ease::Out);
            m.Key(B::WIN_COUNTER + 0.1f, p.recoil)
                .Key(B::WIN_HIT2 - 0.1f, p.stance)
                .Key(B::WIN_HIT2, p.stance);
            m.Key(B::WIN_HIT2 + 0.12f, p.knocked, Ease::Out).Key(B::WIN_HIT2 + 0.32f, down, Ease::In);
            m.Key(B::WIN_HIT2 + 0.38f, bounce).Key(B::WIN_DURATION, down);
            m.Event(B::WIN_COUNTER, "scratch");
            if (doc.HasSlot("eye")) {
                // The eye reopens after the first hit at 0.5 s, but stays shut from the finishing
                // blow to the end.
                m.Show(B::HIT1, "eye", "hurt").Show(B::HIT1 + 0.25f, "eye", "eye");
                m.Show(B::WIN_HIT2, "eye", "hurt");
            }
            m.Write(doc, FightName(family, true, weapon));
        }
        {
            Motion m(B::LOSE_DURATION);
            Pose nudge = p.stance;
            // A shift of just 0.04 shows that the hero's blows land without effect.
            nudge.AddT("hip", -0.04f, 0);
            Pose gloat2 = p.gloat;
            gloat2.AddR("body", -6).AddT("hip", 0, 0.03f);
            m.Key(0, p.stance).Key(B::HIT1, nudge, Ease::Out).Key(B::LOSE_COUNTER - 0.12f, p.windUp);
            m.Key(B::LOSE_COUNTER, p.strike, Ease::Out).Key(B::LOSE_COUNTER + 0.15f, p.stance);
            // Keys are added in rising time, so the beats must leave room: the wind-up at 1.1 -
            // 0.12 = 0.98 s has to stay after the second hit at 0.9 s.
            m.Key(B::LOSE_HIT2, nudge)
                .Key(B::LOSE_HEAVY - 0.12f, p.heavyWind)
                .Key(B::LOSE_HEAVY, p.heavyStrike, Ease::Out);
            m.Key(B::LOSE_HEAVY + 0.2f, p.gloat)
                .Key(B::LOSE_HEAVY + 0.4f, gloat2)
                .Key(B::LOSE_DURATION, p.stance);
            m.Event(B::LOSE_COUNTER, "scratch").Event(B::LOSE_HEAVY, "throb");
            m.Write(doc, FightName(family, false, weapon));
        }
    }
}

// Half-way through, the breath is added on top of a copy of the stance; equal first and last keys
// make it loop.
void AddBipedIdle(SkeletonDoc& doc, const Pose& stance, float duration) {
    Motion m(duration);
    Pose in = stance;
    in.Add(Breath(1.2f));
    m.Key(0, stance).Key(duration / 2, in).Key(duration, stance);
    m.Write(doc, "idle");
}

}  // namespace chargen
