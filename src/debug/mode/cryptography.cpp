#include "debug/mode/cryptography.h"

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <memory>
#include <span>
#include <vector>

#include "base/log.h"
#include "save/base64.h"

namespace Velmora {
namespace {

template <class T>
using Held = std::unique_ptr<T, void (*)(T*)>;

struct KeyElement {
    const char* tag;
    const char* parameter;
    /// Readers of this key form expect each number at its full width, in bytes.
    int width;
};

constexpr int keyBits = 2048;
constexpr KeyElement keyElements[] = {
    {"Modulus", OSSL_PKEY_PARAM_RSA_N, 256},
    {"Exponent", OSSL_PKEY_PARAM_RSA_E, 3},
    {"P", OSSL_PKEY_PARAM_RSA_FACTOR1, 128},
    {"Q", OSSL_PKEY_PARAM_RSA_FACTOR2, 128},
    {"DP", OSSL_PKEY_PARAM_RSA_EXPONENT1, 128},
    {"DQ", OSSL_PKEY_PARAM_RSA_EXPONENT2, 128},
    {"InverseQ", OSSL_PKEY_PARAM_RSA_COEFFICIENT1, 128},
    {"D", OSSL_PKEY_PARAM_RSA_D, 256},
};

/// What sets the two halves of a key apart.
struct KeyHalf {
    std::span<const KeyElement> elements;
    int selection;
    decltype(&EVP_PKEY_encrypt_init) begin;
    decltype(&EVP_PKEY_encrypt) run;
    const char* refusal;
};

const KeyHalf publicHalf{std::span(keyElements).first(2), EVP_PKEY_PUBLIC_KEY, EVP_PKEY_encrypt_init, EVP_PKEY_encrypt,
                         "The text cannot be enciphered with this key."};
const KeyHalf privateHalf{keyElements, EVP_PKEY_KEYPAIR, EVP_PKEY_decrypt_init, EVP_PKEY_decrypt,
                          "The text cannot be deciphered with this key."};

void Require(bool condition, const std::string& failure) {
    if (condition) return;
    ERR_clear_error();
    throw TracedError("[Cryptography] " + failure);
}

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string WriteKey(const EVP_PKEY* key, const KeyHalf& half) {
    std::string xml;
    for (const KeyElement& element : half.elements) {
        BIGNUM* read = nullptr;
        EVP_PKEY_get_bn_param(key, element.parameter, &read);
        const Held<BIGNUM> number(read, BN_clear_free);
        std::string bytes(element.width, '\0');
        Require(number && BN_bn2binpad(number.get(), Bytes(bytes), element.width) > 0, "The key cannot be written.");
        xml += fmt::format("<{0}>{1}</{0}>", element.tag, Base64::Encode(bytes));
    }
    return "<RSAKeyValue>" + xml + "</RSAKeyValue>";
}

Held<BIGNUM> ReadNumber(std::string_view xml, const std::string& tag) {
    const size_t open = xml.find("<" + tag + ">");
    const size_t close = xml.find("</" + tag + ">", open);
    Require(close != xml.npos, "The key has no " + tag + ".");
    const size_t start = open + tag.size() + 2;
    std::string bytes = Base64::Decode(xml.substr(start, close - start));
    return {BN_bin2bn(Bytes(bytes), static_cast<int>(bytes.size()), nullptr), BN_clear_free};
}

Held<EVP_PKEY> ReadKey(std::string_view xml, const KeyHalf& half) {
    const std::string failure = "The key is not an RSA key.";
    const Held<OSSL_PARAM_BLD> builder(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
    // The builder only points at the numbers.
    std::vector<Held<BIGNUM>> numbers;
    for (const KeyElement& element : half.elements) {
        const BIGNUM* number = numbers.emplace_back(ReadNumber(xml, element.tag)).get();
        Require(builder && number && OSSL_PARAM_BLD_push_BN(builder.get(), element.parameter, number), failure);
    }
    const Held<OSSL_PARAM> parameters(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
    const Held<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY* key = nullptr;
    Require(parameters && context && EVP_PKEY_fromdata_init(context.get()) > 0 &&
                EVP_PKEY_fromdata(context.get(), &key, half.selection, parameters.get()) > 0,
            failure);
    return {key, EVP_PKEY_free};
}

std::string RunCipher(std::string_view xml, const KeyHalf& half, std::string input) {
    const Held<EVP_PKEY> key = ReadKey(xml, half);
    const Held<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(key.get(), nullptr), EVP_PKEY_CTX_free);
    std::string output(std::max(EVP_PKEY_get_size(key.get()), 0), '\0');
    size_t length = output.size();
    Require(context && half.begin(context.get()) > 0 &&
                EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING) > 0 &&
                EVP_PKEY_CTX_set_rsa_oaep_md(context.get(), EVP_sha1()) > 0 &&
                EVP_PKEY_CTX_set_rsa_mgf1_md(context.get(), EVP_sha1()) > 0 &&
                half.run(context.get(), Bytes(output), &length, Bytes(input), input.size()) > 0,
            half.refusal);
    output.resize(length);
    return output;
}

}  // namespace

Cryptography::RSAKeyPair Cryptography::CreateRSAKey() {
    const Held<EVP_PKEY> key(EVP_RSA_gen(keyBits), EVP_PKEY_free);
    Require(key != nullptr, "No key could be made.");
    return {WriteKey(key.get(), publicHalf), WriteKey(key.get(), privateHalf)};
}

std::string Cryptography::Encrypt(std::string_view publicKeyXML, std::string_view text) {
    return Base64::Encode(RunCipher(publicKeyXML, publicHalf, std::string(text)));
}

std::string Cryptography::Decrypt(std::string_view privateKeyXML, std::string_view cipherText) {
    return RunCipher(privateKeyXML, privateHalf, Base64::Decode(cipherText));
}

}  // namespace Velmora
