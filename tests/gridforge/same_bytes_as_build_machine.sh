#!/usr/bin/env bash
# gridforge cross-built for another system (run through its emulator) writes
# the same library bytes as the build machine's gridforge for one seed and count.
#   same_bytes_as_build_machine.sh BUILD_MACHINE_GRIDFORGE WORK_DIR CROSS_COMMAND...
set -euo pipefail
native=$1 work=$2
shift 2
rm -rf "$work"
mkdir -p "$work/native" "$work/cross"
generate=(generate --all --count 40 --seed 20260101 --quiet)
"$native" "${generate[@]}" --dir "$work/native"
"$@" "${generate[@]}" --dir "$work/cross"
for name in makkelijk gemiddeld moeilijk expert; do
  cmp "$work/native/$name.sdb" "$work/cross/$name.sdb"
done
echo "both write the same four libraries"
