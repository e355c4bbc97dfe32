//===- SVInterfaces.cpp - Interfaces and binds ----------------------------===//
#include "SVParseHelpers.h"
#include "SVSymbolUses.h"
#include "orvix/Dialect/HW/HWSymCache.h"
#include "orvix/Dialect/SV/SVOps.h"

#include "mlir/IR/Builders.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::sv;

//===----------------------------------------------------------------------===//
// InterfaceOp
//===----------------------------------------------------------------------===//

void InterfaceOp::build(OpBuilder &builder, OperationState &state,
                        StringRef name, std::function<void()> bodyCtor) {
  state.getOrAddProperties<Properties>().sym_name =
      builder.getStringAttr(name);
  // createBlock moves the builder into the new block. The body callback therefore inserts inside
  // the interface, and the guard puts the caller's insertion point back on return.
  OpBuilder::InsertionGuard guard(builder);
  builder.createBlock(state.addRegion());
  // A null callback is allowed and leaves the block empty.
  if (bodyCtor)
    bodyCtor();
}

// Graph regions have no dominance order, so operations in the body may use values defined further
// down.
RegionKind InterfaceOp::getRegionKind(unsigned) { return RegionKind::Graph; }

InterfaceType InterfaceOp::getInterfaceType() {
  // The type holds only the interface's symbol name, not a link to this operation. Code that
  // starts from a type has to look the interface up again, as lookupInterface and verifyInterface
  // do.
  return InterfaceType::get(getContext(),
                            FlatSymbolRefAttr::get(getSymNameAttr()));
}

// Builds the type from names alone and does not check that the modport exists. For interface `bus`
// and modport `master` it refers to `@bus::@master`.
ModportType InterfaceOp::getModportType(StringRef modportName) {
  return ModportType::get(
      getContext(),
      SymbolRefAttr::get(getSymNameAttr(),
                         {FlatSymbolRefAttr::get(getContext(), modportName)}));
}

// Searches only this interface's own symbol table. A symbol of another kind, such as a modport,
// gives null just as a missing name does.
InterfaceSignalOp InterfaceOp::lookupSignal(StringRef name) {
  return dyn_cast_or_null<InterfaceSignalOp>(
      mlir::SymbolTable::lookupSymbolIn(*this, name));
}

LogicalResult InterfaceSignalOp::verify() {
  if (!hw::isHWValueType(getType()))
    return emitOpError("signal type ")
           << getType() << " is not a hardware value type";
  return success();
}

LogicalResult InterfaceModportOp::verify() {
  auto iface = (*this)->getParentOfType<InterfaceOp>();
  for (auto attr : getPorts()) {
    auto port = cast<ModportStructAttr>(attr);
    // lookupSignal filters by kind, so a port that names another modport of the same interface is
    // rejected too.
    if (!iface.lookupSignal(port.getSignal().getValue()))
      return emitOpError("refers to ")
             << port.getSignal() << ", which is not a signal of interface @"
             << iface.getSymName();
  }
  return success();
}

//===----------------------------------------------------------------------===//
// Instances and signal access
//===----------------------------------------------------------------------===//

/// The interface named by an interface type.
static InterfaceOp lookupInterface(Operation *from, Type type,
                                   const hw::HWSymbolCache *cache) {
  // Here a type that is not an interface gives a null result, whereas verifyInterface casts and so
  // requires its caller to pass an interface type.
  auto ifaceType = dyn_cast<InterfaceType>(type);
  if (!ifaceType)
    return {};
  return dyn_cast_or_null<InterfaceOp>(
      lookupSymbol(from, ifaceType.getInterface(), cache));
}

/// Looks up the interface named by `type`, with a diagnostic on failure.
static InterfaceOp verifyInterface(Operation *op, Type type,
                                   SymbolTableCollection &symbolTable) {
  auto ifaceType = cast<InterfaceType>(type);
  Operation *target = lookupDesignSymbol(
      op, symbolTable, ifaceType.getInterface().getAttr());
  // The raw target is kept beside the cast result to tell two failures apart: null means nothing
  // was found, while a non-null target of another kind also gets a note at its definition.
  auto iface = dyn_cast_or_null<InterfaceOp>(target);
  if (!iface) {
    auto diag = op->emitOpError("refers to ")
                << (target ? "a symbol that is not an interface: "
                           : "an undefined interface ")
                << ifaceType.getInterface();
    if (target)
      diag.attachNote(target->getLoc()) << "symbol defined here";
  }
  return iface;
}

void InterfaceInstanceOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  // An unnamed instance suggests nothing, which leaves the choice of result name to the printer.
  if (!getName().empty())
    setNameFn(getResult(), getName());
}

InterfaceOp
InterfaceInstanceOp::getReferencedInterface(const hw::HWSymbolCache *cache) {
  return lookupInterface(*this, getType(), cache);
}

LogicalResult
InterfaceInstanceOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  // verifyInterface has already reported any problem, so a null interface only needs to become a
  // failure here.
  return success(static_cast<bool>(
      verifyInterface(*this, getType(), symbolTable)));
}

InterfaceModportOp
GetModportOp::getReferencedDecl(const hw::HWSymbolCache *cache) {
  auto iface = lookupInterface(*this, getIface().getType(), cache);
  // The modport is looked up inside the interface, so a failed first lookup must end the search
  // here.
  if (!iface)
    return {};
  return dyn_cast_or_null<InterfaceModportOp>(
      SymbolTable::lookupSymbolIn(iface, getFieldAttr().getAttr()));
}

