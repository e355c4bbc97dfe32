//===- EmitVerification.cpp - Assertions and simulation tasks -------------===//
//
// Immediate, concurrent and property assertions (with labels and failure
// messages), severity and simulation-control tasks, file output and memory
// loading. Properties are printed by the PropertyEmitter.
//
//===----------------------------------------------------------------------===//

#include "ExportVerilogInternals.h"

#include "orvix/Dialect/SV/SVAttributes.h"

#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::ExportVerilog;
using namespace orvix::pretty;

//===----------------------------------------------------------------------===//
// Dispatch
//===----------------------------------------------------------------------===//

void StmtEmitter::emitVerificationStatement(Operation *op) {
  // Only the operation kinds listed here are printed; anything else falls through to
  // emitUnsupported. The lambdas take `auto`, so one body serves both forms of a severity task,
  // such as sv::FatalOp and sv::FatalProceduralOp, and passes the concrete type on to the
  // assertion templates. A new kind of operation needs a case here as well as an emitter.
  TypeSwitch<Operation *>(op)
      .Case<sv::AssertOp>(
          [&](auto op) { emitImmediateAssertion(op, PPExtString("assert")); })
      .Case<sv::AssumeOp>(
          [&](auto op) { emitImmediateAssertion(op, PPExtString("assume")); })
      .Case<sv::CoverOp>(
          [&](auto op) { emitImmediateAssertion(op, PPExtString("cover")); })
      .Case<sv::AssertConcurrentOp>(
          [&](auto op) { emitConcurrentAssertion(op, PPExtString("assert")); })
      .Case<sv::AssumeConcurrentOp>(
          [&](auto op) { emitConcurrentAssertion(op, PPExtString("assume")); })
      .Case<sv::CoverConcurrentOp>(
          [&](auto op) { emitConcurrentAssertion(op, PPExtString("cover")); })
      .Case<sv::AssertPropertyOp>(
          [&](auto op) { emitPropertyAssertion(op, PPExtString("assert")); })
      .Case<sv::AssumePropertyOp>(
          [&](auto op) { emitPropertyAssertion(op, PPExtString("assume")); })
      .Case<sv::CoverPropertyOp>(
          [&](auto op) { emitPropertyAssertion(op, PPExtString("cover")); })
      .Case<sv::StopOp>([&](auto op) {
        (void)emitSimulationControlTask(op, PPExtString("$stop"),
                                        op.getVerbosity());
      })
      .Case<sv::FinishOp>([&](auto op) {
        (void)emitSimulationControlTask(op, PPExtString("$finish"),
                                        op.getVerbosity());
      })
      .Case<sv::ExitOp>([&](auto op) {
        (void)emitSimulationControlTask(op, PPExtString("$exit"),
                                        std::nullopt);
      })
      .Case<sv::FatalOp, sv::FatalProceduralOp>([&](auto op) {
        (void)emitSeverityMessageTask(op, PPExtString("$fatal"),
                                      op.getVerbosity(), op.getMessageAttr(),
                                      op.getSubstitutions());
      })
      .Case<sv::ErrorOp, sv::ErrorProceduralOp>([&](auto op) {
        (void)emitSeverityMessageTask(op, PPExtString("$error"), std::nullopt,
                                      op.getMessageAttr(),
                                      op.getSubstitutions());
      })
      .Case<sv::WarningOp, sv::WarningProceduralOp>([&](auto op) {
        (void)emitSeverityMessageTask(op, PPExtString("$warning"),
                                      std::nullopt, op.getMessageAttr(),
                                      op.getSubstitutions());
      })
      .Case<sv::InfoOp, sv::InfoProceduralOp>([&](auto op) {
        (void)emitSeverityMessageTask(op, PPExtString("$info"), std::nullopt,
                                      op.getMessageAttr(),
                                      op.getSubstitutions());
      })
      .Case<sv::WriteOp>([&](auto op) { visitWrite(op); })
      .Case<sv::FWriteOp>([&](auto op) { visitFWrite(op); })
      .Case<sv::FFlushOp>([&](auto op) { visitFFlush(op); })
      .Case<sv::FCloseOp>([&](auto op) { visitFClose(op); })
      .Case<sv::ReadMemOp>([&](auto op) { visitReadMem(op); })
      .Default([&](Operation *op) { emitUnsupported(op); });
}

