//===- SVDialect.cpp - The sv dialect -------------------------------------===//
#include "orvix/Dialect/SV/SVDialect.h"
#include "orvix/Dialect/SV/SVOps.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::sv;

#include "orvix/Dialect/SV/SVDialect.cpp.inc"

// Registers the dialect's types, attributes and operations, and answers questions asked about them
// elsewhere: whether an attribute on an operation is well formed, whether an operation sits in
// procedural code, and whether it counts as an expression. The two region verifiers share the
// isInProceduralRegion test and accept opposite answers, so a given operation passes exactly one
// of them.
void SVDialect::initialize() {
  registerTypes();
  registerAttributes();
  registerSVDialectOperations(this);
}

LogicalResult SVDialect::verifyOperationAttribute(Operation *op,
                                                  NamedAttribute attr) {
  // An empty array passes, since all_of holds for an empty list; one element of another kind
  // rejects the whole list.
  if (attr.getName() == getSVAttributesAttrName()) {
    auto list = dyn_cast<ArrayAttr>(attr.getValue());
    if (!list || !llvm::all_of(list, llvm::IsaPred<SVAttributeAttr>))
      return op->emitOpError("'")
             << getSVAttributesAttrName()
             << "' must be an array of #sv.attribute values";
    return success();
  }
  // Other discardable sv.* attributes (sv.namehint and the like) are hints
  // with free-form values.
  return success();
}

//===----------------------------------------------------------------------===//
// Procedural and non-procedural operations
//===----------------------------------------------------------------------===//

bool sv::isInProceduralRegion(Operation *op) {
  // Looks at the direct parent and no further up, so an operation nested in a non-procedural
  // region is not procedural even if an outer ancestor is. An operation without a parent is not
  // procedural either.
  Operation *parent = op->getParentOp();
  return parent && parent->hasTrait<ProceduralRegion>();
}

LogicalResult sv::detail::verifyInProceduralRegion(Operation *op) {
  if (isInProceduralRegion(op))
    return success();
  auto diag = op->emitOpError(
      "must be inside procedural code (an always, initial, if, case or "
      "function body)");
  // The test also fails for an operation with no parent, so the note needs this guard.
  if (Operation *parent = op->getParentOp())
    diag.attachNote(parent->getLoc())
        << "'" << parent->getName() << "' does not hold procedural code";
  return diag;
}

LogicalResult sv::detail::verifyInNonProceduralRegion(Operation *op) {
  if (!isInProceduralRegion(op))
    return success();
  auto diag = op->emitOpError("is not allowed inside procedural code");
  // The parent cannot be null here, because isInProceduralRegion returns true only when there is
  // one.
  diag.attachNote(op->getParentOp()->getLoc())
      << "inside this procedural '" << op->getParentOp()->getName() << "'";
  return diag;
}

//===----------------------------------------------------------------------===//
// Expressions
//===----------------------------------------------------------------------===//

bool sv::isExpression(Operation *op) {
  // The list is explicit: an operation left out of it is not treated as an expression, so a new
  // expression operation has to be added here.
  return isa<ReadInOutOp, ArrayIndexInOutOp, IndexedPartSelectInOutOp,
             IndexedPartSelectOp, StructFieldInOutOp, ConstantXOp, ConstantZOp,
             ConstantStrOp, MacroRefExprOp, MacroRefExprSEOp, VerbatimExprOp,
             VerbatimExprSEOp, UnpackedArrayCreateOp, UnpackedOpenArrayCastOp,
             SFormatFOp, ConcatStrOp, XMROp, XMRRefOp, SystemFunctionOp,
             SampledOp, TimeOp, STimeOp, GetModportOp, ReadInterfaceSignalOp>(
      op);
}
