#!/usr/bin/env bash
# Cost of name legalization in one module of N wires, all named alike (every
# name but the first goes through the counter suffix) or all distinct, at
# N = 25000 and 100000 (override with NAMES_BENCH_SIZES). Reports the wall
# time of the legalization pass alone (best of NAMES_BENCH_RUNS runs, from
# --mlir-timing), the time per name, and the growth against the smallest size
# (linear cost keeps the time per name flat).
set -euo pipefail
build_dir=${1:?usage: names-bench.sh BUILD_DIR}
opt=$build_dir/bin/orvix-opt
src=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
runs=${NAMES_BENCH_RUNS:-3}

pass_seconds() { # best pass wall time over $runs runs of file $1
  local best=""
  for _ in $(seq "$runs"); do
    local t
    t=$("$opt" --test-legalize-names --mlir-timing "$1" -o /dev/null 2>&1 |
        awk '/TestLegalizeNamesPass/ { print $1; exit }')
    if [ -z "$best" ] || awk -v a="$t" -v b="$best" 'BEGIN { exit !(a < b) }'; then
      best=$t
    fi
  done
  echo "$best"
}

printf "%-9s %8s %10s %12s %8s\n" kind names seconds "us/name" growth
for kind in alike distinct; do
  base=""
  for n in ${NAMES_BENCH_SIZES:-25000 100000}; do
    python3 "$src/utils/gen-names-design.py" "$kind" "$n" > "$work/d.mlir"
    t=$(pass_seconds "$work/d.mlir")
    per=$(awk -v t="$t" -v n="$n" 'BEGIN { printf "%.3f", t * 1e6 / n }')
    if [ -z "$base" ]; then
      base=$per
    fi
    growth=$(awk -v p="$per" -v b="$base" 'BEGIN { printf "%.2f", p / b }')
    printf "%-9s %8s %10s %12s %8s\n" "$kind" "$n" "$t" "$per" "$growth"
  done
done
