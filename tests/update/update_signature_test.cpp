#include "update/update_signature.h"

#include <gtest/gtest.h>
#include <string>

namespace brastelin {
namespace {

std::string SignedBy(const UpdateSecretKey& key, std::string_view product, std::string_view version,
                     std::string_view bytes) {
    SignedUpdate update(product, version);
    update.Add(bytes.data(), bytes.size());
    return update.Sign(key);
}

bool Verifies(const UpdatePublicKey& key, std::string_view signature, std::string_view product,
              std::string_view version, std::string_view bytes) {
    SignedUpdate update(product, version);
    // In two blocks, as a download arrives.
    update.Add(bytes.data(), bytes.size() / 2);
    update.Add(bytes.data() + bytes.size() / 2, bytes.size() - bytes.size() / 2);
    const auto decoded = SignatureOf(signature);
    return decoded && update.Verify(*decoded, key);
}

TEST(UpdateSignature, VerifiesOnlyTheSignedProductVersionAndBytes) {
    const UpdateKeyPair keys = MakeUpdateKeyPair();
    const UpdateKeyPair otherKeys = MakeUpdateKeyPair();
    const std::string signature = SignedBy(keys.Secret, "Brastelin", "4.8", "zip bytes");
    struct Case {
        const char* what;
        const UpdatePublicKey& key;
        std::string product, version, bytes;
        bool verifies;
    } cases[] = {
        {"as signed", keys.Public, "Brastelin", "4.8", "zip bytes", true},
        {"a changed byte", keys.Public, "Brastelin", "4.8", "zip bytez", false},
        {"another version", keys.Public, "Brastelin", "4.9", "zip bytes", false},
        {"another product", keys.Public, "Brastelin2", "4.8", "zip bytes", false},
        // Text moved between product and version must not give the same signed bytes.
        {"a shifted boundary", keys.Public, "Brastelin4", ".8", "zip bytes", false},
        {"another key", otherKeys.Public, "Brastelin", "4.8", "zip bytes", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Verifies(c.key, signature, c.product, c.version, c.bytes), c.verifies) << c.what;
    }
}

TEST(UpdateSignature, RefusesSignaturesThatAreNotBase64OfTheRightSize) {
    const UpdateKeyPair keys = MakeUpdateKeyPair();
    const std::string signature = SignedBy(keys.Secret, "Brastelin", "4.8", "zip");
    for (const std::string& text :
         {std::string(), std::string("not base64!"), signature.substr(4), signature + "AAAA"}) {
        EXPECT_FALSE(Verifies(keys.Public, text, "Brastelin", "4.8", "zip")) << text;
    }
}

TEST(UpdateSignature, KeysRoundTripThroughBase64) {
    const UpdateKeyPair keys = MakeUpdateKeyPair();
    EXPECT_EQ(PublicKeyOf(Base64Of(keys.Public)), keys.Public);
    EXPECT_EQ(SecretKeyOf(Base64Of(keys.Secret)), keys.Secret);
    // A secret key is no public key, and the other way round.
    EXPECT_FALSE(PublicKeyOf(Base64Of(keys.Secret)));
    EXPECT_FALSE(SecretKeyOf(Base64Of(keys.Public)));
}

} // namespace
} // namespace brastelin
