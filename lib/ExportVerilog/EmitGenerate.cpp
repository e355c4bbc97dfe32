//===- EmitGenerate.cpp - Generate regions, cases and loops ---------------===//
//
// Elaboration-time constructs: a named generate region, a case over a
// parameter value and a loop over a genvar. Conditions, bounds and case
// values are parameter expressions, printed like parameter defaults; the
// bodies are ordinary statement blocks with their own declaration columns.
// None of them carries a location comment.
//
//===----------------------------------------------------------------------===//

#include "ExportVerilogInternals.h"

#include "orvix/Dialect/SV/SVNames.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::ExportVerilog;
using namespace orvix::pretty;

/// Prints the parameter value `value` as saved text; `message` is reported
/// on `op` when the value has no Verilog form.
static void emitParamValue(ModuleEmitter &emitter, EmitterTokenStream &ps,
                           Operation *op, Attribute value,
                           StringRef message) {
  ps.invokeWithStringOS([&](raw_ostream &os) {
    emitter.printParamValue(value, os, Loosest, [&] {
      return emitter.emitOpError(op, message);
    });
  });
}

void StmtEmitter::visitGenerate(sv::GenerateOp op) {
  emitStatementAttributes(op);
  startStatement(op);
  StringRef name = getSymOpName(op);
  ps << "generate" << PP::forcedNewline << "begin: " << PPExtString(name);
  setPendingNewline();

  emitStatementBlock(*op.getBodyBlock());

  emitPendingNewlineIfNeeded();
  ps << "end: " << PPExtString(name) << PP::forcedNewline << "endgenerate";
  endLocationMark(op);
  setPendingNewline();
}

void StmtEmitter::visitGenerateCase(sv::GenerateCaseOp op) {
  emitStatementAttributes(op);
  startStatement(op);
  ps << "case (";
  emitParamValue(emitter, ps, op, op.getCond(), "invalid case parameter");
  ps << ")";
  setPendingNewline();

  // Two cases may carry the same name; each block label must be unique.
  llvm::StringMap<uint64_t> usedLabels;
  ArrayAttr patterns = op.getCasePatterns();
  ArrayAttr names = op.getCaseNames();
  size_t numCases = std::min(
      {patterns.size(), names.size(), static_cast<size_t>(op.getNumRegions())});

  ps.scopedBox(PP::blockBox2, [&] {
    for (size_t i = 0; i != numCases; ++i) {
      emitPendingNewlineIfNeeded();
      if (isa<TypedAttr>(patterns[i]))
        emitParamValue(emitter, ps, op, patterns[i], "invalid case value");
      else
        ps << "default";

      StringRef caseName;
      if (auto nameAttr = dyn_cast<StringAttr>(names[i]))
        caseName = nameAttr.getValue();
      StringRef label = sv::legalizeName(caseName, usedLabels,
                                         state.options.nameLegalizerMode);
      ps << ": begin: " << label;
      setPendingNewline();

      Region &region = op->getRegion(i);
      if (!region.empty())
        emitStatementBlock(region.front());

      emitPendingNewlineIfNeeded();
      ps << "end: " << label;
      setPendingNewline();
    }
  });

  emitPendingNewlineIfNeeded();
  ps << "endcase";
  endLocationMark(op);
  setPendingNewline();
}

void StmtEmitter::visitGenerateFor(sv::GenerateForOp op) {
  emitStatementAttributes(op);
  startLocationMark(op);
  emitPendingNewlineIfNeeded();

  // Name legalization stores the genvar's final name on the loop. The
  // block's label is the user's.
  StringRef genvar = op.getGenvarName();
  StringRef blockName = op.getGenBlockName();
  if (!blockName.empty() && !sv::isNameValid(blockName)) {
    emitOpError(op, "block name \"")
        << blockName << "\" is not a Verilog identifier";
    blockName = "";
  }
  if (auto name = op->getAttrOfType<StringAttr>(hw::getVerilogNameAttrName()))
    genvar = name.getValue();

  ps << "for (";
  ps.scopedBox(PP::consistentBox0, [&] {
    emitAssignLike([&] { ps << "genvar" << " " << PPExtString(genvar); },
                   [&] {
                     emitParamValue(emitter, ps, op, op.getLowerBound(),
                                    "invalid lower bound");
                   },
                   PPExtString("="), PPExtString(";"));
    ps << PP::breakSpace;
    emitAssignLike([&] { ps << PPExtString(genvar); },
                   [&] {
                     emitParamValue(emitter, ps, op, op.getUpperBound(),
                                    "invalid upper bound");
                   },
                   PPExtString("<"), PPExtString(";"));
    // The increment never breaks around "+=".
    ps << PP::breakSpace << PPExtString(genvar) << " " << "+=" << " ";
    emitParamValue(emitter, ps, op, op.getStep(), "invalid step");
    ps << ") begin";
    if (!blockName.empty())
      ps << " : " << PPExtString(blockName);
  });
  ps << PP::noBreak;
  setPendingNewline();

  emitStatementBlock(*op.getBodyBlock());

  emitPendingNewlineIfNeeded();
  ps << "end";
  if (!blockName.empty())
    ps << " // " << PPExtString(blockName);
  endLocationMark(op);
  setPendingNewline();
}
