// Command-line parsing shared by gridforge's commands: options with values,
// flags, positional arguments, and range-checked numbers.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/level.h"

namespace gridforge {

// What an option's value is, which decides how it is read and described.
enum class ValueKind {
    None,    // a flag
    Text,    // any word, e.g. a path
    Number,  // a whole number within [low, high]
    Seed,    // any unsigned 64-bit whole number
    Level,   // 1..4, or a level's English name
};

// One option, defined once and shared by every command that takes it: how it
// is spelled, what its value is, and its line in the help text.
struct OptionDefinition {
    std::string_view name;  // with its dashes, e.g. "--count"
    ValueKind kind = ValueKind::None;
    std::string_view valueName;  // e.g. "N"; empty for a flag
    std::string_view help;       // what it does; the accepted values follow it
    std::string_view note;       // after the accepted values, e.g. the default
    std::int64_t low = 0;        // a Number's range
    std::int64_t high = 0;

    bool takesValue() const { return kind != ValueKind::None; }
};

struct ParsedArguments {
    std::map<std::string, std::string, std::less<>> options;  // flags map to ""
    std::vector<std::string> positional;
    bool help = false;
    std::string error;  // set when the arguments are not usable

    bool has(std::string_view name) const { return options.find(name) != options.end(); }
    const std::string* value(std::string_view name) const;
};

// Reads "--name value", "--name=value", flags, "-" (standard input) and
// positional words; "--" ends the options.  "--help" and "-h" set help.
ParsedArguments parseArguments(std::span<const std::string> args,
                               std::span<const OptionDefinition* const> definitions);

// A decimal whole number within [low, high]; none for anything else.
std::optional<std::int64_t> parseInteger(std::string_view text, std::int64_t low,
                                         std::int64_t high);

// Any unsigned 64-bit decimal number.
std::optional<std::uint64_t> parseSeed(std::string_view text);

// A level: 1..4, or its English name in any case.
std::optional<core::Level> parseLevel(std::string_view text);

}  // namespace gridforge
