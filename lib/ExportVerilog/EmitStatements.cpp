//===- EmitStatements.cpp - Statements, blocks and SV attributes ----------===//
//
// The statement emitter: dispatch of the operations of a block, statement
// framing (pending line breaks, location marks and comments), blocks, bodies
// of control statements, and SV attribute lists.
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
// SV attributes
//===----------------------------------------------------------------------===//

template <typename PPTy>
void ExportVerilog::emitSVAttributesImpl(TokenStream<PPTy> &ps, ArrayAttr attrs,
                                         bool mayBreak) {
  enum Group { None, Comment, Attribute } current = None;
  bool first = true;
  auto closeGroup = [&] {
    if (current == Comment)
      ps << " */";
    else if (current == Attribute)
      ps << " *)";
    ps << PP::endBox << PP::endBox;
  };
  auto separator = mayBreak ? PP::breakSpace : PP::hardSpace;

  ps << PP::consistentBox0;
  for (auto attr : attrs.getAsRange<sv::SVAttributeAttr>()) {
    Group group = attr.getEmitAsComment().getValue() ? Comment : Attribute;
    if (group == current) {
      ps << "," << separator;
    } else {
      if (current != None)
        closeGroup();
      if (!first)
        ps << separator;
      ps << PP::fillBox0 << (group == Comment ? "/* " : "(* ") << PP::fillBox0;
      first = false;
      current = group;
    }
    ps << PPExtString(attr.getName().getValue());
    if (auto expr = attr.getExpression())
      ps << " = " << PPExtString(expr.getValue());
  }
  if (current != None)
    closeGroup();
  ps << PP::endBox;
}

template void ExportVerilog::emitSVAttributesImpl(TokenStream<PrettyPrinter> &,
                                                  ArrayAttr, bool);
template void ExportVerilog::emitSVAttributesImpl(TokenStream<BufferingPP> &,
                                                  ArrayAttr, bool);

//===----------------------------------------------------------------------===//
// StmtEmitter
//===----------------------------------------------------------------------===//

namespace {
/// Prints the operations of blocks as statements.
class StmtEmitter : public EmitterBase {
public:
  StmtEmitter(ModuleEmitter &emitter)
      : EmitterBase(emitter.state), emitter(emitter) {}

  void emitStatement(Operation *op);
  void emitStatementBlock(Block &body);
  void emitBlockAsStatement(Block *block,
                            const SmallPtrSetImpl<Operation *> &locationOps,
                            StringRef multiLineComment = {});
  static unsigned countStatements(Block &block);

private:
  /// Reports an unsupported operation and prints a marker line for it.
  void emitUnsupported(Operation *op);
  /// Starts a statement: the pending line break and the location mark.
  void startStatement(Operation *op);
  /// Ends a statement: the end mark and the location comment.
  void endStatement(Operation *op, const SmallPtrSetImpl<Operation *> &ops);
  /// Prints the SV attributes of a statement kind that supports them.
  void emitStatementAttributes(Operation *op);
  /// Reports SV attributes on a statement kind that cannot print them.
  void rejectStatementAttributes(Operation *op);

  void visitOutput(hw::OutputOp op);

  ModuleEmitter &emitter;
  size_t declWordColumnWidth = 0;
  size_t typeColumnWidth = 0;
};
} // namespace

void StmtEmitter::startStatement(Operation *op) {
  emitPendingNewlineIfNeeded();
  startLocationMark(op);
}

void StmtEmitter::endStatement(Operation *op,
                               const SmallPtrSetImpl<Operation *> &ops) {
  endLocationMark(op);
  emitLocationInfoAndNewLine(ops);
}

void StmtEmitter::emitStatementAttributes(Operation *op) {
  if (auto attrs = sv::getSVAttributes(op)) {
    emitPendingNewlineIfNeeded();
    emitSVAttributesImpl(ps, attrs, /*mayBreak=*/true);
    setPendingNewline();
  }
}

void StmtEmitter::rejectStatementAttributes(Operation *op) {
  if (sv::hasSVAttributes(op))
    emitError(op, "SV attributes emission is unimplemented for the op");
}

