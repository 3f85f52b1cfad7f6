#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <sodium.h>
#include <string>
#include <string_view>

namespace brastelin {

using UpdatePublicKey = std::array<unsigned char, crypto_sign_PUBLICKEYBYTES>;
using UpdateSecretKey = std::array<unsigned char, crypto_sign_SECRETKEYBYTES>;
using UpdateSignature = std::array<unsigned char, crypto_sign_BYTES>;

struct UpdateKeyPair {
    UpdatePublicKey Public{};
    UpdateSecretKey Secret{};
};

// A fresh Ed25519 key pair for signing updates.
UpdateKeyPair MakeUpdateKeyPair();

// Keys and signatures travel as standard base64. Decoding gives nothing for a text that is not
// base64 of exactly the key's size.
std::string Base64Of(const unsigned char* bytes, size_t size);
template <size_t N> std::string Base64Of(const std::array<unsigned char, N>& bytes) {
    return Base64Of(bytes.data(), bytes.size());
}
std::optional<UpdatePublicKey> PublicKeyOf(std::string_view base64);
std::optional<UpdateSecretKey> SecretKeyOf(std::string_view base64);
std::optional<UpdateSignature> SignatureOf(std::string_view base64);

// What an update signature covers: the product name and the version, each with its length in
// front so that no other pair of texts gives the same bytes, then the bytes of the download file.
// Signing the version keeps an old signed file from being offered as a newer one. The file is
// fed in blocks as it arrives (Ed25519 over its SHA-512 digest, so nothing is held in memory).
class SignedUpdate {
public:
    SignedUpdate(std::string_view productName, std::string_view version);

    void Add(const void* bytes, size_t size);

    // Whether the signature is the key's over everything added. Ends the check: call once.
    [[nodiscard]] bool Verify(const UpdateSignature& signature, const UpdatePublicKey& key);
    // The base64 signature over everything added. Ends the check: call once.
    std::string Sign(const UpdateSecretKey& key);

private:
    void AddText(std::string_view text);

    crypto_sign_state state_{};
};

} // namespace brastelin
