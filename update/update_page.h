#pragma once

#include <QString>
#include <QStringView>

namespace brastelin {

// What an update information page says. Each value is the CONTENT of the page's meta element
// whose NAME is the tag beside it.
struct UpdatePage {
    QString ProductName;    // mxProduct
    QString ClientFileName; // mxClientSideName
    QString Version;        // mxVersion
    QString Download;       // mxDownload: the address of the download file
    QString Redirection;    // mxRedirection: another page to read instead
    QString RunParameters;  // mxRunParameters: read, and never passed to anything
    QString Author;         // mxAuthor
    QString Email;          // mxEmail
    QString Signature;      // mxSignature: base64 Ed25519 over product, version and file
};

// Reads the meta elements of an HTML page. Names match without regard to case, the first element
// of a name counts, and elements inside comments do not. Values have their character references
// decoded and the blanks around them removed.
UpdatePage ReadUpdatePage(QStringView html);

} // namespace brastelin
