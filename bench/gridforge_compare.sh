#!/usr/bin/env bash
# Measures gridforge beside its peers in one run: puzzles per second for each
# level and for unrated unique minimal puzzles, and solving the public puzzle
# sets.  Every figure is the median wall time of several whole-process runs.
# Each level is set against the nearest level of a peer generator:
#   Easy   - qqwing --difficulty any (its "simple" level rejects so many
#            puzzles that it is slower than "any")
#   Medium - qqwing --difficulty any
#   Hard   - Solo's advanced level (sgt-solo --generate N 3x3da)
#   Expert - qqwing --difficulty expert
#
#   bench/gridforge_compare.sh DATA_DIR [GRIDFORGE]
#
# DATA_DIR holds sudoku17.txt and, when available, top50k.txt (one puzzle per
# line).  GRIDFORGE defaults to build/bin/gridforge.  The peers come from the
# Debian packages qqwing and sgt-puzzles (apt-get install qqwing sgt-puzzles);
# neither is needed by the build or the tests.  Environment: RUNS (default 5)
# runs per figure; MINIMAL_COUNT, EASY_COUNT, MEDIUM_COUNT, HARD_COUNT,
# EXPERT_COUNT set gridforge's amounts, PEER_COUNT and SOLO_COUNT the peers'.
# Run it by hand on a quiet machine; it is no test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
data=${1:?"usage: $0 DATA_DIR [GRIDFORGE]"}
gridforge=${2:-"$root/build/bin/gridforge"}
runs=${RUNS:-5}
minimal_count=${MINIMAL_COUNT:-2000}
source "$root/bench/gridforge_levels.sh"
peer_count=${PEER_COUNT:-1000}
solo_count=${SOLO_COUNT:-100}
solo=$(command -v sgt-solo || echo /usr/games/sgt-solo)

[ -x "$gridforge" ] || { echo "no gridforge program at $gridforge" >&2; exit 1; }
command -v qqwing >/dev/null || { echo "qqwing is not installed (Debian package qqwing)" >&2; exit 1; }
[ -x "$solo" ] || { echo "sgt-solo is not installed (Debian package sgt-puzzles)" >&2; exit 1; }
[ -r "$data/sudoku17.txt" ] || { echo "no $data/sudoku17.txt" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# measure COMMAND...: runs the command $runs times; prints the median wall time
# and the median processor time (user + system) in seconds.
measure() {
  local log="$scratch/time" walls=() cpus=()
  for ((run = 1; run <= runs; run++)); do
    /usr/bin/time -f '%e %U %S' -o "$log" "$@" >/dev/null
    walls+=("$(awk '{print $1}' "$log")")
    cpus+=("$(awk '{print $2 + $3}' "$log")")
  done
  echo "$(median "${walls[@]}") $(median "${cpus[@]}")"
}

rate() { awk -v n="$1" -v s="$2" 'BEGIN {printf "%.1f", (s > 0 ? n / s : 0)}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.1f", a / b}'; }

# report NAME AMOUNT "WALL CPU": one table line; remembers the wall-time rate
# under NAME and the processor-time rate under "NAME cpu".
declare -A rates
report() {
  local wall cpu
  read -r wall cpu <<<"$3"
  rates[$1]=$(rate "$2" "$wall")
  rates["$1 cpu"]=$(rate "$2" "$cpu")
  printf '%-38s %7s %9s %11s %9s %11s\n' "$1" "$2" "$wall" "${rates[$1]}" "$cpu" "${rates["$1 cpu"]}"
}

echo "gridforge: $gridforge"
echo "qqwing:    $(qqwing --version 2>&1 | head -n 1)"
echo "solo:      $solo ($(dpkg-query -W -f='${Version}' sgt-puzzles 2>/dev/null || echo '?'))"
echo "machine:   $(nproc) processors; $runs runs per figure, medians of whole-process wall time"
echo
printf '%-38s %7s %9s %11s %9s %11s\n' "measure" "amount" "wall s" "per wall s" "cpu s" "per cpu s"

report "gridforge minimal, 1 job" "$minimal_count" \
  "$(measure "$gridforge" minimal --count "$minimal_count" --seed 1 --jobs 1)"
qqwing_any="qqwing --generate, difficulty any"
report "$qqwing_any" "$minimal_count" \
  "$(measure qqwing --generate "$minimal_count" --difficulty any --csv)"

# The peer of each level, as named in the table at the top.
declare -A peer_name=([1]=$qqwing_any [2]=$qqwing_any [3]="solo advanced" [4]="qqwing expert")
report "qqwing expert" "$peer_count" \
  "$(measure qqwing --generate "$peer_count" --difficulty expert --csv)"
report "solo advanced" "$solo_count" "$(measure "$solo" --generate "$solo_count" 3x3da)"

for level in 1 2 3 4; do
  count=${level_count[$level]}
  for jobs in 1 2; do
    report "gridforge ${level_name[$level]}, $jobs job(s)" "$count" \
      "$(measure "$gridforge" generate --level "$level" --count "$count" --seed 1 \
           --jobs "$jobs" --out "$scratch/level.sdb" --quiet)"
  done
done

for set in sudoku17 top50k; do
  file="$data/$set.txt"
  if [ ! -r "$file" ]; then
    echo "($file is missing; skipped)"
    continue
  fi
  count=$(grep -c . "$file")
  report "gridforge solve $set (uniqueness)" "$count" "$(measure "$gridforge" solve "$file")"
  report "qqwing --solve $set" "$count" "$(measure sh -c "qqwing --solve --csv < '$file'")"
done

echo
echo "Ratios of the medians (wall time; processor time in brackets):"
line() { printf '  %-56s %6s  (%s)\n' "$1" "$(ratio "${rates[$2]}" "${rates[$3]}")" "$(ratio "${rates["$2 cpu"]}" "${rates["$3 cpu"]}")"; }
line "unrated minimal puzzles, gridforge 1 job / qqwing" "gridforge minimal, 1 job" "$qqwing_any"
printf '  %-56s %6s  (%s)\n' "microseconds per unrated minimal puzzle, 1 job" \
  "$(awk -v r="${rates["gridforge minimal, 1 job"]}" 'BEGIN {printf "%.0f", 1e6 / r}')" \
  "$(awk -v r="${rates["gridforge minimal, 1 job cpu"]}" 'BEGIN {printf "%.0f", 1e6 / r}')"
for set in sudoku17 top50k; do
  if [ -n "${rates["gridforge solve $set (uniqueness)"]:-}" ]; then
    line "solving $set, gridforge / qqwing" "gridforge solve $set (uniqueness)" "qqwing --solve $set"
  fi
done
for level in 1 2 3 4; do
  line "${level_name[$level]} puzzles, gridforge 1 job / ${peer_name[$level]}" \
    "gridforge ${level_name[$level]}, 1 job(s)" "${peer_name[$level]}"
done
for level in 1 2 3 4; do
  line "${level_name[$level]} puzzles, 2 jobs / 1 job" "gridforge ${level_name[$level]}, 2 job(s)" \
    "gridforge ${level_name[$level]}, 1 job(s)"
done
