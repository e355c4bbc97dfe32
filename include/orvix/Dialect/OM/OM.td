//===- OM.td - Operations of the om dialect ----------------*- tablegen -*-===//
#ifndef ORVIX_DIALECT_OM_OM_TD
#define ORVIX_DIALECT_OM_OM_TD

include "orvix/Dialect/OM/OMDialect.td"
include "orvix/Dialect/OM/OMInterfaces.td"
include "mlir/IR/BuiltinAttributeInterfaces.td"
include "mlir/IR/OpAsmInterface.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

def ClassOp : OMOp<"class", [
    Symbol, SingleBlock, NoTerminator, IsolatedFromAbove,
    DeclareOpInterfaceMethods<ClassLike>,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmBlockArgumentNames"]>]> {
  let summary = "A class with formal parameters and named fields";
  let description = [{
    The body's block arguments are the formal parameters; `om.class.field`
    operations in the body declare the fields and give their values.

    ```mlir
    om.class @Widget(%width: i32) {
      %c = om.constant 8 : i32
      om.class.field "width", %width : i32
      om.class.field "depth", %c : i32
    }
    ```
  }];
  let arguments = (ins SymbolNameAttr:$sym_name,
                       StrArrayAttr:$formalParamNames);
  let regions = (region MinSizedRegion<1>:$body);
  let hasCustomAssemblyFormat = 1;
  let hasRegionVerifier = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::llvm::StringRef":$name,
                   "::llvm::ArrayRef<::llvm::StringRef>":$paramNames,
                   "::mlir::TypeRange":$paramTypes)>
  ];
  let extraClassDeclaration = [{
    ::mlir::Block *getBodyBlock() { return &getBody().front(); }
  }];
}

def ClassFieldOp : OMOp<"class.field", [HasParent<"ClassOp">]> {
  let summary = "A named field of the enclosing class";
  let description = [{
    ```mlir
    om.class.field "width", %width : i32
    ```
  }];
  let arguments = (ins StrAttr:$name, AnyType:$value);
  let assemblyFormat = "$name `,` $value attr-dict `:` type($value)";
}

def ConstantOp : OMOp<"constant", [
    ConstantLike, Pure, AllTypesMatch<["value", "result"]>]> {
  let summary = "A typed attribute as a value";
  let description = [{
    ```mlir
    %c = om.constant 8 : i32
    %s = om.constant "mem" : none
    ```
  }];
  let arguments = (ins TypedAttrInterface:$value);
  let results = (outs AnyType:$result);
  let assemblyFormat = "$value attr-dict";
  let hasFolder = 1;
  let builders = [
    OpBuilder<(ins "::mlir::TypedAttr":$value), [{
      build($_builder, $_state, value.getType(), value);
    }]>
  ];
}

#endif // ORVIX_DIALECT_OM_OM_TD