LogicalResult
GetModportOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  auto iface = verifyInterface(*this, getIface().getType(), symbolTable);
  if (!iface)
    return failure();
  if (!dyn_cast_or_null<InterfaceModportOp>(
          SymbolTable::lookupSymbolIn(iface, getFieldAttr().getAttr())))
    return emitOpError("interface @")
           << iface.getSymName() << " has no modport " << getFieldAttr();
  // The field can name a real modport while the result type names a different one. The expected
  // type is rebuilt from the interface that was found and compared whole: field `master` on `@bus`
  // accepts only the type for `@bus::@master`.
  auto expected = iface.getModportType(getField());
  if (getType() != expected)
    return emitOpError("result type ")
           << getType() << " does not name the modport; expected "
           << expected;
  return success();
}

/// Checks an access to signal `signal` of the interface instance `iface`
/// with a value of type `valueType`.
static LogicalResult verifySignalAccess(Operation *op, Value iface,
                                        FlatSymbolRefAttr signal,
                                        Type valueType,
                                        SymbolTableCollection &symbolTable) {
  auto ifaceOp = verifyInterface(op, iface.getType(), symbolTable);
  if (!ifaceOp)
    return failure();
  auto signalOp = ifaceOp.lookupSignal(signal.getValue());
  if (!signalOp)
    return op->emitOpError("interface @")
           << ifaceOp.getSymName() << " has no signal " << signal;
  // Types must be equal, with no implicit resizing: an i8 value for an i16 signal is an error.
  if (signalOp.getType() != valueType) {
    auto diag = op->emitOpError("value of type ")
                << valueType << " does not match signal " << signal
                << " of type " << signalOp.getType();
    diag.attachNote(signalOp.getLoc()) << "signal declared here";
    // The diagnostic converts to failure. It is held in a variable so that the note can be
    // attached before it is emitted.
    return diag;
  }
  return success();
}

InterfaceSignalOp
ReadInterfaceSignalOp::getReferencedDecl(const hw::HWSymbolCache *cache) {
  auto iface = lookupInterface(*this, getIface().getType(), cache);
  // The explicit empty InterfaceSignalOp gives both branches of the conditional the same type and
  // serves as the null result.
  return iface ? iface.lookupSignal(getSignalName()) : InterfaceSignalOp();
}

LogicalResult
ReadInterfaceSignalOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  // A read checks its result type against the signal; the assignment below passes the type of its
  // right-hand side instead.
  return verifySignalAccess(*this, getIface(), getSignalNameAttr(),
                            getType(), symbolTable);
}

InterfaceSignalOp
AssignInterfaceSignalOp::getReferencedDecl(const hw::HWSymbolCache *cache) {
  auto iface = lookupInterface(*this, getIface().getType(), cache);
  return iface ? iface.lookupSignal(getSignalName()) : InterfaceSignalOp();
}

LogicalResult
AssignInterfaceSignalOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  return verifySignalAccess(*this, getIface(), getSignalNameAttr(),
                            getRhs().getType(), symbolTable);
}

//===----------------------------------------------------------------------===//
// Binds
//===----------------------------------------------------------------------===//

/// The operation an inner reference names, through `cache` when given.
static Operation *resolveInnerRef(Operation *from, hw::InnerRefAttr ref,
                                  const hw::HWSymbolCache *cache) {
  // With a cache, `from` is not used. Without one, a fresh symbol table collection is built for
  // every call, so code that resolves many binds should pass a cache.
  if (cache)
    return cache->getInnerDefinition(ref).getOp();
  SymbolTableCollection symbolTable;
  return lookupInnerRef(from, symbolTable, ref);
}

hw::InstanceOp BindOp::getReferencedInstance(const hw::HWSymbolCache *cache) {
  return dyn_cast_or_null<hw::InstanceOp>(
      resolveInnerRef(*this, getInstance(), cache));
}

/// Checks that a bind names an instance of kind `InstanceTy` that is marked
/// not to be printed in place.
template <typename InstanceTy>
static LogicalResult verifyBind(Operation *op, hw::InnerRefAttr ref,
                                SymbolTableCollection &symbolTable,
                                StringRef kind) {
  // The checks run from general to specific: the target must exist, then have the right kind, and
  // only then can its doNotPrint flag be read through the typed operation.
  Operation *target = lookupInnerRef(op, symbolTable, ref);
  if (!target)
    return op->emitOpError("refers to an unknown instance @")
           << ref.getModule().getValue() << "::@" << ref.getName().getValue();
  auto inst = dyn_cast<InstanceTy>(target);
  if (!inst) {
    auto diag = op->emitOpError("must refer to an '") << kind << "'";
    diag.attachNote(target->getLoc()) << "this is a '" << target->getName()
                                      << "'";
    return diag;
  }
  if (!inst.getDoNotPrint()) {
    auto diag = op->emitOpError("binds an instance that is also printed in "
                                "place; mark it 'doNotPrint'");
    diag.attachNote(target->getLoc()) << "instance here";
    return diag;
  }
  return success();
}

LogicalResult BindOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  return verifyBind<hw::InstanceOp>(*this, getInstance(), symbolTable,
                                    "hw.instance");
}

InterfaceInstanceOp
BindInterfaceOp::getReferencedInstance(const hw::HWSymbolCache *cache) {
  // A target of another kind gives null here without a diagnostic; verifySymbolUses is the place
  // that reports it.
  return dyn_cast_or_null<InterfaceInstanceOp>(
      resolveInnerRef(*this, getInstance(), cache));
}

LogicalResult
BindInterfaceOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  return verifyBind<InterfaceInstanceOp>(*this, getInstance(), symbolTable,
                                         "sv.interface.instance");
}
