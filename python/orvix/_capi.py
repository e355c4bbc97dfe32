"""ctypes declarations of the C API in libORVIXCAPI.so (MLIR's core C API and
the project's, see include/orvix-c/), and how the library is found."""

import ctypes
import os

LIBRARY_NAME = "libORVIXCAPI.so"


class _Handle(ctypes.Structure):
    """MLIR's C API passes its objects as a struct holding one pointer."""
    _fields_ = [("ptr", ctypes.c_void_p)]

    def is_null(self):
        return not self.ptr


class MlirContext(_Handle):
    pass


class MlirDialectRegistry(_Handle):
    pass


class MlirModule(_Handle):
    pass


class MlirLocation(_Handle):
    pass


class MlirDiagnostic(_Handle):
    pass


class MlirStringRef(ctypes.Structure):
    _fields_ = [("data", ctypes.c_void_p), ("length", ctypes.c_size_t)]

    @classmethod
    def of(cls, data):
        """A reference to `data` (bytes); the caller keeps `data` alive."""
        return cls(ctypes.cast(ctypes.c_char_p(data), ctypes.c_void_p),
                   len(data))

    def to_bytes(self):
        return ctypes.string_at(self.data, self.length) if self.length else b""


class MlirLogicalResult(ctypes.Structure):
    _fields_ = [("value", ctypes.c_int8)]

    def succeeded(self):
        return self.value != 0


MlirStringCallback = ctypes.CFUNCTYPE(None, MlirStringRef, ctypes.c_void_p)
# The handler returns an MlirLogicalResult, a struct of one int8_t, which the
# C calling convention returns like the int8_t itself; ctypes callbacks can
# only return simple types.
MlirDiagnosticHandler = ctypes.CFUNCTYPE(ctypes.c_int8, MlirDiagnostic,
                                         ctypes.c_void_p)
DeleteUserData = ctypes.CFUNCTYPE(None, ctypes.c_void_p)

# Severities of mlir-c/Diagnostics.h, in order.
SEVERITIES = ("error", "warning", "note", "remark")

_SIGNATURES = {
    "mlirContextCreate": (MlirContext, []),
    "mlirContextDestroy": (None, [MlirContext]),
    "mlirContextAppendDialectRegistry": (None, [MlirContext,
                                                MlirDialectRegistry]),
    "mlirContextAttachDiagnosticHandler": (
        ctypes.c_uint64,
        [MlirContext, MlirDiagnosticHandler, ctypes.c_void_p,
         ctypes.c_void_p]),
    "mlirDialectRegistryCreate": (MlirDialectRegistry, []),
    "mlirDialectRegistryDestroy": (None, [MlirDialectRegistry]),
    "mlirModuleDestroy": (None, [MlirModule]),
    "mlirDiagnosticGetSeverity": (ctypes.c_int, [MlirDiagnostic]),
    "mlirDiagnosticGetLocation": (MlirLocation, [MlirDiagnostic]),
    "mlirDiagnosticPrint": (None, [MlirDiagnostic, MlirStringCallback,
                                   ctypes.c_void_p]),
    "mlirDiagnosticGetNumNotes": (ctypes.c_ssize_t, [MlirDiagnostic]),
    "mlirDiagnosticGetNote": (MlirDiagnostic, [MlirDiagnostic,
                                               ctypes.c_ssize_t]),
    "mlirLocationPrint": (None, [MlirLocation, MlirStringCallback,
                                 ctypes.c_void_p]),
    "orvixRegisterAllDialects": (None, [MlirDialectRegistry]),
    "orvixGetVersion": (MlirStringRef, []),
    "orvixContextSetPrintOpOnDiagnostic": (None, [MlirContext, ctypes.c_bool]),
    "orvixModuleCreateParse": (MlirModule, [MlirContext, MlirStringRef,
                                            MlirStringRef]),
    "orvixExportVerilog": (MlirLogicalResult, [MlirModule, MlirStringCallback,
                                               ctypes.c_void_p]),
    "orvixExportSplitVerilog": (MlirLogicalResult, [MlirModule,
                                                    MlirStringRef]),
    "orvixModuleGetLoweringOptions": (None, [MlirModule, MlirStringCallback,
                                             ctypes.c_void_p]),
    "orvixModuleSetLoweringOptions": (MlirLogicalResult, [MlirModule,
                                                          MlirStringRef]),
}


def _candidates():
    """Where the library may be, most specific first."""
    explicit = os.environ.get("ORVIX_CAPI_LIBRARY")
    if explicit:
        yield explicit
        return
    here = os.path.dirname(os.path.abspath(__file__))
    # Bundled by `pip install ./python`.
    yield os.path.join(here, "_lib", LIBRARY_NAME)
    # Run from the source tree, next to a build.
    build = os.environ.get("ORVIX_BUILD_DIR")
    if build:
        yield os.path.join(build, "lib", LIBRARY_NAME)
    yield os.path.join(here, os.pardir, os.pardir, "build", "lib",
                       LIBRARY_NAME)
    # Installed with the project (cmake --install) into the loader's path.
    yield LIBRARY_NAME


def load():
    tried = []
    for path in _candidates():
        if os.sep in path and not os.path.exists(path):
            tried.append(path)
            continue
        try:
            lib = ctypes.CDLL(path)
        except OSError as error:
            tried.append(f"{path} ({error})")
            continue
        for name, (restype, argtypes) in _SIGNATURES.items():
            function = getattr(lib, name)
            function.restype = restype
            function.argtypes = argtypes
        return lib
    raise ImportError(
        f"cannot load {LIBRARY_NAME}; build the project (make build) and "
        "install this package with `pip install ./python`, or set "
        "ORVIX_BUILD_DIR or ORVIX_CAPI_LIBRARY. Tried: " + "; ".join(tried))
