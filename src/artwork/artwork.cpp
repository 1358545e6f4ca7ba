// The compiled-in artwork; the byte arrays are generated from assets/ at build time.
#include "artwork/artwork.h"

#include <cstddef>

namespace artwork {
namespace bytes {
// Each array is declared without a bound, so its length is known here only through the matching
// Size constant; a mismatched pair would give a span of the wrong length.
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
}  // namespace bytes

// The span points at static storage and copies nothing, so it may be kept for the whole run.
std::span<const std::uint8_t> logoPng() {
    return {bytes::logoPng, bytes::logoPngSize};
}

// The order is part of the contract: smallest first. A seventh entry would not compile, but a
// dropped one would silently leave an empty span at the end.
std::array<std::span<const std::uint8_t>, 6> iconPngs() {
    return {{
        {bytes::icon16Png, bytes::icon16PngSize},
        {bytes::icon24Png, bytes::icon24PngSize},
        {bytes::icon32Png, bytes::icon32PngSize},
        {bytes::icon48Png, bytes::icon48PngSize},
        {bytes::icon64Png, bytes::icon64PngSize},
        {bytes::icon256Png, bytes::icon256PngSize},
    }};
}

}  // namespace artwork
