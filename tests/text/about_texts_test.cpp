// The text each control of the About dialog shows, in both editions.
#include "text/about_texts.h"

#include <gtest/gtest.h>

#include "text/build_tool.h"

namespace {

using layout::AboutControl;

// Asks aboutControlText for each row of a table, once as English and twice as Dutch. The
// build-tool text is taken from the running build, since it differs with compiler and target.
TEST(AboutTexts, EachControlShowsItsText) {
    const std::string buildTool = text::buildToolLine(text::thisBuild());
    const struct {
        AboutControl control;
        std::string english, dutch;
    } cases[] = {
        {AboutControl::Logo, "", ""},
        {AboutControl::TitleText, "Sudoku 1.00", "Sudoku 1.00"},
        {AboutControl::CompanyLine, "Brightfold 2026", "Brightfold 2026"},
        {AboutControl::FirstCredit, "Lead Concept & Design: Jorien Haak",
         "Lead Concept & Design: Jorien Haak"},
        {AboutControl::SecondCredit, "Lead Programmer & Debugger: Mira Kessel",
         "Lead Programmer & Debugger: Mira Kessel"},
        {AboutControl::CreatedUsingLabel, "Created using:", "Gemaakt met:"},
        {AboutControl::BuildToolLine, buildTool, buildTool},
        {AboutControl::CloseButton, "Close", "Sluiten"},
    };
    // Ties the table to the dialog: a control added to kAboutControls stops the test here until it
    // has a row.
    ASSERT_EQ(std::size(cases), layout::kAboutControls.size());
    for (const auto& c : cases) {
        const auto row = static_cast<int>(c.control);
        EXPECT_EQ(text::aboutControlText(c.control, "Sudoku 1.00", 0), c.english) << row;
        EXPECT_EQ(text::aboutControlText(c.control, "Sudoku 1.00", 1), c.dutch) << row;
        // An edition other than 0 and 1 reads as Dutch.
        EXPECT_EQ(text::aboutControlText(c.control, "Sudoku 1.00", 7), c.dutch) << row;
    }
    // The title is the caller's argument, not a fixed text.
    EXPECT_EQ(text::aboutControlText(AboutControl::TitleText, "Other", 0), "Other");
}

}  // namespace
