#include "update/download_name.h"

namespace brastelin {

namespace {

constexpr qsizetype MaxNameBytes = 255; // what common file systems hold

bool IsPlainZipName(const QString& name) {
    const bool unsafeCharacter = std::any_of(name.begin(), name.end(), [](QChar c) {
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return c == u':';
        }
    });
    return !unsafeCharacter && !name.contains(QStringLiteral("..")) && !name.startsWith(u'.') &&
           name.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive) &&
           name.toUtf8().size() <= MaxNameBytes;
}

} // namespace

QString ProposedDownloadName(const QString& pageName) {
    const qsizetype folderEnd = std::max(pageName.lastIndexOf(u'/'), pageName.lastIndexOf(u'\\'));
    const QString name = pageName.mid(folderEnd + 1).trimmed();
    return IsPlainZipName(name) ? name : QString::fromLatin1(FallbackDownloadName);
}

} // namespace brastelin
