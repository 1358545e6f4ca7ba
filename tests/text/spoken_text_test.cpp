// Texts for the eye as a screen reader speaks them.
#include "text/spoken_text.h"

#include <gtest/gtest.h>

#include "text/build_tool.h"

namespace {

using Lines = std::vector<std::string>;

// A line without an end mark gets a full stop, one ending in a full stop or exclamation mark stays
// as it is, and a colon runs on into the next text. Empty lines drop out, even between a colon and
// what follows it.
TEST(AsSentences, EndsEachLineAsASentenceAndRunsOnAfterAColon) {
    const std::vector<std::pair<Lines, std::string>> cases = {
        {{}, ""},
        {{"", ""}, ""},
        {{"Sudoku 1.00"}, "Sudoku 1.00."},
        {{"No mistakes found."}, "No mistakes found."},
        {{"30 given digits", "Hardest technique:", "X-Wing"},
         "30 given digits. Hardest technique: X-Wing."},
        {{"Created using:", "", "GCC 12.02 (Linux-x64)"}, "Created using: GCC 12.02 (Linux-x64)."},
        {{"Done!", "Next"}, "Done! Next."},
    };
    for (const auto& [lines, spoken] : cases) EXPECT_EQ(text::asSentences(lines), spoken);
}

// A break at the very end leaves a last empty line, and an empty text is one empty line, not none.
TEST(LinesOf, SplitsAtEveryLineBreak) {
    EXPECT_EQ(text::linesOf(""), Lines{""});
    EXPECT_EQ(text::linesOf("a\nb c\n"), (Lines{"a", "b c", ""}));
}

// The Close label is not part of the speech.
TEST(AboutSpeech, EveryTextOfTheDialogInItsOrderInBothEditions) {
    const std::string tool = text::buildToolLine(text::thisBuild());
    EXPECT_EQ(text::aboutSpeech("Sudoku 1.00", 0),
              "Sudoku 1.00. Brightfold 2026. Lead Concept & Design: Jorien Haak. "
              "Lead Programmer & Debugger: Mira Kessel. Created using: " + tool + ".");
    EXPECT_EQ(text::aboutSpeech("Sudoku 1.00", 1),
              "Sudoku 1.00. Brightfold 2026. Lead Concept & Design: Jorien Haak. "
              "Lead Programmer & Debugger: Mira Kessel. Gemaakt met: " + tool + ".");
}

}  // namespace
