#include "update/version_compare.h"

#include <QList>

namespace brastelin {

namespace {

// The parts of a version without leading zeros, or nothing when a part is not a number.
std::optional<QList<QStringView>> NumbersOf(QStringView version) {
    QList<QStringView> numbers;
    for (QStringView part : version.split(u'.')) {
        if (part.isEmpty() || !std::all_of(part.begin(), part.end(),
                                           [](QChar c) { return c >= u'0' && c <= u'9'; })) {
            return std::nullopt;
        }
        while (part.size() > 1 && part.front() == u'0') {
            part = part.mid(1);
        }
        numbers.append(part);
    }
    return numbers;
}

// Compares two numbers of decimal digits without leading zeros, of any length.
int CompareNumbers(QStringView a, QStringView b) {
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    return a.compare(b);
}

} // namespace

std::optional<bool> IsNewerVersion(QStringView web, QStringView running) {
    const auto webNumbers = NumbersOf(web);
    const auto runningNumbers = NumbersOf(running);
    if (!webNumbers || !runningNumbers) {
        return std::nullopt;
    }
    const qsizetype count = std::max(webNumbers->size(), runningNumbers->size());
    for (qsizetype i = 0; i < count; ++i) {
        const QStringView a = i < webNumbers->size() ? webNumbers->at(i) : u"0";
        const QStringView b = i < runningNumbers->size() ? runningNumbers->at(i) : u"0";
        if (const int order = CompareNumbers(a, b); order != 0) {
            return order > 0;
        }
    }
    return false;
}

} // namespace brastelin
