#!/usr/bin/env bash
# Export of designs of N modules with M ports each (module shells and port
# lists), at N and 4N, single-threaded and on all cores, against the time
# orvix-opt takes to parse and print the same file.
set -euo pipefail
build_dir=${1:?usage: spine-bench.sh BUILD_DIR}
bin=$build_dir/bin
src=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

ports=${SPINE_BENCH_PORTS:-16}
measure() { # prints "seconds maxrss_kb"
  /usr/bin/time -f "%e %M" -o "$work/time" "$@" > /dev/null
  cat "$work/time"
}

printf "%-8s %-6s %12s %12s %12s %12s %10s\n" modules ports \
  "parse+print" "export-1t" "export-all" "peak-MB-1t" "ratio-1t"
for n in ${SPINE_BENCH_SIZES:-1000 4000}; do
  python3 "$src/utils/gen-module-ports.py" --modules "$n" --ports "$ports" > "$work/d.mlir"
  read -r tparse _ < <(measure "$bin/orvix-opt" "$work/d.mlir")
  read -r t1 m1 < <(measure "$bin/orvix-verilog" --mlir-disable-threading "$work/d.mlir")
  read -r tall _ < <(measure "$bin/orvix-verilog" "$work/d.mlir")
  ratio=$(python3 -c "print('%.2f' % ($t1 / max($tparse, 0.001)))")
  printf "%-8s %-6s %12s %12s %12s %12s %10s\n" "$n" "$ports" "$tparse" "$t1" "$tall" \
    "$((m1 / 1024))" "$ratio"
done
echo "cores: $(nproc)"
