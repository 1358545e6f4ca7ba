#!/usr/bin/env bash
# Installs the Debian packages named in the given lists (one a line, # comments)
# that are not installed yet; uses sudo when not run as root.
#   install-packages.sh LIST...
set -euo pipefail
mapfile -t wanted < <(cat "$@" | grep -v -e '^#' -e '^[[:space:]]*$')
missing=()
for pkg in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