//===----------------------------------------------------------------------===//
// Assertions
//===----------------------------------------------------------------------===//

void StmtEmitter::emitQuotedString(StringRef text) {
  printQuotedString(ps, text);
}

void StmtEmitter::emitFormatAndArgs(StringRef format, ValueRange args,
                                    SmallPtrSetImpl<Operation *> &ops) {
  emitQuotedString(format);
  for (Value arg : args) {
    ps << "," << PP::breakSpace;
    // A zero-width value has no name to print; a one-bit zero keeps the
    // arguments in step with the format.
    if (isZeroBitType(arg.getType()))
      ps << "/*Zero width*/ 1'b0";
    else
      emitExpr(arg, ops, /*isAssignmentLikeContext=*/false);
  }
}

// The label comes from the operation's Verilog name attribute and gives, for example, `lbl:
// assert(...)`. Without the attribute nothing is printed and the statement starts at the keyword.
void StmtEmitter::emitAssertionLabel(Operation *op) {
  if (auto label = op->getAttrOfType<StringAttr>(hw::getVerilogNameAttrName()))
    ps << PPExtString(label.getValue()) << ":" << PP::breakSpace;
}

// Prints the optional tail `else $error("x=%d", x)`. A null message drops the whole tail,
// including any `args`, because the arguments have no meaning without a format.
void StmtEmitter::emitAssertionMessage(StringAttr message, ValueRange args,
                                       SmallPtrSetImpl<Operation *> &ops) {
  if (!message)
    return;
  // The failure action is "$error" whatever the assertion kind.
  ps << PP::breakSpace << "else" << PP::hardSpace << "$error(" << PP::fillBox0;
  emitFormatAndArgs(message.getValue(), args, ops);
  ps << ")" << PP::endBox;
}

// Shared opening of all assertion forms, up to and including the keyword. It returns with two
// boxes still open, so every caller must close both, either through endAssertion or by itself as
// emitPropertyAssertion does.
void StmtEmitter::beginAssertion(Operation *op, PPExtString keyword,
                                 SmallPtrSetImpl<Operation *> &ops) {
  rejectStatementAttributes(op);
  // The set must hold the statement's own operation besides those that emitExpr adds, since
  // endStatement receives it as the record of what this statement covers.
  ops.insert(op);
  startStatement(op);
  ps << PP::fillBox2;
  emitAssertionLabel(op);
  // The second box opens after the label, so the parts that follow are laid out relative to the
  // keyword and not to the label.
  ps << PP::consistentBox0 << keyword;
}

// Counterpart of beginAssertion: adds the optional message and the semicolon, then closes the two
// boxes opened there. The boxes must be closed before endStatement finishes the statement.
void StmtEmitter::endAssertion(Operation *op, StringAttr message,
                               ValueRange args,
                               SmallPtrSetImpl<Operation *> &ops) {
  emitAssertionMessage(message, args, ops);
  ps << ";" << PP::endBox << PP::endBox;
  endStatement(op, ops);
}

// Yields, for example, `assert(a);`, `assert #0 (a);` or `assert final (a) else $error("m");`. The
// assertion templates are instantiated by the dispatch above, so their definitions have to stay
// visible in this source file.
template <typename AssertTy>
void StmtEmitter::emitImmediateAssertion(AssertTy op, PPExtString keyword) {
  OpSet ops;
  beginAssertion(op, keyword, ops);
  // The two deferred forms bring their own spaces on both sides, while the plain form adds nothing
  // and the parenthesis follows the keyword directly.
  switch (op.getDefer()) {
  case sv::DeferAssert::Immediate:
    break;
  case sv::DeferAssert::Observed:
    ps << " #0 ";
    break;
  case sv::DeferAssert::Final:
    ps << " final ";
    break;
  }
  ps << "(" << PP::fillBox0;
  // The condition is not assigned to anything, so no target can supply a width; the flag tells
  // emitExpr so.
  emitExpr(op.getExpression(), ops, /*isAssignmentLikeContext=*/false);
  ps << ")" << PP::endBox;
  endAssertion(op, op.getMessageAttr(), op.getSubstitutions(), ops);
}

