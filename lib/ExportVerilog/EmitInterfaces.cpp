//===- EmitInterfaces.cpp - Interfaces, binds and functions ---------------===//
//
// Interface declarations with their signals and modports, assignments to
// interface signals, bind statements for instances printed elsewhere, and
// functions: definitions, DPI imports, calls and returns. Definitions and
// imports share one signature printer.
//
//===----------------------------------------------------------------------===//

#include "ExportVerilogInternals.h"

#include "orvix/Dialect/SV/SVAttributes.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::ExportVerilog;
using namespace orvix::pretty;

/// `ports` with inout-typed ports turned into inout ports of the element
/// type, as port lists and connections print them.
static hw::ModulePortInfo convertInOutPorts(const hw::ModulePortInfo &ports) {
  SmallVector<hw::PortInfo> converted;
  for (hw::PortInfo port : ports) {
    if (auto inout = dyn_cast<hw::InOutType>(port.type)) {
      port.type = inout.getElementType();
      port.dir = hw::ModulePort::InOut;
    }
    converted.push_back(port);
  }
  return hw::ModulePortInfo(converted);
}

/// The destination that receives `result`: preparation makes every call or
/// instance result feed an assignment (or an output), whose operand 0 is it.
static Value getResultDestination(Value result) {
  if (result.use_empty())
    return {};
  return result.getUses().begin()->getOwner()->getOperand(0);
}

//===----------------------------------------------------------------------===//
// Interfaces
//===----------------------------------------------------------------------===//

void StmtEmitter::visitInterface(sv::InterfaceOp op) {
  emitComment(op.getCommentAttr());
  emitStatementAttributes(op);
  startStatement(op);
  ps << "interface " << PPExtString(getSymOpName(op)) << ";";
  setPendingNewline();

  emitStatementBlock(*op.getBodyBlock());

  emitPendingNewlineIfNeeded();
  // A blank line separates the interface from what follows.
  ps << "endinterface" << PP::forcedNewline;
  endLocationMark(op);
  setPendingNewline();
}

void StmtEmitter::visitInterfaceSignal(sv::InterfaceSignalOp op) {
  emitStatementAttributes(op);
  startStatement(op);
  Type type = op.getType();
  bool zeroWidth = isZeroBitType(type);
  if (zeroWidth)
    ps << PP::noBreakBox << "// ";

  ps.invokeWithStringOS([&](raw_ostream &os) {
    emitter.printPackedType(stripUnpackedTypes(type), os, op.getLoc(), {},
                            /*implicitIntType=*/false,
                            /*singleBitDefaultType=*/true);
  });
  ps << " " << PPExtString(getSymOpName(op));
  ps.invokeWithStringOS(
      [&](raw_ostream &os) { emitter.printUnpackedTypePostfix(type, os); });
  ps << ";";

  if (zeroWidth)
    ps << PP::endBox;
  endLocationMark(op);
  setPendingNewline();
}

void StmtEmitter::visitInterfaceModport(sv::InterfaceModportOp op) {
  // Zero-width signals are commented out in the interface, so a modport
  // cannot name them. A modport left without signals cannot be declared
  // either (its list may not be empty) and is commented out whole.
  auto interface = op->getParentOfType<sv::InterfaceOp>();
  auto lookupSignal = [&](sv::ModportStructAttr port) -> Operation * {
    if (!interface)
      return nullptr;
    return interface.lookupSignal(
        port.getSignal().getRootReference().getValue());
  };
  auto isZeroWidthSignal = [&](sv::ModportStructAttr port) {
    auto signal = dyn_cast_or_null<sv::InterfaceSignalOp>(lookupSignal(port));
    return signal && isZeroBitType(signal.getType());
  };
  auto allPorts = op.getPorts().getAsRange<sv::ModportStructAttr>();
  SmallVector<sv::ModportStructAttr> ports;
  for (sv::ModportStructAttr port : allPorts)
    if (!isZeroWidthSignal(port))
      ports.push_back(port);
  bool commentedOut = ports.empty();
  if (commentedOut)
    ports.assign(allPorts.begin(), allPorts.end());

  startStatement(op);
  if (commentedOut)
    ps << PP::noBreakBox << "// Zero width: ";
  ps << "modport " << PPExtString(getSymOpName(op)) << "(";
  llvm::interleave(
      ports,
      [&](sv::ModportStructAttr port) {
        ps << PPExtString(sv::stringifyModportDirection(
                  port.getDirection().getValue()))
           << " ";
        // Signals may have been renamed; the port refers to the symbol.
        StringRef signalName = port.getSignal().getRootReference().getValue();
        if (Operation *signal = lookupSignal(port))
          signalName = getSymOpName(signal);
        ps << PPExtString(signalName);
      },
      [&] { ps << ", "; });
  ps << ");";
  if (commentedOut)
    ps << PP::endBox;
  endLocationMark(op);
  setPendingNewline();
}

