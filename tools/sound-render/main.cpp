// sound-render: renders sound recipes to WAV files for listening, and reports their length and levels.

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/Synthesizer.hpp"
#include "engine/object/Resources.hpp"

namespace {

// WAV stores numbers with the low byte first. Splitting by shifts gives that order on any host:
// 0x1234 is written as 34 12.
void Put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

// The low half goes first, which together with Put16 gives full little-endian order.
void Put32(std::ofstream& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xffff));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

/// 16-bit PCM WAV, any channel count, 44100 Hz.
bool WriteWav(const engine::AudioClip& clip, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    const auto channels = static_cast<std::uint16_t>(clip.Channels());
    // Two bytes per sample: one second of stereo is 44100 * 2 * 2 = 176400 bytes.
    const auto dataBytes = static_cast<std::uint32_t>(clip.Frames() * channels * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8 byte header: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    // Size of the format fields that follow, then format 1, plain PCM. Their order and widths are
    // fixed by the format.
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, channels);
    Put32(out, engine::AUDIO_FREQUENCY);
    // Bytes per second, 88200 for mono; the next field is the bytes of one frame over all
    // channels.
    Put32(out, engine::AUDIO_FREQUENCY * channels * 2u);
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    // Channels are interleaved: every channel of one frame comes before the next frame.
    for (std::size_t f = 0; f < clip.Frames(); ++f)
        for (int c = 0; c < channels; ++c) {
            // Clamped first because 1.2 * 32767 is about 39320, which doesn't fit 16 bits and
            // would flip to a negative value, heard as a click.
            const float s = std::fmax(-1.0f, std::fmin(1.0f, clip.Sample(f, c)));
            Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lrint(s * 32767))));
        }
    return static_cast<bool>(out);
}

void Report(const engine::AudioClip& clip, const std::string& name) {
    double sum = 0;
    for (std::size_t f = 0; f < clip.Frames(); ++f)
        sum += static_cast<double>(clip.Sample(f)) * clip.Sample(f);
    // A clip without frames reports 0 instead of dividing by zero.
    const double rms = clip.Frames() ? std::sqrt(sum / static_cast<double>(clip.Frames())) : 0;
    std::printf("%-24s %7.3f s  peak %.3f  rms %.3f\n", name.c_str(), clip.Length(), clip.Peak(), rms);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Renders sound recipes (assets/Sounds/NAME.json) to WAV and reports their levels"};
    std::string assets = "assets";
    std::string outDir;
    std::vector<std::string> names;
    app.add_option("--assets", assets, "the assets folder");
    app.add_option("--out", outDir, "write NAME.wav files into this folder");
    app.add_option("names", names, "recipe names such as Sounds/punch; every recipe under Sounds when none");
    CLI11_PARSE(app, argc, argv);

    engine::Resources resources;
    resources.SetRoot(assets);
    // With no names given, the list is filled from the folder, so both cases share the loop below.
    if (names.empty())
        for (const engine::Asset* a : resources.LoadAll("Sounds")) names.push_back(a->name);
    int failures = 0;
    for (const std::string& name : names) {
        const engine::Asset* asset = resources.Load(name);
        if (!asset) {
            std::fprintf(stderr, "no recipe %s\n", name.c_str());
            ++failures;
            continue;
        }
        // "Sounds/punch" becomes "punch". Without a slash, rfind gives npos, and adding 1 wraps to
        // 0, which keeps the whole name.
        const std::string clipName = name.substr(name.rfind('/') + 1);
        const engine::AudioClip clip = engine::Synthesize(asset->values, clipName);
        Report(clip, name);
        if (!outDir.empty()) {
            // Does nothing when the folder already exists, so repeating it for each clip is
            // harmless.
            std::filesystem::create_directories(outDir);
            if (!WriteWav(clip, std::filesystem::path(outDir) / (clipName + ".wav"))) {
                std::fprintf(stderr, "cannot write %s.wav\n", clipName.c_str());
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
