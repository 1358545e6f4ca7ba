#!/usr/bin/env bash
# gridforge killed or refused while writing a library: the file named on the
# command line is the previous one, none, or a whole new one - never partial -
# and a refusal names the path and exits non-zero.
#   gridforge_faults.sh GRIDFORGE WRITE_FAULT_SHIM
set -uo pipefail
gridforge=$1
shim=$2
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
# The shim is preloaded into sanitizer builds too, ahead of their runtime.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0
failures=0

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

generate() { "$gridforge" generate --level 2 --quiet --jobs 2 "$@"; }

# Reference outputs: the same seed and count always give the same bytes.
generate --count 40 --seed 1 --out "$work/previous.sdb" >/dev/null || { echo "cannot run $gridforge" >&2; exit 1; }
generate --count 40 --seed 2 --out "$work/new.sdb" >/dev/null

# Only the library itself may be visible; the writer's hidden temporary file is
# the one thing a SIGKILL can leave beside it.
visible_files() { find "$1" -mindepth 1 -maxdepth 1 ! -name '.*' -printf '%f\n' | sort | tr '\n' ' '; }

# case NAME FAULT PREVIOUS(yes/no) EXPECTED(previous/none/new)
killed_case() {
  local name=$1 fault=$2 previous=$3 expected=$4
  local dir="$work/$name"
  mkdir -p "$dir"
  [ "$previous" = yes ] && cp "$work/previous.sdb" "$dir/out.sdb"
  SUDOKU_FAULT=$fault SUDOKU_FAULT_FILE=out.sdb LD_PRELOAD=$shim \
    generate --count 40 --seed 2 --out "$dir/out.sdb" >/dev/null 2>&1
  local status=$?
  [ $status -eq 137 ] || { fail "$name: expected death by SIGKILL, got exit $status"; return; }
  case $expected in
    previous) cmp -s "$dir/out.sdb" "$work/previous.sdb" || { fail "$name: the previous file was not kept"; return; } ;;
    none) [ ! -e "$dir/out.sdb" ] || { fail "$name: a library appeared"; return; } ;;
    new) cmp -s "$dir/out.sdb" "$work/new.sdb" || { fail "$name: the new file is not whole"; return; } ;;
  esac
  local visible
  visible=$(visible_files "$dir")
  [ "$visible" = "$([ "$expected" = none ] && echo "" || echo "out.sdb ")" ] ||
    { fail "$name: unexpected files: $visible"; return; }
  pass "$name"
}

# SIGTERM and SIGINT let the writer remove its temporary file before it dies.
interrupted_case() {
  local name=$1 fault=$2 expected_status=$3
  local dir="$work/$name"
  mkdir -p "$dir"
  cp "$work/previous.sdb" "$dir/out.sdb"
  SUDOKU_FAULT=$fault SUDOKU_FAULT_FILE=out.sdb LD_PRELOAD=$shim \
    generate --count 40 --seed 2 --out "$dir/out.sdb" >/dev/null 2>&1
  local status=$?
  [ $status -eq "$expected_status" ] || { fail "$name: expected exit $expected_status, got $status"; return; }
  cmp -s "$dir/out.sdb" "$work/previous.sdb" || { fail "$name: the previous file was not kept"; return; }
  local left
  left=$(ls -A "$dir" | tr '\n' ' ')
  [ "$left" = "out.sdb " ] || { fail "$name: left behind: $left"; return; }
  pass "$name"
}
interrupted_case sigterm-in-write term-in-write 143
interrupted_case sigint-in-write int-in-write 130

# The mode comes from the umask, and a replaced file keeps its own.
mode_dir="$work/mode"
mkdir -p "$mode_dir"
(umask 027 && generate --count 5 --seed 2 --out "$mode_dir/out.sdb" >/dev/null 2>&1)
[ "$(stat -c %a "$mode_dir/out.sdb")" = 640 ] && pass "mode from the umask" ||
  fail "mode from the umask: $(stat -c %a "$mode_dir/out.sdb"), expected 640"
chmod 0604 "$mode_dir/out.sdb"
(umask 077 && generate --count 5 --seed 3 --out "$mode_dir/out.sdb" >/dev/null 2>&1)
[ "$(stat -c %a "$mode_dir/out.sdb")" = 604 ] && pass "mode of the replaced file kept" ||
  fail "mode of the replaced file: $(stat -c %a "$mode_dir/out.sdb"), expected 604"