void StmtEmitter::visitAssignInterfaceSignal(sv::AssignInterfaceSignalOp op) {
  OpSet ops;
  ops.insert(op);
  startStatement(op);
  // A zero-width signal is commented out in its interface, and so is what
  // drives it.
  bool zeroWidth = isZeroBitType(op.getRhs().getType());
  if (zeroWidth)
    ps << PP::noBreakBox << "// Zero width: ";
  ps << "assign ";
  emitExpr(op.getIface(), ops, /*isAssignmentLikeContext=*/false);
  StringRef signalName = op.getSignalName();
  if (auto signal = op.getReferencedDecl(&state.symbolCache))
    signalName = getSymOpName(signal);
  ps << "." << PPExtString(signalName) << " = ";
  if (zeroWidth && op.getRhs().getDefiningOp<hw::ConstantOp>())
    ps << "/*Zero width*/";
  else
    emitExpr(op.getRhs(), ops, /*isAssignmentLikeContext=*/false);
  ps << ";";
  if (zeroWidth)
    ps << PP::endBox;
  endLocationMark(op);
  setPendingNewline();
}

//===----------------------------------------------------------------------===//
// Binds
//===----------------------------------------------------------------------===//

void ModuleEmitter::emitBind(sv::BindOp op) {
  if (sv::hasSVAttributes(op))
    emitError(op, "SV attributes emission is unimplemented for the op");

  hw::InstanceOp inst = op.getReferencedInstance(&state.symbolCache);
  auto parent = inst ? inst->getParentOfType<hw::HWModuleOp>() : nullptr;
  Operation *child =
      inst ? inst.getReferencedModule(&state.symbolCache) : nullptr;
  auto childPorts = dyn_cast_or_null<hw::PortList>(child);
  if (!parent || !childPorts) {
    emitOpError(op, "refers to an instance that cannot be bound");
    return;
  }

  emitPendingNewlineIfNeeded();
  startLocationMark(op);
  ps << "bind " << PPExtString(hw::getVerilogModuleNameAttr(parent).getValue())
     << " " << PPExtString(hw::getVerilogModuleNameAttr(child).getValue())
     << " " << PPExtString(getSymOpName(inst)) << " (" << PP::blockBox2;

  hw::ModulePortInfo ports = convertInOutPorts(childPorts.getPortList());
  hw::ModulePortInfo parentPorts = convertInOutPorts(parent.getPortList());
  SmallVector<Value> values = inst.getValues(ports);
  size_t nameWidth = 0;
  for (const hw::PortInfo &port : ports)
    nameWidth = std::max(nameWidth, port.getVerilogName().size());
  // Zero-width ports print as comments and take a comma only when a real
  // connection still follows them.
  std::optional<size_t> lastRealPort;
  for (size_t i = 0, e = ports.size(); i != e; ++i)
    if (!isZeroBitType(ports.at(i).type))
      lastRealPort = i;

  SmallPtrSet<Operation *, 8> ops;
  bool printedRealPort = false;
  for (size_t i = 0, e = ports.size(); i != e; ++i) {
    const hw::PortInfo &port = ports.at(i);
    bool zeroWidth = isZeroBitType(port.type);
    if (printedRealPort && (!zeroWidth || (lastRealPort && i < *lastRealPort)))
      ps << ",";
    ps << PP::forcedNewline;
    if (zeroWidth)
      ps << PP::noBreakBox << "//";

    StringRef name = port.getVerilogName();
    ps << "." << PPExtString(name);
    ps.nbsp(nameWidth - name.size());
    ps << " (";

    Value value = i < values.size() ? values[i] : Value();
    if (!value) {
      // The verifier keeps instance and module ports in step.
    } else if (port.isOutput()) {
      if (value.use_empty()) {
        ps << "/* unused */";
      } else {
        OpOperand &use = *value.getUses().begin();
        if (isa<hw::OutputOp>(use.getOwner())) {
          // The parent's output port of the same position.
          size_t outputIndex = 0;
          for (const hw::PortInfo &parentPort : parentPorts) {
            if (!parentPort.isOutput())
              continue;
            if (outputIndex++ == use.getOperandNumber()) {
              ps << PPExtString(parentPort.getVerilogName());
              break;
            }
          }
        } else {
          emitExpression(*this, getResultDestination(value), ops);
        }
      }
    } else if (zeroWidth && value.getDefiningOp<hw::ConstantOp>()) {
      // The line is a comment; a zero-width constant has no text.
      ps << "/* Zero width */";
    } else {
      emitExpression(*this, value, ops);
    }
    ps << ")";
    if (zeroWidth)
      ps << PP::endBox;
    else
      printedRealPort = true;
  }

  ps << PP::endBox;
  // The closing ");" gets a line of its own also after commented-out
  // (zero-width) ports: on their line the comment would swallow it.
  if (!ports.empty())
    ps << PP::forcedNewline;
  ps << ");";
  endLocationMark(op);
  setPendingNewline();
}

