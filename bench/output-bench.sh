#!/usr/bin/env bash
# Output benchmarks (orvix-verilog, threading on):
#   split   M modules of 100 operations to one stream (-o) and to a
#           directory (--split-dir), at 10,000 and 40,000 modules; the ratio
#           split / single stream (target <= 1.3), and a second split export
#           into the same directory, which rewrites no file
#   ports   one module with N inputs and N outputs, at 10,000 and 100,000
#           ports, threading off; the growth 100k / 10k (target <= ~10)
#
# usage: bench/output-bench.sh BUILD_DIR
#   BENCH_SCALE=0.25   shrink every size (default 1)
#   BENCH_REPEAT=3     runs per measurement (median)
#   BENCH_DIR=DIR      keep the generated designs and outputs there
set -uo pipefail

source "$(dirname "$0")/lib/common.bash"
bench_setup output-bench.sh "${1:-}" 3 "${1:-}/bin/orvix-verilog"

n() { python3 -c "print(max(1, int($1 * $scale)))"; }

# median CMD...: the median wall time of REPEAT runs of CMD (before each
# run, $pre is evaluated), or "fail".
median() {
  local times=()
  for ((r = 0; r < repeat; r++)); do
    eval "${pre:-true}"
    local start end
    start=$(date +%s.%N)
    "$@" > /dev/null 2> "$work/last.err" || { echo fail; return; }
    end=$(date +%s.%N)
    times+=("$(python3 -c "print('%.2f' % ($end - $start))")")
  done
  printf '%s\n' "${times[@]}" | sort -g | sed -n "$(( (repeat + 1) / 2 ))p"
}

ports() { # N: a module with N inputs and N outputs
  python3 - "$1" <<'PY'
import sys
n = int(sys.argv[1])
print("hw.module @Wide(%s, %s) {" % (
    ", ".join("in %%a%d : i8" % i for i in range(n)),
    ", ".join("out y%d : i8" % i for i in range(n))))
for i in range(n):
    print("  %%s%d = comb.xor %%a%d, %%a%d : i8" % (i, i, (i + 1) % n))
print("  hw.output %s : %s" % (", ".join("%%s%d" % i for i in range(n)),
                               ", ".join("i8" for _ in range(n))))
print("}")
PY
}

echo "generating designs in $work (scale $scale) ..." >&2
small=$(n 10000) large=$(n 40000)
for m in "$small" "$large"; do
  python3 "$gen" --seed 5 --max-outputs 50 --no-aggregates --ops 100 \
    --modules "$m" -o "$work/many-$m.mlir"
done
p1=$(n 10000) p2=$(n 100000)
ports "$p1" > "$work/ports-$p1.mlir"
ports "$p2" > "$work/ports-$p2.mlir"

printf '\nsplit export on %s cores (seconds, median of %s)\n' "$(nproc)" "$repeat"
printf '%-8s | %8s %8s %6s | %9s\n' modules single split ratio unchanged
for m in "$small" "$large"; do
  f=$work/many-$m.mlir
  pre= single=$(median "$verilog" "$f" -o "$work/single.sv")
  pre="rm -rf '$work/split'" split=$(median "$verilog" "$f" --split-dir "$work/split")
  pre= again=$(median "$verilog" "$f" --split-dir "$work/split")
  printf '%-8s | %8s %8s %6s | %9s\n' "$m" "$single" "$split" \
    "$(ratio "$split" "$single")" "$again"
done
echo "ratio = split / single stream (target <= 1.3); unchanged = split export"
echo "again into the same directory (no file rewritten)"

printf '\nmany ports, threading off (seconds, median of %s)\n' "$repeat"
t1=$(pre= median "$verilog" "$work/ports-$p1.mlir" --mlir-disable-threading -o "$work/ports.sv")
t2=$(pre= median "$verilog" "$work/ports-$p2.mlir" --mlir-disable-threading -o "$work/ports.sv")
printf '%-8s | %8s\n' ports seconds "$p1" "$t1" "$p2" "$t2"
echo "growth ports: $p2/$p1 = $(ratio "$t2" "$t1") (target <= ~10 for 10x the ports)"
