#pragma once

#include <QString>
#include <array>
#include <cstddef>

namespace brastelin {

// The interface texts of the program's text resource, one a line, in the order of its lines.
enum class LanguageText {
    Cancel,
    Stop,
    Progress,
    NewFolderName,
    NewFolder,
    SpecifyFolderName, // "Please specify folder name:"
    Folders,
    MakeNewFolder,
    Ok,
    Save,
    ProductName,
    DownloadFileName,
    YourVersion,
    WebVersion,        // "Version on the web"
    RecommendDownload, // "We recommend to download the update."
    Download,
    Exit,                // "Exit ", its trailing space kept
    DownloadInformation, // the caption of the web-update window's group
    CheckingForUpdate,   // "Checking the web for a newer version"
    UpToDate,            // "Your version is up to date."
    NoNeedToDownload,
    NewerVersionAvailable,
    DownloadCompleted,
    DownloadingFile,
    Close,
};

inline constexpr std::size_t LanguageTextCount = static_cast<std::size_t>(LanguageText::Close) + 1;

class LanguageTextTable {
public:
    const QString& operator[](LanguageText text) const {
        return texts_[static_cast<std::size_t>(text)];
    }
    QString& operator[](LanguageText text) { return texts_[static_cast<std::size_t>(text)]; }

private:
    std::array<QString, LanguageTextCount> texts_;
};

// The texts as the resource holds them, in the language the interface speaks.
LanguageTextTable ReadLanguage();

} // namespace brastelin
