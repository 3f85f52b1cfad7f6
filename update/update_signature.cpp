#include "update/update_signature.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace brastelin {

namespace {

void StartSodium() {
    if (sodium_init() < 0) {
        throw std::runtime_error("The signature library cannot start");
    }
}

constexpr int Variant = sodium_base64_VARIANT_ORIGINAL;

template <size_t N> std::optional<std::array<unsigned char, N>> Decoded(std::string_view base64) {
    StartSodium();
    // One byte of room beyond N tells a text that is too long from one that fits.
    std::array<unsigned char, N + 1> bytes{};
    size_t length = 0;
    const char* end = nullptr;
    if (sodium_base642bin(bytes.data(), bytes.size(), base64.data(), base64.size(), nullptr,
                          &length, &end, Variant) != 0 ||
        end != base64.data() + base64.size() || length != N) {
        return std::nullopt;
    }
    std::array<unsigned char, N> key{};
    std::copy_n(bytes.begin(), N, key.begin());
    return key;
}

} // namespace

UpdateKeyPair MakeUpdateKeyPair() {
    StartSodium();
    UpdateKeyPair pair;
    crypto_sign_keypair(pair.Public.data(), pair.Secret.data());
    return pair;
}

std::string Base64Of(const unsigned char* bytes, size_t size) {
    StartSodium();
    std::string text(sodium_base64_ENCODED_LEN(size, Variant), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes, size, Variant);
    text.resize(text.size() - 1); // the terminating zero
    return text;
}

std::optional<UpdatePublicKey> PublicKeyOf(std::string_view base64) {
    return Decoded<crypto_sign_PUBLICKEYBYTES>(base64);
}

std::optional<UpdateSecretKey> SecretKeyOf(std::string_view base64) {
    return Decoded<crypto_sign_SECRETKEYBYTES>(base64);
}

std::optional<UpdateSignature> SignatureOf(std::string_view base64) {
    return Decoded<crypto_sign_BYTES>(base64);
}

SignedUpdate::SignedUpdate(std::string_view productName, std::string_view version) {
    StartSodium();
    crypto_sign_init(&state_);
    AddText(productName);
    AddText(version);
}

void SignedUpdate::AddText(std::string_view text) {
    const uint64_t size = text.size();
    std::array<unsigned char, 8> length{};
    for (size_t i = 0; i < length.size(); ++i) {
        length[i] = static_cast<unsigned char>(size >> (8 * i));
    }
    Add(length.data(), length.size());
    Add(text.data(), text.size());
}

void SignedUpdate::Add(const void* bytes, size_t size) {
    crypto_sign_update(&state_, static_cast<const unsigned char*>(bytes), size);
}

bool SignedUpdate::Verify(const UpdateSignature& signature, const UpdatePublicKey& key) {
    return crypto_sign_final_verify(&state_, signature.data(), key.data()) == 0;
}

std::string SignedUpdate::Sign(const UpdateSecretKey& key) {
    UpdateSignature signature{};
    crypto_sign_final_create(&state_, signature.data(), nullptr, key.data());
    return Base64Of(signature);
}

} // namespace brastelin
