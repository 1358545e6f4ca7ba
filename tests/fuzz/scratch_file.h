// A scratch file of a fuzz target, rewritten with each input so that the code
// under test opens a real file by its path.  POSIX only (mkstemp, pwrite).
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace fuzz {

// Created in $TMPDIR (or /tmp) on construction, removed on destruction.
class ScratchFile {
  public:
    ScratchFile();
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    // Makes the file hold exactly these bytes.
    void replaceWith(std::span<const std::uint8_t> bytes);
    const std::filesystem::path& path() const { return path_; }

  private:
    int descriptor_ = -1;
    std::filesystem::path path_;
};

}  // namespace fuzz
