/*
 * Encrypt runs the cipher and writes its raw bytes as Base64, and Decrypt undoes the two steps in
 * reverse order. Both share RunCipher, which differs between them only in the direction flag. The
 * key and the vector come from the AESTool at each call, so no cipher state is kept between calls.
 */
#include "save/aes_tool.h"

#include <openssl/evp.h>

#include <memory>

#include "base/log.h"
#include "save/base64.h"

namespace Velmora {
namespace {

enum class Direction { Decrypt, Encrypt };

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* ConstBytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string RunCipher(const AESTool& tool, std::string_view input, Direction direction) {
    // OpenSSL gets bare pointers and reads 16 bytes from each, so the sizes have to be checked
    // here.
    if (!tool.IsConfigured()) throw TracedError("[AESTool] The key and the vector must be 16 bytes each.");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding makes the output longer than the input: 5 bytes become 16, and 16 become 32.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int length = 0;
    int tailLength = 0;
    // The steps run in this order and stop at the first failure. When decrypting, the final step
    // also fails for a length that is no multiple of 16 or for wrong padding.
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, ConstBytes(tool.kye), ConstBytes(tool.iv),
                           direction == Direction::Encrypt) ||
        !EVP_CipherUpdate(context.get(), Bytes(output), &length, ConstBytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Bytes(output) + length, &tailLength))
        throw TracedError("[AESTool] The cipher refused the text.");
    output.resize(length + tailLength);
    return output;
}

}  // namespace

std::string AESTool::Encrypt(std::string_view plainText) const {
    return Base64::Encode(RunCipher(*this, plainText, Direction::Encrypt));
}

std::string AESTool::Decrypt(std::string_view cipherText) const {
    return RunCipher(*this, Base64::Decode(cipherText), Direction::Decrypt);
}

}  // namespace Velmora
