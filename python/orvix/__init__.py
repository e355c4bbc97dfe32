"""Export hardware IR (MLIR text or bytecode) as SystemVerilog.

    import orvix
    text = orvix.export_verilog("design.mlir", options="lineWidthLimit=120")
    orvix.export_split_verilog(ir_text, "out/")

Problems raise ExportError, which carries every diagnostic with its location.
"""

import ctypes
import os
import re
import warnings

from . import _capi

__all__ = ["export_verilog", "export_split_verilog", "version", "Diagnostic",
           "ExportError", "ExportWarning"]

_lib = _capi.load()


def version():
    """The version of the loaded library, e.g. "0.1.0"."""
    return _lib.orvixGetVersion().to_bytes().decode()


__version__ = version()


class Diagnostic:
    """One diagnostic: severity ("error", "warning", "note" or "remark"),
    location ("file:line:col" when it has one), message and attached notes."""

    def __init__(self, severity, location, message, notes=()):
        self.severity = severity
        self.location = location
        self.message = message
        self.notes = list(notes)

    def __str__(self):
        lines = [f"{self.location}: {self.severity}: {self.message}"]
        lines += ["  " + str(note).replace("\n", "\n  ") for note in self.notes]
        return "\n".join(lines)

    def __repr__(self):
        return (f"Diagnostic({self.severity!r}, {self.location!r}, "
                f"{self.message!r})")


class ExportError(Exception):
    """Parsing, option or export errors. `diagnostics` lists every diagnostic
    reported (errors and the warnings among them, in order); `text` holds the
    SystemVerilog written before the failure was known (None if export did not
    start)."""

    def __init__(self, diagnostics, text=None):
        self.diagnostics = list(diagnostics)
        self.text = text
        super().__init__("\n".join(str(d) for d in self.diagnostics)
                         or "export failed")


class ExportWarning(UserWarning):
    """A warning of a successful export."""


class _Collector:
    """Builds a Python string from the pieces of an MlirStringCallback."""

    def __init__(self):
        self.pieces = []
        self.callback = _capi.MlirStringCallback(self._append)

    def _append(self, piece, _user_data):
        self.pieces.append(piece.to_bytes())

    def text(self):
        return b"".join(self.pieces).decode("utf-8", errors="replace")


_FILE_LINE_COL = re.compile(r'"((?:[^"\\]|\\.)*)":(\d+):(\d+)')


def _format_location(printed):
    """'loc("a.mlir":3:5)' -> 'a.mlir:3:5'; the first file position of a
    composite location; otherwise the location as printed."""
    match = _FILE_LINE_COL.search(printed)
    if match:
        return f"{match.group(1)}:{match.group(2)}:{match.group(3)}"
    if printed.startswith("loc(") and printed.endswith(")"):
        return printed[4:-1]
    return printed


def _read_diagnostic(diagnostic):
    location = _Collector()
    _lib.mlirLocationPrint(_lib.mlirDiagnosticGetLocation(diagnostic),
                           location.callback, None)
    message = _Collector()
    _lib.mlirDiagnosticPrint(diagnostic, message.callback, None)
    severity = _lib.mlirDiagnosticGetSeverity(diagnostic)
    notes = [_read_diagnostic(_lib.mlirDiagnosticGetNote(diagnostic, i))
             for i in range(_lib.mlirDiagnosticGetNumNotes(diagnostic))]
    return Diagnostic(
        _capi.SEVERITIES[severity] if 0 <= severity < len(_capi.SEVERITIES)
        else str(severity),
        _format_location(location.text()), message.text(), notes)


