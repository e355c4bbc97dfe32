//===- SVTypes.cpp - Types of the sv dialect ------------------------------===//
#include "orvix/Dialect/SV/SVTypes.h"
#include "orvix/Dialect/HW/HWTypes.h"
#include "orvix/Dialect/SV/SVDialect.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::sv;

#define GET_TYPEDEF_CLASSES
#include "orvix/Dialect/SV/SVTypes.cpp.inc"

void SVDialect::registerTypes() {
  addTypes<
#define GET_TYPEDEF_LIST
#include "orvix/Dialect/SV/SVTypes.cpp.inc"
      >();
}

LogicalResult
ModportType::verify(llvm::function_ref<InFlightDiagnostic()> emitError,
                    SymbolRefAttr modport) {
  if (modport.getNestedReferences().size() != 1)
    return emitError() << "a modport is named @interface::@modport, not "
                       << modport;
  return success();
}

Type sv::getInOutArrayElementType(Type type) {
  auto inout = hw::type_dyn_cast<hw::InOutType>(type);
  if (!inout)
    return type;
  Type element = inout.getElementType();
  if (auto array = hw::type_dyn_cast<hw::ArrayType>(element))
    return hw::InOutType::get(array.getElementType());
  if (auto array = hw::type_dyn_cast<hw::UnpackedArrayType>(element))
    return hw::InOutType::get(array.getElementType());
  // Not an array: hand the type back so that parsing goes on and the
  // verifier reports the mistake.
  return type;
}

bool sv::isStringType(Type type) {
  if (isa<IntegerType>(type))
    return true;
  // The hw dialect's string type, known by its spelling so that this
  // library does not depend on its class.
  if (type.getDialect().getNamespace() != "hw")
    return false;
  std::string text;
  llvm::raw_string_ostream os(text);
  type.print(os);
  return text == "!hw.string";
}

bool sv::isPropertyLikeType(Type type) {
  if (type.isSignlessInteger(1))
    return true;
  return type.getDialect().getNamespace() == "ltl";
}
