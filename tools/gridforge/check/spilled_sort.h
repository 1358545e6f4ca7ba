// Sorting more pairs of numbers than memory should hold: runs of a fixed
// size are sorted in memory and, once there is more than one, written to a
// temporary file and merged back in order.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "library/library_reader.h"

namespace gridforge {

// Ordered by key, then by value.
struct SortEntry {
    std::uint64_t key = 0;
    std::int64_t value = 0;
    friend auto operator<=>(const SortEntry&, const SortEntry&) = default;
};

// Add every entry, then take them back in order with next().  Memory stays
// within kRunEntries entries while adding and kReadEntries per run while
// merging; 2^31 entries, the most a library file can count, make 4096 runs,
// so a sort never takes much more than 8 MiB.  When a run must go to the
// temporary file and none can be made or written, the sort fails instead of
// growing: it takes no more entries and gives back none.
class SpilledSort {
  public:
    static constexpr std::size_t kRunEntries = std::size_t{1} << 19;  // 8 MiB
    static constexpr std::size_t kReadEntries = 128;                  // 2 KiB per run

    explicit SpilledSort(std::size_t runEntries = kRunEntries);
    SpilledSort(const SpilledSort&) = delete;
    SpilledSort& operator=(const SpilledSort&) = delete;

    void add(const SortEntry& entry);
    // The next entry in order; false when there is none left.  The first
    // call ends the adding.
    bool next(SortEntry& entry);
    // How many runs went to the temporary file.
    std::size_t spilledRuns() const { return runs_.size(); }
    // Why the sort failed (the temporary file, and the system's word), or empty.
    const std::string& problem() const { return problem_; }

  private:
    struct Run {
        std::int64_t nextEntry = 0;  // in the temporary file
        std::int64_t endEntry = 0;
        std::vector<SortEntry> read;
        std::size_t at = 0;
    };
    void spill();
    void startMerging();
    bool refill(Run& run);
    // The merge heap's order: whether run a's current entry comes after run b's.
    struct LaterRun {
        const SpilledSort* sort;
        bool operator()(std::size_t a, std::size_t b) const;
    };

    std::size_t runEntries_;
    std::vector<SortEntry> buffer_;
    library::LibraryFile file_;  // the scratch file, closed (and so removed) with the sort
    std::string problem_;
    std::int64_t spilledEntries_ = 0;
    std::vector<Run> runs_;
    std::vector<std::size_t> heap_;  // runs by their current entry, smallest first
    bool merging_ = false;
    std::size_t bufferAt_ = 0;  // when everything fitted in memory
};

}  // namespace gridforge
