#pragma once
// Synthesize: builds a clip from a small JSON sound recipe (assets/Sounds/*.json; the format is in
// README.md).

#include <string>

#include "engine/audio/AudioClip.hpp"

namespace engine {

class AuthoredValues;

/// The longest clip a recipe may make; longer ones are cut here (with a log line).
inline constexpr float MAX_CLIP_SECONDS = 60;

/// Renders `recipe` into a mono 16-bit clip named `name` (the recipe's "name" when empty), scaled so that its
/// peak is the recipe's "peak". Deterministic: noise comes from seeds, so the same recipe always gives the
/// same samples. What the recipe gets wrong is logged in one line per problem, naming the clip, and left out.
/// Every note is rendered into one float buffer the length of the clip, then scaled: right for short sounds.
AudioClip Synthesize(const AuthoredValues& recipe, std::string name = {});

/// The same samples as Synthesize, made as they play (music): the clip keeps the recipe's notes, a few
/// kilobytes, instead of its samples, and each voice that plays it makes them a chunk at a time. The loudest
/// sample is found here by making the whole clip once through a small buffer.
AudioClip SynthesizeStreamed(const AuthoredValues& recipe, std::string name = {});

}  // namespace engine
