#pragma once

#include <QImage>

namespace brastelin {

// The picture beside the painter's biography: one of his own paintings, always the same one.
QImage ZerpPicture(int side);

} // namespace brastelin
