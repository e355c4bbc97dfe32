//===- EmitProcedural.cpp - Procedural blocks and control flow ------------===//
//
// Process blocks (always, always_comb, always_ff, initial) and the control
// statements inside them (if chains, case, for), each printed as a header
// followed by its body; a body wrapped in begin/end closes with a comment
// repeating the header.
//
//===----------------------------------------------------------------------===//

#include "ExportVerilogInternals.h"

#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::ExportVerilog;
using namespace orvix::pretty;

//===----------------------------------------------------------------------===//
// Process blocks
//===----------------------------------------------------------------------===//

void StmtEmitter::visitAlways(sv::AlwaysOp op) {
  OpSet ops = startStatementWithAttributes(op);

  auto printEvent = [&](sv::AlwaysOp::Condition condition) {
    ps << PPExtString(sv::stringifyEventControl(condition.event)) << " ";
    ps.scopedBox(PP::consistentBox0, [&] {
      emitExpr(condition.value, ops, /*isAssignmentLikeContext=*/false);
    });
  };

  size_t numEvents = op.getNumConditions();
  std::string comment = "always @";
  if (numEvents == 0) {
    ps << "always @*";
    comment += "*";
  } else {
    ps << "always @(";
    if (numEvents == 1) {
      printEvent(op.getCondition(0));
    } else {
      // Either all events share the line, or every "or" starts a new one.
      ps.scopedBox(PP::consistentBox0, [&] {
        printEvent(op.getCondition(0));
        for (size_t i = 1; i != numEvents; ++i) {
          ps << PP::breakSpace << "or" << PP::breakSpace;
          printEvent(op.getCondition(i));
        }
      });
    }
    ps << ")";
    comment += "(";
    for (size_t i = 0; i != numEvents; ++i) {
      if (i)
        comment += ", ";
      comment += sv::stringifyEventControl(op.getCondition(i).event);
    }
    comment += ")";
  }

  emitBlockAsStatement(op.getBodyBlock(), ops, comment);
  endLocationMark(op);
}

void StmtEmitter::visitAlwaysComb(sv::AlwaysCombOp op) {
  OpSet ops = startStatementWithAttributes(op);
  StringRef header =
      state.options.useAlwaysAtStar ? "always @(*)" : "always_comb";
  ps << PPExtString(header);
  emitBlockAsStatement(op.getBodyBlock(), ops, header);
  endLocationMark(op);
}

void StmtEmitter::visitInitial(sv::InitialOp op) {
  OpSet ops = startStatementWithAttributes(op);
  ps << "initial";
  emitBlockAsStatement(op.getBodyBlock(), ops, "initial");
  endLocationMark(op);
}

void StmtEmitter::visitAlwaysFF(sv::AlwaysFFOp op) {
  OpSet ops = startStatementWithAttributes(op);

  sv::ResetType resetStyle = op.getResetStyle();
  bool asyncReset = resetStyle == sv::ResetType::AsyncReset;
  StringRef clockEdge = sv::stringifyEventControl(op.getClockEdge());
  // The verifier requires a reset edge with a reset; a missing one prints
  // as the rising edge rather than failing here.
  sv::EventControl resetEdge =
      op.getResetEdge().value_or(sv::EventControl::AtPosEdge);

  ps << "always_ff @(";
  ps.scopedBox(PP::consistentBox0, [&] {
    ps << PPExtString(clockEdge) << " ";
    emitExpr(op.getClock(), ops, /*isAssignmentLikeContext=*/false);
    if (asyncReset && op.getReset()) {
      ps << " " << "or" << PP::breakSpace
         << PPExtString(sv::stringifyEventControl(resetEdge)) << " ";
      emitExpr(op.getReset(), ops, /*isAssignmentLikeContext=*/false);
    }
    ps << ")";
  });

  std::string comment = ("always_ff @(" + clockEdge).str();
  if (asyncReset)
    comment += (" or " + sv::stringifyEventControl(resetEdge)).str();
  comment += ")";

  if (resetStyle == sv::ResetType::NoReset || !op.getReset()) {
    emitBlockAsStatement(op.getBodyBlock(), ops, comment);
    endLocationMark(op);
    return;
  }

  // The reset test is generated: the IR holds the reset branch in a region
  // of its own.
  ps << " begin";
  emitLocationInfoAndNewLine(ops);
  ps.scopedBox(PP::blockBox2, [&] {
    emitPendingNewlineIfNeeded();
    ps << "if (";
    if (asyncReset && resetEdge == sv::EventControl::AtNegEdge)
      ps << "!";
    emitExpr(op.getReset(), ops, /*isAssignmentLikeContext=*/false);
    ps << ")";
    if (Block *resetBlock = op.getResetBlock()) {
      emitBlockAsStatement(resetBlock, ops);
    } else {
      ps << " begin";
      emitLocationInfoAndNewLine(ops);
      emitPendingNewlineIfNeeded();
      ps << "end";
      setPendingNewline();
    }
    emitPendingNewlineIfNeeded();
    ps << "else";
    emitBlockAsStatement(op.getBodyBlock(), ops);
  });
  emitPendingNewlineIfNeeded();
  ps << "end" << " // " << StringRef(comment);
  setPendingNewline();
  endLocationMark(op);
}

