#include "update/download_name.h"

#include <gtest/gtest.h>

namespace brastelin {
namespace {

TEST(DownloadName, ProposesOnlyAPlainZipName) {
    const QString fallback = QString::fromLatin1(FallbackDownloadName);
    struct Case {
        QString page, proposed;
    } cases[] = {
        {"Brastelin 4.8.zip", "Brastelin 4.8.zip"},
        {"BRASTELIN.ZIP", "BRASTELIN.ZIP"},
        {"../../.config/autostart/Brastelin.zip", "Brastelin.zip"},
        {"C:\\Windows\\Brastelin.zip", "Brastelin.zip"},
        {"/etc/Brastelin.zip", "Brastelin.zip"},
        {"folder/", fallback},
        {"", fallback},
        {"Brastelin.exe", fallback},
        {"Brastelin.zip.exe", fallback},
        {"Brastelin..zip", fallback},
        {".zip", fallback},
        {".hidden.zip", fallback},
        {"C:Brastelin.zip", fallback},
        {QString("Bras\ntelin.zip"), fallback},
        {QString("Brastelin\u202Epiz.exe.zip"), fallback}, // a reversal mark hides the name
        {QString("Bras\u2028telin.zip"), fallback},        // line and paragraph separators
        {QString("Bras\u2029telin.zip"), fallback},        // break the name over lines
        {QString(300, 'a') + ".zip", fallback},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProposedDownloadName(c.page), c.proposed) << c.page.toStdString();
    }
}

} // namespace
} // namespace brastelin
