/*
 * Writes and reads sound as a fixed 44-byte header followed by 16-bit left and right samples,
 * lowest byte first. DecodeWav looks for each field at the place where EncodeWav puts it, so a
 * change to the header must be made in both.
 */
#include "sound/wav_file.h"

#include <stdexcept>

#include "engine/audio/speaker.h"

namespace Velmora {
namespace {

constexpr int frameBytes = 4;
constexpr size_t headerBytes = 44;

// Builds the number from its highest byte down, so 34 12 in hex reads as 1234. The caller must
// make sure the bytes exist.
int64_t ReadNumber(std::string_view bytes, size_t at, int size) {
    uint64_t value = 0;
    for (int index = size - 1; index >= 0; --index) value = value << 8 | static_cast<uint8_t>(bytes[at + index]);
    // Samples are signed; the sizes in the header never reach the top bit.
    return size == 2 ? static_cast<int16_t>(value) : static_cast<int64_t>(value);
}

}  // namespace

std::string EncodeWav(const StereoSamples& samples) {
    std::string bytes;
    const auto put = [&bytes](int64_t value, int size) {
        for (int index = 0; index < size; ++index) bytes.push_back(static_cast<char>(value >> (8 * index)));
    };
    const int64_t dataBytes = std::ssize(samples) * frameBytes;
    bytes += "RIFF";
    // The size leaves out the first 8 of the 44 header bytes.
    put(36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(16, 4);  // the size of the format block
    put(1, 2);   // plain samples
    put(2, 2);   // channels
    put(soundSampleRate, 4);
    put(int64_t{soundSampleRate} * frameBytes, 4);
    put(frameBytes, 2);
    put(16, 2);  // bits
    bytes += "data";
    put(dataBytes, 4);
    // Clamping comes first, because a larger value would wrap round to the opposite sign in 16
    // bits.
    for (Vec2 sample : samples)
        for (float side : {sample.x, sample.y}) put(std::lrint(Clamp(side, -1.0f, 1.0f) * 32767), 2);
    return bytes;
}

StereoSamples DecodeWav(std::string_view bytes) {
    // The length test must stay first: it guards the reads after it.
    const bool isOurs = bytes.size() >= headerBytes && bytes.starts_with("RIFF") && bytes.substr(8, 8) == "WAVEfmt " &&
                        ReadNumber(bytes, 20, 2) == 1 && ReadNumber(bytes, 22, 2) == 2 &&
                        ReadNumber(bytes, 24, 4) == soundSampleRate && ReadNumber(bytes, 34, 2) == 16 &&
                        bytes.substr(36, 4) == "data";
    if (!isOurs) throw std::runtime_error("Not a 16-bit stereo WAV file at the game's rate");
    // A file cut short yields the whole frames it has: 103 bytes of data give 25.
    const size_t dataBytes = std::min<size_t>(ReadNumber(bytes, 40, 4), bytes.size() - headerBytes);
    StereoSamples samples(dataBytes / frameBytes);
    for (size_t index = 0; index < samples.size(); ++index) {
        const size_t at = headerBytes + index * frameBytes;
        samples[index] =
            Vec2{static_cast<float>(ReadNumber(bytes, at, 2)), static_cast<float>(ReadNumber(bytes, at + 2, 2))} /
            32767.0f;
    }
    return samples;
}

}  // namespace Velmora
