#include "engine/audio/SynthTrack.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/NotePlayer.hpp"

namespace engine {

/// One voice's way through the track. Everything it needs is reserved when it opens; Read moves note
/// players on, mixes into a fixed buffer and converts, without allocating, locking or logging.
class SynthTrack::Stream final : public ClipStream {
public:
    explicit Stream(const SynthTrack& track) : track_(track) {
        sounding_.reserve(track.capacity_);
        if (track.wrap_) PreRoll();
    }

    std::size_t Read(std::span<std::int16_t> out, bool loop) override {
        std::size_t written = 0;
        while (written < out.size()) {
            const std::size_t n = MixChunk(std::min(out.size() - written, CHUNK), loop);
            if (n == 0) break;
            for (std::size_t k = 0; k < n; ++k) out[written + k] = ToPcm16(mix_[k] * track_.scale_);
            written += n;
        }
        return written;
    }

    /// Mixes the next samples (at most `count`, at most CHUNK) into the buffer and answers how many; 0 when
    /// a clip played once has ended.
    std::size_t MixChunk(std::size_t count, bool loop) {
        const std::size_t frames = track_.frames_;
        if (frames == 0) return 0;
        if (offset_ == frames) {
            if (!loop) return 0;
            passStart_ += static_cast<std::int64_t>(frames);
            offset_ = 0;
            next_ = 0;
            // Without wrapping, a loop is the clip again from silence, as its stored samples would be.
            if (!track_.wrap_) sounding_.clear();
        }
        const std::size_t n = std::min(count, frames - offset_);
        const auto& strikes = track_.strikes_;
        while (next_ < strikes.size() && strikes[next_].note.start < offset_ + n) {
            Begin(strikes[next_], passStart_ + static_cast<std::int64_t>(strikes[next_].note.start));
            ++next_;
        }
        const std::int64_t here = passStart_ + static_cast<std::int64_t>(offset_);
        std::fill_n(mix_.begin(), n, 0.0f);
        for (Sounding& s : sounding_) {
            // A note whose level stays 0 adds nothing but signed zeros: it ends here, whatever its length.
            if (s.player.Silent()) {
                s.player.Finish();
                continue;
            }
            const std::size_t k = s.start > here ? static_cast<std::size_t>(s.start - here) : 0;
            const std::size_t made = s.player.Fill(std::span(dry_.data(), n - k));
            for (std::size_t j = 0; j < made; ++j) mix_[k + j] += dry_[j] * s.echoLevel;
        }
        std::erase_if(sounding_, [](const Sounding& s) { return s.player.Done(); });
        offset_ += n;
        return n;
    }

    const std::array<float, CHUNK>& Mixed() const { return mix_; }

private:
    struct Sounding {
        NotePlayer player;
        std::int64_t start;  // the stream's sample it began at (before the first, for a loop's tails)
        float echoLevel;
        std::uint32_t order;
    };

    /// A whole rendering adds into each sample note by note in score order, and within one note the
    /// sample of its player made first (the later echo, the earlier pass) first. Kept in that order, the
    /// sums are the same floats.
    static bool Before(const Sounding& a, const Sounding& b) {
        return a.order < b.order || (a.order == b.order && a.start > b.start);
    }

    void Begin(const Strike& strike, std::int64_t start, std::size_t skip = 0) {
        if (sounding_.size() == sounding_.capacity()) return;  // never: the capacity counts every overlap
        Sounding s{NotePlayer(*strike.voice, strike.note), start, strike.echoLevel, strike.order};
        s.player.Skip(skip);
        const auto at = std::find_if(sounding_.begin(), sounding_.end(),
                                     [&s](const Sounding& e) { return Before(s, e); });
        sounding_.insert(at, s);  // within the reserved capacity: no allocation
    }

    /// A loop's first pass already hears the tails of the pass before (as a whole rendering wraps them).
    void PreRoll() {
        const auto frames = static_cast<std::int64_t>(track_.frames_);
        for (const Strike& strike : track_.strikes_) {
            const auto length = static_cast<std::int64_t>(strike.length);
            for (std::int64_t start = static_cast<std::int64_t>(strike.note.start) - frames;
                 start + length > 0; start -= frames)
                Begin(strike, start, static_cast<std::size_t>(-start));
        }
    }

