#!/usr/bin/env bash
# Export benchmarks on generated designs (utils/gen-random-design.py):
#   big    one module of N operations, and of 4N (growth)
#   many   M modules of 100 operations, and 4M (growth, parallel speedup)
#   deep   one long chain of single-use operations (deep expression trees)
#   wide   balanced reduction trees (wide expression trees)
# For each design: orvix-verilog wall time and peak memory single-threaded
# (--mlir-disable-threading) and on all cores; orvix-opt parsing and
# printing the same file as the reference; and Yosys reading the same netlist
# as RTLIL and writing Verilog (write_verilog) as the peer.
#
# usage: bench/export-bench.sh BUILD_DIR
#   BENCH_SCALE=0.25   shrink every size (default 1: 1M-operation designs)
#   BENCH_TIMEOUT=600  seconds allowed per run
#   BENCH_REPEAT=3     runs per measurement (median time; Yosys runs once)
#   BENCH_NO_YOSYS=1   skip the peer
#   BENCH_DIR=DIR      keep the generated designs and outputs there
#   BENCH_GEN_ARGS=... more generator options (e.g. --no-aggregates)
set -uo pipefail

source "$(dirname "$0")/lib/common.bash"
bench_setup export-bench.sh "${1:-}" 3 "${1:-}/bin/orvix-verilog" "${1:-}/bin/orvix-opt"
limit=${BENCH_TIMEOUT:-600}

n() { python3 -c "print(max(1, int($1 * $scale)))"; }

# measure NAME REPEAT CMD...: runs CMD REPEAT times under /usr/bin/time and
# prints "seconds MiB phase": the median wall time, the largest peak memory,
# and the median export phase after parsing (see phase below; "-" when CMD
# prints no timing); "fail - -" when a run fails or runs out of time.
measure() {
  local name=$1 repeat=$2; shift 2
  local log=$work/$name.time runs=()
  for ((r = 0; r < repeat; r++)); do
    if ! timeout "$limit" /usr/bin/time -f '%e %M' -o "$log" "$@" \
        >"$work/last.out" 2>"$work/last.err"; then
      echo "fail - -"
      return
    fi
    runs+=("$(awk '{ printf "%.2f %.0f", $1, $2 / 1024 }' "$log") $(phase "$work/last.err")")
  done
  printf '%s\n' "${runs[@]}" | python3 -c "
import sys
rows = [l.split() for l in sys.stdin if l.strip()]
med = lambda xs: sorted(xs)[len(xs) // 2]
secs = med([float(r[0]) for r in rows])
mem = max(int(r[1]) for r in rows)
ph = [float(r[2]) for r in rows if r[2] != '-']
print('%.2f %d %s' % (secs, mem, '%.2f' % med(ph) if ph else '-'))"
}

# phase LOG: wall seconds of the export after parsing (--mlir-timing total
# minus the top-level Parse row).
phase() {
  python3 - "$1" <<'PY'
import re, sys
text = open(sys.argv[1]).read()
total = re.search(r"Total Execution Time: ([0-9.]+)", text)
parse = [l for l in text.splitlines() if re.search(r"\)  Parse$", l)]
if not total or not parse:
    print("-")
else:
    wall = float(re.findall(r"([0-9.]+) \(", parse[0])[-1])
    print("%.2f" % (float(total.group(1)) - wall))
PY
}

declare -A ops_of
generate() { # name gen-args...
  local name=$1; shift
  local peer=(--rtlil-out "$work/$name.il")
  [ -z "${BENCH_NO_YOSYS:-}" ] || peer=()
  python3 "$gen" --seed 5 --max-outputs 50 ${BENCH_GEN_ARGS:-} "$@" -o "$work/$name.mlir" "${peer[@]}"
  ops_of[$name]=$(grep -c '^  %' "$work/$name.mlir")
}

big=$(n 1000000)
many=$(n 10000)
chain=$(n 100000)
echo "generating designs in $work (scale $scale) ..." >&2
generate big-N   --ops $((big / 4))
generate big-4N  --ops "$big"
generate many-N  --ops 100 --modules $((many / 4))
generate many-4N --ops 100 --modules "$many"
generate deep    --ops "$chain" --shape deep
generate wide    --ops "$chain" --shape wide

cores=$(nproc)
printf '\nexport benchmarks on %s cores (seconds, peak MiB)\n' "$cores"
printf '%-8s %8s | %8s %6s | %8s %6s | %7s | %8s %6s | %5s | %8s %6s\n' \
  design ops export1T MiB exportNT MiB speedup parse+pr MiB ratio yosys ratio
declare -A t1 phase1 phasen
for d in big-N big-4N many-N many-4N deep wide; do
  f=$work/$d.mlir
  read -r s1 m1 p1 < <(measure "$d-1t" "$repeat" "$verilog" "$f" --mlir-disable-threading --mlir-timing -o "$work/$d.sv")
  read -r sn mn pn < <(measure "$d-nt" "$repeat" "$verilog" "$f" --mlir-timing -o "$work/$d-nt.sv")
  phase1[$d]=$p1 phasen[$d]=$pn
  read -r sp mp _ < <(measure "$d-pp" "$repeat" "$opt" "$f" --mlir-disable-threading -o "$work/$d-pp.mlir")
  if [ -z "${BENCH_NO_YOSYS:-}" ]; then
    read -r sy my _ < <(measure "$d-ys" 1 yosys -q -p "read_rtlil $work/$d.il; write_verilog -noattr $work/$d-ys.v")
  else
    sy=- my=-
  fi
  t1[$d]=$s1
  printf '%-8s %8s | %8s %6s | %8s %6s | %7s | %8s %6s | %5s | %8s %6s\n' \
    "$d" "${ops_of[$d]}" "$s1" "$m1" "$sn" "$mn" "$(ratio "$s1" "$sn")" \
    "$sp" "$mp" "$(ratio "$s1" "$sp")" "$sy" "$(ratio "$sy" "$s1")"
done
printf '\nexport phase after parsing (seconds, from --mlir-timing)\n'
printf '%-8s | %8s %8s %7s\n' design phase1T phaseNT speedup
for d in big-N big-4N many-N many-4N deep wide; do
  printf '%-8s | %8s %8s %7s\n' "$d" "${phase1[$d]}" "${phasen[$d]}" \
    "$(ratio "${phase1[$d]}" "${phasen[$d]}")"
done

printf '\nspeedup = export1T / exportNT (target >= %s on many-module designs)\n' \
  "$(python3 -c "print(round(0.6 * $cores, 1))")"
echo "ratio (parse+pr) = export1T / parse+print (target <= 1.5 on big-4N)"
echo "ratio (yosys) = yosys / export1T (above 1: ahead of write_verilog)"
echo "growth big:  4N/N = $(ratio "${t1[big-4N]}" "${t1[big-N]}") (target <= 4.4)"
echo "growth many: 4N/N = $(ratio "${t1[many-4N]}" "${t1[many-N]}") (target <= 4.4)"
echo "growth big, export phase:  4N/N = $(ratio "${phase1[big-4N]}" "${phase1[big-N]}")"
echo "growth many, export phase: 4N/N = $(ratio "${phase1[many-4N]}" "${phase1[many-N]}")"