// Always prints a clocking event, so the clock operand is required here, unlike in
// emitPropertyAssertion. A positive edge gives `assert property (@(posedge clk) p);`.
template <typename AssertTy>
void StmtEmitter::emitConcurrentAssertion(AssertTy op, PPExtString keyword) {
  OpSet ops;
  beginAssertion(op, keyword, ops);
  ps << PP::hardSpace << "property (" << PP::fillBox0;
  ps << "@(" << PPExtString(sv::stringifyEventControl(op.getEvent()))
     << PP::hardSpace;
  emitExpr(op.getClock(), ops, /*isAssignmentLikeContext=*/false);
  // Closes only the event's parenthesis; the one opened after `property` stays open until the
  // property has been printed.
  ps << ")" << PP::breakSpace;
  emitExpr(op.getProperty(), ops, /*isAssignmentLikeContext=*/false);
  ps << ")" << PP::endBox;
  endAssertion(op, op.getMessageAttr(), op.getSubstitutions(), ops);
}

// These operations carry no message, so the statement is closed here and not through endAssertion.
template <typename AssertTy>
void StmtEmitter::emitPropertyAssertion(AssertTy op, PPExtString keyword) {
  OpSet ops;
  beginAssertion(op, keyword, ops);

  // In procedural code an unclocked boolean property without a disable
  // condition is an immediate assertion. A clocking event or "disable iff"
  // only exists in the concurrent form, which procedural code may hold too.
  Value property = op.getProperty();
  Operation *parent = op->getParentOp();
  // All conditions must hold together. An i1 property p in a procedural region, with neither clock
  // nor disable, prints as `assert(p);`. The same operation directly in a module body prints as
  // `assert property (p);`, as does a non-i1 property anywhere.
  bool immediateStyle = property.getType().isSignlessInteger(1) && parent &&
                        parent->template hasTrait<sv::ProceduralRegion>() &&
                        !op.getClock() && !op.getDisable();
  if (!immediateStyle)
    ps << PP::hardSpace << "property" << PP::hardSpace;
  ps << "(" << PP::fillBox2;
  {
    // Shares `ops` with this statement, so operations printed as part of the property are recorded
    // with it.
    PropertyEmitter propertyEmitter(emitter, ops);
    std::optional<sv::EventControl> event = op.getEvent();
    // A clock without an event defaults to the positive edge. Without a clock the event is ignored
    // and at most the disable condition precedes the property. PropLoosest fits because the
    // surrounding parentheses already delimit the property.
    if (Value clock = op.getClock())
      propertyEmitter.emitAssertPropertyBody(
          property, event.value_or(sv::EventControl::AtPosEdge), clock,
          op.getDisable(), PropLoosest);
    else
      propertyEmitter.emitAssertPropertyDisable(property, op.getDisable(),
                                                PropLoosest);
    // Must come before the closing parenthesis is sent to `ps`, so that anything the property
    // emitter still holds lands inside the parentheses.
    propertyEmitter.flush();
  }
  // The first endBox matches the box opened after the parenthesis, the other two match those left
  // open by beginAssertion.
  ps << PP::endBox << ");" << PP::endBox << PP::endBox;
  endStatement(op, ops);
}

//===----------------------------------------------------------------------===//
// Simulation control and severity messages
//===----------------------------------------------------------------------===//

LogicalResult
StmtEmitter::emitSimulationControlTask(Operation *op, PPExtString taskName,
                                       std::optional<unsigned> verbosity) {
  rejectStatementAttributes(op);
  OpSet ops;
  ops.insert(op);
  startStatement(op);
  // `$finish` with verbosity 0 becomes `$finish(0);` and with 1 just `$finish;`. `$exit` passes no
  // verbosity and so never gets parentheses.
  ps << taskName;
  // Verbosity 1 is the tasks' default.
  if (verbosity && *verbosity != 1) {
    ps << "(";
    ps.addAsString(*verbosity);
    ps << ")";
  }
  ps << ";";
  endStatement(op, ops);
  return success();
}

