// Every option of gridforge, defined once; each command lists the ones it takes.
#pragma once

#include "cli/arguments.h"

namespace gridforge {

// Each constant here describes one command-line option: its spelling, the kind of value it takes,
// the placeholder for that value, help text and the lowest and highest number accepted. Commands
// collect pointers to these objects in their own lists and later look up the parsed result by
// name. Rules that tie options together, such as --level with --out, are not held here but checked
// by the command.
inline constexpr OptionDefinition kLevelOption{"--level", ValueKind::Level, "L", "", "", 0, 0};
inline constexpr OptionDefinition kOutOption{
    "--out", ValueKind::Text, "FILE", "the library file to write (with --level)", "", 0, 0};
inline constexpr OptionDefinition kAllOption{
    "--all", ValueKind::None, "", "all four levels (with --dir)", "", 0, 0};
inline constexpr OptionDefinition kDirOption{
    "--dir", ValueKind::Text, "DIR", "an existing directory for the four files (with --all)", "", 0,
    0};
// The upper limit also protects readCount, which narrows the parsed number to int.
inline constexpr OptionDefinition kCountOption{
    "--count", ValueKind::Number, "N", "the number of puzzles,", "", 1, 1'000'000};
// The default is only described here; readSeed draws the seed and runGenerate prints it.
inline constexpr OptionDefinition kSeedOption{
    "--seed",
    ValueKind::Seed,
    "S",
    "",
    "(default: a random seed, which is printed).  The same seed and count give the same "
    "puzzles for any --jobs.",
    0,
    0};
// The range is for a typed value. The default comes from readJobs, so the text and that function
// must change together.
inline constexpr OptionDefinition kJobsOption{
    "--jobs", ValueKind::Number, "J", "worker threads,", "(default: the number of processors)", 1,
    256};
inline constexpr OptionDefinition kSymmetricOption{
    "--symmetric", ValueKind::None, "", "givens symmetric about the centre cell", "", 0, 0};
inline constexpr OptionDefinition kQuietOption{
    "--quiet", ValueKind::None,
    "",        "no progress line (it is shown only when standard error is a terminal)",
    "",        0,
    0};
inline constexpr OptionDefinition kMaxLevelOption{"--max-level",
                                                  ValueKind::Level,
                                                  "L",
                                                  "the hardest level whose techniques may be used,",
                                                  "(default 4)",
                                                  0,
                                                  0};
inline constexpr OptionDefinition kSolutionOption{
    "--solution", ValueKind::None, "", "print the solution after the givens", "", 0, 0};

}  // namespace gridforge
