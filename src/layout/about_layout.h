// The About dialog's layout in logical units, in creation order.  Both front
// ends place the dialog's controls from it.
#pragma once

#include <array>
#include <cstdint>

#include "layout/logical_units.h"

namespace layout {

// Client area of the dialog: fixed size, title bar with system menu and close
// box only, centred over its owner (centredOver).
inline constexpr LogicalSize kAboutClientSize{600, 300};

enum class AboutControl {
    Logo,         // only with a decoded logo; shown at the image's own pixel size
    TitleText,    // in the About title font ("Segoe UI" 12 pt bold)
    CompanyLine,  // static texts: left-aligned, wrapping, "&" shown as itself
    FirstCredit,
    SecondCredit,
    CreatedUsingLabel,
    BuildToolLine,
    CloseButton,  // the default push button
};

struct AboutControlPlace {
    AboutControl control;
    LogicalRect at;
};

inline constexpr std::array<AboutControlPlace, 8> kAboutControls{{
    {AboutControl::Logo, {16, 16, 256, 256}},
    {AboutControl::TitleText, {290, 24, 300, 46}},
    {AboutControl::CompanyLine, {290, 80, 300, 20}},
    {AboutControl::FirstCredit, {290, 120, 300, 20}},
    {AboutControl::SecondCredit, {290, 142, 300, 20}},
    {AboutControl::CreatedUsingLabel, {290, 182, 300, 20}},
    {AboutControl::BuildToolLine, {290, 204, 300, 20}},
    {AboutControl::CloseButton, {490, 256, 94, 28}},
}};

// The place of one control of the dialog.
constexpr LogicalRect placeOf(AboutControl control) {
    for (const AboutControlPlace& place : kAboutControls) {
        if (place.control == control) return place.at;
    }
    return {};
}

// aboutTitleFont: this face, size in points and weight (bold), no other style
// flags; the height in pixels follows the display's vertical DPI (fontPixelHeight).
inline constexpr const char* kAboutTitleFontFace = "Segoe UI";
inline constexpr std::int64_t kAboutTitlePoints = 12;
inline constexpr int kAboutTitleWeight = 700;

}  // namespace layout