// `$fatal` with verbosity 1 prints `$fatal;` without a message and `$fatal(1, "m");` with one;
// verbosity 0 alone prints `$fatal(0);`. The other severities pass no verbosity, giving
// `$error("m");` or `$error;`. As with assertions, `args` are dropped when the message is null.
LogicalResult StmtEmitter::emitSeverityMessageTask(
    Operation *op, PPExtString taskName, std::optional<unsigned> verbosity,
    StringAttr message, ValueRange args) {
  rejectStatementAttributes(op);
  OpSet ops;
  ops.insert(op);
  startStatement(op);
  ps << taskName;
  // 1 is the default finish number of $fatal, but once it has arguments the
  // first is the finish number: "$fatal("m")" would read the message as one.
  bool printVerbosity = verbosity && (*verbosity != 1 || message);
  if (printVerbosity || message) {
    ps << "(" << PP::fillBox0;
    if (printVerbosity)
      ps.addAsString(*verbosity);
    if (message) {
      // The comma is needed only if a finish number was printed first.
      if (printVerbosity)
        ps << "," << PP::breakSpace;
      emitFormatAndArgs(message.getValue(), args, ops);
    }
    ps << ")" << PP::endBox;
  }
  ps << ";";
  endStatement(op, ops);
  return success();
}

//===----------------------------------------------------------------------===//
// File output and memory loading
//===----------------------------------------------------------------------===//

void StmtEmitter::visitWrite(sv::WriteOp op) {
  rejectStatementAttributes(op);
  OpSet ops;
  ops.insert(op);
  startStatement(op);
  ps << "$write(" << PP::fillBox0;
  emitFormatAndArgs(op.getFormatString(), op.getSubstitutions(), ops);
  ps << ");" << PP::endBox;
  endStatement(op, ops);
}

void StmtEmitter::visitFWrite(sv::FWriteOp op) {
  rejectStatementAttributes(op);
  OpSet ops;
  ops.insert(op);
  startStatement(op);
  ps << "$fwrite(" << PP::fillBox0;
  emitExpr(op.getFd(), ops, /*isAssignmentLikeContext=*/false);
  // The comma is unconditional because the format string always follows the descriptor.
  ps << "," << PP::breakSpace;
  emitFormatAndArgs(op.getFormatString(), op.getSubstitutions(), ops);
  ps << ");" << PP::endBox;
  endStatement(op, ops);
}

void StmtEmitter::visitFFlush(sv::FFlushOp op) {
  rejectStatementAttributes(op);
  OpSet ops;
  ops.insert(op);
  startStatement(op);
  ps << "$fflush(";
  // The descriptor is optional: without one the statement is `$fflush();`, which in SystemVerilog
  // flushes all open files.
  if (Value fd = op.getFd())
    ps.scopedBox(PP::fillBox0, [&] {
      emitExpr(fd, ops, /*isAssignmentLikeContext=*/false);
    });
  ps << ");";
  endStatement(op, ops);
}

void StmtEmitter::visitFClose(sv::FCloseOp op) {
  rejectStatementAttributes(op);
  OpSet ops;
  ops.insert(op);
  startStatement(op);
  ps << "$fclose(";
  emitExpr(op.getFd(), ops, /*isAssignmentLikeContext=*/false);
  ps << ");";
  endStatement(op, ops);
}

void StmtEmitter::visitReadMem(sv::ReadMemOp op) {
  // Unlike the other statements here, this one accepts attributes. The helper starts the statement
  // and returns the operation set, which replaces the usual separate insert and startStatement
  // calls.
  OpSet ops = startStatementWithAttributes(op);
  // Only the binary base selects `$readmemb`; any other value gives `$readmemh`. A binary load of
  // "m.txt" into mem prints `$readmemb("m.txt", mem);`.
  ps << "$readmem"
     << (op.getBase() == sv::MemBaseType::MemBaseBin ? "b" : "h") << "("
     << PP::fillBox0;
  emitQuotedString(op.getFilename());
  ps << "," << PP::breakSpace;
  emitExpr(op.getDest(), ops, /*isAssignmentLikeContext=*/false);
  ps << PP::endBox << ");";
  endStatement(op, ops);
}
