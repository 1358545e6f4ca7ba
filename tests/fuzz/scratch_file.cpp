// The scratch file the library fuzz targets rewrite for every input.
#include "scratch_file.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "fuzz_target.h"

namespace fuzz {

// The descriptor stays open for the object's whole life, so replaceWith rewrites the same file
// under one unchanged path.
ScratchFile::ScratchFile() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr ? base : "/tmp") + "/fuzzfileXXXXXX";
    // mkstemp fills in the XXXXXX in place, so pattern holds the real name only after this call.
    descriptor_ = mkstemp(pattern.data());
    FUZZ_EXPECT(descriptor_ >= 0);
    path_ = pattern;
}

ScratchFile::~ScratchFile() {
    close(descriptor_);
    unlink(path_.c_str());
}

void ScratchFile::replaceWith(std::span<const std::uint8_t> bytes) {
    // Without this, a shorter input would keep the old tail.
    FUZZ_EXPECT(ftruncate(descriptor_, 0) == 0);
    const auto written = pwrite(descriptor_, bytes.data(), bytes.size(), 0);
    FUZZ_EXPECT(written == static_cast<ssize_t>(bytes.size()));
}

}  // namespace fuzz
