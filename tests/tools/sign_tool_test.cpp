#include "tests/support/temp_folder.h"
#include "update/update_signature.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace brastelin {
namespace {

class SignTool : public ::testing::Test {
protected:
    // The tool's exit status; its output lands in Output and Errors.
    int Run(const std::string& arguments) {
        const std::string command = std::string(BRASTELIN_SIGN) + " " + arguments + " >'" +
                                    (folder / "stdout").string() + "' 2>'" +
                                    (folder / "stderr").string() + "'";
        const int status = std::system(command.c_str());
        Output = test::ReadBytes(folder / "stdout");
        Errors = test::ReadBytes(folder / "stderr");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string In(const std::string& name) const { return "'" + (folder / name).string() + "'"; }

    test::TempFolder folder;
    std::string Output;
    std::string Errors;
};

TEST_F(SignTool, SignsAFileSoThatThePublicKeyVerifiesItForThatVersion) {
    ASSERT_EQ(Run("keygen " + In("secret.key")), 0) << Errors;
    const auto publicKey = PublicKeyOf(Output.substr(0, Output.find('\n')));
    ASSERT_TRUE(publicKey) << Output;
    EXPECT_EQ(test::ReadBytes(folder / "secret.key.pub"), Output);
    struct stat info {};
    ASSERT_EQ(::stat((folder / "secret.key").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    test::WriteBytes(folder / "update.zip", std::string(200000, 'z'));
    ASSERT_EQ(Run("sign " + In("update.zip") + " --version 4.8 --key " + In("secret.key")), 0)
        << Errors;
    const std::string prefix = "<meta name=\"mxSignature\" content=\"";
    ASSERT_EQ(Output.rfind(prefix, 0), 0u) << Output;
    const auto signature =
        SignatureOf(Output.substr(prefix.size(), Output.find('"', prefix.size()) - prefix.size()));
    ASSERT_TRUE(signature) << Output;
    for (const char* version : {"4.8", "4.9"}) {
        SignedUpdate update("Brastelin", version);
        const std::string bytes(200000, 'z');
        update.Add(bytes.data(), bytes.size());
        EXPECT_EQ(update.Verify(*signature, *publicKey), version == std::string("4.8")) << version;
    }
}

// Neither key file may be replaced, and a refused keygen must leave nothing that blocks a retry.
TEST_F(SignTool, KeygenWritesNothingWhenEitherKeyFileIsInTheWay) {
    for (const auto& [existing, other] : {std::pair{"k", "k.pub"}, std::pair{"k.pub", "k"}}) {
        std::filesystem::remove(folder / "k");
        std::filesystem::remove(folder / "k.pub");
        test::WriteBytes(folder / existing, "kept");
        EXPECT_EQ(Run("keygen " + In("k")), 1) << existing;
        EXPECT_NE(Errors.find((folder / existing).string() + "\": File exists"), std::string::npos)
            << Errors;
        EXPECT_EQ(test::ReadBytes(folder / existing), "kept");
        EXPECT_FALSE(std::filesystem::exists(folder / other)) << existing;
        std::filesystem::remove(folder / existing);
        EXPECT_EQ(Run("keygen " + In("k")), 0) << Errors;
    }
}

TEST_F(SignTool, RefusesToReplaceAKeyOrToSignWithoutWhatItNeeds) {
    ASSERT_EQ(Run("keygen " + In("secret.key")), 0) << Errors;
    const std::string secret = test::ReadBytes(folder / "secret.key");
    EXPECT_EQ(Run("keygen " + In("secret.key")), 1);
    EXPECT_NE(Errors.find("secret.key"), std::string::npos) << Errors;
    EXPECT_EQ(test::ReadBytes(folder / "secret.key"), secret);

    test::WriteBytes(folder / "update.zip", "zip");
    test::WriteBytes(folder / "public.key", test::ReadBytes(folder / "secret.key.pub"));
    EXPECT_EQ(Run("sign " + In("update.zip") + " --key " + In("secret.key")), 2);
    EXPECT_EQ(Run("sign " + In("update.zip") + " --version 4.8"), 2);
    EXPECT_EQ(Run("sign " + In("update.zip") + " --version 4.8 --key " + In("public.key")), 1);
    EXPECT_NE(Errors.find("holds no secret key"), std::string::npos) << Errors;
    EXPECT_EQ(Run("sign " + In("missing.zip") + " --version 4.8 --key " + In("secret.key")), 1);
    EXPECT_TRUE(Output.empty()) << Output;
}

} // namespace
} // namespace brastelin
