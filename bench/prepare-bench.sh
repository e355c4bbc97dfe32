#!/usr/bin/env bash
# Times preparation and export of one large module, at two sizes, for two
# shapes: a long chain (each operation feeds the next) and a wide fan-out
# (one shared value feeds every operation, each result an output of a
# reduction tree). Usage: prepare-bench.sh BUILD_DIR [SMALL LARGE]
set -euo pipefail
build=${1:?usage: prepare-bench.sh BUILD_DIR [SMALL LARGE]}
small=${2:-50000}
large=${3:-200000}
opt="$build/bin/orvix-opt"
verilog="$build/bin/orvix-verilog"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# chain N: %vK = comb.xor/add of %v(K-1) and a port, alternating, so that
# the printed expression would grow without bound unless spilled.
gen_chain() {
  awk -v n="$1" 'BEGIN {
    print "hw.module @Chain(in %a: i16, in %b: i16, out o: i16) {"
    print "  %v0 = comb.add %a, %b : i16"
    for (i = 1; i < n; i++)
      printf "  %%v%d = comb.%s %%v%d, %s : i16\n", i, (i % 2 ? "xor" : "add"), i - 1, (i % 3 ? "%a" : "%b")
    printf "  hw.output %%v%d : i16\n}\n", n - 1
  }'
}

# fanout N: N/2 extracts of one shared sum, combined pairwise by a variadic
# or that preparation splits into a balanced tree.
gen_fanout() {
  awk -v n="$1" 'BEGIN {
    m = int(n / 2)
    print "hw.module @Fanout(in %a: i64, in %b: i64, out o: i1) {"
    print "  %s = comb.add %a, %b : i64"
    for (i = 0; i < m; i++)
      printf "  %%e%d = comb.extract %%s from %d : (i64) -> i1\n", i, i % 64
    printf "  %%r = comb.or"
    for (i = 0; i < m; i++)
      printf "%s %%e%d", (i ? "," : ""), i
    print " : i1"
    print "  hw.output %r : i1\n}"
  }'
}

measure() { # file -> seconds for prepare and for export
  local f=$1 t0 t1 t2
  t0=$(date +%s.%N)
  "$opt" "$f" --pass-pipeline='builtin.module(hw.module(prepare-for-emission))' -o /dev/null
  t1=$(date +%s.%N)
  "$verilog" "$f" -o "$tmp/out.sv"
  t2=$(date +%s.%N)
  echo "$(echo "$t1 - $t0" | bc) $(echo "$t2 - $t1" | bc)"
}

printf "%-8s %8s %12s %12s\n" shape ops prepare_s export_s
for shape in chain fanout; do
  for n in "$small" "$large"; do
    "gen_$shape" "$n" > "$tmp/$shape-$n.mlir"
    read -r p e < <(measure "$tmp/$shape-$n.mlir")
    printf "%-8s %8d %12.3f %12.3f\n" "$shape" "$n" "$p" "$e"
  done
done
