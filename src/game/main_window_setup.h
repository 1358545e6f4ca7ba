// What a front end's main window is built from: the edition's texts, the run's
// random source, where the library files are and the About logo.
#pragma once

#include <cstdint>
#include <span>

#include "core/random_source.h"
#include "library/library_reader.h"
#include "text/text_catalogue.h"

namespace game {

struct MainWindowSetup {
    const text::TextCatalogue& texts;
    text::LanguageEdition edition;
    core::RandomSource& random;
    library::PuzzleLocations locations;
    std::span<const std::uint8_t> logo;
};

}  // namespace game
