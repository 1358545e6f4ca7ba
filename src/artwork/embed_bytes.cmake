# Writes a C++ source holding the bytes of one file as a constant array, so the
# program carries its artwork without any file beside it.
#   cmake -DINPUT=file -DOUTPUT=file.cpp -DSYMBOL=name -P embed_bytes.cmake
# defines artwork::bytes::<SYMBOL>[] and artwork::bytes::<SYMBOL>Size.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_length)
if(hex_length EQUAL 0)
    message(FATAL_ERROR "embed_bytes: ${INPUT} is empty")
endif()
# 16 bytes a line.
string(REGEX REPLACE "([0-9a-f]{32})" "\\1\n    " hex "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}.tmp" "// Generated from ${name} by embed_bytes.cmake; do not edit.
#include <cstddef>
#include <cstdint>

namespace artwork::bytes {
extern const std::uint8_t ${SYMBOL}[];
extern const std::size_t ${SYMBOL}Size;
const std::uint8_t ${SYMBOL}[] = {
    ${bytes}
};
const std::size_t ${SYMBOL}Size = sizeof ${SYMBOL};
}  // namespace artwork::bytes
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
