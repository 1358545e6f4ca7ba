#!/usr/bin/env bash
# Checks that a Windows program lets Windows load it at a random address and
# keeps its data from running, as its PE header says when objdump reads it
# back: the DllCharacteristics bits HIGH_ENTROPY_VA and DYNAMIC_BASE (ASLR over
# the 64-bit address space) and NX_COMPAT (DEP), and the base relocations
# without which the loader cannot move the image at all.
#   check_pe_hardening.sh OBJDUMP PROGRAM.exe
set -euo pipefail
objdump=$1 program=$2
header=$("$objdump" -p "$program")

# objdump names each bit that is set on a line of its own below the field.
bits=$(awk '/^DllCharacteristics/ { inside = 1; next }
            inside && /^[[:space:]]/ { print $1; next }
            { inside = 0 }' <<<"$header")
faults=()
for bit in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
  grep -qx "$bit" <<<"$bits" || faults+=("DllCharacteristics lacks $bit")
done
relocation_size=$(awk '/^Entry 5 / { print $3 }' <<<"$header")
if grep -q 'relocations stripped' <<<"$header" || [ "$((16#${relocation_size:-0}))" -eq 0 ]; then
  faults+=("no base relocations")
fi

if ((${#faults[@]})); then
  for fault in "${faults[@]}"; do echo "$program: $fault"; done
  exit 1
fi
echo "$program: $(tr '\n' ' ' <<<"$bits")and base relocations"
