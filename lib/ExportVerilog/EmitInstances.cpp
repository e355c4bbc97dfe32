//===- EmitInstances.cpp - Module and interface instances -----------------===//
//
// A module instance prints the target's Verilog name, the parameters that
// differ from the target's defaults, the instance name and one named
// connection per port, aligned on the longest port name. Instances printed
// elsewhere by a bind statement print nothing, or a commented-out copy.
//
//===----------------------------------------------------------------------===//

#include "ExportVerilogInternals.h"

#include "orvix/Dialect/SV/SVAttributes.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::ExportVerilog;
using namespace orvix::pretty;

/// The ports of `op` with inout-typed ports turned into inout ports of the
/// element type.
static hw::ModulePortInfo getPortsWithInOuts(hw::PortList op) {
  hw::ModulePortInfo ports = op.getPortList();
  for (hw::PortInfo &port : ports) {
    if (auto inout = dyn_cast<hw::InOutType>(port.type)) {
      port.type = inout.getElementType();
      port.dir = hw::ModulePort::InOut;
    }
  }
  return ports;
}

void StmtEmitter::visitInstance(hw::InstanceOp op) {
  if (!op.getDoNotPrint()) {
    emitStatementAttributes(op);
    emitInstance(op);
    return;
  }
  if (state.options.commentElsewhereBoundInstances)
    emitCommentedOutInstance(op);
}

void StmtEmitter::emitCommentedOutInstance(hw::InstanceOp op) {
  if (hasAnySVAttributes(op))
    op->emitWarning("is emitted as a bind statement but has SV attributes. "
                    "The attributes will not be emitted.");

  // The connections may hold comments of their own ("/* unused */") and
  // any text (verbatim expressions, location comments): print the instance
  // on its own first, then make sure no "*/" in it can end the comment.
  std::string text;
  {
    llvm::raw_string_ostream stringStream(text);
    llvm::formatted_raw_ostream textStream(stringStream);
    OpLocMap noLocations;
    LoweringOptions options = state.options;
    options.trackOutputLocations = false;
    VerilogEmitterState textState(state.topModule, state.shared, options,
                                  state.symbolCache, state.globalNames,
                                  state.fileMapping, textStream,
                                  state.fileName, noLocations);
    {
      ModuleEmitter textEmitter(textState);
      textEmitter.moduleBeingEmitted = emitter.moduleBeingEmitted;
      StmtEmitter(textEmitter).emitInstance(op);
    }
    textStream.flush();
    if (textState.hadEmitError)
      state.hadEmitError = true;
  }

  startStatement(op);
  ps << PP::fillBox2
     << "/* This instance is elsewhere emitted as a bind statement.";
  SmallVector<StringRef> lines;
  StringRef(text).rtrim("\n").split(lines, '\n');
  for (StringRef line : lines) {
    std::string safeLine;
    for (size_t i = 0, e = line.size(); i != e; ++i) {
      safeLine += line[i];
      if (line[i] == '*' && i + 1 != e && line[i + 1] == '/')
        safeLine += '\\';
    }
    ps << PP::forcedNewline << PP::noBreakBox << StringRef(safeLine)
       << PP::endBox;
  }
  ps << PP::endBox;
  emitPendingNewlineIfNeeded();
  ps << PP::forcedNewline << "*/";
  endLocationMark(op);
  setPendingNewline();
}

