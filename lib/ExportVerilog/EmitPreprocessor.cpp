//===- EmitPreprocessor.cpp - Text-level statements -----------------------===//
//
// Conditional compilation, macro definitions and references, includes,
// error macros, verbatim text and sources, and typedefs inside their
// include-guard scopes. These print as text rather than behaviour; several of
// them also stand at the top level of a file.
//
//===----------------------------------------------------------------------===//

#include "ExportVerilogInternals.h"

#include "orvix/Dialect/SV/SVNames.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::ExportVerilog;
using namespace orvix::pretty;

//===----------------------------------------------------------------------===//
// Conditional compilation
//===----------------------------------------------------------------------===//

/// The identifier a macro reference prints as in directives, or the symbol
/// when the declaration cannot be found.
static StringRef getMacroIdentifier(sv::MacroDeclOp decl,
                                    FlatSymbolRefAttr symbol) {
  return decl ? getMacroName(decl) : symbol.getValue();
}

void StmtEmitter::emitIfDefBranch(Operation *op, Block &block) {
  ps.scopedBox(PP::blockBox2, [&] {
    size_t savedDeclWordWidth = declWordColumnWidth;
    size_t savedTypeWidth = typeColumnWidth;
    // A procedural ifdef shares the columns of the block around it.
    if (!isa<sv::IfDefProceduralOp>(op))
      collectColumnWidths(block);
    for (Operation &inner : block)
      emitStatement(&inner);
    declWordColumnWidth = savedDeclWordWidth;
    typeColumnWidth = savedTypeWidth;
  });
}

void StmtEmitter::emitIfDef(Operation *op, sv::MacroIdentAttr cond) {
  rejectStatementAttributes(op);
  auto decl = dyn_cast_or_null<sv::MacroDeclOp>(
      state.symbolCache.getDefinition(cond.getIdent().getAttr()));
  StringRef name = getMacroIdentifier(decl, cond.getIdent());

  Block &thenBlock = op->getRegion(0).front();
  Region &elseRegion = op->getRegion(1);
  bool hasThen = !thenBlock.empty();

  startStatement(op);
  // With nothing to keep when the macro is defined, the else branch becomes
  // the positive branch of an `ifndef.
  ps << (hasThen ? "`ifdef " : "`ifndef ") << PPExtString(name);
  OpSet ops;
  ops.insert(op);
  emitLocationInfoAndNewLine(ops);

  if (hasThen)
    emitIfDefBranch(op, thenBlock);

  if (!elseRegion.empty()) {
    if (hasThen) {
      emitPendingNewlineIfNeeded();
      ps << "`else  // " << PPExtString(name);
      setPendingNewline();
    }
    emitIfDefBranch(op, elseRegion.front());
  }

  emitPendingNewlineIfNeeded();
  ps << "`endif // ";
  if (!hasThen)
    ps << "not def ";
  ps << PPExtString(name);
  setPendingNewline();
  endLocationMark(op);
}

//===----------------------------------------------------------------------===//
// Type declarations
//===----------------------------------------------------------------------===//

void StmtEmitter::visitTypeScope(hw::TypeScopeOp op) {
  // Name legalization stores a guard that the symbol cannot spell.
  std::string guard;
  if (auto name = op->getAttrOfType<StringAttr>(hw::getVerilogNameAttrName()))
    guard = name.getValue().str();
  else
    guard = ("_TYPESCOPE_" + op.getSymName()).str();
  emitPendingNewlineIfNeeded();
  ps << "`ifndef " << StringRef(guard) << PP::forcedNewline << "`define "
     << StringRef(guard);
  setPendingNewline();
  if (!op.getBody().empty())
    emitStatementBlock(op.getBody().front());
  emitPendingNewlineIfNeeded();
  ps << "`endif // " << StringRef(guard);
  setPendingNewline();
}

void StmtEmitter::visitTypedecl(hw::TypedeclOp op) {
  rejectStatementAttributes(op);
  emitPendingNewlineIfNeeded();
  OpSet ops;
  ops.insert(op);

  Type type = op.getType();
  bool zero = isZeroBitType(type);
  if (zero)
    ps << PP::noBreakBox << "// ";

  SmallString<32> packedText, postfix;
  {
    llvm::raw_svector_ostream os(packedText);
    emitter.printPackedType(stripUnpackedTypes(type), os, op.getLoc(),
                            op.getAliasType(), /*implicitIntType=*/false,
                            /*singleBitDefaultType=*/true);
  }
  {
    llvm::raw_svector_ostream os(postfix);
    emitter.printUnpackedTypePostfix(type, os);
  }

  ps.scopedBox(PP::fillBox2, [&] {
    ps << "typedef" << PP::breakSpace << packedText.str() << PP::breakSpace
       << PPExtString(op.getPreferredName());
    if (!postfix.empty())
      ps << postfix.str();
    ps << ";";
  });
  if (zero)
    ps << PP::endBox;
  emitLocationInfoAndNewLine(ops);
}

