import os
import sys

import pytest

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_ROOT = os.path.dirname(os.path.dirname(HERE))
BUILD_DIR = os.environ.get("ORVIX_BUILD_DIR",
                           os.path.join(SOURCE_ROOT, "build"))

# Test the package of this source tree unless an installed one was asked for.
if not os.environ.get("ORVIX_TEST_INSTALLED"):
    sys.path.insert(0, os.path.dirname(HERE))


@pytest.fixture
def tool():
    """Path of a tool of the build (orvix-verilog, orvix-opt)."""
    def path(name):
        return os.path.join(BUILD_DIR, "bin", name)
    return path


@pytest.fixture
def example():
    return os.path.join(SOURCE_ROOT, "examples", "counter.mlir")
