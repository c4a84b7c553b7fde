#include "engine/platform/device_speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <map>

#include "base/log.h"
#include "base/math.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/limiter.h"

namespace Velmora {
namespace {

constexpr int channelCount = 48;
constexpr int bufferFrames = 1024;
/// Long enough that a cut does not click.
constexpr int stopMilliseconds = 50;

class DeviceSpeaker final : public Speaker {
public:
    explicit DeviceSpeaker(std::string soundFolder) : folder(std::move(soundFolder)) {
        Mix_AllocateChannels(channelCount);
        Mix_SetPostMix(Limit, &limiter);
    }

    ~DeviceSpeaker() override {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        for (const auto& [name, chunk] : chunks) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    VoiceId Start(const AudioClip& clip, bool repeats, StereoGain gain) override {
        Mix_Chunk* chunk = Load(clip.assetName);
        const int channel = Mix_GroupAvailable(-1);
        if (!chunk || channel < 0) return 0;
        Apply(channel, gain);
        if (Mix_PlayChannel(channel, chunk, repeats ? -1 : 0) < 0) return 0;
        return voices[channel] = ++lastVoice;
    }

    void SetGain(VoiceId voice, StereoGain gain) override {
        if (const int channel = ChannelOf(voice); channel >= 0) Apply(channel, gain);
    }

    void Stop(VoiceId voice) override {
        const int channel = ChannelOf(voice);
        if (channel < 0) return;
        voices[channel] = 0;
        // The mixer refuses to fade a silent channel, and would leave it looping.
        if (Mix_FadeOutChannel(channel, stopMilliseconds) == 0) Mix_HaltChannel(channel);
    }

private:
    static void Limit(void* limiter, Uint8* mix, int bytes) {
        static_cast<Limiter*>(limiter)->Apply({reinterpret_cast<float*>(mix), bytes / sizeof(float)});
    }

    static void Apply(int channel, StereoGain gain) {
        const float level = std::max(gain.left, gain.right);
        Mix_Volume(channel, RoundToInt(level * MIX_MAX_VOLUME));
        if (level > 0)
            Mix_SetPanning(channel, RoundToInt(gain.left / level * 255), RoundToInt(gain.right / level * 255));
    }

    int ChannelOf(VoiceId voice) const {
        const auto found = std::ranges::find(voices, voice);
        return voice == 0 || found == voices.end() ? -1 : static_cast<int>(found - voices.begin());
    }

    Mix_Chunk* Load(const std::string& name) {
        const auto [entry, isNew] = chunks.try_emplace(name);
        if (isNew) {
            entry->second = Mix_LoadWAV(fmt::format("{}/{}.wav", folder, name).c_str());
            if (!entry->second) Log::Warning("The sound \"{}\" cannot be played: {}", name, Mix_GetError());
        }
        return entry->second;
    }

    std::string folder;
    /// Null for a file that failed, so that it is reported once.
    std::map<std::string, Mix_Chunk*> chunks;
    std::array<VoiceId, channelCount> voices{};
    VoiceId lastVoice = 0;
    /// Used on the sound thread only.
    Limiter limiter;
};

/// Runs `probe` with standard error closed off: the system's sound libraries print a page when they find no device.
bool Quietly(const std::function<bool()>& probe) {
    const int saved = dup(STDERR_FILENO);
    if (saved < 0) return probe();
    // The game's own lines meanwhile are kept back, not lost.
    Log::HoldPrinting(true);
    if (const int sink = open("/dev/null", O_WRONLY); sink >= 0) {
        dup2(sink, STDERR_FILENO);
        close(sink);
    }
    const bool result = probe();
    dup2(saved, STDERR_FILENO);
    close(saved);
    Log::HoldPrinting(false);
    return result;
}

bool OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // Whole-number samples would clip as the voices are added up, before the limiter sees them.
    if (Mix_OpenAudioDevice(soundSampleRate, AUDIO_F32SYS, 2, bufferFrames, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

std::unique_ptr<Speaker> OpenDeviceSpeaker(std::string soundFolder) {
    SpeakerSearch search = SearchForDeviceSpeaker(std::move(soundFolder));
    if (!search.speaker) Log::Warning("{}", search.problem);
    return std::move(search.speaker);
}

SpeakerSearch SearchForDeviceSpeaker(std::string soundFolder) {
    if (Quietly(OpenDevice)) return {std::make_unique<DeviceSpeaker>(std::move(soundFolder)), {}};
    return {nullptr, fmt::format("No sound device, so the game is silent: {}", SDL_GetError())};
}

}  // namespace Velmora
