#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace brastelin {

// The whole contents of a file no larger than maxBytes. Throws FileError naming the file when it
// cannot be read or is larger.
std::string ReadWholeFile(const std::filesystem::path& file, uint64_t maxBytes);

// The same, but gives no value when the file or its folder does not exist.
std::optional<std::string> ReadWholeFileIfPresent(const std::filesystem::path& file,
                                                  uint64_t maxBytes);

// Writes a file so that a failed or interrupted save never destroys the previous one: the bytes
// go to a new file beside the target, which replaces the target only on Commit. A target marked
// read-only, or one that is not a regular file (a folder, a pipe, a device), is refused; the new
// file keeps the owner, group and permissions of the one it replaces, and a target that is a
// symbolic link keeps pointing to the file that now holds the new contents. A file of several
// hard links is replaced under the name saved through only; its other names keep the old file.
// Every failure throws FileError naming the target.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::filesystem::path target);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void Write(const void* data, size_t size);
    void Write(const std::string& text) { Write(text.data(), text.size()); }
    void Commit();

private:
    [[noreturn]] void Fail(int error);

    std::filesystem::path target_; // as given, for messages
    std::filesystem::path file_;   // what is replaced: the target, or the file it links to
    std::filesystem::path temporary_;
    int fd_ = -1;
};

// Writes the whole text as the new contents of a file, as above.
void WriteFileAtomically(const std::filesystem::path& file, const std::string& text);

// Removes what an AtomicFileWriter killed before its Commit left in the folder: regular files
// named like its new files, "<name>.<12 hexadecimal digits>.tmp". Quietly leaves what it cannot
// remove.
void RemoveTemporaryLeftovers(const std::filesystem::path& folder);

} // namespace brastelin
