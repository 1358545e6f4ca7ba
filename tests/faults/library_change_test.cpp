// A library file replaced, cut short or deleted between two deals: the next
// deal does what the library rules say for the file as it is now, and the
// game goes on dealing once a good file is back.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "game/game.h"
#include "library/library_encoder.h"
#include "recording_view.h"
#include "support/heap_in_use.h"
#include "support/puzzle_fixture.h"
#include "support/temp_directory.h"

namespace {

namespace fs = std::filesystem;
using Events = std::vector<std::string>;
using game::GameState;

using core::kEasy;
const char* const kEasyFile = "makkelijk.sdb";
const std::string kMissingWarning =
    "message warning [Sudoku] Puzzle file makkelijk.sdb not found.\nRun gridforge first.";

constexpr std::uint8_t kHiddenSingle = 2;

// The given count carries a tag, so that a test can tell which record was dealt.
library::PuzzleRecord taggedRecord(std::uint8_t tag) {
    return fixture::record(tag, kHiddenSingle);
}

std::vector<std::uint8_t> libraryOf(std::uint8_t tag) {
    const library::PuzzleRecord records[] = {taggedRecord(tag)};
    return library::encodeLibrary(kEasy, records);
}

Events dealEvents(std::uint8_t tag) {
    return {"title Sudoku - Easy #1",
            "info " + std::to_string(tag) + " given digits\nHardest technique:\nHidden single",
            "repaint", "focus"};
}

// Beside the program and in the fallback directory.
struct Places {
    const TempDirectory& program;
    const TempDirectory& fallback;
    fs::path besideProgram() const { return program.path() / kEasyFile; }

