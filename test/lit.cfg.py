# -*- Python -*-
import os
import shutil

import lit.formats
from lit.llvm import llvm_config
from lit.llvm.subst import ToolSubst

config.name = "ORVIX"
config.test_format = lit.formats.ShTest(not llvm_config.use_lit_shell)
config.suffixes = [".mlir", ".test"]
config.excludes = ["Inputs", "CMakeLists.txt", "lit.cfg.py", "lit.site.cfg.py"]

config.test_source_root = os.path.dirname(__file__)
config.test_exec_root = os.path.join(config.orvix_obj_root, "test")

llvm_config.use_default_substitutions()
llvm_config.with_environment("PATH", config.llvm_tools_dir, append_path=True)

tool_dirs = [config.orvix_tools_dir, config.llvm_tools_dir]
tools = ["orvix-opt", ToolSubst("orvix-verilog", unresolved="ignore"),
         ToolSubst("orvix-capi-test", unresolved="ignore"),
         ToolSubst("orvix-capi-test-static-mlir", unresolved="ignore")]
llvm_config.add_tool_substitutions(tools, tool_dirs)

# %check-sv FILE... runs every installed Verilog reader over the files; see
# utils/check-sv.sh for the readers and their flags.
config.substitutions.append(
    ("%check-sv", os.path.join(config.orvix_src_root, "utils", "check-sv.sh")))
config.substitutions.append(("%orvix_src_root", config.orvix_src_root))
config.substitutions.append(("%orvix_obj_root", config.orvix_obj_root))

# %python: an interpreter with pytest and pip for the Python package's tests
# (utils/install-deps.sh installs them for the system's python3).
def python_with_pytest():
    import subprocess
    import sys
    candidates = [sys.executable, shutil.which("python3"), "/usr/bin/python3"]
    for candidate in filter(None, candidates):
        probe = subprocess.run([candidate, "-c", "import pytest, pip"],
                               capture_output=True)
        if probe.returncode == 0:
            return candidate
    return sys.executable
config.substitutions.append(("%python", python_with_pytest()))

for tool in ["verilator", "iverilog", "yosys"]:
    if shutil.which(tool):
        config.available_features.add(tool)

# A test that hangs must not hang the whole run: give each test a time limit
# (lit needs psutil for it; utils/install-deps.sh installs it).
try:
    import psutil  # noqa: F401
    lit_config.maxIndividualTestTime = 600
except ImportError:
    pass