//===----------------------------------------------------------------------===//
// Control statements
//===----------------------------------------------------------------------===//

/// The `if` that continues an else-if chain from `elseBlock`: its only
/// statement, when that is an `if` without SV attributes.
static sv::IfOp getElseIfContinuation(Block *elseBlock) {
  sv::IfOp nested;
  for (Operation &op : *elseBlock) {
    if (isVerilogExpression(&op))
      continue;
    if (nested)
      return {};
    nested = dyn_cast<sv::IfOp>(op);
    if (!nested)
      return {};
  }
  if (nested && sv::hasSVAttributes(nested))
    return {};
  return nested;
}

void StmtEmitter::visitIf(sv::IfOp op) {
  emitStatementAttributes(op);
  startStatement(op);

  OpSet ops;
  sv::IfOp current = op;
  bool first = true;
  while (true) {
    ops.clear();
    ops.insert(current);
    ps << (first ? "if (" : "else if (");
    ps.scopedBox(PP::fillBox2, [&] {
      emitExpr(current.getCond(), ops, /*isAssignmentLikeContext=*/false);
    });
    ps << ")";
    emitBlockAsStatement(current.getThenBlock(), ops);
    first = false;

    if (!current.hasElse())
      break;
    emitPendingNewlineIfNeeded();
    Block *elseBlock = current.getElseBlock();
    if (sv::IfOp next = getElseIfContinuation(elseBlock)) {
      current = next;
      continue;
    }
    ops.clear();
    ops.insert(current);
    ps << "else";
    emitBlockAsStatement(elseBlock, ops);
    break;
  }
  endLocationMark(op);
}

