# -*- Python -*-
import os
import lit.formats

config.name = "ORVIX-Unit"
config.suffixes = []
config.test_exec_root = os.path.join(config.orvix_obj_root, "unittests")
config.test_source_root = config.test_exec_root
config.test_format = lit.formats.GoogleTest(".", "Tests")

try:
    import psutil  # noqa: F401
    lit_config.maxIndividualTestTime = 600
except ImportError:
    pass