void ModuleEmitter::emitBindInterface(sv::BindInterfaceOp op) {
  if (sv::hasSVAttributes(op))
    emitError(op, "SV attributes emission is unimplemented for the op");

  sv::InterfaceInstanceOp inst = op.getReferencedInstance(&state.symbolCache);
  auto module = inst ? inst->getParentOfType<hw::HWModuleOp>() : nullptr;
  auto interfaceType =
      inst ? dyn_cast<sv::InterfaceType>(inst.getResult().getType())
           : sv::InterfaceType();
  sv::InterfaceOp interface;
  if (interfaceType)
    interface = dyn_cast_or_null<sv::InterfaceOp>(SymbolTable::lookupSymbolIn(
        state.topModule, interfaceType.getInterface()));
  if (!module || !interface) {
    emitOpError(op, "refers to an interface instance that cannot be bound");
    return;
  }

  emitPendingNewlineIfNeeded();
  startLocationMark(op);
  ps << "bind " << PPExtString(getSymOpName(module)) << " "
     << PPExtString(getSymOpName(interface)) << " "
     << PPExtString(getSymOpName(inst)) << " (.*);" << PP::forcedNewline;
  endLocationMark(op);
  setPendingNewline();
}

//===----------------------------------------------------------------------===//
// Functions
//===----------------------------------------------------------------------===//

void ExportVerilog::emitFunctionSignature(ModuleEmitter &emitter,
                                          EmitterTokenStream &ps,
                                          sv::FuncOp func, bool isAutomatic,
                                          bool emitAsTwoStateType) {
  ps << "function" << " ";
  if (isAutomatic)
    ps << "automatic" << " ";
  if (Type returnType = func.getExplicitlyReturnedType()) {
    ps.invokeWithStringOS([&](raw_ostream &os) {
      emitter.printPackedType(returnType, os, func.getLoc(), {},
                              /*implicitIntType=*/false,
                              /*singleBitDefaultType=*/true,
                              emitAsTwoStateType);
    });
  } else {
    ps << "void";
  }
  ps << " " << PPExtString(getSymOpName(func));
  emitter.emitPortList(func, convertInOutPorts(func.getPortList(true)),
                       emitAsTwoStateType);
}

