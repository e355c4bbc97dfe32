//===- OMInterfaces.td - Interfaces of the om dialect ------*- tablegen -*-===//
#ifndef ORVIX_DIALECT_OM_OMINTERFACES_TD
#define ORVIX_DIALECT_OM_OMINTERFACES_TD

include "mlir/IR/OpBase.td"

def ClassLike : OpInterface<"ClassLike"> {
  let cppNamespace = "::orvix::om";
  let description = [{
    A class of the object model: a named definition with formal parameters
    and named, typed fields.
  }];
  let methods = [
    InterfaceMethod<"The class name.",
      "::mlir::StringAttr", "getSymNameAttr">,
    InterfaceMethod<"The names of the formal parameters, in order.",
      "::mlir::ArrayAttr", "getFormalParamNames">,
    InterfaceMethod<"The types of the formal parameters, in order.",
      "::llvm::SmallVector<::mlir::Type>", "getFormalParamTypes">,
    InterfaceMethod<"The field names, in declaration order.",
      "::llvm::SmallVector<::mlir::StringAttr>", "getFieldNames">,
    InterfaceMethod<"The type of the named field, or null if there is none.",
      "::mlir::Type", "getFieldType", (ins "::mlir::StringAttr":$name)>,
  ];
}

#endif // ORVIX_DIALECT_OM_OMINTERFACES_TD
