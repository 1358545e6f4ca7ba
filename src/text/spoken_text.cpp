// Lines into sentences for a screen reader.
#include "text/spoken_text.h"

#include "text/about_texts.h"

namespace text {
namespace {

// Joins separate lines into one spoken string: aboutSpeech collects the dialog's texts and passes
// them to asSentences, which asks endsWithAny what mark already closes the text, while linesOf
// splits a text that holds line breaks.
bool endsWithAny(std::string_view text, std::string_view marks) {
    return !text.empty() && marks.find(text.back()) != std::string_view::npos;
}

}  // namespace

std::string asSentences(const std::vector<std::string>& lines) {
    std::string spoken;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        // "Created using:" is followed by a blank alone, "Sudoku 1.00" by a full stop and a blank.
        if (!spoken.empty()) spoken += endsWithAny(spoken, ":.!?") ? " " : ". ";
        spoken += line;
    }
    if (!spoken.empty() && !endsWithAny(spoken, ".!?")) spoken += '.';
    return spoken;
}

std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    // With <= a final break still yields its empty last line: "a\n" gives "a" and "", and an empty
    // text gives one empty line.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string aboutSpeech(std::string_view title, int edition) {
    std::vector<std::string> lines;
    for (const layout::AboutControlPlace& place : layout::kAboutControls) {
        // The close button speaks for itself when it takes the focus.
        if (place.control == layout::AboutControl::CloseButton) continue;
        // The logo's empty text may go in, since asSentences skips it.
        lines.push_back(aboutControlText(place.control, title, edition));
    }
    return asSentences(lines);
}

}  // namespace text
