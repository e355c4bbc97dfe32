//===- Passes.td - Passes of the SystemVerilog exporter ---*- tablegen -*-===//
#ifndef ORVIX_EXPORTVERILOG_PASSES_TD
#define ORVIX_EXPORTVERILOG_PASSES_TD

include "mlir/Pass/PassBase.td"

def ExportVerilog : Pass<"export-verilog", "mlir::ModuleOp"> {
  let summary = "Emit the IR to a (System)Verilog file";
  let description = [{
    Prepares the design as exportVerilog does (typedefs for anonymous enums,
    then every emittable module), legalizes names, and prints the whole
    design as SystemVerilog into one stream (standard output when run from
    orvix-opt). Fails when any error was reported.
  }];
  let constructor = "orvix::createExportVerilogPass()";
  let dependentDialects = ["orvix::sv::SVDialect", "orvix::comb::CombDialect",
                           "orvix::hw::HWDialect"];
}

def ExportSplitVerilog : Pass<"export-split-verilog", "mlir::ModuleOp"> {
  let summary = "Emit the IR to a (System)Verilog directory of files";
  let description = [{
    Like export-verilog, but writes one file per module or output file into
    a directory, together with "filelist.f".
  }];
  let constructor = "orvix::createExportSplitVerilogPass()";
  let options = [
    Option<"directoryName", "dir-name", "std::string", "\"./\"",
           "Directory to emit into">
  ];
  let dependentDialects = ["orvix::sv::SVDialect", "orvix::comb::CombDialect",
                           "orvix::hw::HWDialect"];
}

def PrepareForEmission : Pass<"prepare-for-emission"> {
  let summary = "Prepare IR for ExportVerilog";
  let description = [{
    Rewrites one emittable module so that every operation has a direct
    SystemVerilog form: zero-width logic is pruned, expressions that cannot be
    inlined are spilled to wires, variadic operators are split and
    declarations are ordered before their uses.
  }];
  let constructor = "orvix::createPrepareForEmission()";
  let dependentDialects = ["orvix::sv::SVDialect", "orvix::comb::CombDialect",
                           "orvix::hw::HWDialect"];
}

def LegalizeAnonEnums : Pass<"legalize-anon-enums", "mlir::ModuleOp"> {
  let summary = "Prepare anonymous enumeration types for ExportVerilog";
  let description = [{
    Gives every enumeration type used without a type alias a typedef in a
    type scope named "Enums", and replaces its uses by an alias to it.
  }];
  let constructor = "orvix::createLegalizeAnonEnums()";
  let dependentDialects = ["orvix::sv::SVDialect", "orvix::comb::CombDialect",
                           "orvix::hw::HWDialect"];
}

def TestApplyLoweringOption
    : Pass<"test-apply-lowering-options", "mlir::ModuleOp"> {
  let summary = "Apply lowering options";
  let description = [{
    Parses the "options" string and stores the lowering options on the
    module, so that tests can choose the emission style.
  }];
  let constructor = "orvix::createTestApplyLoweringOption()";
  let options = [
    Option<"options", "options", "std::string", "", "Lowering Options">
  ];
  let dependentDialects = ["orvix::sv::SVDialect", "orvix::comb::CombDialect",
                           "orvix::hw::HWDialect"];
}

#endif // ORVIX_EXPORTVERILOG_PASSES_TD
