#!/usr/bin/env bash
# Peak memory and time of gridforge on hostile inputs, each a whole command
# under /usr/bin/time -v:
#   check-sparse   check of a sparse 4 GiB file (4 KiB on disk) whose header
#                  counts the records that size would hold
#   show-claims    show of a 180-byte file whose header claims 2^31-1 records
#   solve-deep     solve of a grid whose givens contradict each other deep down
#   check-deep     check of a 180-byte library holding that grid
#   check-distinct-1m  check of a million distinct records (164 MB), and
#   check-distinct-4m  of four million (656 MB): the repeat finder is what
#                      would grow with the file
#
#   bench/hostile_inputs.sh [GRIDFORGE]
#
# GRIDFORGE defaults to build/bin/gridforge; CASES (a regular expression,
# e.g. 'check-distinct.*') picks some of the cases.  Every command runs with its
# address space capped (MEMORY_LIMIT_KB, default 2 GiB) and its time capped
# (TIME_LIMIT, default 600 seconds), so a program without bounds of its own
# stops there instead of taking the machine.  Run it by hand; it is no test.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
gridforge=${1:-"$root/build/bin/gridforge"}
memory_limit=${MEMORY_LIMIT_KB:-2097152}
time_limit=${TIME_LIMIT:-600}
[ -x "$gridforge" ] || { echo "no gridforge program at $gridforge" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

deep=".....5.8....6.1.............1.5........1.6...3.......553.....61........4........."

# header LEVEL COUNT: the 16 header bytes.
header() {
  python3 -c 'import struct,sys; sys.stdout.buffer.write(b"SDKU" + struct.pack("<BBhiI", 1, int(sys.argv[1]), 164, int(sys.argv[2]), 0))' "$1" "$2"
}

# A record: the givens of the deep grid, a valid solution grid (which the
# givens do not agree with), the counts; the solver runs on it in check.
deep_record() {
  python3 -c 'import sys; g=bytes(0 if c=="." else int(c) for c in sys.argv[1]); s=bytes((r*3+r//3+c)%9+1 for r in range(9) for c in range(9)); sys.stdout.buffer.write(g + s + bytes([sum(1 for b in g if b), 11]))' "$deep"
}

sparse_size=$((4 * 1024 * 1024 * 1024))
sparse_count=$(((sparse_size - 16) / 164))
header 1 "$sparse_count" >"$scratch/sparse.sdb"
truncate -s $((16 + sparse_count * 164)) "$scratch/sparse.sdb"
{ header 1 2147483647; deep_record; } >"$scratch/claims.sdb"
{ header 4 1; deep_record; } >"$scratch/deep.sdb"
echo "$deep" >"$scratch/deep.txt"
# distinct_library N: N records told apart by their first givens, bytes above
# 9 so that check stops at the digits and the repeat finder is what is measured.
distinct_library() {
  python3 -c '
import struct, sys
n = int(sys.argv[1])
solution = bytes((r * 3 + r // 3 + c) % 9 + 1 for r in range(9) for c in range(9))
tail = bytes(77) + solution + bytes([0, 1])
out = sys.stdout.buffer
out.write(b"SDKU" + struct.pack("<BBhiI", 1, 1, 164, n, 0))
for i in range(n):
    out.write(bytes([10 + i % 246, 10 + i // 246 % 246, 10 + i // 60516 % 246, 10]) + tail)
' "$1"
}
distinct_library 1000000 >"$scratch/distinct-1m.sdb"
distinct_library 4000000 >"$scratch/distinct-4m.sdb"

measure() {
  local name=$1
  shift
  [[ $name =~ ^(${CASES:-.*})$ ]] || return 0
  local report="$scratch/$name.time"
  (ulimit -v "$memory_limit"; exec timeout "$time_limit" /usr/bin/time -v "$@") \
    >"$scratch/$name.out" 2>"$report"
  local status=$?
  local wall rss
  wall=$(sed -n 's/.*Elapsed (wall clock) time.*: //p' "$report")
  rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$report")
  printf '%-17s exit %-3s wall %-9s peak RSS %8s KB  %s\n' "$name" "$status" "${wall:-?}" \
    "${rss:-?}" "$(grep -m1 -v -e '^\s' -e 'Command' "$report" | head -c 100)"
}

measure check-sparse "$gridforge" check "$scratch/sparse.sdb"
measure show-claims "$gridforge" show "$scratch/claims.sdb"
measure solve-deep "$gridforge" solve "$scratch/deep.txt"
measure check-deep "$gridforge" check "$scratch/deep.sdb"
measure check-distinct-1m "$gridforge" check "$scratch/distinct-1m.sdb"
measure check-distinct-4m "$gridforge" check "$scratch/distinct-4m.sdb"
