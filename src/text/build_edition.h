// The language edition this program is built as, from the compile definition
// SUDOKU_LANGUAGE_EDITION (0 English, 1 Dutch) that each game program sets.
#pragma once

#include "text/text_catalogue.h"

#ifndef SUDOKU_LANGUAGE_EDITION
#error "SUDOKU_LANGUAGE_EDITION must be defined by the program's build"
#endif

namespace text {

inline constexpr LanguageEdition kBuildEdition =
    static_cast<LanguageEdition>(SUDOKU_LANGUAGE_EDITION);
static_assert(kBuildEdition == LanguageEdition::English || kBuildEdition == LanguageEdition::Dutch);

}  // namespace text
