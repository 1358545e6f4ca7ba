#!/usr/bin/env bash
# Measures gridforge beside the peer generators that make the same kind of
# puzzle, level by level, and beside qqwing for unrated puzzles and solving.
# Each comparison runs gridforge and the peer in turns on one pinned core, one
# thread, and takes processor time (user + system), so that a slow spell of a
# shared machine falls on both sides of a pair; every pair gives one ratio of
# puzzles per processor second, and the ratios are printed as min/median/max.
#
# The peers of each level rate with the same kind of deduction:
#   Easy   - Solo basic (singles only)
#   Medium - Solo intermediate, qqwing intermediate (pointing, pairs)
#   Hard   - qqwing expert (beyond its pairs), Solo extreme (its advanced
#            grade has no fish)
#   Expert - qqwing expert
# qqwing's "any" is unrated and stands only for unrated minimal puzzles.
# gridforge's puzzles have no symmetry unless asked, so the peers are asked
# for none either (Solo's "a" symmetry letter, qqwing --symmetry none); with
# SYMMETRIC=1 gridforge runs with --symmetric and the peers with their
# 180-degree rotation (Solo's default symmetry, qqwing --symmetry rotate180).
# Solo takes its grade as the letter after "d" in "3x3[a]dG": b basic, i
# intermediate, e extreme (an unknown letter silently gives an easy grade).
#
#   bench/gridforge_compare.sh DATA_DIR [GRIDFORGE]
#
# DATA_DIR holds sudoku17.txt and, when available, top50k.txt (one puzzle per
# line).  GRIDFORGE defaults to build/bin/gridforge.  The peers come from the
# Debian packages qqwing and sgt-puzzles (apt-get install qqwing sgt-puzzles);
# neither is needed by the build or the tests.  Environment: PAIRS (default 5)
# pairs per comparison, CORE (default 1) the core to pin to, SEED (default 1);
# EASY_COUNT, MEDIUM_COUNT, HARD_COUNT, EXPERT_COUNT and MINIMAL_COUNT set
# gridforge's amounts, SOLO_BASIC_COUNT, SOLO_INTERMEDIATE_COUNT,
# SOLO_EXTREME_COUNT, QQWING_INTERMEDIATE_COUNT, QQWING_EXPERT_COUNT the
# peers' (the defaults take roughly a second or two each).
# Run it by hand on a quiet machine; it is no test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
data=${1:?"usage: $0 DATA_DIR [GRIDFORGE]"}
gridforge=${2:-"$root/build/bin/gridforge"}
pairs=${PAIRS:-5}
core=${CORE:-1}
seed=${SEED:-1}
minimal_count=${MINIMAL_COUNT:-2000}
source "$root/bench/gridforge_levels.sh"
solo=$(command -v sgt-solo || echo /usr/games/sgt-solo)

[ -x "$gridforge" ] || { echo "no gridforge program at $gridforge" >&2; exit 1; }
command -v qqwing >/dev/null || { echo "qqwing is not installed (Debian package qqwing)" >&2; exit 1; }
[ -x "$solo" ] || { echo "sgt-solo is not installed (Debian package sgt-puzzles)" >&2; exit 1; }
[ -r "$data/sudoku17.txt" ] || { echo "no $data/sudoku17.txt" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

symmetry=none
gridforge_symmetry=()
solo_symmetry=a
qqwing_symmetry=none
if [ "${SYMMETRIC:-0}" = 1 ]; then
  symmetry="180-degree rotation"
  gridforge_symmetry=(--symmetric)
  solo_symmetry=
  qqwing_symmetry=rotate180
fi

# Each peer's amount per run and grade, and the peers of each level.
declare -A peer_count=(
  [solo basic]=${SOLO_BASIC_COUNT:-1000}
  [solo intermediate]=${SOLO_INTERMEDIATE_COUNT:-150}
  [solo extreme]=${SOLO_EXTREME_COUNT:-50}
  [qqwing intermediate]=${QQWING_INTERMEDIATE_COUNT:-50}
  [qqwing expert]=${QQWING_EXPERT_COUNT:-100})
declare -A peer_grade=([solo basic]=b [solo intermediate]=i [solo extreme]=e
                       [qqwing intermediate]=intermediate [qqwing expert]=expert)
declare -A level_peers=([1]="solo basic" [2]="solo intermediate,qqwing intermediate"
                        [3]="qqwing expert,solo extreme" [4]="qqwing expert")

# peer_command NAME COUNT: prints the peer's command line, one word a line.
peer_command() {
  local grade=${peer_grade[$1]}
  case $1 in
    solo*) printf '%s\n' "$solo" --generate "$2" "3x3${solo_symmetry}d$grade" ;;
    qqwing*) printf '%s\n' qqwing --generate "$2" --difficulty "$grade" \
               --symmetry "$qqwing_symmetry" --csv ;;
  esac
}

# cpu_seconds COMMAND...: one run pinned to $core; prints user + system
# seconds.  The clock counts hundredths, so a shorter run counts as one and is
# reported: its ratios mean little.
cpu_seconds() {
  taskset -c "$core" /usr/bin/time -f '%U %S' -o "$scratch/time" "$@" \
    >/dev/null 2>"$scratch/errors" || { cat "$scratch/errors" >&2; return 1; }
  awk -v command="$*" '{s = $1 + $2}
    s < 0.01 {s = 0.01; print "under 0.01 processor seconds, raise its amount: " command > "/dev/stderr"}
    {print s}' "$scratch/time"
}