# A symbolic link given as the output is replaced by the new file; the file
# it pointed to is left as it was.
link_dir="$work/link"
mkdir -p "$link_dir"
cp "$work/previous.sdb" "$link_dir/target.sdb"
ln -s target.sdb "$link_dir/out.sdb"
generate --count 40 --seed 2 --out "$link_dir/out.sdb" >/dev/null 2>&1
if [ ! -L "$link_dir/out.sdb" ] && cmp -s "$link_dir/out.sdb" "$work/new.sdb" &&
   cmp -s "$link_dir/target.sdb" "$work/previous.sdb"; then pass "symbolic link replaced"
else fail "symbolic link as output: not replaced by the new file, or its target changed"
fi

killed_case kill-in-write-over-previous kill-in-write yes previous
killed_case kill-in-write-no-previous kill-in-write no none
killed_case kill-before-rename kill-before-rename yes previous
killed_case kill-after-rename kill-after-rename yes new

# --all: killed while writing the third file.  No file is renamed into place
# before all four are written, so all four are still the old ones.
all_dir="$work/all"
mkdir -p "$all_dir"
"$gridforge" generate --all --count 5 --seed 1 --quiet --dir "$all_dir" >/dev/null
mkdir -p "$work/all-old"
cp "$all_dir"/*.sdb "$work/all-old/"
(SUDOKU_FAULT=kill-in-write SUDOKU_FAULT_FILE=moeilijk.sdb LD_PRELOAD=$shim \
  exec "$gridforge" generate --all --count 5 --seed 2 --quiet --dir "$all_dir" >/dev/null 2>&1)
status=$?
all_ok=yes
[ $status -eq 137 ] || { fail "all-levels: expected death by SIGKILL, got exit $status"; all_ok=no; }
for file in makkelijk.sdb gemiddeld.sdb moeilijk.sdb expert.sdb; do
  cmp -s "$all_dir/$file" "$work/all-old/$file" || { fail "all-levels: $file changed"; all_ok=no; }
done
[ $all_ok = yes ] && pass "all-levels killed inside the third file"

# --all: a signal that ends the run (SIGTERM, SIGINT, SIGHUP, SIGQUIT,
# SIGPIPE) right after gemiddeld.sdb is renamed into place.
# The two files already replaced get their old version back, the message says
# so file by file, and only then does the signal end the run, leaving nothing
# else behind (no temporary file, no lock file).
interrupted_all_case() {
  local name=$1 fault=$2 expected_status=$3
  local dir="$work/$name"
  mkdir -p "$dir"
  cp "$work/all-old"/*.sdb "$dir/"
  (SUDOKU_FAULT=$fault SUDOKU_FAULT_FILE=gemiddeld.sdb LD_PRELOAD=$shim \
    exec "$gridforge" generate --all --count 5 --seed 2 --quiet --dir "$dir" >/dev/null 2>"$dir.err")
  local status=$?
  [ $status -eq "$expected_status" ] || { fail "$name: expected exit $expected_status, got $status"; return; }
  local file line left
  for file in makkelijk.sdb gemiddeld.sdb moeilijk.sdb expert.sdb; do
    cmp -s "$dir/$file" "$work/all-old/$file" || { fail "$name: $file is not the old one"; return; }
  done
  for line in "makkelijk.sdb: the old file is back" "gemiddeld.sdb: the old file is back" \
              "moeilijk.sdb: unchanged" "expert.sdb: unchanged"; do
    grep -qF "  $line" "$dir.err" || { fail "$name: no line '$line' in: $(cat "$dir.err")"; return; }
  done
  left=$(ls -A "$dir" | LC_ALL=C sort | tr '\n' ' ')
  [ "$left" = "expert.sdb gemiddeld.sdb makkelijk.sdb moeilijk.sdb " ] || { fail "$name: left behind: $left"; return; }
  pass "$name"
}
interrupted_all_case all-levels-sigterm-between-renames term-after-rename 143
interrupted_all_case all-levels-sigint-between-renames int-after-rename 130
interrupted_all_case all-levels-sighup-between-renames hup-after-rename 129
interrupted_all_case all-levels-sigquit-between-renames quit-after-rename 131
interrupted_all_case all-levels-sigpipe-between-renames pipe-after-rename 141

# A run killed between its renames leaves an old file kept aside.  The next
# run keeps it until its own files are in place, so that when it is killed
# there in turn the old file can still be put back; once its set is whole, it
# removes it and says so.
kept_dir="$work/kept-aside"
mkdir -p "$kept_dir"
cp "$work/all-old"/*.sdb "$kept_dir/"
kept="$kept_dir/.expert.sdb.gridforge-old.ab12cd"
cp "$work/all-old/expert.sdb" "$kept"
mkdir -p "$work/all-new"
"$gridforge" generate --all --count 5 --seed 2 --quiet --dir "$work/all-new" >/dev/null
(SUDOKU_FAULT=kill-after-rename SUDOKU_FAULT_FILE=makkelijk.sdb LD_PRELOAD=$shim \
  exec "$gridforge" generate --all --count 5 --seed 2 --quiet --dir "$kept_dir" >/dev/null 2>&1)
status=$?
# The kill came right after makkelijk.sdb was renamed into place: it is the
# new one, and the three files still to be renamed are the old ones.
killed_ok=yes
[ $status -eq 137 ] || { fail "kept-aside: expected death by SIGKILL, got exit $status"; killed_ok=no; }
cmp -s "$kept_dir/makkelijk.sdb" "$work/all-new/makkelijk.sdb" ||
  { fail "kept-aside: makkelijk.sdb is not the new one, so the kill did not follow its rename"; killed_ok=no; }
for file in gemiddeld.sdb moeilijk.sdb expert.sdb; do
  cmp -s "$kept_dir/$file" "$work/all-old/$file" || { fail "kept-aside: $file changed"; killed_ok=no; }
done
if [ $killed_ok = no ]; then :
elif [ -e "$kept" ]; then pass "an old file kept aside outlives a second killed run"
else fail "kept-aside: removed by a run that was killed before its files were in place"
fi
"$gridforge" generate --all --count 5 --seed 2 --quiet --dir "$kept_dir" >/dev/null 2>"$kept_dir.err"
if [ ! -e "$kept" ] && grep -qF "$kept, the old expert.sdb kept aside by a killed run: removed" "$kept_dir.err"
then pass "an old file kept aside is removed once the new set is in place"
else fail "kept-aside after a whole run: $(ls -A "$kept_dir" | tr '\n' ' ') / $(cat "$kept_dir.err")"
fi

# The directory lock as another user: a lock file left by a killed run of
# root's holds nothing up, and while a run holds the lock another user is told
# so rather than "Permission denied".
if [ "$(id -u)" -eq 0 ] && command -v flock >/dev/null; then
  shared="$work/shared"
  mkdir -p "$shared"
  chmod 0777 "$shared"
  chmod 0755 "$work"
  (umask 022 && : >"$shared/.gridforge.lock")
  as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  if "${as_nobody[@]}" "$gridforge" generate --level 1 --count 1 --seed 1 --quiet \
       --out "$shared/out.sdb" >/dev/null 2>"$shared.err"
  then pass "a killed root run's lock file does not lock out another user"
  else fail "lock file of a killed root run: $(cat "$shared.err")"
  fi
  # The script itself holds the lock, on descriptor 9, which gridforge does
  # not inherit.
  (umask 022 && : >"$shared/.gridforge.lock")
  exec 9<"$shared/.gridforge.lock"
  if flock -n 9; then
    message=$("${as_nobody[@]}" "$gridforge" generate --level 1 --count 1 --seed 1 --quiet \
                --out "$shared/out.sdb" 2>&1 >/dev/null 9<&-)
    exec 9<&-
    if [[ $message == *"another gridforge run is writing library files there"* ]]
    then pass "another user is told that a run holds the lock"
    else fail "lock held by root, as another user: $message"
    fi
  else
    exec 9<&-
    fail "lock held by root: the script cannot take $shared/.gridforge.lock"
  fi
else
  echo "skipped: the lock as another user needs root and flock"
fi

# Kills at arbitrary moments of a longer run, the write included.
reference="$work/long.sdb"
"$gridforge" generate --level 4 --count 400 --seed 3 --jobs 2 --quiet --out "$reference" >/dev/null
for delay in 0.05 0.2 0.4 0.8 1.5; do
  dir="$work/timed-$delay"
  mkdir -p "$dir"
  cp "$work/previous.sdb" "$dir/out.sdb"
  "$gridforge" generate --level 4 --count 400 --seed 3 --jobs 2 --quiet --out "$dir/out.sdb" >/dev/null 2>&1 &
  pid=$!
  sleep "$delay"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  if cmp -s "$dir/out.sdb" "$work/previous.sdb" || cmp -s "$dir/out.sdb" "$reference"; then
    pass "killed after ${delay}s: the library is the previous or the whole new one"
  else
    fail "killed after ${delay}s: the library is neither the previous nor the whole new one"
  fi
done

# refused NAME OUTPUT_PATH [runner...]: exit 1, a message naming the output or
# its directory (what is wrong with it), nothing new in that directory.
refused() {
  local name=$1 out=$2
  shift 2
  local dir
  dir=$(dirname "$out")
  local before
  before=$(ls -A "$dir" 2>/dev/null | sort | tr '\n' ' ')
  local message
  message=$("$@" "$gridforge" generate --level 2 --count 150 --seed 2 --jobs 2 --quiet --out "$out" 2>&1 >/dev/null)
  local status=$?
  local after
  after=$(ls -A "$dir" 2>/dev/null | sort | tr '\n' ' ')
  if [ $status -ne 1 ]; then fail "$name: exit $status, expected 1"
  elif [[ $message != *"$dir"* ]]; then fail "$name: the message does not name $dir: $message"
  elif [ "$before" != "$after" ]; then fail "$name: the directory changed: '$before' -> '$after'"
  else pass "$name: $message"
  fi
}

# An unwritable directory; root ignores permissions, so drop to nobody for it.
locked="$work/locked"
mkdir -p "$locked"
cp "$work/previous.sdb" "$locked/out.sdb"
chmod 0555 "$locked"
chmod 0755 "$work"
as_other=()
if [ "$(id -u)" -eq 0 ]; then as_other=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi
refused unwritable-directory "$locked/out.sdb" "${as_other[@]}"
cmp -s "$locked/out.sdb" "$work/previous.sdb" || fail "unwritable-directory: the previous file changed"
refused missing-directory "$work/no-such-dir/out.sdb"
touch "$work/plain-file"
refused parent-is-a-file "$work/plain-file/out.sdb"

# A full disk: the shim fails the write with ENOSPC after a partial block...
full="$work/full"
mkdir -p "$full"
cp "$work/previous.sdb" "$full/out.sdb"
refused disk-full-simulated "$full/out.sdb" env SUDOKU_FAULT=disk-full SUDOKU_FAULT_FILE=out.sdb LD_PRELOAD="$shim"
cmp -s "$full/out.sdb" "$work/previous.sdb" || fail "disk-full-simulated: the previous file changed"

# ...a file size limit stops it the way a full disk does (EFBIG instead of
# ENOSPC), whether whoever started it ignores SIGXFSZ or not...
limited="$work/limited"
mkdir -p "$limited"
refused file-size-limit "$limited/out.sdb" bash -c 'trap "" XFSZ; ulimit -f 8; exec "$@"' limit
refused file-size-limit-signal "$limited/out.sdb" bash -c 'ulimit -f 8; exec "$@"' limit

# ...and, where a private mount namespace is allowed, a real 16 KiB file system.
if unshare --map-root-user --mount true 2>/dev/null; then
  tiny="$work/tiny"
  mkdir -p "$tiny"
  # The mount exists only inside the namespace, so the whole check runs there.
  message=$(unshare --map-root-user --mount bash -c '
      mount -t tmpfs -o size=16k tmpfs "$1" || exit 99
      "$2" generate --level 2 --count 150 --seed 2 --jobs 2 --quiet --out "$1/out.sdb" 2>&1 >/dev/null
      status=$?
      echo "status=$status files=[$(ls -A "$1")]"' tiny "$tiny" "$gridforge")
  if [[ $message == *"status=99"* ]]; then echo "skipped: tmpfs cannot be mounted here"
  elif [[ $message == *"$tiny/out.sdb"* && $message == *"status=1 files=[]"* ]]; then pass "disk-full-tmpfs: $message"
  else fail "disk-full-tmpfs: $message"
  fi
else
  echo "skipped: no private mount namespace for a small tmpfs"
fi

echo "$failures failure(s)"
[ $failures -eq 0 ]
