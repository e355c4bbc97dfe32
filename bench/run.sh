#!/usr/bin/env bash
# Runs every benchmark binary of a build (BUILD_DIR/bin/orvix-bench-*) and
# prints the results, then a summary of the time per token of each engine
# benchmark against its plain-write floor. Builds nothing. Extra arguments go
# to every benchmark binary (e.g. --benchmark_filter=Engine).
set -euo pipefail

build_dir=${1:?usage: bench/run.sh BUILD_DIR [benchmark options]}
shift

shopt -s nullglob
benches=("$build_dir"/bin/orvix-bench-*)
if [ ${#benches[@]} -eq 0 ]; then
  echo "no benchmark binaries in $build_dir/bin (build the orvix-bench target)" >&2
  exit 1
fi

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

for bench in "${benches[@]}"; do
  [ -x "$bench" ] || continue
  name=$(basename "$bench")
  echo "== $name"
  "$bench" --benchmark_out="$results/$name.json" --benchmark_out_format=json "$@"
  echo
done

python3 - "$results"/*.json <<'PY'
import json, re, sys

print("== summary (time per token; ratio of engine to plain write)")
for path in sys.argv[1:]:
    # With --benchmark_repetitions the median stands for its benchmark.
    runs, medians = {}, {}
    for b in json.load(open(path))["benchmarks"]:
        name = b.get("run_name", b["name"])
        if b.get("run_type", "iteration") == "iteration":
            runs[name] = b
        elif b.get("aggregate_name") == "median":
            medians[name] = b
    runs.update(medians)
    for name, run in sorted(runs.items()):
        per_token = run.get("time/token")
        if per_token is None:
            continue
        line = f"{name:32} {per_token * 1e9:8.2f} ns/token"
        floor = runs.get(re.sub(r"BM_Engine", "BM_PlainWrite", name))
        if floor is not None and floor is not run and floor.get("time/token"):
            line += f"   {per_token / floor['time/token']:5.2f}x plain write"
        print(line)
PY

# Script benchmarks (export, preparation, names...): every bench/*.sh but
# this one, each given the build directory.
bench_dir=$(dirname "$0")
for script in "$bench_dir"/*.sh; do
  [ "$(basename "$script")" = run.sh ] && continue
  echo "== $(basename "$script")"
  bash "$script" "$build_dir"
  echo
done
