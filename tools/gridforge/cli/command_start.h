// The opening every gridforge command shares: parsing its words against its
// options, usage errors, the help text, and the number of positional words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "cli/console.h"

namespace gridforge {

// The widest line of a help text.
inline constexpr std::size_t kHelpWidth = 79;

// maxWords of a command that takes any number of positional words.
inline constexpr std::size_t kAnyNumberOfWords = SIZE_MAX;

struct CommandDefinition {
    std::string_view name;   // e.g. "generate"
    std::string_view about;  // usage lines and description, shown before the options
    std::span<const OptionDefinition* const> options;
    std::string_view closing;  // shown after the options: notes and exit statuses
    std::size_t minWords = 0;  // positional words
    std::size_t maxWords = 0;
    std::string_view tooFewWords;   // the usage error for fewer than minWords
    std::string_view tooManyWords;  // the start of the usage error for a word beyond maxWords
};

// A command's parsed words, or the exit status when the opening already
// finished it: the help printed, or a usage error reported.
struct CommandStart {
    ParsedArguments arguments;
    std::optional<int> exitStatus;
};

CommandStart startCommand(const CommandDefinition& command, std::span<const std::string> args,
                          Console& console);

// The whole help text: about, the options with their accepted values, closing.
std::string commandHelp(const CommandDefinition& command);

// What an option's value must be, e.g. "a whole number from 1 to 256".
std::string acceptedValues(const OptionDefinition& option);

// The usage error for an option's unusable value, naming what it accepts.
std::string badValue(const OptionDefinition& option, std::string_view given);

// Option values read by their kind; none when the option is absent.  An
// unusable value sets problem.
std::optional<std::int64_t> numberOption(const ParsedArguments& parsed,
                                         const OptionDefinition& option, std::string& problem);
std::optional<std::uint64_t> seedOption(const ParsedArguments& parsed,
                                        const OptionDefinition& option, std::string& problem);
std::optional<core::Level> levelOption(const ParsedArguments& parsed,
                                       const OptionDefinition& option, std::string& problem);

// Prints "gridforge <command>: <message>" and a pointer to the help; kExitUsage.
int usageError(Console& console, std::string_view command, std::string_view message);

}  // namespace gridforge
