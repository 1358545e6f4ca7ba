// highContrastScheme: the system's colours, checked pair by pair with the WCAG 2 formula.
#include "board/high_contrast_scheme.h"

#include <algorithm>
#include <cmath>

namespace board {
namespace {

// Two repairs run in a fixed order, both measured by contrastRatio: first the text on the window,
// then the selection. The selection is judged against the window the first repair may have
// replaced, and its fallback borrows that mended pair. Colours that already pass come back
// unchanged.
constexpr core::Rgb kBlack{0, 0, 0};
constexpr core::Rgb kWhite{255, 255, 255};

double linearChannel(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

core::Rgb blackOrWhiteAgainst(core::Rgb background) {
    return contrastRatio(kBlack, background) >= contrastRatio(kWhite, background) ? kBlack : kWhite;
}

}  // namespace

double relativeLuminance(core::Rgb colour) {
    return 0.2126 * linearChannel(colour.red) + 0.7152 * linearChannel(colour.green) +
           0.0722 * linearChannel(colour.blue);
}

double contrastRatio(core::Rgb a, core::Rgb b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

SystemColours highContrastScheme(const SystemColours& system) {
    SystemColours scheme = system;
    if (contrastRatio(scheme.windowText, scheme.window) < kTextContrast) {
        scheme.windowText = blackOrWhiteAgainst(scheme.window);
        // A mid grey window reaches 7:1 with neither.
        if (contrastRatio(scheme.windowText, scheme.window) < kTextContrast) {
            // For a window of 128, 128, 128 black gives about 5.3 and white about 3.9, so black
            // text is kept and the window turns white, which makes 21:1.
            scheme.window = scheme.windowText == kBlack ? kWhite : kBlack;
        }
    }
    if (contrastRatio(scheme.highlight, scheme.window) < kStateContrast ||
        contrastRatio(scheme.highlightText, scheme.highlight) < kTextContrast) {
        // The swapped pair has the ratio of text on window, by now at least 7:1, so it meets both
        // minimums at once.
        scheme.highlight = scheme.windowText;
        scheme.highlightText = scheme.window;
    }
    return scheme;
}

}  // namespace board
