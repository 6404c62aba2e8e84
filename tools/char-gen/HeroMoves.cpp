/*
 * Writes the hero's moves outside the fights, from idles and jumps to the opening fall. Each
 * function sets up a few poses, keys them into a Motion of fixed length, adds face changes or
 * events where needed, and writes the clip under its name. Related clips share poses, so that one
 * ends where the next begins, and the cyclic ones repeat their first key at the end. HeroHold is
 * the other link: it gives the weapon stances to the idles here and to the fights.
 */
#include "tools/char-gen/HeroMoves.hpp"

#include <string>

namespace chargen {

namespace {

// Takes the motion by value and returns it, so that the caller can write it at once. The eyes open
// again 0.1 s later, which must still lie inside the clip: 0.9 gives a blink from 0.9 to 1.0 in a
// 1.2 s idle.
Motion Blinking(Motion m, float at) {
    m.Show(at, "eye", "blink").Show(at + 0.1f, "eye", "eye");
    m.Show(at, "eye2", "blink").Show(at + 0.1f, "eye2", "eye");
    return m;
}

/// A breathing loop around `base`. Idles breathe with the body bone only: the hip and the legs stay still, so
/// a move measured from an idle (a jump follows the left leg, a fight the hip) always starts from the same
/// place.
void Idle(SkeletonDoc& doc, const std::string& name, const Pose& base, float duration, float blinkAt) {
    Motion m(duration);
    // The peak of the breath is the base with Breath added, so the weapon's hold is kept. It falls
    // at half time, and the last key repeats the first, so the loop has no seam.
    Pose in = base;
    in.Add(Breath(1));
    m.Key(0, base).Key(duration / 2, in).Key(duration, base);
    Blinking(std::move(m), blinkAt).Write(doc, name);
}

void IdleLook(SkeletonDoc& doc) {
    Motion m(2.4f);
    const Pose base;
    Pose in = Breath(1), up = Breath(0.5f), back = Breath(0.5f);
    up.R("head", 12).R("armB", -8);
    back.R("head", -8).R("body", 4).R("armF", 10);
    // The first look is held from 0.5 to 1.0 s, and the blink at 1.3 s falls in the movement
    // towards the next one.
    m.Key(0, base).Key(0.5f, up).Key(1.0f, up).Key(1.4f, in).Key(1.8f, back).Key(2.4f, base);
    Blinking(std::move(m), 1.3f).Write(doc, "idle_look");
}

void Run(SkeletonDoc& doc) {
    Motion m(0.4f);
    Pose a, b, up;
    // a and b are mirror images: the arms swing against the legs, 32 degrees to 38, while the lean
    // stays at -9. upA lies between them twice per cycle and lifts the hip 0.05, one bob per step.
    a.R("legL", 38).R("legR", -38).R("armF", -32).R("armB", 32).R("body", -9);
    b.R("legL", -38).R("legR", 38).R("armF", 32).R("armB", -32).R("body", -9);
    Pose upA = Pose().R("body", -9).T("hip", 0, 0.05f);
    m.Key(0, a).Key(0.1f, upA).Key(0.2f, b).Key(0.3f, upA).Key(0.4f, a);
    m.Write(doc, "run");
}

void Select(SkeletonDoc& doc) {
    // The pose that joins three clips: select_drop ends in it, select begins and ends in it,
    // select_end starts from it. Editing it here keeps them joined.
    Pose lifted;
    // Arms thrown forward and back, clear of the face.
    lifted.R("armF", 100).R("armB", -110).R("legL", 20).R("legR", -15).S("body", 1.04f, 0.96f);
    {
        Motion m(0.25f);
        m.Key(0, Pose()).Key(0.25f, lifted, Ease::Out).Show(0, "mouth", "shout");
        m.Write(doc, "select_drop");
    }
    {
        Motion m(0.6f);
        Pose kickA = lifted, kickB = lifted;
        kickA.R("legL", 35).R("legR", -5).R("body", 4).AddR("armF", 10);
        kickB.R("legL", 5).R("legR", 25).R("body", -4).AddR("armB", 10);
        m.Key(0, lifted).Key(0.15f, kickA).Key(0.45f, kickB).Key(0.6f, lifted).Show(0, "mouth", "shout");
        m.Write(doc, "select");
    }
    {
        Motion m(0.35f);
        Pose squash;
        squash.T("hip", 0, -0.06f).S("body", 1.14f, 0.82f).R("armF", 30).R("armB", 30);
        m.Key(0, lifted).Key(0.1f, squash, Ease::Out).Key(0.35f, Pose());
        m.Write(doc, "select_end");
    }
}

void GetWeapon(SkeletonDoc& doc) {
    Motion m(0.9f);
    Pose crouch, raise = Hold(90, 90), toss = Hold(90, 90), caught = Hold(90, 90);
    crouch.T("hip", 0, -0.06f).R("body", -10).R("armF", 20);
    raise.R("body", 4);
    // The weapon has turned 180 in the toss and 360 when caught: it spins on in one direction and
    // arrives at the same angle as in raise.
    toss.T("weapon", 0.6f, 0).AddR("weapon", 180).R("body", 4);
    caught.AddR("weapon", 360).R("body", 2).T("hip", 0, 0.03f);
    m.Key(0, Pose()).Key(0.15f, crouch).Key(0.32f, raise, Ease::Out).Key(0.52f, toss, Ease::Out);
    m.Key(0.72f, caught, Ease::In).Key(0.9f, Pose());
    m.Event(0.34f, "throwWeapon").Show(0.7f, "mouth", "shout").Show(0.9f, "mouth", "mouth");
    m.Write(doc, "get_weapon");
}

void Teleport(SkeletonDoc& doc) {
    // Shared by both clips: the first ends with the figure at a quarter of its width and one and a
    // half times its height, and the second begins there. It is set on the hip so that the whole
    // figure is stretched.
    Pose thin;
    thin.S("hip", 0.25f, 1.5f).R("armF", 170).R("armB", 170);
    {
        Motion m(0.45f);
        Pose crouch;
        crouch.T("hip", 0, -0.05f).S("body", 1.1f, 0.9f);
        m.Key(0, Pose()).Key(0.12f, crouch).Key(0.45f, thin, Ease::In);
        m.Write(doc, "tele_before");
    }
    {
        Motion m(0.45f);
        Pose land;
        land.S("hip", 1.15f, 0.88f).R("armF", 40).R("armB", 40);
        m.Key(0, thin).Key(0.22f, land, Ease::Out).Key(0.45f, Pose());
        m.Write(doc, "tele_after");
    }
}

void Power(SkeletonDoc& doc) {
    Motion m(1.0f);
    Pose crouch, flex;
    crouch.T("hip", 0, -0.05f).R("armF", 50).R("armB", 50).S("body", 1.05f, 0.95f).R("head", -8);
    flex.R("armF", 125).R("armB", -130).S("body", 1.1f, 1.1f).R("head", 10).T("hip", 0, 0.04f);
    m.Key(0, Pose()).Key(0.2f, crouch).Key(0.45f, flex, Ease::Out).Key(0.8f, flex).Key(1.0f, Pose());
    m.Show(0.2f, "aura", "aura").Show(0.9f, "aura", "");
    // The aura comes in at hex 40, about a quarter opacity, is full when the flex is reached, and
    // is down to 00 at 0.9 s, the moment its slot is switched, so it fades instead of popping.
    m.Tint(0.2f, "aura", "ffffff40").Tint(0.45f, "aura", "ffffffff").Tint(0.9f, "aura", "ffffff00");
    m.Show(0.4f, "mouth", "shout").Show(0.85f, "mouth", "mouth");
    m.Write(doc, "power");
}

void Wins(SkeletonDoc& doc) {
    {
        Motion m(0.8f);
        Pose crouch, jump;
        crouch.T("hip", 0, -0.05f).R("armF", 40).S("body", 1.06f, 0.94f);
        jump.T("hip", 0, 0.3f).R("armF", 135).R("armB", -60).R("legL", 40).R("legR", 25);
        m.Key(0, Pose())
            .Key(0.2f, crouch)
            .Key(0.42f, jump, Ease::Out)
            .Key(0.62f, Pose(), Ease::In)
            .Key(0.8f, Pose());
        m.Show(0, "mouth", "shout");
        m.Write(doc, "win");
    }
    {
        Motion m(1.2f);
        Pose left, right;
        left.R("armF", 130).R("armB", -125).R("body", 6).T("hip", 0, 0.02f);
        right.R("armF", 120).R("armB", -135).R("body", -6).T("hip", 0, 0.02f);
        // A copy of left with the lean taken out and the hip raised from 0.02 to 0.07. It is used
        // on the way across and on the way back, which gives two hops per loop.
        Pose mid = left;
        mid.R("body", 0).T("hip", 0, 0.07f);
        m.Key(0, left).Key(0.3f, mid).Key(0.6f, right).Key(0.9f, mid).Key(1.2f, left);
        m.Show(0, "mouth", "shout");
        m.Write(doc, "win_b");
    }
}

void Lose(SkeletonDoc& doc, const BipedSize& size) {
    Motion m(0.8f);
    // Lying takes the body's size, which is why this is the only move here that is given one. AddT
    // lifts the bounce 0.05 from wherever Lying put the hip.
    Pose hurt, falling, lying = Lying(size), bounce = Lying(size);
    hurt.R("body", 20).R("head", 15).R("armF", 60).R("armB", 70);
    falling.R("body", 60).T("hip", 0, -0.1f).R("legL", 40).R("legR", 30).R("armF", 120).R("armB", 120);
    bounce.AddT("hip", 0, 0.05f);
    m.Key(0, Pose()).Key(0.15f, hurt, Ease::Out).Key(0.45f, falling, Ease::In).Key(0.58f, lying, Ease::Out);
    m.Key(0.68f, bounce).Key(0.8f, lying);
    m.Show(0.1f, "mouth", "shout").Show(0.1f, "eye", "blink").Show(0.1f, "eye2", "blink");
    m.Write(doc, "lose");
}

void Jumps(SkeletonDoc& doc) {
    {
        Motion m(0.7f);
        Pose crouch, up, land, end;
        crouch.T("hip", 0, -0.08f).S("body", 1.1f, 0.88f).R("armF", -20).R("armB", -20);
        // The clip does not return to its start: it rises 0.3 past the upper floor, lands 0.06 low
        // and ends exactly FLOOR_HEIGHT up. jump_down mirrors this with a final hip of
        // -FLOOR_HEIGHT.
        up.T("hip", 0, FLOOR_HEIGHT + 0.3f).R("legL", 50).R("legR", 30).R("armF", 160).R("armB", 150);
        land.T("hip", 0, FLOOR_HEIGHT - 0.06f).S("body", 1.12f, 0.86f).R("armF", 30).R("armB", 30);
        end.T("hip", 0, FLOOR_HEIGHT);
        m.Key(0, Pose())
            .Key(0.14f, crouch)
            .Key(0.42f, up, Ease::Out)
            .Key(0.56f, land, Ease::In)
            .Key(0.7f, end);
        m.Write(doc, "jump_up");
    }
    {
        Motion m(0.65f);
        Pose hop, fall, land, end;
        hop.T("hip", 0, 0.22f).R("armF", 150).R("armB", 150).R("legL", 20);
        fall.T("hip", 0, -FLOOR_HEIGHT).R("armF", 170).R("armB", 170).R("legL", 10).R("legR", -10);
        land.T("hip", 0, -FLOOR_HEIGHT - 0.06f).S("body", 1.14f, 0.84f).R("armF", 40).R("armB", 40);
        end.T("hip", 0, -FLOOR_HEIGHT);
        m.Key(0, Pose())
            .Key(0.12f, hop, Ease::Out)
            .Key(0.48f, fall, Ease::In)
            .Key(0.55f, land, Ease::Out)
            .Key(0.65f, end);
        m.Write(doc, "jump_down");
    }
}

/// Passing a side door: the walk carries the hero, so the door move stays in place (it ends where it
/// started). The left door is passed facing left: the hero turns at the start.
void Doors(SkeletonDoc& doc) {
    Pose push, step;
    push.R("body", -14).R("armF", ArmTo(10)).R("armB", 40).R("legL", 20).R("legR", -15);
    step.R("body", -8).R("armF", ArmTo(20)).R("legL", -20).R("legR", 25).T("hip", 0, 0.04f);
    {
        Motion m(0.4f);
        m.Key(0, Pose()).Key(0.12f, push).Key(0.26f, step).Key(0.4f, Pose());
        m.Write(doc, "door_right");
    }
    {
        Motion m(0.4f);
        // A scale of -1 on the hip mirrors the whole figure, so push and step serve both doors.
        // Between 1 and -1 the width passes through zero, which reads as a turn. The clip ends
        // still mirrored, and what follows has to allow for that.
        Pose turned = Pose().S("hip", -1, 1);
        Pose pushL = push, stepL = step;
        pushL.S("hip", -1, 1);
        stepL.S("hip", -1, 1);
        m.Key(0, Pose()).Key(0.1f, turned, Ease::Out).Key(0.2f, pushL).Key(0.3f, stepL).Key(0.4f, turned);
        m.Write(doc, "door_left");
    }
}

void Intro(SkeletonDoc& doc) {
    Pose left, right;
    left.T("hip", -0.06f, 0.02f).R("body", 10).R("armF", 150).R("armB", 40).R("legL", 20).R("head", 6);
    right.T("hip", 0.06f, 0.02f).R("body", -10).R("armF", 40).R("armB", 150).R("legR", -20).R("head", -6);
    Pose mid = Pose().T("hip", 0, 0.08f).R("armF", 100).R("armB", 100);
    {
        Motion m(1.0f);
        m.Key(0, left).Key(0.25f, mid).Key(0.5f, right).Key(0.75f, mid).Key(1.0f, left);
        m.Show(0, "mouth", "shout");
        m.Write(doc, "dance");
    }
    {
        // Still dancing, unaware, until the kick lands at 1.75 s.
        Motion m(1.9f);
        Pose hit;
        hit.R("body", 28).R("head", 20).R("armF", 170).R("armB", 160).R("legL", 40).T("hip", -0.1f, 0.1f);
        // Repeats the keys of dance and keeps its beat up to 1.5 s. The next step is cut from 0.25
        // to 0.22 s, so that the change to the hit pose, from 1.72 to 1.8 s, spans the kick.
        m.Key(0, left).Key(0.25f, mid).Key(0.5f, right).Key(0.75f, mid).Key(1.0f, left).Key(1.25f, mid);
        m.Key(1.5f, right).Key(1.72f, mid, Ease::Linear).Key(1.8f, hit, Ease::Out).Key(1.9f, hit);
        m.Show(0, "mouth", "shout").Show(1.75f, "eye", "blink").Show(1.75f, "eye2", "blink");
        m.Write(doc, "drop_start_1");
    }
    Pose flailA, flailB;
    flailA.R("armF", 170).R("armB", 120).R("legL", 40).R("legR", -10).R("body", 15);
    flailB.R("armF", 120).R("armB", 170).R("legL", -10).R("legR", 40).R("body", -15);
    {
        Motion m(0.4f);
        m.Key(0, flailA).Key(0.2f, flailB).Key(0.4f, flailA).Show(0, "mouth", "shout");
        m.Write(doc, "drop_start_2");
    }
    {
        Motion m(0.5f);
        Pose a = flailA, b = flailA, c = flailA;
        // One full turn in 0.5 s at an even speed: 0, 180 and 360 degrees with linear easing, so
        // the loop shows no slowing at its seam.
        b.R("hip", 180);
        c.R("hip", 360);
        m.Key(0, a, Ease::Linear).Key(0.25f, b, Ease::Linear).Key(0.5f, c).Show(0, "mouth", "shout");
        m.Write(doc, "drop");
    }
    {
        Motion m(0.6f);
        Pose squash, over;
        // The clip starts at the impact, already squashed, and stretches slightly past normal
        // (1.06) before coming to rest.
        squash.T("hip", 0, -0.12f)
            .S("body", 1.25f, 0.75f)
            .R("armF", 60)
            .R("armB", 60)
            .R("legL", 25)
            .R("legR", -25);
        over.T("hip", 0, 0.04f).S("body", 0.94f, 1.06f);
        m.Key(0, squash).Key(0.3f, over, Ease::Out).Key(0.6f, Pose());
        m.Write(doc, "drop_end");
    }
}

}  // namespace

// Family 0, like any number outside 1 to 4, gets loosely hanging arms and no Hold.
Pose HeroHold(int family) {
    switch (family) {
        case 1:
            return Hold(-60, 70);
        case 2:
            return Hold(-15, 85);
        case 3:
            return Hold(-50, -48);
        case 4:
            return Hold(-45, -8);
        default:
            return Pose().R("armF", 15).R("armB", -10);
    }
}

void AddHeroMoves(SkeletonDoc& doc, const BipedSize& size) {
    Idle(doc, "idle", HeroHold(0), 1.2f, 0.9f);
    IdleLook(doc);
    // The second idles keep the weapon clear of the face: a guard, a lowered spear, a ready hammer, a gun
    // pointed at the floor.
    const Pose second[] = {Pose(), Hold(-20, 45), Hold(-30, 35), Hold(-30, -20), Hold(-70, -40)};
    for (int family = 1; family <= 4; ++family) {
        const std::string name = "idle_weapon0" + std::to_string(family);
        Idle(doc, name, HeroHold(family), 1.2f, 0.7f);
        Idle(doc, name + "_b", second[family], 1.6f, 1.1f);
    }
    Run(doc);
    Select(doc);
    GetWeapon(doc);
    Teleport(doc);
    Power(doc);
    Wins(doc);
    Lose(doc, size);
    Jumps(doc);
    Doors(doc);
    Intro(doc);
}

}  // namespace chargen
