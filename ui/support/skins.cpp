// The skins: each is a palette, which gives every control its colours, and a style sheet, which
// gives buttons, tabs, menus and frames their shapes. Both are set on the application, so every
// window of the program, made before or after, takes the same look.
#include "ui/support/skins.h"

#include "ui/support/skin_style.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QStringList>
#include <QStyle>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace brastelin {

namespace {

// Draws every control from the palette, so a skin's colours reach what its style sheet leaves.
constexpr const char* BaseStyle = "Fusion";

QString ResourceText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        throw std::runtime_error("The skin resource " + path.toStdString() + " is missing.");
    }
    return QString::fromUtf8(file.readAll());
}

[[noreturn]] void BadLine(int number, const QString& line) {
    throw std::runtime_error("Palette line " + std::to_string(number) + " cannot be read: \"" +
                             line.toStdString() + "\".");
}

} // namespace

QPalette ParsePalette(const QString& text) {
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    QPalette palette;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0) {
            BadLine(i + 1, line);
        }
        QString role = line.left(equals).trimmed();
        const QColor colour(line.mid(equals + 1).trimmed());

        QPalette::ColorGroup group = QPalette::All;
        for (const auto& [prefix, named] : {std::pair{"Disabled.", QPalette::Disabled},
                                            std::pair{"Inactive.", QPalette::Inactive}}) {
            if (role.startsWith(QLatin1String(prefix))) {
                group = named;
                role.remove(0, static_cast<qsizetype>(std::strlen(prefix)));
            }
        }
        bool known = false;
        const int value = roles.keyToValue(role.toLatin1().constData(), &known);
        if (!known || !colour.isValid()) {
            BadLine(i + 1, line);
        }
        palette.setColor(group, static_cast<QPalette::ColorRole>(value), colour);
    }
    return palette;
}

Skin LoadSkin(int32_t index) {
    const QString stem =
        QFileInfo(
            QString::fromLatin1(CompressedSkinList.at(static_cast<std::size_t>(index)).FileName))
            .completeBaseName();
    const QString base = QStringLiteral(":/skins/") + stem;
    const QPalette palette = ParsePalette(ResourceText(base + QStringLiteral(".palette")));
    return {palette, ResourceText(base + QStringLiteral(".qss")) + FocusStyleSheet(palette)};
}

void ApplySkin(int32_t index) {
    const Skin skin = LoadSkin(index);
    // The application owns its style; a style sheet wraps it, so it is found among its children.
    if (qApp->findChild<SkinStyle*>(QString(), Qt::FindDirectChildrenOnly) == nullptr) {
        QApplication::setStyle(new SkinStyle(QString::fromLatin1(BaseStyle)));
    }
    // Setting the same look again would only make every widget polish itself anew.
    if (qApp->styleSheet() == skin.StyleSheet) {
        return;
    }
    QApplication::setPalette(skin.Palette);
    qApp->setStyleSheet(skin.StyleSheet);
}

} // namespace brastelin
