/*
 * Passes both directions through one helper, which gives OpenSSL's block functions a buffer of
 * `room` bytes and cuts it to the length they report.
 */
#include "save/base64.h"

#include <openssl/evp.h>

#include "base/log.h"

namespace Velmora {
namespace {

std::string Convert(int (*convert)(unsigned char*, const unsigned char*, int), std::string_view input, size_t room) {
    std::string output(room, '\0');
    const int length = convert(reinterpret_cast<unsigned char*>(output.data()),
                               reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    if (length < 0) throw TracedError("[Base64] The text is not Base64.");
    output.resize(length);
    return output;
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    // Each 3 bytes or part of them take 4 characters, and OpenSSL adds a closing zero: 4 bytes
    // need 8 + 1. The zero is not in the reported length, so Convert cuts it off.
    return Convert(EVP_EncodeBlock, bytes, (bytes.size() + 2) / 3 * 4 + 1);
}

std::string Base64::Decode(std::string_view text) {
    std::string bytes = Convert(EVP_DecodeBlock, text, text.size());
    // The decoder gives a byte for each "=" as well.
    const size_t fill = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // "TQ==" decodes to 3 bytes, of which 2 are fill, leaving 1.
    bytes.resize(bytes.size() - std::min(fill, bytes.size()));
    return bytes;
}

}  // namespace Velmora
