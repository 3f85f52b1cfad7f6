#include "update/update_page.h"

#include <gtest/gtest.h>

namespace brastelin {
namespace {

TEST(UpdatePage, ReadsEveryTagByNameWithItsContent) {
    const UpdatePage page = ReadUpdatePage(uR"(<html><head>
<meta name="mxProduct" content="Brastelin">
<META NAME='mxClientSideName' CONTENT='Brastelin 4.8.zip'>
<meta content="4.8.0.1" name="mxVersion" />
<meta name=mxDownload content=https://example.org/files/b.zip>
<meta name="mxRedirection" content="">
<meta name="mxRunParameters" content="/silent">
<meta name="mxAuthor" content="R&amp;V">
<meta name="mxEmail" content="info@example.org">
<meta name="mxSignature" content=" c2lnbmF0dXJl ">
</head></html>)");
    EXPECT_EQ(page.ProductName, "Brastelin");
    EXPECT_EQ(page.ClientFileName, "Brastelin 4.8.zip");
    EXPECT_EQ(page.Version, "4.8.0.1");
    EXPECT_EQ(page.Download, "https://example.org/files/b.zip");
    EXPECT_EQ(page.Redirection, "");
    EXPECT_EQ(page.RunParameters, "/silent");
    EXPECT_EQ(page.Author, "R&V");
    EXPECT_EQ(page.Email, "info@example.org");
    EXPECT_EQ(page.Signature, "c2lnbmF0dXJl");
}

TEST(UpdatePage, TakesTheFirstElementOutsideCommentsAndDecodesReferences) {
    struct Case {
        const char16_t* html;
        QString version;
    } cases[] = {
        {u"<meta name=\"mxVersion\" content=\"1\"><meta name=\"mxVersion\" content=\"2\">", "1"},
        {u"<!-- <meta name=\"mxVersion\" content=\"9\"> --><meta name=\"mxversion\" content=\"3\">",
         "3"},
        {u"<meta name=\"mxVersion\"><meta name=\"mxVersion\" content=\"4\">", "4"},
        {u"<metadata name=\"mxVersion\" content=\"9\">", ""},
        {u"<p>mxVersion 9</p>", ""},
        {u"<meta name=\"mxVersion\" content=\"&#52;.&#x38;&lt;&bogus;&#0;\">", "4.8<&bogus;&#0;"},
        {u"<meta name=\"mxVersion\" content=\"5", "5"}, // a page cut short
        {u"<!-- <meta name=\"mxVersion\" content=\"9\">", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadUpdatePage(c.html).Version, c.version)
            << QString::fromUtf16(c.html).toStdString();
    }
}

} // namespace
} // namespace brastelin