//===----------------------------------------------------------------------===//
// Macros and includes
//===----------------------------------------------------------------------===//

void StmtEmitter::visitMacroDef(sv::MacroDefOp op) {
  sv::MacroDeclOp decl = op.getReferencedMacro(&state.symbolCache);
  startStatement(op);

  // The name every reference and directive uses: a declared Verilog name
  // wins over the symbol, else the macro would be defined under one name
  // and used under another.
  StringRef name;
  if (decl)
    name = getMacroName(decl);
  if (name.empty()) {
    emitOpError(op, "defines an undeclared macro ") << op.getMacroNameAttr();
    name = op.getMacroName();
  }
  ps << "`define " << PPExtString(name);

  if (decl)
    if (std::optional<ArrayAttr> args = decl.getArgs()) {
      ps << "(";
      bool first = true;
      for (auto arg : args->getAsRange<StringAttr>()) {
        if (!first)
          ps << ", ";
        first = false;
        ps << arg.getValue();
      }
      ps << ")";
    }

  StringRef text = op.getFormatString();
  if (!text.empty()) {
    ps << " ";
    // A macro body has no operands: every placeholder names a symbol.
    emitTextWithSubstitutions(ps, text, op, [](Value) {}, op.getSymbols());
  }
  endLocationMark(op);
  setPendingNewline();
}

void StmtEmitter::visitMacroRef(sv::MacroRefOp op) {
  rejectStatementAttributes(op);
  OpSet ops;
  ops.insert(op);
  startStatement(op);

  sv::MacroDeclOp decl = op.getReferencedMacro(&state.symbolCache);
  StringRef name = op.getMacroName();
  if (decl)
    name = getMacroName(decl);

  ps.scopedBox(PP::noBreakBox, [&] {
    ps << "`" << PPExtString(name);
    if (op->getNumOperands() != 0) {
      ps << "(";
      bool first = true;
      for (Value operand : op->getOperands()) {
        if (!first)
          ps << ", ";
        first = false;
        emitExpr(operand, ops, /*isAssignmentLikeContext=*/false);
      }
      ps << ")";
    }
  });
  emitLocationInfoAndNewLine(ops);
}

void StmtEmitter::visitMacroError(sv::MacroErrorOp op) {
  emitPendingNewlineIfNeeded();
  // The identifier is made of the error message: only its legal
  // characters are kept.
  llvm::StringMap<uint64_t> unused;
  ps << "`"
     << sv::legalizeName(op.getMacroIdentifier(), unused, /*strictMode=*/true);
  setPendingNewline();
}

void StmtEmitter::visitInclude(sv::IncludeOp op) {
  bool system = op.getStyle() == sv::IncludeStyle::System;
  StringRef target = op.getTarget();
  if (auto reason = whyNotFileName(target, system
                                               ? FileNameUse::SystemInclude
                                               : FileNameUse::QuotedInclude)) {
    emitOpError(op, "cannot include \"")
        << target << "\": " << *reason;
    return;
  }
  emitPendingNewlineIfNeeded();
  ps << "`include" << " " << (system ? "<" : "\"") << target
     << (system ? ">" : "\"");
  emitLocationInfo(op.getLoc());
  setPendingNewline();
}

//===----------------------------------------------------------------------===//
// Verbatim text
//===----------------------------------------------------------------------===//

void StmtEmitter::visitVerbatim(sv::VerbatimOp op) {
  rejectStatementAttributes(op);
  emitPendingNewlineIfNeeded();
  OpSet ops;
  ops.insert(op);

  ps << PP::noBreakBox;
  StringRef text = op.getFormatString();
  if (text.ends_with("\n"))
    text = text.drop_back();
  if (!text.empty()) {
    // Each line is printed as is; lines after the first start at the
    // indentation of the enclosing block.
    bool first = true;
    while (true) {
      auto [line, rest] = text.split('\n');
      if (!first)
        ps << PP::endBox << PP::forcedNewline << PP::noBreakBox;
      first = false;
      emitTextWithSubstitutions(
          ps, line, op,
          [&](Value operand) { emitSubstitutedOperand(emitter, operand, ops); },
          op.getSymbols());
      if (line.size() == text.size())
        break;
      text = rest;
    }
  }
  ps << PP::endBox;
  emitLocationInfoAndNewLine(ops);
}

void StmtEmitter::visitVerbatimSource(sv::SVVerbatimSourceOp op) {
  emitStatementAttributes(op);
  startStatement(op);
  ps << op.getContent();
  endLocationMark(op);
  setPendingNewline();
}
