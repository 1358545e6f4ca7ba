// The compiled-in artwork; the byte arrays are generated from assets/ at build time.
#include "app/artwork.h"

#include <QPixmap>

#include "app/png_decoder.h"

namespace app {
namespace assets {
// The declarations give no array bounds, so sizeof cannot be used on them and each array travels
// with its own Size constant. The nested namespace keeps the array logoPng apart from the function
// of the same name.
extern const std::uint8_t logoPng[];
extern const std::size_t logoPngSize;
extern const std::uint8_t icon16Png[];
extern const std::size_t icon16PngSize;
extern const std::uint8_t icon24Png[];
extern const std::size_t icon24PngSize;
extern const std::uint8_t icon32Png[];
extern const std::size_t icon32PngSize;
extern const std::uint8_t icon48Png[];
extern const std::size_t icon48PngSize;
extern const std::uint8_t icon64Png[];
extern const std::size_t icon64PngSize;
extern const std::uint8_t icon256Png[];
extern const std::size_t icon256PngSize;
}  // namespace assets

// The span views an array with static storage, so it stays valid for the whole run and nobody has
// to free it.
std::span<const std::uint8_t> logoPng() {
    return {assets::logoPng, assets::logoPngSize};
}

QIcon programIcon() {
    const std::span<const std::uint8_t> sizes[] = {
        {assets::icon16Png, assets::icon16PngSize}, {assets::icon24Png, assets::icon24PngSize},
        {assets::icon32Png, assets::icon32PngSize}, {assets::icon48Png, assets::icon48PngSize},
        {assets::icon64Png, assets::icon64PngSize}, {assets::icon256Png, assets::icon256PngSize},
    };
    QIcon icon;
    for (const auto& png : sizes) {
        // Each size is decoded on its own, and one that does not decode is left out. If none
        // decodes, the icon returned is null.
        const QImage image = decodePng(png);
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace app
