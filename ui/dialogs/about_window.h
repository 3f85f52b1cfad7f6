#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

namespace brastelin {

class FloatingWindow;

inline constexpr int AboutWidth = 375;
inline constexpr int AboutHeight = 87;

// The About banner: a painting of the program's own making with the product name on the left,
// fading to white on the right where the product and credit lines stand.
QImage AboutPicture();

// Fills the window with the banner, which closes the window when clicked, and the two lines
// at the given places; under the banner the licence, the Qt version the program runs on and the
// buttons About Qt and Close. Shows it, ready for the keys: Esc closes it too.
void ShowAboutContents(FloatingWindow& window, const QImage& picture, const QString& productLine,
                       const QString& creditLine, QPoint productAt, QPoint creditAt);

} // namespace brastelin