void StmtEmitter::emitUnsupported(Operation *op) {
  emitOpError(op, "emission to Verilog not supported");
  emitPendingNewlineIfNeeded();
  ps << "unknown MLIR operation "
     << PPExtString(op->getName().getStringRef());
  setPendingNewline();
}

void StmtEmitter::visitOutput(hw::OutputOp op) {
  // Inout ports are not outputs: they are connected, never assigned.
  auto portList = op->getParentOfType<hw::PortList>();
  if (!portList)
    return emitUnsupported(op);
  SmallVector<hw::PortInfo> ports;
  for (hw::PortInfo port : portList.getPortList()) {
    if (auto inout = dyn_cast<hw::InOutType>(port.type)) {
      port.type = inout.getElementType();
      port.dir = hw::ModulePort::InOut;
    }
    ports.push_back(port);
  }
  bool procedural = op->getParentOp()->hasTrait<sv::ProceduralRegion>();

  SmallPtrSet<Operation *, 8> ops;
  unsigned operandIndex = 0;
  for (const hw::PortInfo &port : ports) {
    if (!port.isOutput())
      continue;
    if (operandIndex == op.getNumOperands())
      break;
    Value operand = op.getOperand(operandIndex++);
    // A single-use instance result is connected by the instance itself.
    if (operand.hasOneUse() && operand.getDefiningOp<hw::InstanceOp>())
      continue;

    ops.clear();
    ops.insert(op);
    startStatement(op);
    bool zeroWidth = isZeroBitType(port.type);
    ps << (zeroWidth ? PP::noBreakBox : PP::fillBox2);
    if (zeroWidth)
      ps << "// Zero width: ";
    if (!procedural)
      ps << "assign" << PP::breakSpace;
    ps << PPExtString(port.getVerilogName()) << PP::breakSpace << "="
       << PP::breakSpace << PP::fillBox0;
    if (zeroWidth && operand.getDefiningOp<hw::ConstantOp>())
      ps << "/*Zero width*/";
    else
      emitExpression(emitter, operand, ops, Loosest,
                     /*isAssignmentLikeContext=*/true);
    ps << ";" << PP::endBox << PP::endBox;
    endStatement(op, ops);
  }
}

void StmtEmitter::emitStatement(Operation *op) {
  if (isVerilogExpression(op))
    return;
  StringRef dialect = op->getName().getDialectNamespace();
  if (dialect == "ltl" || dialect == "debug")
    return;

  if (auto output = dyn_cast<hw::OutputOp>(op))
    return visitOutput(output);
  emitUnsupported(op);
}

void StmtEmitter::emitStatementBlock(Block &body) {
  ps << PP::blockBox2;
  size_t savedDeclWordWidth = declWordColumnWidth;
  size_t savedTypeWidth = typeColumnWidth;
  for (Operation &op : body)
    emitStatement(&op);
  declWordColumnWidth = savedDeclWordWidth;
  typeColumnWidth = savedTypeWidth;
  ps << PP::endBox;
}

unsigned StmtEmitter::countStatements(Block &block) {
  unsigned count = 0;
  block.walk([&](Operation *op) {
    if (isVerilogExpression(op) ||
        op->getName().getDialectNamespace() == "ltl")
      return WalkResult::advance();
    if (isa<sv::VerbatimOp, sv::IfDefOp, sv::IfDefProceduralOp>(op))
      count += 3;
    else if (isa<sv::IfOp>(op))
      count += 2;
    else if (auto output = dyn_cast<hw::OutputOp>(op)) {
      for (Value operand : output.getOperands()) {
        Operation *def = operand.getDefiningOp();
        if (operand.hasOneUse() && def && isa<hw::HWInstanceLike>(def))
          continue;
        ++count;
      }
    } else {
      ++count;
    }
    return count >= 2 ? WalkResult::interrupt() : WalkResult::advance();
  });
  return count;
}

