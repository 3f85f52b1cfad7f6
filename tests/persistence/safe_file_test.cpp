#include "named_pipe.h"
#include "persistence/errors.h"
#include "persistence/folders.h"
#include "persistence/safe_file.h"
#include "tests/support/temp_folder.h"

#include <functional>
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

TEST(AtomicFileWriter, RefusesAReadOnlyFile) {
    test::TempFolder folder;
    test::WriteBytes(folder / "ro.txt", "kept");
    ::chmod((folder / "ro.txt").c_str(), 0444);
    EXPECT_THROW(WriteFileAtomically(folder / "ro.txt", "new"), FileError);
    EXPECT_EQ(test::ReadBytes(folder / "ro.txt"), "kept");
    EXPECT_EQ(test::FileCount(folder.Path()), 1u);
}

// A rename over a pipe or a device would put a regular file in its place and report success.
TEST(AtomicFileWriter, RefusesEveryTargetThatIsNotARegularFile) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        std::filesystem::file_type kept;
    } cases[] = {
        {"a folder", [](const auto& p) { std::filesystem::create_directory(p); },
         std::filesystem::file_type::directory},
        {"a named pipe", [](const auto& p) { test::MakeNamedPipe(p); },
         std::filesystem::file_type::fifo},
        {"a link to a device",
         [](const auto& p) { std::filesystem::create_symlink("/dev/null", p); },
         std::filesystem::file_type::character},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        const std::filesystem::path target = folder / "p.bmp";
        c.make(target);
        try {
            WriteFileAtomically(target, "new");
            ADD_FAILURE() << c.what << " was replaced";
        } catch (const FileError& error) {
            EXPECT_NE(std::string(error.what()).find(target.string() + "\": it is not a file"),
                      std::string::npos)
                << error.what();
        }
        EXPECT_EQ(std::filesystem::status(target).type(), c.kept) << c.what;
        EXPECT_EQ(test::FileCount(folder.Path()), 1u) << c.what;
    }
}

// Only root can give a file to another user, so only a save as root shows that it does.
TEST(AtomicFileWriter, KeepsTheOwnerAndGroupOfTheFileItReplaces) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to give the file to another user";
    }
    test::TempFolder folder;
    test::WriteBytes(folder / "f.xml", "previous");
    ASSERT_EQ(::chown((folder / "f.xml").c_str(), 4321, 8765), 0);
    ::chmod((folder / "f.xml").c_str(), 0640);
    WriteFileAtomically(folder / "f.xml", "new");
    struct stat info {};
    ASSERT_EQ(::stat((folder / "f.xml").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 8765u);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// The save is a rename, so the name saved through gets a file of its own.
TEST(AtomicFileWriter, ASaveThroughOneHardLinkLeavesTheOtherNamesTheOldFile) {
    test::TempFolder folder;
    test::WriteBytes(folder / "a.xml", "previous");
    std::filesystem::create_hard_link(folder / "a.xml", folder / "b.xml");
    WriteFileAtomically(folder / "a.xml", "new");
    EXPECT_EQ(test::ReadBytes(folder / "a.xml"), "new");
    EXPECT_EQ(test::ReadBytes(folder / "b.xml"), "previous");
}

TEST(RemoveTemporaryLeftovers, RemovesOnlyTheWritersUnfinishedFiles) {
    test::TempFolder folder;
    struct Case {
        const char* name;
        bool removed;
    } cases[] = {
        {"BrastelinUpdate.zip.0123456789ab.tmp", true},
        {"painting.xml.fedcba987654.tmp", true},
        {"BrastelinUpdate.zip", false},
        {"notes.tmp", false},
        {"a.0123456789AB.tmp", false},  // upper-case digits are not the writer's
        {"a.0123456789a.tmp", false},   // eleven digits
        {"a.0123456789abc.tmp", false}, // thirteen digits
        {".0123456789ab.tmp", false},   // no name before the digits
    };
    for (const Case& c : cases) {
        test::WriteBytes(folder / c.name, "x");
    }
    std::filesystem::create_directory(folder / "sub.0123456789ab.tmp");
    RemoveTemporaryLeftovers(folder.Path());
    for (const Case& c : cases) {
        EXPECT_EQ(std::filesystem::exists(folder / c.name), !c.removed) << c.name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder / "sub.0123456789ab.tmp"));
    RemoveTemporaryLeftovers(folder / "missing"); // nothing to do, nothing thrown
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
