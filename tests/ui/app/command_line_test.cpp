// The program started from a shell: its own options, and no display to open a window on.
#include "ui/support/product.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>

namespace {

struct Outcome {
    int status = -1;
    std::string out;
    std::string errors;
};

// Runs the program with the given environment changes and arguments, as `env` takes them.
Outcome RunProgram(const std::string& environment, const std::string& arguments) {
    QTemporaryDir folder;
    const std::string out = folder.filePath("out").toStdString();
    const std::string errors = folder.filePath("errors").toStdString();
    const std::string command = "env " + environment + " '" BRASTELIN_APP "' " + arguments + " >'" +
                                out + "' 2>'" + errors + "' </dev/null";
    const int status = std::system(command.c_str());
    const auto read = [](const std::string& file) {
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        return text.str();
    };
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(out), read(errors)};
}

const std::string Headless = "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM";

TEST(CommandLine, VersionPrintsTheVersionOfTheAboutWindowWithoutADisplay) {
    const Outcome outcome = RunProgram(Headless, "--version");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, std::string("Brastelin ") + brastelin::ProductVersion + "\n");
    EXPECT_EQ(outcome.errors, "");
}

TEST(CommandLine, HelpListsTheOptions) {
    for (const char* help : {"--help", "-h"}) {
        const Outcome outcome = RunProgram(Headless, help);
        EXPECT_EQ(outcome.status, 0) << help;
        EXPECT_TRUE(outcome.out.starts_with("Usage: brastelin [PROJECT.xml]")) << outcome.out;
        EXPECT_NE(outcome.out.find("--version"), std::string::npos);
        EXPECT_EQ(outcome.errors, "");
    }
}

// One painting at a time: a second project file is refused before any window opens.
TEST(CommandLine, MoreThanOneProjectFileIsRefused) {
    const Outcome outcome =
        RunProgram(Headless + " QT_QPA_PLATFORM=offscreen", "-style Fusion one.xml two.xml");
    EXPECT_EQ(outcome.status, 2);
    // Qt may say first that it has no runtime folder.
    EXPECT_TRUE(outcome.errors.ends_with("brastelin: one project file at a time; 2 were given\n"))
        << outcome.errors;
    EXPECT_EQ(outcome.out, "");
}

// The language the settings file names speaks from the start, before the system's; without
// it, the system's does. The refusal of a second project file is the first text a start says.
TEST(CommandLine, TheSettingsFileChoosesTheLanguageOfTheStart) {
    const char* source = "brastelin: one project file at a time; %1 were given";
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(BRASTELIN_CATALOGUES "/brastelin_de.qm")));
    const QString translated = german.translate("main", source);
    EXPECT_FALSE(translated.isEmpty()) << "the German catalogue does not translate: " << source;
    const std::string inGerman =
        translated.isEmpty() ? "(no German text)" : translated.arg(2).toStdString() + "\n";
    const std::string inEnglish = QString::fromLatin1(source).arg(2).toStdString() + "\n";

    const std::string germanSystem = "LANGUAGE=de LANG=de_DE.UTF-8";
    const std::string englishSystem = "LANGUAGE=en LANG=en_GB.UTF-8";
    const struct {
        const char* settings;
        const std::string& system;
        const std::string& says;
    } cases[] = {
        {"[Settings]\r\nLanguage=de\r\n", englishSystem, inGerman},
        {"[Settings]\r\nLanguage=en\r\n", germanSystem, inEnglish},
        {"[Settings]\r\nLanguage=\r\n", germanSystem, inGerman},
        {"", germanSystem, inGerman},
        {"", englishSystem, inEnglish},
    };
    for (const auto& c : cases) {
        const QTemporaryDir home;
        ASSERT_TRUE(QDir(home.path()).mkpath(".config/Brastelin"));
        QFile settings(home.filePath(".config/Brastelin/Brastelin.ini"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(c.settings);
        settings.close();
        const Outcome outcome = RunProgram(
            Headless + " -u XDG_CONFIG_HOME -u LC_ALL -u LC_MESSAGES " +
                "QT_QPA_PLATFORM=offscreen HOME=" + home.path().toStdString() + " " + c.system,
            "one.xml two.xml");
        EXPECT_EQ(outcome.status, 2);
        EXPECT_TRUE(outcome.errors.ends_with(c.says))
            << c.settings << " on " << c.system << ": " << outcome.errors;
    }
}

TEST(CommandLine, WithoutADisplayItSaysSoInOneLineAndExitsWithStatusOne) {
    const struct {
        std::string environment;
        std::string named;
    } cases[] = {
        {Headless, "DISPLAY is not set"},
        {Headless + " DISPLAY=:1973", "cannot open the display :1973"},
        {Headless + " QT_QPA_PLATFORM=nosuchplatform", "\"nosuchplatform\""},
    };
    for (const auto& c : cases) {
        const Outcome outcome = RunProgram(c.environment, "");
        EXPECT_EQ(outcome.status, 1) << c.environment;
        EXPECT_TRUE(outcome.errors.starts_with("brastelin: ")) << outcome.errors;
        EXPECT_NE(outcome.errors.find(c.named), std::string::npos) << outcome.errors;
        EXPECT_EQ(std::count(outcome.errors.begin(), outcome.errors.end(), '\n'), 1)
            << outcome.errors;
        EXPECT_EQ(outcome.out, "");
    }
}

} // namespace
