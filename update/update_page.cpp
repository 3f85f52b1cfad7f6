#include "update/update_page.h"

#include <array>
#include <optional>
#include <utility>

namespace brastelin {

namespace {

using Field = QString UpdatePage::*;

constexpr std::array<std::pair<const char16_t*, Field>, 9> Tags{{
    {u"mxProduct", &UpdatePage::ProductName},
    {u"mxClientSideName", &UpdatePage::ClientFileName},
    {u"mxVersion", &UpdatePage::Version},
    {u"mxDownload", &UpdatePage::Download},
    {u"mxRedirection", &UpdatePage::Redirection},
    {u"mxRunParameters", &UpdatePage::RunParameters},
    {u"mxAuthor", &UpdatePage::Author},
    {u"mxEmail", &UpdatePage::Email},
    {u"mxSignature", &UpdatePage::Signature},
}};

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// The character a reference such as "amp", "#39" or "#x27" stands for.
std::optional<char32_t> Referenced(QStringView name) {
    static constexpr std::array<std::pair<const char16_t*, char32_t>, 6> Named{
        {{u"amp", U'&'},
         {u"lt", U'<'},
         {u"gt", U'>'},
         {u"quot", U'"'},
         {u"apos", U'\''},
         {u"nbsp", U'\u00A0'}}};
    for (const auto& [text, character] : Named) {
        if (name == QStringView(text)) {
            return character;
        }
    }
    if (name.size() < 2 || name.front() != u'#') {
        return std::nullopt;
    }
    const bool hex = name[1] == u'x' || name[1] == u'X';
    bool ok = false;
    const uint code = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
    if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return std::nullopt;
    }
    return static_cast<char32_t>(code);
}

QString Decoded(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype end = text[i] == u'&' ? text.indexOf(u';', i) : -1;
        const auto character =
            end > i && end - i <= 10 ? Referenced(text.mid(i + 1, end - i - 1)) : std::nullopt;
        if (character) {
            const char32_t code = *character;
            out += QString::fromUcs4(&code, 1);
            i = end;
        } else {
            out += text[i];
        }
    }
    return out.trimmed();
}

// The NAME and CONTENT of a meta element.
struct MetaAttributes {
    std::optional<QString> Name;
    std::optional<QString> Content;
};

// Reads the attributes of a tag from just after its name; leaves `at` after the tag's end.
MetaAttributes ReadAttributes(QStringView html, qsizetype& at) {
    MetaAttributes meta;
    const qsizetype size = html.size();
    while (at < size && html[at] != u'>') {
        if (IsBlank(html[at]) || html[at] == u'/') {
            ++at;
            continue;
        }
        const qsizetype nameStart = at;
        while (at < size && !IsBlank(html[at]) && html[at] != u'=' && html[at] != u'>' &&
               html[at] != u'/') {
            ++at;
        }
        const QStringView attribute = html.mid(nameStart, at - nameStart);
        while (at < size && IsBlank(html[at])) {
            ++at;
        }
        QStringView value;
        if (at < size && html[at] == u'=') {
            ++at;
            while (at < size && IsBlank(html[at])) {
                ++at;
            }
            if (at < size && (html[at] == u'"' || html[at] == u'\'')) {
                const QChar quote = html[at];
                const qsizetype end = html.indexOf(quote, at + 1);
                const qsizetype stop = end < 0 ? size : end;
                value = html.mid(at + 1, stop - at - 1);
                at = end < 0 ? size : end + 1;
            } else {
                const qsizetype start = at;
                while (at < size && !IsBlank(html[at]) && html[at] != u'>') {
                    ++at;
                }
                value = html.mid(start, at - start);
            }
        }
        if (!meta.Name && attribute.compare(u"name", Qt::CaseInsensitive) == 0) {
            meta.Name = Decoded(value);
        } else if (!meta.Content && attribute.compare(u"content", Qt::CaseInsensitive) == 0) {
            meta.Content = Decoded(value);
        }
    }
    ++at;
    return meta;
}

void Keep(UpdatePage& page, std::array<bool, Tags.size()>& found, const QString& name,
          QString content) {
    for (size_t i = 0; i < Tags.size(); ++i) {
        if (!found[i] && name.compare(QStringView(Tags[i].first), Qt::CaseInsensitive) == 0) {
            page.*(Tags[i].second) = std::move(content);
            found[i] = true;
            return;
        }
    }
}

} // namespace

UpdatePage ReadUpdatePage(QStringView html) {
    UpdatePage page;
    std::array<bool, Tags.size()> found{};
    qsizetype at = 0;
    while ((at = html.indexOf(u'<', at)) >= 0) {
        if (html.mid(at, 4) == u"<!--") {
            const qsizetype end = html.indexOf(u"-->", at + 4);
            if (end < 0) {
                break;
            }
            at = end + 3;
            continue;
        }
        at += 1;
        const bool isMeta = html.mid(at, 4).compare(u"meta", Qt::CaseInsensitive) == 0 &&
                            (at + 4 == html.size() || IsBlank(html[at + 4]) ||
                             html[at + 4] == u'/' || html[at + 4] == u'>');
        if (!isMeta) {
            continue;
        }
        at += 4;
        MetaAttributes meta = ReadAttributes(html, at);
        if (meta.Name && meta.Content) {
            Keep(page, found, *meta.Name, std::move(*meta.Content));
        }
    }
    return page;
}

} // namespace brastelin
