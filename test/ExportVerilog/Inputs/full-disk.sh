#!/usr/bin/env bash
# usage: full-disk.sh ORVIX-VERILOG ORVIX-OPT WORK-DIR GENERATOR [ulimit]
#
# Exports onto a disk that fills up: a 64 KiB tmpfs when this machine lets us
# mount one (and "ulimit" is not asked for), else a per-file size limit
# (ulimit -f; the tools ignore SIGXFSZ, so the write fails with EFBIG).
# Either way the kernel fails a real write. Single stream and split export,
# threading on and off, ten runs each, and orvix-opt's -o in text and
# bytecode: every run must end by itself (no hang), exit 1 without a fatal
# error or a stack dump, name the file it could not write, and leave the
# previous good output byte-identical with no new file beside it.
set -u
verilog=$1 opt=$2 work=$3 gen=$4 force=${5:-}
rm -rf "$work" && mkdir -p "$work/disk"

python3 "$gen" --seed 7 --modules 2 --ops 20 --no-aggregates -o "$work/small.mlir"
python3 "$gen" --seed 8 --modules 3 --ops 1500 --no-aggregates -o "$work/big.mlir"

how=ulimit
if [ "$force" != ulimit ] && mount -t tmpfs -o size=64k tmpfs "$work/disk" 2>/dev/null; then
  how=tmpfs
  trap 'umount "$work/disk"' EXIT
fi
echo "full disk by $how"

run() { # TOOL ARGS..., under the per-file limit when there is no tmpfs
  if [ $how = ulimit ]; then
    (ulimit -f 40; exec timeout 60 "$@")
  else
    timeout 60 "$@"
  fi
}

fail() { echo "FAIL: $*"; exit 1; }

# The previous good outputs: a single file and a split directory.
"$verilog" "$work/small.mlir" -o "$work/disk/out.sv" || fail "good export"
"$verilog" "$work/small.mlir" --split-dir "$work/disk/split" || fail "good split"
"$opt" "$work/small.mlir" -o "$work/disk/out.mlir" || fail "good orvix-opt"
"$opt" "$work/disk/out.mlir" | cmp -s - "$work/disk/out.mlir" || fail "orvix-opt output not complete"
cp "$work/disk/out.sv" "$work/good.sv"
cp "$work/disk/out.mlir" "$work/good.mlir"
cp -r "$work/disk/split" "$work/good-split"
ls -a "$work/disk" > "$work/good.ls"

for threads in "" "--mlir-disable-threading"; do
  for i in 1 2 3 4 5 6 7 8 9 10; do
    run "$verilog" "$work/big.mlir" $threads -o "$work/disk/out.sv" 2> "$work/err"
    rc=$?
    [ $rc = 1 ] || fail "single stream $threads: exit code $rc"
    grep -q "LLVM ERROR" "$work/err" && fail "single stream $threads: fatal error"
    grep -q "error: cannot write '$work/disk/out.sv': " "$work/err" ||
      fail "single stream $threads: no diagnostic naming the file: $(cat "$work/err")"
    cmp -s "$work/good.sv" "$work/disk/out.sv" || fail "single stream $threads: previous file changed"

    run "$verilog" "$work/big.mlir" $threads --split-dir "$work/disk/split" 2> "$work/err"
    rc=$?
    [ $rc = 1 ] || fail "split $threads: exit code $rc"
    grep -q "LLVM ERROR" "$work/err" && fail "split $threads: fatal error"
    grep -q "error: cannot write '$work/disk/split/[a-z_0-9]*\.sv': " "$work/err" ||
      fail "split $threads: no diagnostic naming a file: $(cat "$work/err")"
    diff -r "$work/good-split" "$work/disk/split" > /dev/null ||
      fail "split $threads: previous files changed or new files left: $(ls -a "$work/disk/split")"
    ls -a "$work/disk" | cmp -s - "$work/good.ls" || fail "new files beside the outputs"
  done
done

# orvix-opt prints on one thread: a few runs suffice.
for threads in "" "--mlir-disable-threading"; do
  for format in "" "--emit-bytecode"; do
    for i in 1 2 3; do
      what="orvix-opt $format $threads"
      run "$opt" "$work/big.mlir" $format $threads -o "$work/disk/out.mlir" 2> "$work/err"
      rc=$?
      [ $rc = 1 ] || fail "$what: exit code $rc"
      grep -q -e "LLVM ERROR" -e "Stack dump" "$work/err" && fail "$what: fatal error: $(cat "$work/err")"
      grep -q "error: cannot write '$work/disk/out.mlir': " "$work/err" ||
        fail "$what: no diagnostic naming the file: $(cat "$work/err")"
      cmp -s "$work/good.mlir" "$work/disk/out.mlir" || fail "$what: previous file changed"
      ls -a "$work/disk" | cmp -s - "$work/good.ls" || fail "$what: new files beside the output"
    done
  done
done
echo "all runs failed cleanly"
