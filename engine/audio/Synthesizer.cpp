/*
 * Builds clips from recipes in two ways that share the same reading and problem reporting.
 * Synthesize mixes every note into one float buffer, finds the loudest sample and only then
 * converts to 16 bits, since the scale depends on the finished mix. SynthesizeStreamed hands the
 * score to a SynthTrack instead.
 */
#include "engine/audio/Synthesizer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/Score.hpp"
#include "engine/audio/SynthTrack.hpp"
#include "engine/audio/SynthVoice.hpp"
#include "engine/object/AuthoredValues.hpp"
#include "engine/platform/Log.hpp"

namespace engine {

namespace {

// `name` is filled in for the caller as well, and before the warnings so that they can carry it.
Score ReadAndReport(const AuthoredValues& recipe, std::string& name) {
    if (name.empty()) name = recipe.String("name");
    Score score = ReadScore(recipe);
    for (const std::string& p : score.problems) Log::Warning("[Audio] sound " + name + ": " + p);
    return score;
}

}  // namespace

AudioClip Synthesize(const AuthoredValues& recipe, std::string name) {
    const Score score = ReadAndReport(recipe, name);
    const bool loop = score.loop;
    std::vector<float> mix(static_cast<size_t>(std::lround(score.seconds * AUDIO_FREQUENCY)), 0.0f);
    for (const ScoreNote& job : score.notes) {
        const auto start = static_cast<size_t>(std::lround(job.start * AUDIO_FREQUENCY));
        // A late note is dropped from a one-shot clip, but in a loop its start is taken round into
        // the pass.
        if (start >= mix.size() && !loop) continue;
        // The max avoids a modulo by zero for an empty clip, where RenderNote returns at once.
        const NoteSpec note{start % std::max<size_t>(mix.size(), 1), job.hold, job.frequency, job.amplitude,
                            job.seed};
        RenderNote(*job.voice, note, mix, loop);
    }

    float loudest = 0;
    for (float s : mix) loudest = std::max(loudest, std::abs(s));
    // A peak of 0.8 over a loudest sample of 1.6 gives 0.5; a silent mix gets 0 instead of a
    // division by zero.
    const float scale = loudest > 0 ? score.peak / loudest : 0;
    std::vector<std::int16_t> pcm(mix.size());
    std::transform(mix.begin(), mix.end(), pcm.begin(), [scale](float s) { return ToPcm16(s * scale); });
    return AudioClip(std::move(name), AudioChannels::Mono, std::move(pcm));
}

AudioClip SynthesizeStreamed(const AuthoredValues& recipe, std::string name) {
    Score score = ReadAndReport(recipe, name);
    return AudioClip(std::move(name), std::make_shared<const SynthTrack>(std::move(score)));
}

}  // namespace engine
