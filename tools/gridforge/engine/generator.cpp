// Worker threads claim candidate numbers from a counter; finished candidates
// wait in a small map until every lower number is decided.
#include "engine/generator.h"

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "engine/seeding.h"
#include "engine/solver.h"
#include "library/library_encoder.h"

namespace gridforge {
namespace {

using Clock = std::chrono::steady_clock;
// Shortest gap between two progress calls; the closing call ignores it.
constexpr auto kProgressInterval = std::chrono::milliseconds(200);

// The decided candidates in number order and the puzzles taken from them.
class OrderedCollector {
  public:
    OrderedCollector(const GenerateSettings& settings, const ProgressCallback& onProgress)
        : settings_(settings), onProgress_(onProgress), start_(Clock::now()) {
        // The cast relies on generatePuzzles having turned away counts of zero or less: a negative
        // one would become a huge size.
        accepted_.reserve(static_cast<std::size_t>(settings.count));
    }

    // Relaxed order is enough, as the flag only tells workers to stop; the records themselves are
    // guarded by mutex_ and the final join.
    bool finished() const { return finished_.load(std::memory_order_relaxed); }

    void submit(std::uint64_t number, std::optional<library::PuzzleRecord> result) {
        const std::lock_guard lock(mutex_);
        // Workers still digging when the count is reached arrive here late. Without this return,
        // each would trigger another closing progress call.
        if (finished()) return;
        waiting_.emplace(number, std::move(result));
        // Takes the unbroken run of numbers starting at decided_. With 0 decided, result 2 waits
        // in the map; once 1 arrives the loop takes 1 and then 2, leaving decided_ at 3.
        for (auto next = waiting_.begin(); next != waiting_.end() && next->first == decided_;
             next = waiting_.erase(next)) {
            ++decided_;
            // An empty result or repeated givens still use up their number, but add no puzzle.
            if (next->second && seen_.insert(next->second->givens).second) {
                accepted_.push_back(*next->second);
            }
            // Checked after each candidate, because one submit can release several waiting ones
            // and would otherwise overshoot the count.
            if (static_cast<int>(accepted_.size()) == settings_.count) {
                finished_.store(true, std::memory_order_relaxed);
                break;
            }
        }
        report(finished());
    }

    // Takes no lock and empties the collector, so call it once, after the workers have ended.
    std::vector<library::PuzzleRecord> take() { return std::move(accepted_); }

  private:
    void report(bool last) {
        if (!onProgress_) return;
        const auto now = Clock::now();
        if (!last && now - lastReport_ < kProgressInterval) return;
        lastReport_ = now;
        onProgress_({static_cast<int>(accepted_.size()), settings_.count, decided_,
                     std::chrono::duration<double>(now - start_).count()});
    }

    const GenerateSettings& settings_;
    const ProgressCallback& onProgress_;
    const Clock::time_point start_;
    Clock::time_point lastReport_{};
    std::mutex mutex_;
    std::atomic<bool> finished_{false};
    std::map<std::uint64_t, std::optional<library::PuzzleRecord>> waiting_;
    std::uint64_t decided_ = 0;
    std::vector<library::PuzzleRecord> accepted_;
    std::set<Grid> seen_;
};

}  // namespace

std::vector<library::PuzzleRecord> generatePuzzles(const GenerateSettings& settings,
                                                   const ProgressCallback& onProgress) {
    if (settings.count <= 0) return {};
    OrderedCollector collector(settings, onProgress);
    std::atomic<std::uint64_t> nextNumber{0};
    const DigOptions options{settings.level, settings.symmetric};
    auto work = [&] {
        while (!collector.finished()) {
            // Each claimed number must be submitted, even with an empty result: a gap would hold
            // decided_ there and keep later candidates waiting.
            const std::uint64_t number = nextNumber.fetch_add(1, std::memory_order_relaxed);
            const auto seed = candidateSeed(settings.seed, settings.level, number);
            collector.submit(number, makeCandidate(seed, options));
        }
    };
    {
        // The calling thread works too, so 4 jobs start 3 helpers, and 1 or fewer start none. The
        // closing brace joins them, which must happen before take() moves the records out.
        std::vector<std::jthread> helpers;
        for (int i = 1; i < settings.jobs; ++i) helpers.emplace_back(work);
        work();
    }
    return collector.take();
}

std::vector<std::uint8_t> encodeGenerated(const GenerateSettings& settings,
                                          std::span<const library::PuzzleRecord> records) {
    return library::encodeLibrary(settings.level, records,
                                  static_cast<std::uint32_t>(settings.seed));
}

}  // namespace gridforge
