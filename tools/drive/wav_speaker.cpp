/*
 * Mixes the game's voices into memory and measures them on the way. `Start` adds a voice, and
 * `RenderUntil` advances all of them sample by sample, keeping the plain mix in `sum` and the
 * limited one in `output`. `Play` gathers each voice's energy, `Retire` turns a finished voice
 * into a `heard` record, and `Report` sums those up by clip. The length of `sum` is the clock: a
 * voice that is started, changed or stopped between two renders is so from the sample reached.
 */
#include "drive/wav_speaker.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/log.h"
#include "engine/audio/audio_clip.h"
#include "sound/sound_meter.h"

namespace Velmora {
namespace {

// As the device speaker has them.
constexpr size_t channelCount = 48;
constexpr size_t stopSamples = soundSampleRate / 20;

/// The gain of each ear as the device applies it: a volume in 128 steps and a pan in 255.
Vec2 DeviceGain(StereoGain gain) {
    const float level = std::max(gain.left, gain.right);
    if (level <= 0) return Vec2{0};
    // The louder ear sets the volume and the pan scales each ear against it. Gains of 0.5 and 0.25
    // give a volume of 64/128 and pans of 255/255 and 128/255, so 0.5 and about 0.251.
    const float volume = std::round(level * 128) / 128;
    return Vec2{std::round(gain.left / level * 255) / 255, std::round(gain.right / level * 255) / 255} * volume;
}

float Level(Vec2 sample) { return std::max(std::abs(sample.x), std::abs(sample.y)); }

float PeakDecibels(const StereoSamples& samples) {
    float peak = 0;
    for (Vec2 sample : samples) peak = std::max(peak, Level(sample));
    // `Decibels` is given a power, here as elsewhere, so the peak is squared.
    return Decibels(double{peak} * peak);
}

float Median(std::vector<float> values) {
    std::ranges::sort(values);
    // Of an even number of values this takes the upper middle one: -30 and -20 give -20.
    return values.empty() ? -120 : values[values.size() / 2];
}

}  // namespace

WavSpeaker::WavSpeaker(std::string soundFolder) : folder(std::move(soundFolder)) {}

Speaker::VoiceId WavSpeaker::Start(const AudioClip& clip, bool repeats, StereoGain gain) {
    const StereoSamples& samples = Load(clip.assetName);
    // 0 stands for no voice: `Find` gives null for it, so later calls with it do nothing. A voice
    // that is fading out still takes up a channel.
    if (samples.empty() || voices.size() >= channelCount) return 0;
    // The voice points into `files`, so an entry there must stay where it is for as long as the
    // voice plays.
    voices.push_back({.id = ++lastVoice,
                      .clip = clip.assetName,
                      .samples = &samples,
                      .repeats = repeats,
                      .gain = DeviceGain(gain),
                      .startSample = sum.size()});
    return lastVoice;
}

void WavSpeaker::SetGain(VoiceId voice, StereoGain gain) {
    if (Voice* found = Find(voice)) found->gain = DeviceGain(gain);
}

void WavSpeaker::Stop(VoiceId voice) {
    // A voice already fading is left alone, or a second stop would start its fade over at full
    // strength.
    if (Voice* found = Find(voice); found && found->fadeLeft == 0) found->fadeLeft = stopSamples;
}

void WavSpeaker::RenderUntil(double seconds) {
    // A point in time from the start, not a duration; one that has already been reached renders
    // nothing.
    const auto end = static_cast<size_t>(std::llround(seconds * soundSampleRate));
    for (size_t index = sum.size(); index < end; ++index) {
        Vec2 mixed{0};
        for (auto voice = voices.begin(); voice != voices.end();) {
            Vec2 sample;
            if (Play(*voice, sample)) {
                mixed += sample;
                ++voice;
            } else {
                Retire(*voice);
                voice = voices.erase(voice);
            }
        }
        sum.push_back(mixed);
        output.push_back(mixed);
        // Works in place on the two floats of the sample just stored, so `sum` keeps the mix as it
        // was before limiting.
        limiter.Apply({&output.back().x, 2});
    }
}

bool WavSpeaker::Play(Voice& voice, Vec2& sample) {
    const StereoSamples& samples = *voice.samples;
    if (voice.at == samples.size()) {
        if (!voice.repeats) return false;
        // `Start` turns away empty clips, so there is a sample to read after going back to the
        // beginning.
        voice.at = 0;
    }
    float fade = 1;
    if (voice.fadeLeft > 0) {
        // The first fading sample is scaled by (stopSamples - 1) / stopSamples, and the voice ends
        // when the count reaches 0.
        if (--voice.fadeLeft == 0) return false;
        fade = static_cast<float>(voice.fadeLeft) / stopSamples;
    }
    sample = samples[voice.at++] * voice.gain * fade;

    // The mean power of both ears, after gain and fade, so it measures the voice as played: 0.5 in
    // each ear gives 0.25.
    const double power = double{SqrLength(sample)} / 2;
    voice.energy += power;
    ++voice.length;
    voice.windowSum += power;
    if (++voice.windowFill == loudnessWindow) {
        voice.loudestWindow = std::max(voice.loudestWindow, voice.windowSum / loudnessWindow);
        voice.windowSum = 0;
        voice.windowFill = 0;
    }
    return true;
}

void WavSpeaker::Retire(const Voice& voice) {
    // An unfinished window is still divided by the full window's length, so a short sound counts
    // as quieter: half a window at a power of 0.2 counts as 0.1.
    heard.push_back({voice.clip, voice.repeats, std::max(voice.loudestWindow, voice.windowSum / loudnessWindow),
                     voice.energy, voice.length});
}

WavSpeaker::Voice* WavSpeaker::Find(VoiceId id) {
    const auto found = std::ranges::find(voices, id, &Voice::id);
    return id == 0 || found == voices.end() ? nullptr : &*found;
}

const StereoSamples& WavSpeaker::Load(const std::string& name) {
    // The entry is made before the file is read. One that cannot be decoded stays there empty, so
    // the warning comes once and `Start` refuses the clip from then on.
    const auto [entry, isNew] = files.try_emplace(name);
    if (!isNew) return entry->second;
    const std::string path = fmt::format("{}/{}.wav", folder, name);
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    try {
        entry->second = DecodeWav(bytes.str());
    } catch (const std::runtime_error& failure) {
        Log::Warning("The sound \"{}\" cannot be played: {}", path, failure.what());
    }
    return entry->second;
}

void WavSpeaker::Write(const std::string& path) {
    std::ofstream(path, std::ios::binary) << EncodeWav(output);
    std::ofstream(path + ".json") << Report() << '\n';
}

std::string WavSpeaker::Report() {
    // What still plays counts as heard so far.
    for (const Voice& voice : voices) Retire(voice);
    // Cleared so that another report does not count them twice. Their ids find nothing from here
    // on.
    voices.clear();

    struct Clip {
        std::vector<float> loudest;
        double energy = 0;
        size_t length = 0;
        bool repeats = false;
    };
    std::map<std::string, Clip> clips;
    for (const Heard& voice : heard) {
        Clip& clip = clips[voice.clip];
        clip.loudest.push_back(Decibels(voice.loudestWindow));
        clip.energy += voice.energy;
        clip.length += voice.length;
        clip.repeats |= voice.repeats;
    }

    // The peak, its time and the samples over the ceiling come from the mix before limiting;
    // `outputPeak` and the share above 2 kHz come from what is written to the file.
    nlohmann::json report = {
        {"seconds", static_cast<double>(sum.size()) / soundSampleRate},
        {"peak", PeakDecibels(sum)},
        {"outputPeak", PeakDecibels(output)},
        {"peakSeconds",
         sum.empty() ? 0.0
                     : static_cast<double>(std::ranges::max_element(sum, {}, Level) - sum.begin()) / soundSampleRate},
        {"samplesOverCeiling",
         std::ranges::count_if(sum, [](Vec2 sample) { return Level(sample) > Limiter::ceiling; })},
        {"shareAbove2kHz", ShareAbove(output, 2000)},
    };
    for (const auto& [name, clip] : clips) {
        nlohmann::json& entry = report["clips"][name];
        // `loudest` is the median over the clip's voices, while `level` averages over all their
        // samples. A voice retired before anything was rendered has length 0, hence the divisor of
        // at least 1. The last two figures describe the loaded file, whatever gain it was played
        // at.
        entry = {{"voices", clip.loudest.size()},
                 {"loudest", Median(clip.loudest)},
                 {"level", Decibels(clip.energy / static_cast<double>(std::max<size_t>(clip.length, 1)))},
                 {"repeats", clip.repeats},
                 {"shareAbove2kHz", ShareAbove(files.at(name), 2000)},
                 {"seconds", static_cast<double>(files.at(name).size()) / soundSampleRate}};
    }
    return report.dump(2);
}

}  // namespace Velmora
