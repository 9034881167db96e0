/*
 * Loads pictures from the compiled-in resources, building a new object at each call; pixmaps need
 * a running QApplication.
 */
#include "pictures.h"

namespace Pictures {

QPixmap Emblem() { return QPixmap(QStringLiteral(":/pictures/emblem.png")); }
QPixmap YangFace() { return QPixmap(QStringLiteral(":/pictures/yangcoin.png")); }
QPixmap YinFace() { return QPixmap(QStringLiteral(":/pictures/yincoin.png")); }
QPixmap YarrowStalks() { return QPixmap(QStringLiteral(":/pictures/yarrow32.png")); }
QPixmap AboutPicture() { return QPixmap(QStringLiteral(":/pictures/about.png")); }

QIcon MainIcon()
{
    QIcon icon;
    // Offers Qt several sizes to choose from; 16 gives mainicon16.png.
    for (int size : {16, 32, 48, 128, 256})
        icon.addFile(QStringLiteral(":/pictures/mainicon%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace Pictures
