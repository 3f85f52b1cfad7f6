#include "named_pipe.h"
#include "persistence/errors.h"
#include "persistence/folders.h"
#include "persistence/safe_file.h"
#include "tests/support/temp_folder.h"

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

TEST(AtomicFileWriter, ASaveThroughADanglingLinkCreatesTheFileItNames) {
    test::TempFolder folder;
    std::filesystem::create_directory(folder / "synced");
    std::filesystem::create_symlink("synced/new.txt", folder / "link.txt");
    std::filesystem::create_symlink(folder / "link.txt", folder / "second.txt");
    WriteFileAtomically(folder / "second.txt", "new");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.txt"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "second.txt"));
    EXPECT_EQ(test::ReadBytes(folder / "synced" / "new.txt"), "new");
    EXPECT_EQ(test::FileCount(folder / "synced"), 1u);
    EXPECT_EQ(test::FileCount(folder.Path()), 3u);
}

TEST(AtomicFileWriter, RefusesALoopOfLinks) {
    test::TempFolder folder;
    std::filesystem::create_symlink("b", folder / "a");
    std::filesystem::create_symlink("a", folder / "b");
    try {
        WriteFileAtomically(folder / "a", "new");
        FAIL();
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find((folder / "a").string()), std::string::npos);
    }
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "a"));
    EXPECT_EQ(test::FileCount(folder.Path()), 2u);
}

// The new file beside a long name must itself be a name the file system takes.
TEST(AtomicFileWriter, SavesUnderTheLongestNamesTheFileSystemTakes) {
    const std::string e = "\xC3\xA9"; // two bytes in UTF-8
    std::string accented;
    while (accented.size() + e.size() <= 251) {
        accented += e;
    }
    for (const std::string& name :
         {std::string(235, 'n') + ".xml", std::string(239, 'n'), std::string(251, 'n') + ".bmp",
          std::string(255, 'n'), accented + ".xml"}) {
        test::TempFolder folder;
        ASSERT_LE(name.size(), 255u);
        WriteFileAtomically(folder / name, "first");
        WriteFileAtomically(folder / name, "second");
        EXPECT_EQ(test::ReadBytes(folder / name), "second") << name.size();
        EXPECT_EQ(test::FileCount(folder.Path()), 1u) << name.size();
    }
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

TEST(ReadWholeFile, RefusesANamedPipeWithoutWaitingForAWriter) {
    test::TempFolder folder;
    const std::filesystem::path pipe = folder / "pipe";
    test::MakeNamedPipe(pipe);
    for (bool ifPresent : {false, true}) {
        const std::string message = test::FileErrorWithoutWaiting(pipe, [&] {
            if (ifPresent) {
                ReadWholeFileIfPresent(pipe, 100);
            } else {
                ReadWholeFile(pipe, 100);
            }
        });
        EXPECT_NE(message.find(pipe.string()), std::string::npos) << message;
        EXPECT_NE(message.find("not a file"), std::string::npos) << message;
    }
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
