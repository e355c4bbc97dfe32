#!/usr/bin/env bash
# Where an export's time and memory go against the parse, on the two design
# shapes of utils/gen-random-design.py: one module of N operations ("big")
# and N/100 modules of 100 ("many"), at N and 4N (default N = 250,000).
#
# For each design, every figure comes from the same run of this script:
#   parse     the Parse row of --mlir-timing, single-threaded
#   phase     the export after parsing (total minus Parse), single-threaded
#   whole     orvix-verilog wall time, single-threaded
#   pp        orvix-opt parsing and printing the same file, single-threaded
#   MiB       peak memory of the single-threaded export and of orvix-opt
#   on/off    threads on against --mlir-disable-threading, on two cores
#             (taskset -c 0,1) and on all cores
#
# usage: bench/export-phase-bench.sh BUILD_DIR
#   BENCH_SCALE=0.25   shrink every size
#   BENCH_REPEAT=1     runs per measurement (median time, largest memory)
#   BENCH_DIR=DIR      keep the generated designs there (reused when present)
set -uo pipefail

source "$(dirname "$0")/lib/common.bash"
bench_setup export-phase-bench.sh "${1:-}" 1 "${1:-}/bin/orvix-verilog" "${1:-}/bin/orvix-opt"
two_cores=()
if command -v taskset >/dev/null && taskset -c 0,1 true 2>/dev/null; then
  two_cores=(taskset -c 0,1)
fi

n=$(python3 -c "print(max(400, int(250000 * $scale)))")
gen() { # NAME ARGS...
  local name=$1; shift
  [ -s "$work/$name.mlir" ] && return
  python3 "$gen" --seed 5 --max-outputs 50 "$@" \
    -o "$work/$name.mlir"
}
echo "generating designs in $work ..." >&2
gen big-N --ops "$n"
gen big-4N --ops $((4 * n))
gen many-N --ops 100 --modules $((n / 100))
gen many-4N --ops 100 --modules $((4 * n / 100))

# run CMD...: "wall MiB parse phase" of one run ("-" where not printed).
run() {
  /usr/bin/time -f '%e %M' -o "$work/time" "$@" >/dev/null 2>"$work/err" ||
    { echo "fail fail - -"; return; }
  python3 - "$work/time" "$work/err" <<'PY'
import re, sys
wall, kib = open(sys.argv[1]).read().split()[-2:]
text = open(sys.argv[2]).read()
total = re.search(r"Total Execution Time: ([0-9.]+)", text)
parse = [l for l in text.splitlines() if re.search(r"\)  Parse$", l)]
if total and parse:
    p = float(re.findall(r"([0-9.]+) \(", parse[0])[-1])
    print("%s %d %.3f %.3f" % (wall, int(kib) // 1024, p, float(total.group(1)) - p))
else:
    print("%s %d - -" % (wall, int(kib) // 1024))
PY
}

# measure CMD...: the median of $repeat runs (memory: the largest).
measure() {
  for ((r = 0; r < repeat; r++)); do run "$@"; done | python3 -c "
import sys
rows = [l.split() for l in sys.stdin if l.strip()]
if any(r[0] == 'fail' for r in rows):
    print('fail fail - -'); sys.exit()
med = lambda i: sorted(rows, key=lambda r: float(r[i]) if r[i] != '-' else 0)[len(rows) // 2][i]
print(med(0), max(int(r[1]) for r in rows), med(2), med(3))"
}

printf 'export against parse on %s cores (seconds, MiB; %s run(s) each)\n' "$(nproc)" "$repeat"
printf '%-8s %8s %7s %7s %7s %7s %6s %6s | %10s %7s %6s | %7s %7s\n' \
  design ops parse phase whole pp MiB ppMiB phase/parse whole/pp mem on/off2 on/offN
declare -A whole_of
for d in big-N big-4N many-N many-4N; do
  f=$work/$d.mlir
  ops=$(grep -c '^  %' "$f")
  read -r whole mem parse phase < <(measure "$verilog" "$f" --mlir-disable-threading --mlir-timing -o "$work/out.sv")
  read -r pp ppmem _ _ < <(measure "$opt" "$f" --mlir-disable-threading -o "$work/out.mlir")
  read -r on2 _ _ _ < <(measure "${two_cores[@]}" "$verilog" "$f" -o "$work/out.sv")
  read -r off2 _ _ _ < <(measure "${two_cores[@]}" "$verilog" "$f" --mlir-disable-threading -o "$work/out.sv")
  read -r onN _ _ _ < <(measure "$verilog" "$f" -o "$work/out.sv")
  whole_of[$d]=$whole
  printf '%-8s %8s %7s %7s %7s %7s %6s %6s | %10s %7s %6s | %7s %7s\n' \
    "$d" "$ops" "$parse" "$phase" "$whole" "$pp" "$mem" "$ppmem" \
    "$(ratio "$phase" "$parse")" "$(ratio "$whole" "$pp")" "$(ratio "$mem" "$ppmem")" \
    "$(ratio "$on2" "$off2")" "$(ratio "$onN" "$whole")"
done
echo "phase/parse: export phase after parsing against the parse (target <= 0.5)"
echo "whole/pp: whole export against orvix-opt parse+print (target <= 1.25)"
echo "mem: peak memory against orvix-opt parse+print (target <= 1.25)"
echo "on/off2, on/offN: threads on against off, two cores / all cores (target <= 1)"
echo "growth big:  4N/N = $(ratio "${whole_of[big-4N]}" "${whole_of[big-N]}") (target <= 4.2)"
echo "growth many: 4N/N = $(ratio "${whole_of[many-4N]}" "${whole_of[many-N]}") (target <= 4.2)"
