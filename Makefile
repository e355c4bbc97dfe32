# Top-level entry points. `make run` and `make test` do all set-up on a fresh
# Debian 12 machine (as root): install what is missing, configure, build.

BUILD_DIR ?= build
JOBS ?= $(shell nproc)
MLIR_DIR ?= /usr/lib/llvm-22/lib/cmake/mlir
LIT ?= /usr/lib/llvm-22/bin/lit
EXAMPLE ?= examples/counter.mlir

# ccache: the cache lives outside the clone (ccache's default directory), and
# paths are made relative so that clones in other folders share hits.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := true
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime

.PHONY: all deps configure build run test check bench clean

all: build

deps:
	@bash utils/install-deps.sh

$(BUILD_DIR)/build.ninja: | deps
	cmake -G Ninja -S . -B $(BUILD_DIR) \
	  -DMLIR_DIR=$(MLIR_DIR) \
	  -DLLVM_EXTERNAL_LIT=$(LIT) \
	  -DCMAKE_BUILD_TYPE=Release -DORVIX_BUILD_EXPORT=ON

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	ninja -C $(BUILD_DIR) -j $(JOBS)

run: build
	@$(BUILD_DIR)/bin/orvix-verilog $(EXAMPLE)

test: build
	ninja -C $(BUILD_DIR) -j $(JOBS) orvix-test-depends
	@bash utils/run-tests.sh $(BUILD_DIR)

check: test

bench: build
	@bash bench/run.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)

# Thousands of random designs through every option set, Icarus and Verilator
# (utils/random-sim-check.py); failing designs are kept under FUZZ_DIR.
FUZZ_SEEDS ?= 3000
FUZZ_DIR ?= $(BUILD_DIR)/fuzz
.PHONY: fuzz-long
fuzz-long: build
	python3 utils/random-sim-check.py --orvix-verilog $(BUILD_DIR)/bin/orvix-verilog \
	  --seeds $(FUZZ_SEEDS) --verilator-seeds $$(( $(FUZZ_SEEDS) / 4 )) \
	  --ops 60 -j $(JOBS) --verilator-jobs 4 --work-dir $(FUZZ_DIR)
	python3 utils/random-sim-check.py --orvix-verilog $(BUILD_DIR)/bin/orvix-verilog \
	  --seeds $$(( $(FUZZ_SEEDS) / 4 )) --first-seed 1000000 --tools verilator \
	  --sims verilator -j $(JOBS) --verilator-jobs 4 --work-dir $(FUZZ_DIR)/verilator-only
	python3 utils/random-sim-check.py --orvix-verilog $(BUILD_DIR)/bin/orvix-verilog \
	  --seeds $$(( $(FUZZ_SEEDS) / 4 )) --first-seed 2000000 --tools icarus \
	  --sims icarus -j $(JOBS) --work-dir $(FUZZ_DIR)/icarus-only
