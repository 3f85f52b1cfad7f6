#include "persistence/errors.h"
#include "persistence/folders.h"
#include "persistence/safe_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace brastelin {
namespace {

TEST(AtomicFileWriter, AnUnfinishedSaveKeepsThePreviousFile) {
    test::TempFolder folder;
    test::WriteBytes(folder / "f.txt", "previous");
    {
        AtomicFileWriter writer(folder / "f.txt");
        writer.Write("partial");
    }
    EXPECT_EQ(test::ReadBytes(folder / "f.txt"), "previous");
    EXPECT_EQ(test::FileCount(folder.Path()), 1u);
}

TEST(AtomicFileWriter, ReplacesTheFileAndKeepsItsPermissions) {
    test::TempFolder folder;
    test::WriteBytes(folder / "f.txt", "previous");
    ::chmod((folder / "f.txt").c_str(), 0600);
    WriteFileAtomically(folder / "f.txt", "new");
    EXPECT_EQ(test::ReadBytes(folder / "f.txt"), "new");
    struct stat info {};
    ::stat((folder / "f.txt").c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(AtomicFileWriter, ASaveThroughALinkReplacesTheFileItPointsTo) {
    test::TempFolder folder;
    std::filesystem::create_directory(folder / "synced");
    test::WriteBytes(folder / "synced" / "f.txt", "previous");
    std::filesystem::create_symlink("synced/f.txt", folder / "link.txt");
    WriteFileAtomically(folder / "link.txt", "new");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.txt"));
    EXPECT_EQ(test::ReadBytes(folder / "synced" / "f.txt"), "new");
    EXPECT_EQ(test::FileCount(folder / "synced"), 1u);
}

TEST(AtomicFileWriter, RefusesAReadOnlyFileAndAFolderInTheWay) {
    test::TempFolder folder;
    test::WriteBytes(folder / "ro.txt", "kept");
    ::chmod((folder / "ro.txt").c_str(), 0444);
    EXPECT_THROW(WriteFileAtomically(folder / "ro.txt", "new"), FileError);
    EXPECT_EQ(test::ReadBytes(folder / "ro.txt"), "kept");
    std::filesystem::create_directory(folder / "dir.txt");
    EXPECT_THROW(WriteFileAtomically(folder / "dir.txt", "new"), FileError);
    EXPECT_EQ(test::FileCount(folder.Path()), 2u);
}

TEST(ReadWholeFile, RefusesAFileLargerThanItsKindCanBe) {
    test::TempFolder folder;
    test::WriteBytes(folder / "f.txt", std::string(11, 'x'));
    EXPECT_EQ(ReadWholeFile(folder / "f.txt", 11).size(), 11u);
    try {
        ReadWholeFile(folder / "f.txt", 10);
        FAIL();
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find("11 bytes"), std::string::npos) << error.what();
    }
    EXPECT_EQ(ReadWholeFileIfPresent(folder / "none", 10), std::nullopt);
}

TEST(Folders, CreatesMissingParentsAndReportsAFileInTheWay) {
    test::TempFolder folder;
    EnsureFolder(folder / "a" / "b");
    EnsureFolder(folder / "a" / "b");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "a" / "b"));
    test::WriteBytes(folder / "file", "");
    try {
        EnsureFolder(folder / "file" / "sub");
        FAIL();
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find((folder / "file" / "sub").string()),
                  std::string::npos);
    }
}

} // namespace
} // namespace brastelin