    // The library replaced as gridforge replaces it: a whole new file renamed over it.
    void replaceByRename(const std::vector<std::uint8_t>& bytes) const {
        fs::rename(program.write(".new.sdb", bytes), besideProgram());
    }
};

std::vector<std::uint8_t> prefix(std::vector<std::uint8_t> bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

enum class Outcome { Deals, Warns, NothingVisible };

struct ChangeCase {
    const char* name;
    std::function<void(const Places&)> change;
    Outcome outcome;
    std::uint8_t dealtTag;  // the record the next deal shows, for Outcome::Deals
};

constexpr std::uint8_t kFirstTag = 1;
constexpr std::uint8_t kNewTag = 2;
constexpr std::uint8_t kFallbackTag = 3;
constexpr std::uint8_t kRecoveredTag = 4;
constexpr std::size_t kBeforeRecordSize = 6;
// The record size's missing high byte reads as 0, which 164 has anyway.
constexpr std::size_t kInsideRecordSize = 7;
constexpr std::size_t kInsideCount = 10;
constexpr std::size_t kHeaderOnly = 16;
constexpr std::size_t kInsideRecord = 100;

const std::vector<ChangeCase>& changeCases() {
    static const std::vector<ChangeCase> cases = {
        {"RewrittenInPlace",
         [](const Places& at) { at.program.write(kEasyFile, libraryOf(kNewTag)); }, Outcome::Deals,
         kNewTag},
        {"ReplacedByRename", [](const Places& at) { at.replaceByRename(libraryOf(kNewTag)); },
         Outcome::Deals, kNewTag},
        {"ReplacedBySymlink",
         [](const Places& at) {
             const auto target = at.fallback.write("elsewhere.sdb", libraryOf(kNewTag));
             fs::remove(at.besideProgram());
             fs::create_symlink(target, at.besideProgram());
         },
         Outcome::Deals, kNewTag},
        {"EmptiedWithFallback",
         [](const Places& at) {
             at.fallback.write(kEasyFile, libraryOf(kFallbackTag));
             at.program.write(kEasyFile, {});
         },
         Outcome::Deals, kFallbackTag},
        {"DeletedWithFallback",
         [](const Places& at) {
             at.fallback.write(kEasyFile, libraryOf(kFallbackTag));
             fs::remove(at.besideProgram());
         },
         Outcome::Deals, kFallbackTag},
        {"EmptiedWithoutFallback", [](const Places& at) { at.program.write(kEasyFile, {}); },
         Outcome::Warns, 0},
        {"DeletedWithoutFallback", [](const Places& at) { fs::remove(at.besideProgram()); },
         Outcome::Warns, 0},
        {"CutBeforeRecordSize",
         [](const Places& at) {
             at.program.write(kEasyFile, prefix(libraryOf(kNewTag), kBeforeRecordSize));
         },
         Outcome::Warns, 0},
        {"CutInsideRecordSize",
         [](const Places& at) {
             at.program.write(kEasyFile, prefix(libraryOf(kNewTag), kInsideRecordSize));
         },
         Outcome::NothingVisible, 0},
        {"ReplacedByGarbage",
         [](const Places& at) {
             at.program.write(kEasyFile, std::vector<std::uint8_t>(500, 0xA5));
         },
         Outcome::Warns, 0},
        {"ReplacedByDirectory",
         [](const Places& at) {
             fs::remove(at.besideProgram());
             fs::create_directory(at.besideProgram());
         },
         Outcome::Warns, 0},
        {"CutInsideCount",
         [](const Places& at) {
             at.program.write(kEasyFile, prefix(libraryOf(kNewTag), kInsideCount));
         },
         Outcome::NothingVisible, 0},
        {"CutToTheHeader",
         [](const Places& at) {
             at.program.write(kEasyFile, prefix(libraryOf(kNewTag), kHeaderOnly));
         },
         Outcome::NothingVisible, 0},
        {"CutInsideTheRecord",
         [](const Places& at) {
             at.program.write(kEasyFile, prefix(libraryOf(kNewTag), kInsideRecord));
         },
         Outcome::NothingVisible, 0},
        {"ReplacedByEmptyLibrary",
         [](const Places& at) { at.program.write(kEasyFile, library::encodeLibrary(kEasy, {})); },
         Outcome::NothingVisible, 0},
    };
    return cases;
}

// Names the case in test output instead of dumping its bytes.
void PrintTo(const ChangeCase& change, std::ostream* out) {
    *out << change.name;
}

class LibraryChangeTest : public ::testing::TestWithParam<ChangeCase> {
  protected:
    TempDirectory programDir, fallbackDir;
    RecordingView view;
    core::RandomSource random{7};
    game::Game game{{},
                    view,
                    text::textCatalogue(text::LanguageEdition::English),
                    random,
                    {programDir.path(), fallbackDir.path()}};
    Places places{programDir, fallbackDir};
};

TEST_P(LibraryChangeTest, NextDealFollowsTheFileAsItIsNow) {
    programDir.write(kEasyFile, libraryOf(kFirstTag));
    game::startNewPuzzle(game);
    ASSERT_EQ(view.take(), dealEvents(kFirstTag));
    game.state.selectedCell = 40;
    game.state.values[2] = 7;  // the player's progress, which only a good deal may replace
    const GameState before = game.state;

    GetParam().change(places);
    game::startNewPuzzle(game);

    switch (GetParam().outcome) {
        case Outcome::Deals:
            EXPECT_EQ(view.take(), dealEvents(GetParam().dealtTag));
            EXPECT_EQ(game.state.record, taggedRecord(GetParam().dealtTag));
            EXPECT_EQ(game.state.selectedCell, 40);
            break;
        case Outcome::Warns:
            EXPECT_EQ(view.take(), Events{kMissingWarning});
            EXPECT_EQ(game.state, before);
            break;
        case Outcome::NothingVisible:
            EXPECT_TRUE(view.take().empty());
            EXPECT_EQ(game.state, before);
            break;
    }

    // A good file again, by rename as the generator writes it: the game deals on.
    if (fs::is_directory(places.besideProgram())) fs::remove(places.besideProgram());
    places.replaceByRename(libraryOf(kRecoveredTag));
    game::startNewPuzzle(game);
    EXPECT_EQ(view.take(), dealEvents(kRecoveredTag));
}

INSTANTIATE_TEST_SUITE_P(BetweenTwoDeals, LibraryChangeTest, ::testing::ValuesIn(changeCases()),
                         [](const auto& test) { return std::string(test.param.name); });

std::size_t openFileDescriptors() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++count;
    return count;
}

// Ten thousand deals, a tenth of them from a file cut short or missing: no file
// stays open and the heap in use ends where it started.
TEST(ManyDeals, LeaveNoOpenFilesAndAFlatHeap) {
    constexpr int kDeals = 10'000;
    constexpr int kWarmUp = 100;
    constexpr std::size_t kHeapSlack = 16 * 1024;  // far below one leaked record per deal
    TempDirectory programDir, fallbackDir;
    RecordingView view;
    core::RandomSource random{99};
    game::Game game{{},
                    view,
                    text::textCatalogue(text::LanguageEdition::English),
                    random,
                    {programDir.path(), fallbackDir.path()}};
    std::vector<library::PuzzleRecord> records;
    for (std::uint8_t tag = 1; tag <= 50; ++tag) records.push_back(taggedRecord(tag));
    const auto good = library::encodeLibrary(kEasy, records);
    const auto cut = prefix(good, good.size() / 2);

    std::size_t filesAtStart = 0;
    std::size_t heapAtStart = 0;
    int dealt = 0;
    for (int deal = 0; deal < kDeals; ++deal) {
        if (deal == kWarmUp) {
            filesAtStart = openFileDescriptors();
            heapAtStart = heap::bytesInUse();
        }
        switch (deal % 20) {
            case 0:
                programDir.write(kEasyFile, cut);
                break;
            case 1:
                fs::remove(programDir.path() / kEasyFile);
                break;
            case 2:
                programDir.write(kEasyFile, good);
                break;
            default:
                break;
        }
        game::startNewPuzzle(game);
        const Events events = view.take();
        dealt += events.size() == 4 ? 1 : 0;
    }
    const std::size_t heapAtEnd = heap::bytesInUse();
    EXPECT_EQ(openFileDescriptors(), filesAtStart);
    EXPECT_GT(dealt, kDeals * 8 / 10);  // the cut file still deals its whole records
    heap::expectFlat(heapAtStart, heapAtEnd, kHeapSlack);
}

}  // namespace
