// A small text cipher that makes the player id opaque: AES-128 in CBC mode, written as Base64.
#pragma once

#include <string>
#include <string_view>

#include "base/fields.h"

namespace Velmora {

/// Failures throw `TracedError`.
struct AESTool {
    /// Both are settings, of 16 bytes each.
    std::string kye;
    std::string iv;

    bool IsConfigured() const { return kye.size() == 16 && iv.size() == 16; }
    std::string Encrypt(std::string_view plainText) const;
    std::string Decrypt(std::string_view cipherText) const;

    void Describe(Fields& fields) { fields("kye", kye)("iv", iv); }
};

}  // namespace Velmora
