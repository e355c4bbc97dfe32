#!/usr/bin/env bash
# Parse time of MLIR text against MLIR bytecode for orvix-verilog, on the
# 1M-operation designs of export-bench.sh: one module of N operations (text
# cannot be cut, it is parsed whole) and N/100 modules of 100 operations
# (text is parsed in pieces on several threads). Each design is converted
# with `orvix-opt --emit-bytecode`, both forms are exported and must give the
# same SystemVerilog, and the "Parse" row of --mlir-timing (parsing and
# verification) is reported single-threaded and on all cores, median of
# BENCH_REPEAT runs.
#
# usage: bench/bytecode-bench.sh BUILD_DIR
#   BENCH_SCALE=0.25   shrink the designs (default 1: 1M operations)
#   BENCH_REPEAT=3     runs per measurement
#   BENCH_DIR=DIR      keep the designs there
set -euo pipefail

source "$(dirname "$0")/lib/common.bash"
bench_setup bytecode-bench.sh "${1:-}" 3 "${1:-}/bin/orvix-verilog" "${1:-}/bin/orvix-opt"

ops=$(python3 -c "print(max(100, int(1000000 * $scale)))")

# parse_seconds FILE ARGS...: median over $repeat runs of the Parse row of
# --mlir-timing; the SystemVerilog of the last run is left in $work/out.sv.
parse_seconds() {
  local file=$1; shift
  for ((r = 0; r < repeat; r++)); do
    "$verilog" "$file" --mlir-timing "$@" -o "$work/out.sv" 2>&1 >/dev/null \
      | awk '$NF == "Parse" && $0 ~ /\)  Parse$/ { print $1 }'
  done | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

mib() { python3 -c "import os; print('%.1f' % (os.path.getsize('$1') / 2**20))"; }

printf 'text against bytecode parse time on %s cores (seconds, median of %s)\n' \
  "$(nproc)" "$repeat"
printf '%-26s %8s %8s | %8s %8s %6s | %8s %8s %6s\n' design text-MiB bc-MiB \
  text-1T bc-1T ratio text-NT bc-NT ratio
for shape in big many; do
  if [ "$shape" = big ]; then
    gen_args=(--ops "$ops"); label="1 module x $ops ops"
  else
    gen_args=(--ops 100 --modules $((ops / 100))); label="$((ops / 100)) modules x 100 ops"
  fi
  text=$work/$shape.mlir bc=$work/$shape.mlirbc
  python3 "$gen" --seed 5 --max-outputs 50 \
    "${gen_args[@]}" -o "$text"
  "$opt" "$text" --emit-bytecode -o "$bc"

  t1=$(parse_seconds "$text" --mlir-disable-threading); cp "$work/out.sv" "$work/text.sv"
  b1=$(parse_seconds "$bc" --mlir-disable-threading)
  cmp -s "$work/text.sv" "$work/out.sv" || { echo "$shape: bytecode output differs" >&2; exit 1; }
  tn=$(parse_seconds "$text")
  bn=$(parse_seconds "$bc")
  cmp -s "$work/text.sv" "$work/out.sv" || { echo "$shape: bytecode output differs" >&2; exit 1; }
  printf '%-26s %8s %8s | %8s %8s %6s | %8s %8s %6s\n' "$label" \
    "$(mib "$text")" "$(mib "$bc")" "$t1" "$b1" "$(ratio "$t1" "$b1")" \
    "$tn" "$bn" "$(ratio "$tn" "$bn")"
done
echo "ratio = text / bytecode (above 1: bytecode parses faster); the SystemVerilog is identical"