    const SynthTrack& track_;
    std::vector<Sounding> sounding_;  // in Before order
    std::int64_t passStart_ = 0;      // the stream's sample where this pass began
    std::size_t offset_ = 0;          // samples made of this pass
    std::size_t next_ = 0;            // the next strike of this pass to begin
    std::array<float, CHUNK> mix_{};
    std::array<float, CHUNK> dry_{};  // one note's samples of this step
};

SynthTrack::SynthTrack(Score score) : score_(std::move(score)) {
    frames_ = static_cast<std::size_t>(std::lround(score_.seconds * AUDIO_FREQUENCY));
    wrap_ = score_.loop;
    std::uint32_t order = 0;
    for (const ScoreNote& job : score_.notes) {
        ++order;
        const auto start = static_cast<std::size_t>(std::lround(job.start * AUDIO_FREQUENCY));
        if (frames_ == 0 || (start >= frames_ && !wrap_)) continue;
        const SynthVoice& voice = *job.voice;
        if (job.amplitude == 0 || voice.gain == 0) continue;  // silent: a whole rendering skips it too
        const NoteSpec note{start % frames_, job.hold, job.frequency, job.amplitude, job.seed};
        const std::size_t length = NotePlayer(voice, note).Length();
        const auto gap = static_cast<std::size_t>(std::lround(voice.echo.delay * AUDIO_FREQUENCY));
        float echoLevel = 1;
        for (int r = 0; r <= voice.echo.Repeats(); ++r, echoLevel *= voice.echo.feedback) {
            std::size_t at = note.start + static_cast<std::size_t>(r) * gap;
            if (at >= frames_) {
                if (!wrap_) break;
                at %= frames_;
            }
            NoteSpec echo = note;
            echo.start = at;
            strikes_.push_back(Strike{&voice, echo, echoLevel, order, length});
        }
    }
    std::stable_sort(strikes_.begin(), strikes_.end(),
                     [](const Strike& a, const Strike& b) { return a.note.start < b.note.start; });
    capacity_ = CountMostSounding();

    Stream pass(*this);
    float loudest = 0;
    while (const std::size_t n = pass.MixChunk(CHUNK, false))
        for (std::size_t k = 0; k < n; ++k) loudest = std::max(loudest, std::abs(pass.Mixed()[k]));
    scale_ = loudest > 0 ? score_.peak / loudest : 0;
}

std::size_t SynthTrack::CountMostSounding() const {
    if (frames_ == 0) return 0;
    // Each strike sounds over its length, plus a chunk: a step keeps the notes that end in it while it
    // begins new ones. A loop's strikes come round every pass.
    std::size_t always = 0;
    std::vector<std::pair<std::size_t, int>> edges;
    auto span = [&edges](std::size_t from, std::size_t to) {
        edges.emplace_back(from, 1);
        edges.emplace_back(to, -1);
    };
    for (const Strike& s : strikes_) {
        const std::size_t reach = s.length + CHUNK;
        if (!wrap_) {
            span(s.note.start, std::min(s.note.start + reach, frames_));
            continue;
        }
        always += reach / frames_;
        const std::size_t rest = reach % frames_;
        if (rest == 0) continue;
        if (s.note.start + rest <= frames_) {
            span(s.note.start, s.note.start + rest);
        } else {
            span(s.note.start, frames_);
            span(0, s.note.start + rest - frames_);
        }
    }
    std::sort(edges.begin(), edges.end());  // at one place, ends (-1) before starts
    long sounding = 0;
    long most = 0;
    for (const auto& [at, step] : edges) most = std::max(most, sounding += step);
    return always + static_cast<std::size_t>(most);
}

std::unique_ptr<ClipStream> SynthTrack::Open() const {
    return std::make_unique<Stream>(*this);
}

}  // namespace engine
