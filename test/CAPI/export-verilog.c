/*===- export-verilog.c - The C API from a C program --------------*- C -*-===*\
|*                                                                            *|
|* Parses a design with MLIR's C API, steers and exports it with the         *|
|* project's, and checks the text. Usage: orvix-capi-test SPLIT_DIRECTORY.   *|
|*                                                                            *|
\*===----------------------------------------------------------------------===*/

// RUN: rm -rf %t && orvix-capi-test %t/split 2>&1 | FileCheck %s
// RUN: FileCheck %s --check-prefix=FILELIST < %t/split/filelist.f
// RUN: FileCheck %s --check-prefix=SPLIT < %t/split/Adder.sv
// The same program with MLIR's C API linked in statically.
// RUN: nm %orvix_obj_root/bin/orvix-capi-test-static-mlir \
// RUN:   | FileCheck %s --check-prefix=STATIC
// STATIC: T mlirContextCreate
// RUN: orvix-capi-test-static-mlir %t/split-static 2>&1 | FileCheck %s

#include "orvix-c/Dialects.h"
#include "orvix-c/ExportVerilog.h"

#include "mlir-c/Diagnostics.h"
#include "mlir-c/IR.h"
#include "mlir-c/Pass.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define CHECK(cond)                                                            \
  do {                                                                         \
    if (!(cond)) {                                                             \
      fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
      exit(1);                                                                 \
    }                                                                          \
  } while (0)

/// Text collected from a string callback.
typedef struct {
  char *data;
  size_t size;
} Buffer;

static void appendToBuffer(MlirStringRef piece, void *userData) {
  Buffer *buffer = (Buffer *)userData;
  buffer->data = realloc(buffer->data, buffer->size + piece.length + 1);
  CHECK(buffer->data);
  memcpy(buffer->data + buffer->size, piece.data, piece.length);
  buffer->size += piece.length;
  buffer->data[buffer->size] = '\0';
}

static void printToStdout(MlirStringRef piece, void *userData) {
  (void)userData;
  fwrite(piece.data, 1, piece.length, stdout);
}

/// Prints every diagnostic as "LOCATION: MESSAGE" and counts the errors.
static MlirLogicalResult onDiagnostic(MlirDiagnostic diagnostic,
                                      void *userData) {
  if (mlirDiagnosticGetSeverity(diagnostic) == MlirDiagnosticError)
    ++*(int *)userData;
  printf("diagnostic: ");
  mlirLocationPrint(mlirDiagnosticGetLocation(diagnostic), printToStdout, NULL);
  printf(": ");
  mlirDiagnosticPrint(diagnostic, printToStdout, NULL);
  printf("\n");
  return mlirLogicalResultSuccess();
}

static MlirModule parse(MlirContext context, const char *text) {
  MlirModule module =
      mlirModuleCreateParse(context, mlirStringRefCreateFromCString(text));
  CHECK(!mlirModuleIsNull(module));
  return module;
}

static const char *adder =
    "hw.module @Adder(in %a : i8, in %b : i8, out sum : i8) {\n"
    "  %0 = comb.add %a, %b : i8\n"
    "  hw.output %0 : i8\n"
    "}\n";

