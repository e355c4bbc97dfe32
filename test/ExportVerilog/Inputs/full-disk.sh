#!/usr/bin/env bash
# usage: full-disk.sh ORVIX-VERILOG WORK-DIR GENERATOR [ulimit]
#
# Exports onto a disk that fills up: a 64 KiB tmpfs when this machine lets us
# mount one (and "ulimit" is not asked for), else a per-file size limit
# (ulimit -f; orvix-verilog ignores SIGXFSZ, so the write fails with EFBIG).
# Either way the kernel fails a real write. Single stream and split export,
# threading on and off, ten runs each: every run must end by itself (no
# hang), exit 1 without a fatal error, name the file it could not write, and
# leave the previous good output byte-identical with no new file beside it.
set -u
verilog=$1 work=$2 gen=$3 force=${4:-}
rm -rf "$work" && mkdir -p "$work/disk"

python3 "$gen" --seed 7 --modules 2 --ops 20 --no-aggregates -o "$work/small.mlir"
python3 "$gen" --seed 8 --modules 3 --ops 1500 --no-aggregates -o "$work/big.mlir"

how=ulimit
if [ "$force" != ulimit ] && mount -t tmpfs -o size=64k tmpfs "$work/disk" 2>/dev/null; then
  how=tmpfs
  trap 'umount "$work/disk"' EXIT
fi
echo "full disk by $how"

run() { # the export, under the per-file limit when there is no tmpfs
  if [ $how = ulimit ]; then
    (ulimit -f 40; exec timeout 60 "$verilog" "$@")
  else
    timeout 60 "$verilog" "$@"
  fi
}

fail() { echo "FAIL: $*"; exit 1; }

# The previous good outputs: a single file and a split directory.
"$verilog" "$work/small.mlir" -o "$work/disk/out.sv" || fail "good export"
"$verilog" "$work/small.mlir" --split-dir "$work/disk/split" || fail "good split"
cp "$work/disk/out.sv" "$work/good.sv"
cp -r "$work/disk/split" "$work/good-split"
ls -a "$work/disk" > "$work/good.ls"

for threads in "" "--mlir-disable-threading"; do
  for i in 1 2 3 4 5 6 7 8 9 10; do
    run "$work/big.mlir" $threads -o "$work/disk/out.sv" 2> "$work/err"
    rc=$?
    [ $rc = 1 ] || fail "single stream $threads: exit code $rc"
    grep -q "LLVM ERROR" "$work/err" && fail "single stream $threads: fatal error"
    grep -q "error: cannot write '$work/disk/out.sv': " "$work/err" ||
      fail "single stream $threads: no diagnostic naming the file: $(cat "$work/err")"
    cmp -s "$work/good.sv" "$work/disk/out.sv" || fail "single stream $threads: previous file changed"

    run "$work/big.mlir" $threads --split-dir "$work/disk/split" 2> "$work/err"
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
echo "all runs failed cleanly"
