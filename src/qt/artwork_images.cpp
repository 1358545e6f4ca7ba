// Decoded artwork into QImage and QIcon.
#include "qt/artwork_images.h"

#include <QPixmap>

#include "artwork/artwork.h"

namespace qt {

QImage toQImage(const artwork::RgbaImage& image) {
    if (image.isNull()) return {};
    const auto width = static_cast<int>(image.width);
    // Wraps the pixels without copying, then copies into an image of its own.
    const QImage view(image.pixels.data(), width, static_cast<int>(image.height), 4 * width,
                      QImage::Format_RGBA8888);
    return view.copy();
}

QIcon programIcon() {
    QIcon icon;
    for (const auto& png : artwork::iconPngs()) {
        const QImage image = toQImage(artwork::decodePng(png));
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace qt
