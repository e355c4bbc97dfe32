#!/usr/bin/env bash
# Runs every Verilog reader we check our output with over the given files:
#   verilator --lint-only, iverilog -g2012, yosys read_verilog -sv.
# Any rejection (or any Verilator lint warning) fails. Set CHECK_SV_TOP to
# pick the top module for Verilator when a file holds several roots.
# Constructs a reader does not support, and the Verilator warnings turned off
# below, are listed with reasons in utils/check-sv-exclusions.txt (the only
# list of exclusions); a test skips a tool for such a construct with
# CHECK_SV_SKIP="tool ..." and a comment naming the entry.
set -uo pipefail

if [ $# -eq 0 ]; then
  echo "usage: check-sv.sh FILE..." >&2
  exit 2
fi

skip=" ${CHECK_SV_SKIP:-} "
status=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

run() {
  local tool=$1; shift
  if [[ "$skip" == *" $tool "* ]]; then
    return 0
  fi
  if ! "$@" >"$tmp/$tool.log" 2>&1; then
    echo "check-sv: $tool rejected $*" >&2
    cat "$tmp/$tool.log" >&2
    status=1
  elif [ "$tool" = verilator ] && grep -q '%Warning' "$tmp/$tool.log"; then
    echo "check-sv: verilator warned on $*" >&2
    cat "$tmp/$tool.log" >&2
    status=1
  fi
}

# Files may include headers that sit next to them (split exports).
incs=()
for f in "$@"; do incs+=("-I$(dirname "$f")"); done

vtop=()
if [ -n "${CHECK_SV_TOP:-}" ]; then vtop=(--top-module "$CHECK_SV_TOP"); fi

run verilator verilator --lint-only -Wno-DECLFILENAME -Wno-UNUSEDSIGNAL \
  -Wno-MULTITOP --Mdir "$tmp/obj" "${incs[@]}" "${vtop[@]}" "$@"
run iverilog iverilog -g2012 "${incs[@]}" -o "$tmp/a.out" "$@"
run yosys yosys -q -p "read_verilog -sv ${incs[*]} $*"
exit $status
