#pragma once

#include <QCoreApplication>
#include <QString>
#include <concepts>
#include <string>
#include <string_view>

namespace brastelin {

// The tool's own messages are written in English and read in the user's language: each class
// of texts declares its tr() with Q_DECLARE_TR_FUNCTIONS, and brastelin-render installs the
// catalogue of the language at its start. Without one, as in the library's tests, they stay
// English. The tool's texts are std::string in UTF-8.

inline QString MessageValue(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QString MessageValue(std::integral auto number) {
    return QString::number(number);
}

// The translated text with its %1, %2, ... filled in at once, so that a value the user typed
// with a "%1" in it stays as typed.
template <typename... Values>
std::string MessageText(const QString& translated, const Values&... values) {
    if constexpr (sizeof...(Values) == 0) {
        return translated.toStdString();
    } else {
        return translated.arg(MessageValue(values)...).toStdString();
    }
}

} // namespace brastelin
