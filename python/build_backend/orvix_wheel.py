"""A PEP 517 build backend for the orvix package that needs no download.

It builds a wheel of the Python sources in ../orvix together with the shared
libraries of a build of the project (libORVIXCAPI.so and the libraries it
needs), taken from $ORVIX_BUILD_DIR/lib, or from the source tree's build/lib.
The version is the project version in the top CMakeLists.txt."""

import base64
import glob
import hashlib
import os
import re
import sysconfig
import zipfile

PACKAGE_DIR = os.path.abspath(os.path.join(os.path.dirname(__file__),
                                           os.pardir))
SOURCE_ROOT = os.path.dirname(PACKAGE_DIR)


def _version():
    with open(os.path.join(SOURCE_ROOT, "CMakeLists.txt")) as f:
        match = re.search(r"project\(ORVIX\s+VERSION\s+([0-9.]+)", f.read())
    if not match:
        raise RuntimeError("no project version in CMakeLists.txt")
    return match.group(1)


def _libraries():
    build = os.environ.get("ORVIX_BUILD_DIR",
                           os.path.join(SOURCE_ROOT, "build"))
    lib_dir = os.path.join(os.path.abspath(build), "lib")
    capi = os.path.join(lib_dir, "libORVIXCAPI.so")
    if not os.path.exists(capi):
        raise RuntimeError(
            f"{capi} is missing: build the project first (make build), or set "
            "ORVIX_BUILD_DIR to the build directory")
    # The project's libraries find one another through $ORIGIN; MLIR and
    # LLVM are the system's.
    return sorted(glob.glob(os.path.join(lib_dir, "libORVIX*.so")))


def _tag():
    platform = re.sub(r"[-.]", "_", sysconfig.get_platform())
    return f"py3-none-{platform}"


def _metadata(version):
    return (f"Metadata-Version: 2.1\nName: orvix\nVersion: {version}\n"
            "Summary: Export hardware IR (MLIR) as SystemVerilog\n"
            "Requires-Python: >=3.8\n")


def _record_line(name, data):
    digest = base64.urlsafe_b64encode(hashlib.sha256(data).digest())
    return f"{name},sha256={digest.rstrip(b'=').decode()},{len(data)}"


def get_requires_for_build_wheel(config_settings=None):
    return []


def build_wheel(wheel_directory, config_settings=None,
                metadata_directory=None):
    version = _version()
    tag = _tag()
    files = []
    for path in sorted(glob.glob(os.path.join(PACKAGE_DIR, "orvix", "*.py"))):
        files.append(("orvix/" + os.path.basename(path), path))
    for path in _libraries():
        files.append(("orvix/_lib/" + os.path.basename(path), path))

    dist_info = f"orvix-{version}.dist-info"
    generated = {
        f"{dist_info}/METADATA": _metadata(version).encode(),
        f"{dist_info}/WHEEL": (
            "Wheel-Version: 1.0\nGenerator: orvix_wheel\n"
            f"Root-Is-Purelib: false\nTag: {tag}\n").encode(),
        f"{dist_info}/top_level.txt": b"orvix\n",
    }
    wheel_name = f"orvix-{version}-{tag}.whl"
    records = []
    with zipfile.ZipFile(os.path.join(wheel_directory, wheel_name), "w",
                         zipfile.ZIP_DEFLATED) as wheel:
        for name, path in files:
            with open(path, "rb") as f:
                data = f.read()
            info = zipfile.ZipInfo(name, date_time=(1980, 1, 1, 0, 0, 0))
            # Keep the libraries executable, like the linker made them.
            info.external_attr = (os.stat(path).st_mode & 0o777) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            wheel.writestr(info, data)
            records.append(_record_line(name, data))
        for name, data in generated.items():
            wheel.writestr(name, data)
            records.append(_record_line(name, data))
        records.append(f"{dist_info}/RECORD,,")
        wheel.writestr(f"{dist_info}/RECORD", "\n".join(records) + "\n")
    return wheel_name
