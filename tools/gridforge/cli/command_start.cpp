// The shared opening of gridforge's commands and the help texts built from the
// option table.
#include "cli/command_start.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ostream>
#include <sstream>

namespace gridforge {
namespace {

// Takes a command from its raw words to parsed arguments or an exit status, and builds its help
// and usage messages from the option definitions. startCommand comes first, and a command returns
// at once if it sets exitStatus. numberOption, seedOption and levelOption then turn the stored
// text into values, passing a complaint back through problem instead of printing it. A number's
// low and high serve the help, the error message and the parsing alike, so the three agree.
constexpr std::string_view kLevelValues = "1..4 or easy, medium, hard, expert";

// Texts grow by appending: "literal" + a temporary string makes GCC 12 warn
// falsely (-Wrestrict) in optimised builds.

std::string label(const OptionDefinition& option) {
    std::string text(option.name);
    if (!option.valueName.empty()) {
        text += ' ';
        text += option.valueName;
    }
    return text;
}

// The accepted values as the help shows them, e.g. "1..256".
std::string valueRange(const OptionDefinition& option) {
    switch (option.kind) {
        case ValueKind::Number:
            return std::to_string(option.low) + ".." + std::to_string(option.high);
        case ValueKind::Seed:
            return "0.." + std::to_string(std::numeric_limits<std::uint64_t>::max());
        case ValueKind::Level:
            return std::string(kLevelValues);
        case ValueKind::None:
        case ValueKind::Text:
            // Neither kind has a range to show, and optionLines leaves out an empty part.
            break;
    }
    return {};
}

// Appends words to out, filling lines up to kHelpWidth; lines after the first
// start at column indent.
void appendWrapped(std::string& out, std::string_view text, std::size_t indent) {
    // Relies on the caller having filled out's current line up to indent already; the first word
    // is then placed without a gap.
    std::size_t column = indent;
    // Splitting on white space drops the text's own line breaks and runs of spaces, so only the
    // width decides where lines end.
    std::istringstream words{std::string(text)};
    bool first = true;
    for (std::string word; words >> word; first = false) {
        // A sentence end keeps its two spaces, as in the rest of the help.
        const std::size_t gap = first ? 0 : (out.ends_with('.') ? 2 : 1);
        // A line may fill kHelpWidth exactly. A word too long for any line is not split but runs
        // past the width on a line of its own.
        if (!first && column + gap + word.size() > kHelpWidth) {
            out += '\n';
            out.append(indent, ' ');
            column = indent;
        } else {
            out.append(gap, ' ');
            column += gap;
        }
        out += word;
        column += word.size();
    }
}

std::string optionLines(std::span<const OptionDefinition* const> options) {
    constexpr OptionDefinition kHelpOption{"--help", ValueKind::None, "", "this text", "", 0, 0};
    std::size_t width = label(kHelpOption).size();
    for (const OptionDefinition* option : options) width = std::max(width, label(*option).size());
    // Two spaces before the label and at least two after it: if "--count N" is the widest at 9
    // characters, descriptions start at column 13. The --help label is measured too, as it is
    // listed with the others.
    const std::size_t indent = 2 + width + 2;
    std::string text = "Options:\n";
    auto addLine = [&](const OptionDefinition& option) {
        std::string line = "  " + label(option);
        // Pads short labels to the common column; it cannot cut one off, since indent is larger
        // than the widest label plus its margin.
        line.resize(indent, ' ');
        std::string description(option.help);
        for (const std::string& part : {valueRange(option), std::string(option.note)}) {
            if (!part.empty()) description += (description.empty() ? "" : " ") + part;
        }
        appendWrapped(line, description, indent);
        text += line + "\n";
    };
    for (const OptionDefinition* option : options) addLine(*option);
    addLine(kHelpOption);
    return text;
}

}  // namespace

// The about and closing texts are copied as they stand, so each must bring its own final line
// break; the ones added here make the blank lines between sections.
std::string commandHelp(const CommandDefinition& command) {
    std::string text(command.about);
    if (!command.options.empty()) {
        text += '\n';
        text += optionLines(command.options);
    }
    text += "\n";
    text += command.closing;
    return text;
}

// Words the range for an error sentence, where valueRange gives the short form for help. For a
// range of 1 to 256, badValue yields "--count needs a whole number from 1 to 256, not 'x'".
std::string acceptedValues(const OptionDefinition& option) {
    switch (option.kind) {
        case ValueKind::Number:
            return "a whole number from " + std::to_string(option.low) + " to " +
                   std::to_string(option.high);
        case ValueKind::Seed:
            return "a whole number from 0 to " +
                   std::to_string(std::numeric_limits<std::uint64_t>::max());
        case ValueKind::Level:
            return std::string(kLevelValues);
        case ValueKind::None:
        case ValueKind::Text:
            break;
    }
    return "a value";
}

std::string badValue(const OptionDefinition& option, std::string_view given) {
    return std::string(option.name) + " needs " + acceptedValues(option) + ", not '" +
           std::string(given) + "'";
}

namespace {

// The option's value read by `parse`; none when the option is absent, with
// problem set when the value is unusable.
template <typename Parse>
auto optionValue(const ParsedArguments& parsed, const OptionDefinition& option,
                 std::string& problem, Parse parse) -> decltype(parse(std::string_view{})) {
    const std::string* text = parsed.value(option.name);
    if (text == nullptr) return std::nullopt;
    auto value = parse(*text);
    if (!value) problem = badValue(option, *text);
    return value;
}

}  // namespace

std::optional<std::int64_t> numberOption(const ParsedArguments& parsed,
                                         const OptionDefinition& option, std::string& problem) {
    return optionValue(parsed, option, problem, [&option](std::string_view text) {
        return parseInteger(text, option.low, option.high);
    });
}

std::optional<std::uint64_t> seedOption(const ParsedArguments& parsed,
                                        const OptionDefinition& option, std::string& problem) {
    return optionValue(parsed, option, problem, parseSeed);
}

std::optional<core::Level> levelOption(const ParsedArguments& parsed,
                                       const OptionDefinition& option, std::string& problem) {
    return optionValue(parsed, option, problem, parseLevel);
}

// Returns the exit status as well as printing, so a command can report and leave in one return
// statement.
int usageError(Console& console, std::string_view command, std::string_view message) {
    console.err << "gridforge " << command << ": " << message << "\n"
                << "Run 'gridforge " << command << " --help' for usage.\n";
    return kExitUsage;
}

CommandStart startCommand(const CommandDefinition& command, std::span<const std::string> args,
                          Console& console) {
    CommandStart start{parseArguments(args, command.options), std::nullopt};
    const ParsedArguments& parsed = start.arguments;
    // The order decides what the user sees. An error wins over --help, even when it comes later in
    // the words, because parsing goes on after --help. Help comes before the word counts, so it
    // works without the required words.
    if (!parsed.error.empty()) {
        start.exitStatus = usageError(console, command.name, parsed.error);
    } else if (parsed.help) {
        console.out << commandHelp(command);
        start.exitStatus = kExitOk;
    } else if (parsed.positional.size() < command.minWords) {
        start.exitStatus = usageError(console, command.name, command.tooFewWords);
    } else if (parsed.positional.size() > command.maxWords) {
        // Index maxWords is the first word beyond the limit, and exists because size is greater:
        // with a limit of 1 and words a, b, c, the message names b.
        const std::string& stray = parsed.positional[command.maxWords];
        start.exitStatus = usageError(console, command.name,
                                      std::string(command.tooManyWords) + " '" + stray + "'");
    }
    return start;
}

}  // namespace gridforge
