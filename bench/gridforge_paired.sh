#!/usr/bin/env bash
# Sets two gridforge builds side by side: for each level, runs of the old and
# the new build take turns on one pinned core, one thread, the same seed and
# amount, so that a slow spell of the machine falls on both.  Prints the
# median processor time (user + system) of each, the old one's over the new
# one's, and whether both wrote the same library bytes.
#
#   bench/gridforge_paired.sh OLD_GRIDFORGE NEW_GRIDFORGE [LEVEL...]
#
# LEVEL is 1..4 (Easy..Expert); the default is every level.  Environment:
# RUNS (default 5) runs of each build per level, SEED (default 5), CORE
# (default 1) the core to pin to, and EASY_COUNT, MEDIUM_COUNT, HARD_COUNT,
# EXPERT_COUNT the puzzles per run (defaults in gridforge_levels.sh).
# Run it by hand on a quiet machine; it is no test.
set -euo pipefail
old=${1:?"usage: $0 OLD_GRIDFORGE NEW_GRIDFORGE [LEVEL...]"}
new=${2:?"usage: $0 OLD_GRIDFORGE NEW_GRIDFORGE [LEVEL...]"}
shift 2
levels=("$@")
[ ${#levels[@]} -gt 0 ] || levels=(1 2 3 4)
runs=${RUNS:-5}
seed=${SEED:-5}
core=${CORE:-1}
source "$(dirname "$0")/gridforge_levels.sh"

for program in "$old" "$new"; do
  [ -x "$program" ] || { echo "no gridforge program at $program" >&2; exit 1; }
done
for level in "${levels[@]}"; do
  [ -n "${level_name[$level]:-}" ] || { echo "no level $level: use 1..4" >&2; exit 1; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# cpu_seconds PROGRAM LEVEL OUT: one pinned single-thread run; prints user +
# system seconds.
cpu_seconds() {
  taskset -c "$core" /usr/bin/time -f '%U %S' -o "$scratch/time" \
    "$1" generate --level "$2" --count "${level_count[$2]}" --seed "$seed" --jobs 1 \
    --out "$3" >/dev/null 2>&1
  awk '{print $1 + $2}' "$scratch/time"
}

printf '%-7s %7s %9s %9s %7s  %s\n' level puzzles "old s" "new s" ratio records
for level in "${levels[@]}"; do
  old_times=()
  new_times=()
  for ((run = 1; run <= runs; run++)); do
    old_times+=("$(cpu_seconds "$old" "$level" "$scratch/old.sdb")")
    new_times+=("$(cpu_seconds "$new" "$level" "$scratch/new.sdb")")
  done
  old_median=$(median "${old_times[@]}")
  new_median=$(median "${new_times[@]}")
  records=differ
  cmp -s "$scratch/old.sdb" "$scratch/new.sdb" && records=same
  printf '%-7s %7d %9.2f %9.2f %6.2fx  %s\n' "${level_name[$level]}" "${level_count[$level]}" \
    "$old_median" "$new_median" "$(awk -v a="$old_median" -v b="$new_median" 'BEGIN {print a / b}')" \
    "$records"
done
