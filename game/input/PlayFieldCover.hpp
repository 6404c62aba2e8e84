#pragma once
// PlayFieldCover: whether something covers the play field so that no input may reach it.

namespace game {

/// True while a full-screen ad (interstitial, rewarded or app-open) is on screen. The play field's inputs ask
/// it for every pointer event, key, wheel turn and touch frame, whichever presenter draws the ad: a headless
/// one blocks nothing, and even a drawn one lets keys, wheel turns and a gesture begun before it through.
bool PlayFieldCovered();

}  // namespace game
