//===- HWAttributes.h - Attributes of the hw dialect -----------*- C++ -*-===//
#ifndef ORVIX_DIALECT_HW_HWATTRIBUTES_H
#define ORVIX_DIALECT_HW_HWATTRIBUTES_H

#include "orvix/Dialect/HW/HWDialect.h"
#include "orvix/Dialect/HW/HWTypes.h"

#include "mlir/IR/Attributes.h"
#include "mlir/IR/BuiltinAttributeInterfaces.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/Location.h"
#include "llvm/ADT/APInt.h"

#include "orvix/Dialect/HW/HWEnums.h.inc"

#define GET_ATTRDEF_CLASSES
#include "orvix/Dialect/HW/HWAttributes.h.inc"

namespace orvix {
namespace hw {

/// True for the opcodes whose operands may be reordered.
bool isCommutative(PEO opcode);

/// Evaluates `attr` to an integer when it is a constant (an IntegerAttr or a
/// parameter expression over constants only); references to parameters are
/// replaced by the values in `parameters` (an array of ParamDeclAttr, from an
/// instance) when given. Returns std::nullopt when some value is unknown.
std::optional<llvm::APInt> evaluateParamValue(mlir::Attribute attr,
                                              mlir::ArrayAttr parameters = {});

/// Replaces every parameter reference in `value` by the value of the same
/// name in `parameters` (ParamDeclAttrs), re-canonicalising expressions.
/// Fails when a referenced parameter has no value; `emitError` then reports.
mlir::FailureOr<mlir::Attribute>
substituteParams(mlir::Attribute value, mlir::ArrayAttr parameters,
                 llvm::function_ref<mlir::InFlightDiagnostic()> emitError);

/// Verifies that `value` is a well-formed parameter value: an integer, float
/// or string constant, a verbatim, a reference to a parameter declared in
/// `moduleParameters` (when given) of the same type, or an expression of them.
mlir::LogicalResult
checkParameterValue(mlir::Attribute value, mlir::ArrayAttr moduleParameters,
                    llvm::function_ref<mlir::InFlightDiagnostic()> emitError,
                    bool allowReferences = true);

} // namespace hw
} // namespace orvix

#endif // ORVIX_DIALECT_HW_HWATTRIBUTES_H
