//===- HWAggregates.td - Arrays, structs and unions --------*- tablegen -*-===//
#ifndef ORVIX_DIALECT_HW_HWAGGREGATES_TD
#define ORVIX_DIALECT_HW_HWAGGREGATES_TD

include "orvix/Dialect/HW/HWDialect.td"
include "orvix/Dialect/HW/HWTypes.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

//===----------------------------------------------------------------------===//
// Arrays. Element lists are written from the highest index down, as in a
// Verilog concatenation.
//===----------------------------------------------------------------------===//

def ArrayCreateOp : HWOp<"array_create", [Pure]> {
  let summary = "an array from its elements, highest index first";
  let description = [{
        %a = hw.array_create %x, %y, %z : i8     // !hw.array<3xi8>
  }];
  let arguments = (ins Variadic<HWValueType>:$inputs);
  let results = (outs ArrayType:$result);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let hasFolder = 1;
  let builders = [OpBuilder<(ins "::mlir::ValueRange":$inputs)>];
  let extraClassDeclaration = [{
    /// The element when every operand is the same value, else null.
    ::mlir::Value getUniformElement();
  }];
}

def ArrayConcatOp : HWOp<"array_concat", [Pure]> {
  let summary = "concatenates arrays, the first one holding the high indices";
  let arguments = (ins Variadic<ArrayType>:$inputs);
  let results = (outs ArrayType:$result);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let builders = [OpBuilder<(ins "::mlir::ValueRange":$inputs)>];
}

def ArraySliceOp : HWOp<"array_slice", [Pure]> {
  let summary = "a contiguous run of elements starting at an index";
  let arguments = (ins ArrayType:$input, HWIntegerType:$lowIndex);
  let results = (outs ArrayType:$dst);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let hasFolder = 1;
}

def ArrayGetOp : HWOp<"array_get", [Pure]> {
  let summary = "reads one element of an array";
  let arguments = (ins ArrayType:$input, HWIntegerType:$index);
  let results = (outs HWValueType:$result);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let hasFolder = 1;
  let builders = [
    OpBuilder<(ins "::mlir::Value":$input, "::mlir::Value":$index)>
  ];
}

def ArrayInjectOp : HWOp<"array_inject", [Pure]> {
  let summary = "an array with one element replaced";
  let arguments = (ins ArrayType:$input, HWIntegerType:$index,
                       HWValueType:$element);
  let results = (outs ArrayType:$result);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
}

//===----------------------------------------------------------------------===//
// Structs
//===----------------------------------------------------------------------===//

def StructCreateOp : HWOp<"struct_create", [Pure]> {
  let summary = "a struct from its fields in order";
  let arguments = (ins Variadic<HWValueType>:$input);
  let results = (outs StructType:$result);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let hasFolder = 1;
}

def StructExtractOp : HWOp<"struct_extract", [Pure]> {
  let summary = "reads one field of a struct";
  let description = [{
        %f = hw.struct_extract %s["a"] : !hw.struct<a: i8, b: i1>
  }];
  let arguments = (ins StructType:$input, I32Attr:$fieldIndex);
  let results = (outs HWValueType:$result);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let hasFolder = 1;
  let builders = [
    OpBuilder<(ins "::mlir::Value":$input, "::llvm::StringRef":$field)>,
    OpBuilder<(ins "::mlir::Value":$input, "unsigned":$fieldIndex)>
  ];
  let extraClassDeclaration = [{
    ::mlir::StringAttr getFieldNameAttr();
    ::llvm::StringRef getFieldName() { return getFieldNameAttr().getValue(); }
  }];
}

def StructInjectOp : HWOp<"struct_inject", [Pure,
    AllTypesMatch<["input", "result"]>]> {
  let summary = "a struct with one field replaced";
  let arguments = (ins StructType:$input, I32Attr:$fieldIndex,
                       HWValueType:$newValue);
  let results = (outs StructType:$result);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let extraClassDeclaration = [{
    ::mlir::StringAttr getFieldNameAttr();
    ::llvm::StringRef getFieldName() { return getFieldNameAttr().getValue(); }
  }];
}

def StructExplodeOp : HWOp<"struct_explode", [Pure]> {
  let summary = "all fields of a struct as separate values";
  let arguments = (ins StructType:$input);
  let results = (outs Variadic<HWValueType>:$result);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let builders = [OpBuilder<(ins "::mlir::Value":$input)>];
}

//===----------------------------------------------------------------------===//
// Unions
//===----------------------------------------------------------------------===//

def UnionCreateOp : HWOp<"union_create", [Pure]> {
  let summary = "a union holding one of its members";
  let description = [{
        %u = hw.union_create "a", %v : !hw.union<a: i8, b: i4 offset 2>
  }];
  let arguments = (ins I32Attr:$fieldIndex, HWValueType:$input);
  let results = (outs UnionType:$result);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let extraClassDeclaration = [{
    ::mlir::StringAttr getFieldNameAttr();
    ::llvm::StringRef getFieldName() { return getFieldNameAttr().getValue(); }
  }];
}

def UnionExtractOp : HWOp<"union_extract", [Pure]> {
  let summary = "reads one member of a union";
  let arguments = (ins UnionType:$input, I32Attr:$fieldIndex);
  let results = (outs HWValueType:$result);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let extraClassDeclaration = [{
    ::mlir::StringAttr getFieldNameAttr();
    ::llvm::StringRef getFieldName() { return getFieldNameAttr().getValue(); }
  }];
}

#endif // ORVIX_DIALECT_HW_HWAGGREGATES_TD