# spread NUMBER...: "min median max".
spread() {
  printf '%s\n' "$@" | sort -g | awk '{t[NR] = $1} END {print t[1], t[int((NR + 1) / 2)], t[NR]}'
}

# compare LABEL OURS_COUNT OURS_ARRAY THEIRS_COUNT THEIRS_ARRAY: $pairs pairs of
# runs in turns, the side that goes first alternating.  Prints one table line
# and leaves the median ratio in $median_ratio and gridforge's rates per
# processor second in the array gridforge_rates.
median_ratio=
gridforge_rates=()
compare() {
  local label=$1 ours_count=$2 theirs_count=$4 ours_seconds theirs_seconds pair
  local ratios=() rates=() low high rate_low rate_median rate_high
  local -n ours_command=$3 theirs_command=$5
  for ((pair = 1; pair <= pairs; pair++)); do
    if ((pair % 2)); then
      ours_seconds=$(cpu_seconds "${ours_command[@]}")
      theirs_seconds=$(cpu_seconds "${theirs_command[@]}")
    else
      theirs_seconds=$(cpu_seconds "${theirs_command[@]}")
      ours_seconds=$(cpu_seconds "${ours_command[@]}")
    fi
    rates+=("$(awk -v n="$ours_count" -v s="$ours_seconds" 'BEGIN {printf "%.1f", n / s}')")
    ratios+=("$(awk -v a="$ours_count" -v s="$ours_seconds" -v b="$theirs_count" -v t="$theirs_seconds" \
                  'BEGIN {printf "%.2f", (a / s) / (b / t)}')")
  done
  gridforge_rates=("${rates[@]}")
  read -r low median_ratio high <<<"$(spread "${ratios[@]}")"
  read -r rate_low rate_median rate_high <<<"$(spread "${rates[@]}")"
  printf '%-42s %8s %8s %8s   %7s %7s %7s\n' "$label" "$low" "$median_ratio" "$high" \
    "$rate_low" "$rate_median" "$rate_high"
}

echo "gridforge: $gridforge"
echo "qqwing:    $(qqwing --version 2>&1 | head -n 1)"
echo "solo:      $solo ($(dpkg-query -W -f='${Version}' sgt-puzzles 2>/dev/null || echo '?'))"
echo "machine:   $(nproc) processors, load $(cut -d ' ' -f 1-3 /proc/loadavg); pinned to core $core;" \
  "$pairs pairs per line, processor time"
echo "symmetry:  $symmetry"
echo
printf '%-42s %-26s   %s\n' "" "gridforge over the peer" "gridforge per processor s"
printf '%-42s %8s %8s %8s   %7s %7s %7s\n' "comparison" min median max min median max

declare -A fastest_ratio fastest_peer
hard_rates=()
for level in 1 2 3 4; do
  count=${level_count[$level]}
  ours=("$gridforge" generate --level "$level" --count "$count" --seed "$seed" --jobs 1
        "${gridforge_symmetry[@]}" --out "$scratch/level.sdb" --quiet)
  IFS=, read -ra peers <<<"${level_peers[$level]}"
  for peer in "${peers[@]}"; do
    mapfile -t theirs < <(peer_command "$peer" "${peer_count[$peer]}")
    compare "${level_name[$level]} ($count) / $peer (${peer_count[$peer]})" \
      "$count" ours "${peer_count[$peer]}" theirs
    if [ -z "${fastest_ratio[$level]:-}" ] ||
       awk -v a="$median_ratio" -v b="${fastest_ratio[$level]}" 'BEGIN {exit !(a < b)}'; then
      fastest_ratio[$level]=$median_ratio
      fastest_peer[$level]=$peer
    fi
    [ "$level" != 3 ] || hard_rates+=("${gridforge_rates[@]}")
  done
done

ours=("$gridforge" minimal --count "$minimal_count" --seed "$seed" --jobs 1 "${gridforge_symmetry[@]}")
theirs=(qqwing --generate "$minimal_count" --difficulty any --symmetry "$qqwing_symmetry" --csv)
compare "unrated minimal ($minimal_count) / qqwing any" "$minimal_count" ours "$minimal_count" theirs

for set in sudoku17 top50k; do
  file="$data/$set.txt"
  if [ ! -r "$file" ]; then
    echo "($file is missing; skipped)"
    continue
  fi
  count=$(grep -c . "$file")
  ours=("$gridforge" solve "$file")
  # The path goes in as an argument, never as part of the shell's code.
  theirs=(sh -c 'exec qqwing --solve --csv < "$1"' sh "$file")
  compare "solving $set ($count) / qqwing --solve" "$count" ours "$count" theirs
done

echo
echo "Each level over its fastest peer (median of the pairs):"
for level in 1 2 3 4; do
  printf '  %-7s %6sx  (%s)\n' "${level_name[$level]}" "${fastest_ratio[$level]}" "${fastest_peer[$level]}"
done
read -r low median high <<<"$(spread "${hard_rates[@]}")"
echo "Hard puzzles per processor second on one core: median $median (min $low, max $high," \
  "${#hard_rates[@]} runs)"
