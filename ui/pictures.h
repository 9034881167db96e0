#pragma once

// The program's pictures, compiled in from resources/pictures.
#include <QIcon>
#include <QPixmap>

namespace Pictures {

QPixmap Emblem();
QPixmap YangFace();
QPixmap YinFace();
QPixmap YarrowStalks();
QPixmap AboutPicture();
QIcon MainIcon();

} // namespace Pictures
