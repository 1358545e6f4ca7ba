// Texts written for the eye, turned into what a screen reader speaks in one
// breath: the lines of a text as sentences.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace text {

// The lines as sentences: "30 given digits", "Hardest technique:", "X-Wing"
// become "30 given digits. Hardest technique: X-Wing."  A line that ends in a
// colon runs on into the next; blank lines are left out.
std::string asSentences(const std::vector<std::string>& lines);

// The lines of a text broken at its line breaks.
std::vector<std::string> linesOf(std::string_view text);

// Every text of the About dialog, in the dialog's order, as sentences: what a
// screen reader is to speak when it opens (the dialog's description).
std::string aboutSpeech(std::string_view title, int edition);

}  // namespace text