int main(int argc, char **argv) {
  CHECK(argc == 2);
  MlirContext context = mlirContextCreate();
  MlirDialectRegistry registry = mlirDialectRegistryCreate();
  orvixRegisterAllDialects(registry);
  mlirContextAppendDialectRegistry(context, registry);
  mlirDialectRegistryDestroy(registry);
  orvixContextSetPrintOpOnDiagnostic(context, false);
  int errors = 0;
  mlirContextAttachDiagnosticHandler(context, onDiagnostic, &errors, NULL);

  // Every dialect handle names its dialect and loads it.
  MlirDialectHandle handles[] = {
      mlirGetDialectHandle__hw__(),   mlirGetDialectHandle__comb__(),
      mlirGetDialectHandle__sv__(),   mlirGetDialectHandle__seq__(),
      mlirGetDialectHandle__verif__(), mlirGetDialectHandle__ltl__(),
      mlirGetDialectHandle__emit__(), mlirGetDialectHandle__om__(),
      mlirGetDialectHandle__debug__()};
  printf("dialects:");
  for (size_t i = 0; i < sizeof(handles) / sizeof(handles[0]); ++i) {
    MlirStringRef name = mlirDialectHandleGetNamespace(handles[i]);
    CHECK(!mlirDialectIsNull(mlirDialectHandleLoadDialect(handles[i], context)));
    printf(" %.*s", (int)name.length, name.data);
  }
  printf("\n");
  // CHECK: dialects: hw comb sv seq verif ltl emit om debug

  MlirStringRef version = orvixGetVersion();
  printf("version %.*s\n", (int)version.length, version.data);
  // CHECK-NEXT: version {{[0-9]+\.[0-9]+\.[0-9]+}}

  // Lowering options round-trip as text and steer the export.
  MlirModule module = parse(context, adder);
  CHECK(mlirLogicalResultIsSuccess(orvixModuleSetLoweringOptions(
      module, mlirStringRefCreateFromCString(
                  "locationCommentStyle=none, omitVersionComment"))));
  printf("options: ");
  orvixModuleGetLoweringOptions(module, printToStdout, NULL);
  printf("\n");
  // CHECK-NEXT: options: locationCommentStyle=none,omitVersionComment

  Buffer text = {NULL, 0};
  CHECK(mlirLogicalResultIsSuccess(
      orvixExportVerilog(module, appendToBuffer, &text)));
  CHECK(errors == 0);
  CHECK(text.data && strstr(text.data, "assign sum = a + b;"));
  CHECK(!strstr(text.data, "Generated by"));
  printf("%s", text.data);
  // CHECK-NEXT: module Adder(
  // CHECK-NEXT:   input  [7:0] a,
  // CHECK-NEXT:                b,
  // CHECK-NEXT:   output [7:0] sum
  // CHECK-NEXT: );
  // CHECK-EMPTY:
  // CHECK-NEXT:   assign sum = a + b;
  // CHECK-NEXT: endmodule
  free(text.data);
  mlirModuleDestroy(module);

  // A malformed option is an error on the module; the options stay.
  module = parse(context, adder);
  CHECK(mlirLogicalResultIsFailure(orvixModuleSetLoweringOptions(
      module, mlirStringRefCreateFromCString("lineWidthLimit=wide"))));
  CHECK(errors == 1);
  // CHECK: diagnostic: loc({{.*}}): lowering options: invalid value 'wide' for lowering option 'lineWidthLimit'
  printf("options after the error: '");
  orvixModuleGetLoweringOptions(module, printToStdout, NULL);
  printf("'\n");
  // CHECK-NEXT: options after the error: ''

  // Split export: one file per module and a file list.
  CHECK(mlirLogicalResultIsSuccess(orvixExportSplitVerilog(
      module, mlirStringRefCreateFromCString(argv[1]))));
  CHECK(errors == 1);
  mlirModuleDestroy(module);
  // FILELIST: Adder.sv
  // SPLIT: module Adder(
  // SPLIT: assign sum = a + b;

  // An export error fails the call and arrives as a located diagnostic,
  // while the text that could be written is still handed over.
  errors = 0;
  module = orvixModuleCreateParse(
      context,
      mlirStringRefCreateFromCString("hw.module.extern @Ext(in a : i1)\n"
                                     "emit.file \"top.sv\" {\n"
                                     "  emit.ref @Ext\n"
                                     "}\n"),
      mlirStringRefCreateFromCString("design.mlir"));
  CHECK(!mlirModuleIsNull(module));
  text.data = NULL;
  text.size = 0;
  CHECK(mlirLogicalResultIsFailure(
      orvixExportVerilog(module, appendToBuffer, &text)));
  CHECK(errors == 1);
  CHECK(text.data && strstr(text.data, "FILE \"top.sv\""));
  free(text.data);
  mlirModuleDestroy(module);
  // CHECK: diagnostic: loc("design.mlir":1:1): 'hw.module.extern' op cannot be emitted to a file

  // Input that does not parse gives a null module and a located error.
  errors = 0;
  module = orvixModuleCreateParse(
      context, mlirStringRefCreateFromCString("hw.module @M() {\n  %x = \n}\n"),
      mlirStringRefCreateFromCString("broken.mlir"));
  CHECK(mlirModuleIsNull(module));
  CHECK(errors == 1);
  // CHECK: diagnostic: loc("broken.mlir":2:7): expected operation name

  // The passes are registered for pipelines.
  orvixRegisterAllPasses();
  orvixRegisterAllPasses();
  MlirPassManager pm = mlirPassManagerCreate(context);
  CHECK(mlirLogicalResultIsSuccess(mlirParsePassPipeline(
      mlirPassManagerGetAsOpPassManager(pm),
      mlirStringRefCreateFromCString("builtin.module(legalize-anon-enums)"),
      printToStdout, NULL)));
  module = parse(context, adder);
  CHECK(mlirLogicalResultIsSuccess(
      mlirPassManagerRunOnOp(pm, mlirModuleGetOperation(module))));
  mlirModuleDestroy(module);
  mlirPassManagerDestroy(pm);
  printf("pipeline ran\n");
  // CHECK: pipeline ran

  mlirContextDestroy(context);
  return 0;
}