void StmtEmitter::emitBlockAsStatement(
    Block *block, const SmallPtrSetImpl<Operation *> &locationOps,
    StringRef multiLineComment) {
  unsigned count = countStatements(*block);
  if (count == 1 && !state.options.forceBeginEnd) {
    emitLocationInfoAndNewLine(locationOps);
    emitStatementBlock(*block);
    return;
  }
  ps << " begin";
  emitLocationInfoAndNewLine(locationOps);
  if (count != 0)
    emitStatementBlock(*block);
  emitPendingNewlineIfNeeded();
  ps << "end";
  if (!multiLineComment.empty())
    ps << " // " << multiLineComment;
  setPendingNewline();
}

//===----------------------------------------------------------------------===//
// Entry points used by the module emitter
//===----------------------------------------------------------------------===//

void ExportVerilog::emitModuleBody(ModuleEmitter &emitter, Block &block) {
  StmtEmitter(emitter).emitStatementBlock(block);
}

void ModuleEmitter::emitStatementOp(Operation *op) {
  StmtEmitter(*this).emitStatement(op);
}

void ModuleEmitter::emitBind(sv::BindOp op) {
  StmtEmitter(*this).emitStatement(op);
}

void ModuleEmitter::emitFunc(sv::FuncOp op) {
  StmtEmitter(*this).emitStatement(op);
}

//===----------------------------------------------------------------------===//
// FileEmitter
//===----------------------------------------------------------------------===//

void FileEmitter::emit(Block *block) {
  for (Operation &op : *block) {
    TypeSwitch<Operation *>(&op)
        .Case<emit::VerbatimOp, emit::RefOp>([&](auto op) { emitOp(op); })
        .Case<sv::VerbatimOp, sv::IfDefOp, sv::MacroDefOp, sv::FuncDPIImportOp,
              hw::TypeScopeOp>(
            [&](Operation *op) { ModuleEmitter(state).emitStatementOp(op); })
        .Case<sv::BindOp>([&](auto op) { ModuleEmitter(state).emitBind(op); })
        .Default([&](Operation *op) {
          emitOpError(op, "cannot be emitted to a file");
        });
  }
  // A file's text ends with a line break even when its last item (verbatim
  // text) leaves the break pending.
  emitPendingNewlineIfNeeded();
}

void FileEmitter::emit(emit::FileListOp op) {
  for (auto sym : op.getFiles().getAsRange<FlatSymbolRefAttr>()) {
    Operation *file = state.fileMapping.lookup(sym.getAttr());
    if (!file) {
      emitOpError(op, " references an invalid file: ") << sym;
      continue;
    }
    ps << PP::noBreakBox
       << PPExtString(cast<emit::FileOp>(file).getFileName()) << PP::endBox
       << PP::forcedNewline;
  }
  ps.eof();
}

void FileEmitter::emitOp(emit::RefOp op) {
  StringAttr target = op.getTargetAttr().getRootReference();
  Operation *definition = state.symbolCache.getDefinition(target);
  if (!definition) {
    emitOpError(op, "references an unknown symbol ") << op.getTargetAttr();
    return;
  }
  TypeSwitch<Operation *>(definition)
      .Case<sv::FuncOp>([&](auto func) { ModuleEmitter(state).emitFunc(func); })
      .Case<hw::HWModuleOp>(
          [&](auto module) { ModuleEmitter(state).emitHWModule(module); })
      .Case<hw::TypeScopeOp>([&](auto scope) {
        ModuleEmitter(state).emitStatementOp(scope);
      })
      .Default([&](Operation *op) {
        emitOpError(op, "cannot be emitted to a file");
      });
}

void FileEmitter::emitOp(emit::VerbatimOp op) {
  emitPendingNewlineIfNeeded();
  StringRef text = op.getText();
  if (text.ends_with("\n"))
    text = text.drop_back();
  ps << PP::noBreakBox;
  bool first = true;
  while (true) {
    auto [line, rest] = text.split('\n');
    if (!first)
      ps << PP::endBox << PP::forcedNewline << PP::noBreakBox;
    first = false;
    ps << PPExtString(line);
    if (rest.data() == nullptr || line.size() == text.size())
      break;
    text = rest;
  }
  ps << PP::endBox;
  SmallPtrSet<Operation *, 8> ops;
  ops.insert(op);
  emitLocationInfoAndNewLine(ops);
}