void ModuleEmitter::emitFunc(sv::FuncOp func) {
  // A declaration without body is only referenced, by calls and imports.
  if (func.isDeclaration())
    return;

  moduleBeingEmitted = func;
  emitPendingNewlineIfNeeded();
  startLocationMark(func);
  emitFunctionSignature(*this, ps, func, /*isAutomatic=*/true,
                        /*emitAsTwoStateType=*/false);
  StmtEmitter(*this).emitStatementBlock(*func.getBodyBlock());
  emitPendingNewlineIfNeeded();
  ps << "endfunction";
  endLocationMark(func);
  ps << PP::forcedNewline;
  moduleBeingEmitted = nullptr;
}

void StmtEmitter::visitFuncDPIImport(sv::FuncDPIImportOp op) {
  emitPendingNewlineIfNeeded();
  auto callee = dyn_cast_or_null<sv::FuncOp>(
      state.symbolCache.getDefinition(op.getCalleeAttr().getAttr()));
  if (!callee) {
    emitOpError(op, "imports an unknown function ") << op.getCalleeAttr();
    return;
  }
  ps << "import" << " " << "\"DPI-C\"" << " " << "context" << " ";
  if (auto linkageName = op.getLinkageName())
    ps << *linkageName << " " << "=" << " ";
  emitFunctionSignature(emitter, ps, callee, /*isAutomatic=*/false,
                        /*emitAsTwoStateType=*/true);
  ps << PP::forcedNewline;
}

template <typename CallTy>
void StmtEmitter::emitFuncCall(CallTy op) {
  emitPendingNewlineIfNeeded();
  OpSet ops;
  ops.insert(op);
  sv::FuncOp callee = op.getReferencedFunction(&state.symbolCache);
  if (!callee) {
    emitOpError(op, "calls an unknown function ") << op.getCalleeAttr();
    return;
  }

  if (Value returned = op.getExplicitlyReturnedValue(callee)) {
    Value destination = getResultDestination(returned);
    if (!destination) {
      emitOpError(op, "has a returned value that is never used");
      return;
    }
    if (!op->getParentOp()->template hasTrait<sv::ProceduralRegion>())
      ps << "assign" << " ";
    emitExpr(destination, ops, /*isAssignmentLikeContext=*/false);
    ps << " " << "=" << " ";
  }

  ps << PPExtString(getSymOpName(callee)) << "(" << PP::fillBox0;
  std::optional<size_t> returnedIndex =
      callee.getExplicitlyReturnedOutputIndex();
  size_t nextInput = 0, nextResult = 0;
  bool first = true;
  for (const hw::PortInfo &port : callee.getPortList(true)) {
    // Zero-width arguments are commented out of the signature, so the call
    // passes nothing for them.
    bool zeroWidth = isZeroBitType(port.type);
    if (zeroWidth) {
      if (port.isOutput()) {
        if (returnedIndex && nextResult == *returnedIndex)
          ++nextResult;
        ++nextResult;
      } else {
        ++nextInput;
      }
      continue;
    }
    if (!first)
      ps << "," << PP::breakSpace;
    first = false;
    if (port.isOutput()) {
      // Results follow the callee's outputs, the returned one included.
      if (returnedIndex && nextResult == *returnedIndex)
        ++nextResult;
      Value destination;
      if (nextResult < op->getNumResults())
        destination = getResultDestination(op->getResult(nextResult++));
      if (destination)
        emitExpr(destination, ops, /*isAssignmentLikeContext=*/false);
      else
        emitOpError(op, "has an output argument that is never used");
    } else if (nextInput < op.getInputs().size()) {
      emitExpr(op.getInputs()[nextInput++], ops,
               /*isAssignmentLikeContext=*/false);
    }
  }
  ps << PP::endBox << ");";
  emitLocationInfoAndNewLine(ops);
}

void StmtEmitter::visitFuncCall(sv::FuncCallOp op) { emitFuncCall(op); }

void StmtEmitter::visitFuncCallProcedural(sv::FuncCallProceduralOp op) {
  emitFuncCall(op);
}

void StmtEmitter::visitReturn(sv::ReturnOp op) {
  auto func = op->getParentOfType<sv::FuncOp>();
  if (!func)
    return emitUnsupported(op);
  // A function body is procedural: the outputs are blocking assignments.
  emitOutputLikeOp(op, convertInOutPorts(func.getPortList(false)));
}
