#include "persistence/safe_file.h"

#include "persistence/errors.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace brastelin {

namespace {

std::string Quoted(const std::filesystem::path& file) {
    return "\"" + file.string() + "\"";
}

std::string ReadFailure(const std::filesystem::path& file, int error) {
    return "Cannot read " + Quoted(file) + ": " + std::strerror(error);
}

// Closes a descriptor when the reader leaves, by any path.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, uint64_t maxBytes,
                                         bool missingIsEmpty) {
    const auto notAFile = [&] {
        return FileError("Cannot read " + Quoted(file) + ": it is not a file");
    };
    // Opening a named pipe would wait for a writer forever, so only a regular file is opened,
    // and without waiting, should a pipe take its place in between.
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        if (missingIsEmpty && (errno == ENOENT || errno == ENOTDIR)) {
            return std::nullopt;
        }
        throw FileError(ReadFailure(file, errno));
    }
    if (!S_ISREG(info.st_mode)) {
        throw notAFile();
    }
    Descriptor input{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    if (input.fd < 0) {
        throw FileError(ReadFailure(file, errno));
    }
    if (::fstat(input.fd, &info) != 0) {
        throw FileError(ReadFailure(file, errno));
    }
    if (!S_ISREG(info.st_mode)) {
        throw notAFile();
    }
    const auto declared = static_cast<uint64_t>(info.st_size);
    if (declared > maxBytes) {
        throw FileError("Cannot read " + Quoted(file) + ": it holds " + std::to_string(declared) +
                        " bytes, more than the " + std::to_string(maxBytes) +
                        " bytes such a file can have");
    }
    std::string contents(static_cast<size_t>(declared), '\0');
    size_t done = 0;
    while (done < contents.size()) {
        const ssize_t got = ::read(input.fd, contents.data() + done, contents.size() - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throw FileError(ReadFailure(file, errno));
        }
        if (got == 0) {
            break; // the file shrank while being read
        }
        done += static_cast<size_t>(got);
    }
    contents.resize(done);
    return contents;
}

// The longest name most file systems take.
constexpr size_t MaxNameBytes = 255;

constexpr size_t SuffixDigits = 12;
constexpr std::string_view TemporaryExtension = ".tmp";

// The file's name with a random suffix, shortened where a long name would not leave room for it.
std::filesystem::path TemporaryBeside(const std::filesystem::path& target) {
    static std::mt19937_64 generator{std::random_device{}()};
    char suffix[20];
    const int suffixLength =
        std::snprintf(suffix, sizeof suffix, ".%012llx.tmp",
                      static_cast<unsigned long long>(generator() & 0xFFFFFFFFFFFFull));
    std::string name = target.filename().string();
    size_t keep = std::min(name.size(), MaxNameBytes - static_cast<size_t>(suffixLength));
    // Not in the middle of a UTF-8 character.
    while (keep > 0 && keep < name.size() &&
           (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) {
        --keep;
    }
    name.resize(keep);
    return target.parent_path() / (name + suffix);
}

bool IsTemporaryName(std::string_view name) {
    if (!name.ends_with(TemporaryExtension)) {
        return false;
    }
    name.remove_suffix(TemporaryExtension.size());
    if (name.size() < SuffixDigits + 2 || name[name.size() - SuffixDigits - 1] != '.') {
        return false;
    }
    return std::all_of(name.end() - SuffixDigits, name.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Links in a row beyond this are taken for a loop, as the system does.
constexpr int MaxLinks = 40;

// The file a save replaces: the one a link points to, so that the link stays a link and the
// file behind it gets the new contents; the file is made where a dangling link points. Gives
// no value for a loop of links.
std::optional<std::filesystem::path> FileBehind(const std::filesystem::path& target) {
    std::filesystem::path file = target;
    for (int link = 0; link <= MaxLinks; ++link) {
        std::error_code error;
        if (!std::filesystem::is_symlink(file, error)) {
            return file;
        }
        const std::filesystem::path next = std::filesystem::read_symlink(file, error);
        if (error) {
            return file;
        }
        file = next.is_absolute() ? next : file.parent_path() / next;
    }
    return std::nullopt;
}

} // namespace

std::string ReadWholeFile(const std::filesystem::path& file, uint64_t maxBytes) {
    return *ReadWholeFile(file, maxBytes, false);
}

std::optional<std::string> ReadWholeFileIfPresent(const std::filesystem::path& file,
                                                  uint64_t maxBytes) {
    return ReadWholeFile(file, maxBytes, true);
}

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target) : target_(std::move(target)) {
    const auto behind = FileBehind(target_);
    if (!behind) {
        Fail(ELOOP);
    }
    file_ = *behind;
    struct stat existing {};
    const bool exists = ::stat(target_.c_str(), &existing) == 0;
    // A rename would put a regular file in the place of a pipe or a device and report success.
    if (exists && !S_ISREG(existing.st_mode)) {
        throw FileError("Cannot write " + Quoted(target_) + ": it is not a file");
    }
    // Replacing by rename would slip past a read-only mark, which the user set on purpose.
    if (exists && (existing.st_mode & S_IWUSR) == 0) {
        throw FileError("Cannot write " + Quoted(target_) + ": the file is read-only");
    }
    for (int attempt = 0; fd_ < 0; ++attempt) {
        temporary_ = TemporaryBeside(file_);
        fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && (errno != EEXIST || attempt == 100)) {
            Fail(errno);
        }
    }
    if (exists) {
        // The owner first: a change of owner clears the set-id bits that fchmod then restores.
        // Only root may give a file away; anyone else keeps its group where they belong to it
        // and becomes its owner, as with a new file.
        const bool ownerKept = ::fchown(fd_, existing.st_uid, existing.st_gid) == 0 ||
                               ::fchown(fd_, static_cast<uid_t>(-1), existing.st_gid) == 0;
        static_cast<void>(ownerKept);
        ::fchmod(fd_, existing.st_mode & 07777);
    }
}

AtomicFileWriter::~AtomicFileWriter() {
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(temporary_.c_str());
    }
}

void AtomicFileWriter::Write(const void* data, size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd_, bytes, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            Fail(errno);
        }
        bytes += written;
        size -= static_cast<size_t>(written);
    }
}

void AtomicFileWriter::Commit() {
    if (::fsync(fd_) != 0) {
        Fail(errno);
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary_.c_str());
        Fail(error);
    }
    if (::rename(temporary_.c_str(), file_.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary_.c_str());
        Fail(error);
    }
}

void AtomicFileWriter::Fail(int error) {
    throw FileError("Cannot write " + Quoted(target_) + ": " + std::strerror(error));
}

void WriteFileAtomically(const std::filesystem::path& file, const std::string& text) {
    AtomicFileWriter writer(file);
    writer.Write(text);
    writer.Commit();
}

void RemoveTemporaryLeftovers(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code entryError;
        if (IsTemporaryName(entry.path().filename().string()) &&
            entry.symlink_status(entryError).type() == std::filesystem::file_type::regular) {
            std::filesystem::remove(entry.path(), entryError);
        }
    }
}

} // namespace brastelin
