#!/usr/bin/env bash
# Installs, with apt-get, whatever the build and the tests need and the machine
# lacks. Idempotent: when everything is present it changes nothing and does not
# touch the package lists.
set -euo pipefail

packages=(
  llvm-22-dev libmlir-22-dev mlir-22-tools
  cmake ninja-build g++ python3 python3-psutil python3-pytest python3-pip make
  libgtest-dev libbenchmark-dev ccache libtcmalloc-minimal4
  verilator iverilog yosys
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
