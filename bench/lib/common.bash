# Set-up and helpers shared by the benchmark scripts in bench/; sourced by
# them, not run on its own (bench/run.sh runs bench/*.sh only).

# bench_setup SCRIPT BUILD_DIR DEFAULT_REPEAT TOOL...: sets build_dir, src,
# verilog, opt, gen, scale, repeat and work (BENCH_DIR, or a temporary
# directory removed at exit), and stops when a TOOL is not built.
bench_setup() {
  local script=$1 default_repeat=$3
  build_dir=${2:?usage: bench/$script BUILD_DIR}
  shift 3
  src=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  verilog=$build_dir/bin/orvix-verilog
  opt=$build_dir/bin/orvix-opt
  gen=$src/utils/gen-random-design.py
  scale=${BENCH_SCALE:-1}
  repeat=${BENCH_REPEAT:-$default_repeat}
  work=${BENCH_DIR:-$(mktemp -d)}
  [ -n "${BENCH_DIR:-}" ] || trap 'rm -rf "$work"' EXIT
  mkdir -p "$work"
  local tool
  for tool in "$@"; do
    [ -x "$tool" ] || { echo "missing $tool (build it first)" >&2; exit 1; }
  done
}

# ratio A B: A / B with two decimals, "-" when either is not a number.
ratio() {
  python3 -c "
a, b = '$1', '$2'
ok = all(x.replace('.', '', 1).isdigit() for x in (a, b)) and float(b) > 0
print('%.2f' % (float(a) / float(b)) if ok else '-')"
}
