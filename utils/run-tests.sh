#!/usr/bin/env bash
# Runs every lit suite of a build (the regression tests and the unit tests)
# and ends with one summary line "N passed, M failed" (expected failures
# count as passed; unexpected passes, time-outs and unresolved tests as
# failed). Exits non-zero when anything failed.
set -uo pipefail
build_dir=${1:?usage: run-tests.sh BUILD_DIR}
lit=${LIT:-/usr/lib/llvm-22/bin/lit}

log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$lit" -sv "$build_dir/test" "$build_dir/unittests" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}

count() { # the number after "<label>:" in lit's summary, or 0
  sed -n "s/^ *$1 *: *\([0-9][0-9]*\).*/\1/p" "$log" | tail -n 1 | grep . || echo 0
}
passed=$(( $(count Passed) + $(count "Expectedly Failed") ))
failed=$(( $(count Failed) + $(count "Unexpectedly Passed") + $(count "Timed Out") + $(count Unresolved) ))
echo "$passed passed, $failed failed"
if [ "$status" -ne 0 ] || [ "$failed" -ne 0 ] || [ "$passed" -eq 0 ]; then
  exit 1
fi