void StmtEmitter::visitCase(sv::CaseOp op) {
  OpSet ops = startStatementWithAttributes(op);

  auto qualifier = op.getValidationQualifier();
  if (qualifier != sv::ValidationQualifierTypeEnum::ValidationQualifierPlain)
    ps << PPExtString(sv::stringifyValidationQualifierTypeEnum(qualifier))
       << " ";
  switch (op.getCaseStyle()) {
  case sv::CaseStmtType::CaseStmt:
    ps << "case";
    break;
  case sv::CaseStmtType::CaseXStmt:
    ps << "casex";
    break;
  case sv::CaseStmtType::CaseZStmt:
    ps << "casez";
    break;
  }
  // A zero-width value has no Verilog text, and its only value matches
  // every zero-width pattern: such a case compares one-bit zeros instead,
  // so that every item but the default still matches.
  constexpr StringLiteral zeroWidthValue = "/*Zero width*/ 1'b0";
  bool zeroWidthCond = isZeroBitType(op.getCond().getType());
  ps << " (";
  ps.scopedBox(PP::fillBox0, [&] {
    if (zeroWidthCond)
      ps << PPExtString(zeroWidthValue);
    else
      emitExpr(op.getCond(), ops, /*isAssignmentLikeContext=*/false);
    ps << ")";
  });
  emitLocationInfoAndNewLine(ops);

  auto caseValues = op.getCaseValues();
  size_t nextValue = 0;
  auto cases = op.getCases();
  ps.scopedBox(PP::blockBox2, [&] {
    // A case needs at least one item: without any, an empty default keeps
    // the statement legal and doing nothing.
    if (cases.empty()) {
      emitPendingNewlineIfNeeded();
      ps << "default: ;";
      setPendingNewline();
    }
    for (sv::CaseInfo &item : cases) {
      emitPendingNewlineIfNeeded();
      TypeSwitch<sv::CasePattern *>(item.pattern.get())
          .Case<sv::CaseBitPattern>([&](sv::CaseBitPattern *bits) {
            size_t width = bits->getWidth();
            if (zeroWidthCond) {
              ps << PPExtString(zeroWidthValue);
              return;
            }
            std::string text = std::to_string(width) + "'b";
            for (size_t i = width; i != 0; --i)
              text += sv::getLetter(bits->getBit(i - 1));
            ps << StringRef(text);
          })
          .Case<sv::CaseEnumPattern>([&](sv::CaseEnumPattern *enumPattern) {
            ps << StringRef(emitter.structFieldNames.getEnumFieldName(
                enumPattern->getEnumFieldAttr()));
          })
          .Case<sv::CaseExprPattern>([&](sv::CaseExprPattern *) {
            // The verifier pairs every expression pattern with a value.
            if (nextValue >= caseValues.size())
              return;
            Value value = caseValues[nextValue++];
            if (zeroWidthCond)
              ps << PPExtString(zeroWidthValue);
            else
              emitExpr(value, ops, /*isAssignmentLikeContext=*/false);
          })
          .Case<sv::CaseDefaultPattern>(
              [&](sv::CaseDefaultPattern *) { ps << "default"; });
      ps << ":";
      // An item's header carries no location comment of its own.
      emitBlockAsStatement(item.block, OpSet());
    }
  });

  emitPendingNewlineIfNeeded();
  ps << "endcase";
  endLocationMark(op);
  emitLocationInfoAndNewLine(ops);
}

void StmtEmitter::visitFor(sv::ForOp op) {
  emitStatementAttributes(op);
  // The loop operation itself does not appear in the location comment.
  OpSet ops;
  startLocationMark(op);
  emitPendingNewlineIfNeeded();

  StringRef name = op.getInductionVarName();
  if (auto verilogName =
          op->getAttrOfType<StringAttr>(hw::getVerilogNameAttrName()))
    name = verilogName.getValue();
  SmallString<16> dims;
  {
    llvm::raw_svector_ostream os(dims);
    emitter.emitTypeDims(op.getInductionVar().getType(), op.getLoc(), os);
  }

  ps << "for (";
  ps.scopedBox(PP::consistentBox0, [&] {
    emitAssignLike(
        [&] {
          ps << "logic" << " ";
          if (!dims.empty())
            ps << dims.str();
          ps << " " << name;
        },
        [&] {
          emitExpr(op.getLowerBound(), ops, /*isAssignmentLikeContext=*/false);
        },
        PPExtString("="), PPExtString(";"));
    ps << PP::breakSpace;
    emitAssignLike(
        [&] { ps << name; },
        [&] {
          emitExpr(op.getUpperBound(), ops, /*isAssignmentLikeContext=*/false);
        },
        PPExtString("<"), PPExtString(";"));
    ps << PP::breakSpace;
    emitAssignLike(
        [&] { ps << name; },
        [&] { emitExpr(op.getStep(), ops, /*isAssignmentLikeContext=*/false); },
        PPExtString("+="), PPExtString(") begin"));
  });
  ps << PP::noBreak;
  setPendingNewline();

  ps.scopedBox(PP::blockBox2, [&] {
    size_t savedDeclWordWidth = declWordColumnWidth;
    size_t savedTypeWidth = typeColumnWidth;
    collectColumnWidths(*op.getBodyBlock());
    for (Operation &inner : *op.getBodyBlock())
      emitStatement(&inner);
    declWordColumnWidth = savedDeclWordWidth;
    typeColumnWidth = savedTypeWidth;
  });

  emitPendingNewlineIfNeeded();
  ps << "end";
  endLocationMark(op);
  emitLocationInfoAndNewLine(ops);
}

void StmtEmitter::visitOrderedOutput(sv::OrderedOutputOp op) {
  // Transparent: the statements read as part of the enclosing block, whose
  // columns already include their declarations.
  for (Operation &inner : *op.getBodyBlock())
    emitStatement(&inner);
}
