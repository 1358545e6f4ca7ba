// The sorted runs, their temporary file and the merge.
#include "check/spilled_sort.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "library/platform_file.h"
#include "output/platform_output.h"

namespace gridforge {

SpilledSort::SpilledSort(std::size_t runEntries)
    : runEntries_(std::max<std::size_t>(runEntries, 1)) {}

void SpilledSort::add(const SortEntry& entry) {
    // Taken whole at once: growing by doubling would hold the old and the new
    // buffer together.  Pages never written take no memory.
    if (!problem_.empty()) return;
    if (buffer_.capacity() == 0) buffer_.reserve(runEntries_);
    buffer_.push_back(entry);
    if (buffer_.size() >= runEntries_) spill();
}

// Writes the buffer as one more sorted run.  When the temporary file cannot be
// had or written, the problem is noted, every entry dropped and the file
// closed, so that the blocks already written are given back at once.
void SpilledSort::spill() {
    const auto giveUp = [this](const char* what, int error) {
        problem_ = what + scratchDirectory().string() + ": " + std::strerror(error);
        file_.reset();
        buffer_ = {};
        runs_.clear();
    };
    if (!file_) {
        file_.reset(openScratchFile());
        if (!file_) {
            giveUp("cannot make a scratch file in ", errno);
            return;
        }
    }
    std::sort(buffer_.begin(), buffer_.end());
    if (!library::seekTo(file_.get(),
                         spilledEntries_ * static_cast<std::int64_t>(sizeof(SortEntry))) ||
        std::fwrite(buffer_.data(), sizeof(SortEntry), buffer_.size(), file_.get()) !=
            buffer_.size()) {
        giveUp("cannot write a scratch file in ", errno);
        return;
    }
    const auto count = static_cast<std::int64_t>(buffer_.size());
    runs_.push_back({spilledEntries_, spilledEntries_ + count, {}, 0});
    spilledEntries_ += count;
    buffer_.clear();
}

bool SpilledSort::LaterRun::operator()(std::size_t a, std::size_t b) const {
    const auto& runs = sort->runs_;
    return runs[b].read[runs[b].at] < runs[a].read[runs[a].at];
}

bool SpilledSort::refill(Run& run) {
    run.read.clear();
    run.at = 0;
    const auto count = static_cast<std::size_t>(
        std::min<std::int64_t>(run.endEntry - run.nextEntry, kReadEntries));
    if (count == 0) return false;
    run.read.resize(count);
    if (!library::seekTo(file_.get(),
                         run.nextEntry * static_cast<std::int64_t>(sizeof(SortEntry)))) {
        return false;
    }
    const std::size_t got = std::fread(run.read.data(), sizeof(SortEntry), count, file_.get());
    run.read.resize(got);
    run.nextEntry += static_cast<std::int64_t>(got);
    return got > 0;
}

void SpilledSort::startMerging() {
    merging_ = true;
    // With runs on file, the last one joins them so that its memory is freed.
    if (!runs_.empty() && !buffer_.empty()) spill();
    if (runs_.empty()) {
        std::sort(buffer_.begin(), buffer_.end());
        return;
    }
    buffer_ = {};
    for (std::size_t run = 0; run < runs_.size(); ++run) {
        if (refill(runs_[run])) heap_.push_back(run);
    }
    std::make_heap(heap_.begin(), heap_.end(), LaterRun{this});
}

bool SpilledSort::next(SortEntry& entry) {
    if (!merging_) startMerging();
    if (runs_.empty()) {
        if (bufferAt_ == buffer_.size()) return false;
        entry = buffer_[bufferAt_++];
        return true;
    }
    if (heap_.empty()) return false;
    const LaterRun later{this};
    std::pop_heap(heap_.begin(), heap_.end(), later);
    Run& run = runs_[heap_.back()];
    entry = run.read[run.at++];
    if (run.at < run.read.size() || refill(run)) {
        std::push_heap(heap_.begin(), heap_.end(), later);
    } else {
        heap_.pop_back();
    }
    return true;
}

}  // namespace gridforge
