#!/usr/bin/env bash
# Checks that two builds of orvix-verilog export byte-identical text.
#
# Every .mlir input under test/ (and every file in the extra directories) is
# exported by both binaries under several lowering-option sets, with
# threading on and off, to one stream and to a split directory; the outputs
# (and diagnostics) must match exactly. Use it around a change that must not
# alter the output, such as a speed change:
#
#   utils/compare-exports.sh OLD/orvix-verilog NEW/orvix-verilog [DIR...]
#
#   COMPARE_JOBS=N   parallel runs (default: nproc)
#   COMPARE_KEEP=1   keep the work directory and print its path
set -uo pipefail

old=${1:?usage: utils/compare-exports.sh OLD_BIN NEW_BIN [DIR...]}
new=${2:?usage: utils/compare-exports.sh OLD_BIN NEW_BIN [DIR...]}
shift 2
old=$(realpath "$old") new=$(realpath "$new")
src=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
[ -n "${COMPARE_KEEP:-}" ] && echo "work directory: $work" >&2 ||
  trap 'rm -rf "$work"' EXIT

option_sets=(
  ""
  "locationCommentStyle=none,lineWidthLimit=40"
  "locationCommentStyle=bare,expressionSizeLimit=3,trackOutputLocations"
  "useAlwaysAtStar,forceBeginEnd,hoistOutOfProceduralCode,allowInlineEventExpressions"
  "spillNamedExpressions,tempHintSpillSize=2,neverInlineMuxes,wireInstanceInputs,wireArrayIndices"
  "assignStructsFieldByField,keepDeclarationsBare,separatePortDeclarations,wireKeywordInPorts,emitReplicatedOpsToHeader"
  "castArithmeticToResultWidth,showInnerSymbols,labelUnlabeledAssertions,commentElsewhereBoundInstances,fixUpEmptyModules"
)

inputs=$work/inputs
{
  find "$src/test" -name '*.mlir' -not -path '*/Dialect/*'
  for dir in "$@"; do find "$dir" -maxdepth 1 -name '*.mlir'; done
} | sort >"$inputs"

# run BIN TAG INPUT OPTIONS THREADS MODE: one export, its output and its
# diagnostics under $work/TAG/<case>. Each run gets its own directory, so
# inputs that write relative paths do not race.
run_one() {
  local bin=$1 tag=$2 input=$3 options=$4 threads=$5 mode=$6
  local id
  id=$(printf '%s|%s|%s|%s' "$input" "$options" "$threads" "$mode" | md5sum | cut -c1-16)
  local out=$work/$tag/$id
  mkdir -p "$out/run"
  local args=("$input")
  [ -n "$options" ] && args+=("--lowering-options=$options")
  [ "$threads" = off ] && args+=(--mlir-disable-threading)
  if [ "$mode" = split ]; then
    args+=("--split-dir=$out/run/split")
  else
    args+=(-o "$out/run/out.sv")
  fi
  (cd "$out/run" && timeout 300 "$bin" "${args[@]}" >"$out/stdout" 2>"$out/stderr"
   echo "exit $?" >>"$out/stderr")
  # Paths under the work directory name the build; make them alike.
  find "$out" -type f -exec sed -i "s|$work/$tag/|WORK/|g" {} +
  echo "$input [$options] threads=$threads $mode" >"$out/case"
}
export -f run_one
export work

cases=$work/cases
while read -r input; do
  for options in "${option_sets[@]}"; do
    for threads in on off; do
      for mode in single split; do
        printf '%s\t%s\t%s\t%s\n' "$input" "$options" "$threads" "$mode"
      done
    done
  done
done <"$inputs" >"$cases"

for tag in old new; do
  bin=$old
  [ "$tag" = new ] && bin=$new
  export bin tag
  tr '\n' '\0' <"$cases" |
    xargs -0 -P "${COMPARE_JOBS:-$(nproc)}" -n 1 bash -c '
      IFS=$'"'"'\t'"'"' read -r input options threads mode <<<"$1"
      run_one "$bin" "$tag" "$input" "$options" "$threads" "$mode"' _
done

status=0
count=0
for dir in "$work"/old/*; do
  id=$(basename "$dir")
  count=$((count + 1))
  if ! diff -r -q "$dir" "$work/new/$id" >/dev/null 2>&1; then
    echo "DIFFERS: $(cat "$dir/case")"
    diff -r "$dir" "$work/new/$id" | head -20
    status=1
  fi
done
echo "$count exports compared across $(wc -l <"$inputs") inputs: $([ $status = 0 ] && echo identical || echo 'DIFFERENCES FOUND')"
exit $status