void StmtEmitter::emitInstance(hw::InstanceOp op) {
  Operation *module = op.getReferencedModule(&state.symbolCache);
  auto modulePorts = dyn_cast_or_null<hw::PortList>(module);
  if (!modulePorts) {
    emitOpError(op, "instantiates an unknown module ")
        << op.getModuleNameAttr();
    return;
  }

  OpSet ops;
  ops.insert(op);
  startStatement(op);

  ps << PPExtString(hw::getVerilogModuleNameAttr(module).getValue());

  // Only the parameters whose value differs from the target's default.
  if (ArrayAttr instanceParams = op.getParameters(); !instanceParams.empty()) {
    auto moduleParams = module->getAttrOfType<ArrayAttr>("parameters");
    size_t count = moduleParams
                       ? std::min(instanceParams.size(), moduleParams.size())
                       : 0;
    bool printedAny = false;
    for (size_t i = 0; i != count; ++i) {
      auto param = dyn_cast<hw::ParamDeclAttr>(instanceParams[i]);
      auto declared = dyn_cast<hw::ParamDeclAttr>(moduleParams[i]);
      if (!param || !declared || param.getValue() == declared.getValue())
        continue;
      if (!printedAny)
        ps << " #(" << PP::blockBox2;
      else
        ps << ",";
      printedAny = true;
      StringAttr name =
          state.globalNames.lookupParameterName(module, param.getName());
      ps << PP::forcedNewline << "." << PPExtString(name.getValue()) << "(";
      ps.invokeWithStringOS([&](raw_ostream &os) {
        emitter.printParamValue(param.getValue(), os, Loosest, [&] {
          return emitOpError(op, "invalid instance parameter '" +
                                     param.getName().getValue() + "' value");
        });
      });
      ps << ")";
    }
    if (printedAny)
      ps << PP::endBox << PP::forcedNewline << ")";
  }

  ps << " " << PPExtString(getSymOpName(op)) << " (";

  hw::ModulePortInfo ports = getPortsWithInOuts(modulePorts);
  SmallVector<Value> values = op.getValues(ports);
  // The enclosing module's outputs are the same for all its instances.
  auto getEnclosingOutputPorts = [&]() -> ArrayRef<hw::PortInfo> {
    if (!enclosingOutputPorts) {
      enclosingOutputPorts.emplace();
      if (auto enclosing =
              dyn_cast_or_null<hw::PortList>(emitter.moduleBeingEmitted))
        for (const hw::PortInfo &port : getPortsWithInOuts(enclosing))
          if (port.isOutput())
            enclosingOutputPorts->push_back(port);
    }
    return *enclosingOutputPorts;
  };

  if (!ports.empty()) {
    size_t nameWidth = 0;
    for (const hw::PortInfo &port : ports)
      nameWidth = std::max(nameWidth, port.getVerilogName().size());
    // Zero-width ports print as comment lines, so the last real connection
    // must not be followed by a comma.
    size_t lastRealPort = ports.size();
    for (size_t i = ports.size(); i != 0; --i)
      if (!isZeroBitType(ports.at(i - 1).type)) {
        lastRealPort = i - 1;
        break;
      }

    bool printedRealPort = false;
    for (auto [index, port] : llvm::enumerate(ports)) {
      bool zero = isZeroBitType(port.type);
      if (printedRealPort && lastRealPort != ports.size() &&
          index <= lastRealPort)
        ps << ",";
      emitLocationInfoAndNewLine(ops);
      emitPendingNewlineIfNeeded();

      ps << (zero ? "//" : "  ") << (zero ? PP::noBreakBox : PP::fillBox2);
      StringRef name = port.getVerilogName();
      ps << "." << PPExtString(name) << Token::brk(nameWidth - name.size() + 1)
         << "(" << PP::fillBox0;
      ops.clear();

      Value value = values[index];
      if (!value) {
        // The verifier keeps instance and module ports in step; print an
        // empty connection rather than failing here.
      } else if (port.isOutput()) {
        if (value.use_empty()) {
          ps << "/* unused */";
        } else {
          OpOperand &use = *value.getUses().begin();
          auto output = dyn_cast<hw::OutputOp>(use.getOwner());
          const hw::PortInfo *outputPort = nullptr;
          if (value.hasOneUse() && output &&
              output->getParentOp() == emitter.moduleBeingEmitted) {
            ArrayRef<hw::PortInfo> outputs = getEnclosingOutputPorts();
            if (use.getOperandNumber() < outputs.size())
              outputPort = &outputs[use.getOperandNumber()];
          }
          if (outputPort)
            ps << PPExtString(outputPort->getVerilogName());
          else
            // Preparation makes the result feed an assignment; its
            // destination is what the port connects to.
            emitExpr(use.getOwner()->getOperand(0), ops,
                     /*isAssignmentLikeContext=*/false);
        }
      } else if (zero && value.getDefiningOp<hw::ConstantOp>()) {
        ps << "/* Zero width */";
      } else {
        emitExpr(value, ops, /*isAssignmentLikeContext=*/false);
      }
      ps << ")" << PP::endBox << PP::endBox;
      if (!zero)
        printedRealPort = true;
    }
    emitLocationInfoAndNewLine(ops);
    ops.clear();
    emitPendingNewlineIfNeeded();
  }
  ps << ");";

  endLocationMark(op);
  OpSet instanceOnly;
  instanceOnly.insert(op);
  emitLocationInfoAndNewLine(instanceOnly);
}

void StmtEmitter::visitInterfaceInstance(sv::InterfaceInstanceOp op) {
  bool doNotPrint = op.getDoNotPrint();
  if (doNotPrint && !state.options.commentElsewhereBoundInstances)
    return;
  rejectStatementAttributes(op);

  OpSet ops;
  ops.insert(op);
  startStatement(op);
  if (doNotPrint)
    ps << "// This interface is elsewhere emitted as a bind statement."
       << PP::forcedNewline << "// ";

  StringRef interfaceName;
  if (sv::InterfaceOp interface = op.getReferencedInterface(&state.symbolCache))
    interfaceName = getSymOpName(interface);
  if (interfaceName.empty()) {
    emitOpError(op, "instantiates an unknown interface");
    interfaceName = "<INVALID>";
  }
  ps << PPExtString(interfaceName) << " " << PPExtString(getSymOpName(op))
     << "();";
  endStatement(op, ops);
}
