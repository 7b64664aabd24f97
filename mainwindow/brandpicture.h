// The pictures the program draws for itself where its optional picture files are missing: a
// bold white word on the brand colour.
#pragma once

#include <QPixmap>
#include <QString>

namespace orq {

QPixmap BrandPicture(int width, int height, int pointSize, const QString &word);

} // namespace orq