class _Session:
    """A context with every dialect, collecting the diagnostics it reports."""

    def __init__(self):
        self.diagnostics = []
        self.context = _lib.mlirContextCreate()
        # The operation's text would repeat the design in every message.
        _lib.orvixContextSetPrintOpOnDiagnostic(self.context, False)
        registry = _lib.mlirDialectRegistryCreate()
        _lib.orvixRegisterAllDialects(registry)
        _lib.mlirContextAppendDialectRegistry(self.context, registry)
        _lib.mlirDialectRegistryDestroy(registry)
        self._handler = _capi.MlirDiagnosticHandler(self._on_diagnostic)
        _lib.mlirContextAttachDiagnosticHandler(self.context, self._handler,
                                                None, None)
        self.module = None

    def _on_diagnostic(self, diagnostic, _user_data):
        try:
            self.diagnostics.append(_read_diagnostic(diagnostic))
        except Exception as error:  # Never unwind through C.
            self.diagnostics.append(
                Diagnostic("error", "?", f"unreadable diagnostic: {error}"))
        return 1  # Handled: nothing else prints it.

    def errors(self):
        return any(d.severity == "error" for d in self.diagnostics)

    def fail(self, text=None):
        raise ExportError(self.diagnostics, text)

    def parse(self, ir):
        source, name = _read_input(ir)
        self.module = _lib.orvixModuleCreateParse(
            self.context, _capi.MlirStringRef.of(source),
            _capi.MlirStringRef.of(name.encode()))
        if self.module.is_null() or self.errors():
            self.fail()

    def apply_options(self, options):
        if not options:
            return
        stored = _Collector()
        _lib.orvixModuleGetLoweringOptions(self.module, stored.callback, None)
        # A later entry overrides an earlier one: the given options win over
        # those stored on the module.
        combined = ",".join(t for t in (stored.text(), options) if t)
        result = _lib.orvixModuleSetLoweringOptions(
            self.module, _capi.MlirStringRef.of(combined.encode()))
        if not result.succeeded() or self.errors():
            self.fail()

    def warn(self):
        for diagnostic in self.diagnostics:
            if diagnostic.severity == "warning":
                warnings.warn(str(diagnostic), ExportWarning, stacklevel=3)

    def close(self):
        if self.module is not None and not self.module.is_null():
            _lib.mlirModuleDestroy(self.module)
        _lib.mlirContextDestroy(self.context)


def _read_input(ir):
    """(contents, name for locations) of IR given as text, bytes or a path.

    A str holding a line break or a '{' is IR text; any other str, and any
    os.PathLike, names a file. Bytes are IR text or bytecode."""
    if isinstance(ir, (bytes, bytearray, memoryview)):
        return bytes(ir), "<bytes>"
    if isinstance(ir, str) and ("\n" in ir or "{" in ir):
        return ir.encode(), "<string>"
    if isinstance(ir, (str, os.PathLike)):
        path = os.fspath(ir)
        with open(path, "rb") as f:
            return f.read(), path
    raise TypeError(f"expected IR text, bytes or a path, not {type(ir).__name__}")


def export_verilog(ir, options=""):
    """SystemVerilog of `ir` (IR text, bytes of text or bytecode, or the path
    of a .mlir / .mlirbc file), every output file one after another.
    `options` are lowering options ("lineWidthLimit=120,forceBeginEnd") applied
    over those stored on the module. Raises ExportError."""
    session = _Session()
    try:
        session.parse(ir)
        session.apply_options(options)
        text = _Collector()
        result = _lib.orvixExportVerilog(session.module, text.callback, None)
        if not result.succeeded() or session.errors():
            session.fail(text.text())
        session.warn()
        return text.text()
    finally:
        session.close()


def export_split_verilog(ir, directory, options=""):
    """Writes one file per module of `ir` into `directory` (created when
    missing) and a file list "filelist.f". Arguments and errors as for
    export_verilog."""
    session = _Session()
    try:
        session.parse(ir)
        session.apply_options(options)
        result = _lib.orvixExportSplitVerilog(
            session.module, _capi.MlirStringRef.of(os.fsencode(directory)))
        if not result.succeeded() or session.errors():
            session.fail()
        session.warn()
    finally:
        session.close()
