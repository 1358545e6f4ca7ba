// Parsing gridforge's command-line words.
#include "cli/arguments.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/level.h"
#include "text/text_catalogue.h"

namespace gridforge {
namespace {

// Turns command-line words into options, positional words and typed values. parseArguments walks
// the words once and passes dashed ones to readOption, which looks up the definition here and may
// consume the next word as a value; the first error ends the walk. Option values are stored as
// text, so their range or form is not checked until a caller runs them through parseInteger,
// parseSeed or parseLevel.
const OptionDefinition* findDefinition(std::span<const OptionDefinition* const> definitions,
                                       std::string_view name) {
    const auto found = std::find_if(definitions.begin(), definitions.end(),
                                    [&](const OptionDefinition* d) { return d->name == name; });
    return found == definitions.end() ? nullptr : *found;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal takes b's length on trust. The casts are needed
    // as std::tolower is undefined for negative char values other than EOF.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The whole text as one decimal number, or none.
template <typename Number>
std::optional<Number> wholeNumber(std::string_view text) {
    Number value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // Testing end against last refuses trailing characters, as in "12x". std::from_chars itself
    // takes no leading space or plus sign, and a number too large for the type comes back as an
    // error.
    if (text.empty() || error != std::errc{} || end != last) return std::nullopt;
    return value;
}

}  // namespace

const std::string* ParsedArguments::value(std::string_view name) const {
    const auto found = options.find(name);
    return found == options.end() ? nullptr : &found->second;
}

namespace {

// Reads the option at args[i] (and its value, advancing i); an error message
// when it is unknown or its value is missing or unwanted.
std::string readOption(std::span<const std::string> args, std::size_t& i,
                       std::span<const OptionDefinition* const> definitions,
                       ParsedArguments& parsed) {
    const std::string_view arg = args[i];
    // Only the first '=' splits the word, so a value may contain more of them. Without one, substr
    // gets npos and the name is the whole word.
    const auto equals = arg.find('=');
    const std::string name(arg.substr(0, equals));
    const OptionDefinition* definition = findDefinition(definitions, name);
    if (definition == nullptr) return "unknown option '" + name + "'";
    const bool inlineValue = equals != std::string_view::npos;
    if (!definition->takesValue() && inlineValue) return "option " + name + " takes no value";
    std::string value;
    if (inlineValue) {
        value = arg.substr(equals + 1);
    } else if (definition->takesValue()) {
        if (i + 1 == args.size()) return "option " + name + " needs a value";
        // Since i is the caller's own loop index, advancing it keeps the value from being read
        // again as a word. The value is taken even if it starts with a dash.
        value = args[++i];
    }
    // An option given twice keeps its last value.
    parsed.options[name] = value;
    return {};
}

}  // namespace

ParsedArguments parseArguments(std::span<const std::string> args,
                               std::span<const OptionDefinition* const> definitions) {
    ParsedArguments parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size() && parsed.error.empty(); ++i) {
        const std::string_view arg = args[i];
        // Testing optionsEnded first makes each word after "--" positional, even "--help" or
        // another "--".
        if (optionsEnded || arg == "-" || !arg.starts_with("-")) {
            parsed.positional.emplace_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            parsed.help = true;
        } else {
            parsed.error = readOption(args, i, definitions, parsed);
        }
    }
    return parsed;
}

std::optional<std::int64_t> parseInteger(std::string_view text, std::int64_t low,
                                         std::int64_t high) {
    const auto value = wholeNumber<std::int64_t>(text);
    if (!value || *value < low || *value > high) return std::nullopt;
    return value;
}

std::optional<std::uint64_t> parseSeed(std::string_view text) {
    return wholeNumber<std::uint64_t>(text);
}

std::optional<core::Level> parseLevel(std::string_view text) {
    // The English names the game shows, in any case.
    const text::TextCatalogue& names = text::textCatalogue(text::LanguageEdition::English);
    for (core::Level level = core::kEasy; level <= core::kExpert; ++level) {
        if (equalsIgnoringCase(text, names.levelName(level))) return level;
    }
    // Text that is no level's name may still be its number: "2" is accepted, "5" is not.
    const auto number = parseInteger(text, core::kEasy, core::kExpert);
    if (!number) return std::nullopt;
    return *number;
}

}  // namespace gridforge
