// Signs an update for its information page. `keygen` makes the key pair once; `sign` gives the
// mxSignature element for a download file and the version the page announces.
#include "update/update_signature.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace brastelin;

constexpr const char* Usage =
    "Usage: brastelin-sign keygen SECRET_KEY_FILE\n"
    "         Writes a new key pair: the secret key to SECRET_KEY_FILE (readable by you alone;\n"
    "         an existing file is never replaced), the public key to SECRET_KEY_FILE.pub, and\n"
    "         prints the public key.\n"
    "       brastelin-sign sign FILE --version V --key SECRET_KEY_FILE [--product NAME]\n"
    "         Prints the mxSignature element of the page that offers FILE as version V of\n"
    "         product NAME (\"Brastelin\" unless given).\n";

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// A file created anew, never one that existed; removed again unless Keep is called.
class NewFile {
public:
    NewFile(std::string name, mode_t mode) : name_(std::move(name)) {
        fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd_ < 0) {
            throw std::runtime_error("Cannot create \"" + name_ + "\": " + std::strerror(errno));
        }
    }
    ~NewFile() {
        if (fd_ >= 0) {
            ::close(fd_);
            ::unlink(name_.c_str());
        }
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    void Write(const std::string& text) {
        if (::write(fd_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            throw std::runtime_error("Cannot write \"" + name_ + "\"");
        }
    }
    void Keep() {
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0) {
            ::unlink(name_.c_str());
            throw std::runtime_error("Cannot write \"" + name_ + "\"");
        }
    }

private:
    std::string name_;
    int fd_ = -1;
};

int KeyGen(const std::vector<std::string>& arguments) {
    if (arguments.size() != 1) {
        throw UsageError("keygen takes the name of the secret key file");
    }
    // Both files are claimed before either is written, so that a key file in the way leaves
    // nothing behind and a retry after removing it succeeds.
    NewFile secretFile(arguments[0], 0600);
    NewFile publicFile(arguments[0] + ".pub", 0644);
    const UpdateKeyPair pair = MakeUpdateKeyPair();
    const std::string publicText = Base64Of(pair.Public);
    secretFile.Write(Base64Of(pair.Secret) + "\n");
    publicFile.Write(publicText + "\n");
    secretFile.Keep();
    publicFile.Keep();
    std::cout << publicText << "\n";
    return 0;
}

UpdateSecretKey ReadSecretKey(const std::string& file) {
    std::ifstream input(file);
    std::stringstream text;
    text << input.rdbuf();
    if (!input) {
        throw std::runtime_error("Cannot read the secret key file \"" + file + "\"");
    }
    const auto key = SecretKeyOf(Trimmed(text.str()));
    if (!key) {
        throw std::runtime_error("\"" + file + "\" holds no secret key");
    }
    return *key;
}

int Sign(const std::vector<std::string>& arguments) {
    std::string file, version, keyFile, product = "Brastelin";
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        std::string* value = argument == "--version"   ? &version
                             : argument == "--key"     ? &keyFile
                             : argument == "--product" ? &product
                                                       : nullptr;
        if (value != nullptr) {
            if (++i == arguments.size()) {
                throw UsageError(argument + " needs a value");
            }
            *value = arguments[i];
        } else if (file.empty() && !argument.starts_with("--")) {
            file = argument;
        } else {
            throw UsageError("unexpected argument '" + argument + "'");
        }
    }
    if (file.empty() || version.empty() || keyFile.empty()) {
        throw UsageError("sign needs a FILE, --version and --key");
    }
    const UpdateSecretKey key = ReadSecretKey(keyFile);
    std::ifstream input(file, std::ios::binary);
    if (!input) {
        throw std::runtime_error("Cannot read \"" + file + "\"");
    }
    SignedUpdate update(product, version);
    std::vector<char> block(1 << 16);
    while (input.read(block.data(), static_cast<std::streamsize>(block.size())) ||
           input.gcount() > 0) {
        update.Add(block.data(), static_cast<size_t>(input.gcount()));
    }
    if (input.bad()) {
        throw std::runtime_error("Cannot read \"" + file + "\"");
    }
    std::cout << "<meta name=\"mxSignature\" content=\"" << update.Sign(key) << "\">\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.empty()) {
            throw UsageError("no command");
        }
        const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
        if (arguments[0] == "keygen") {
            return KeyGen(rest);
        }
        if (arguments[0] == "sign") {
            return Sign(rest);
        }
        if (arguments[0] == "--help") {
            std::cout << Usage;
            return 0;
        }
        throw UsageError("unknown command '" + arguments[0] + "'");
    } catch (const UsageError& error) {
        std::cerr << "brastelin-sign: " << error.what() << "\n" << Usage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "brastelin-sign: " << error.what() << "\n";
        return 1;
    }
}
