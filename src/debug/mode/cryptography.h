// RSA for the debug password: OAEP with SHA-1, keys as XML key values and cipher texts as Base64. Every failure throws,
// and no message holds a key or a text.
#pragma once

#include <string>
#include <string_view>

namespace Velmora::Cryptography {

struct RSAKeyPair {
    std::string publicKey;
    std::string privateKey;
};

/// 2048 bits.
RSAKeyPair CreateRSAKey();
std::string Encrypt(std::string_view publicKeyXML, std::string_view text);
std::string Decrypt(std::string_view privateKeyXML, std::string_view cipherText);

}  // namespace Velmora::Cryptography
