//===- HWMisc.td - Constants, wires, casts, parameters, enums -*- tablegen -*-===//
#ifndef ORVIX_DIALECT_HW_HWMISC_TD
#define ORVIX_DIALECT_HW_HWMISC_TD

include "orvix/Dialect/HW/HWDialect.td"
include "orvix/Dialect/HW/HWAttributes.td"
include "orvix/Dialect/HW/HWTypes.td"
include "orvix/Dialect/HW/HWOpInterfaces.td"
include "mlir/IR/OpAsmInterface.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

def ConstantOp : HWOp<"constant", [Pure, ConstantLike,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>]> {
  let summary = "an integer constant of any width, including zero";
  let description = [{
        %c5 = hw.constant 5 : i8
        %t = hw.constant true
  }];
  let arguments = (ins APIntAttr:$value);
  let results = (outs AnySignlessInteger:$result);
  let hasCustomAssemblyFormat = 1;
  let hasFolder = 1;
  let hasVerifier = 1;
  let builders = [
    OpBuilder<(ins "const ::llvm::APInt &":$value)>,
    OpBuilder<(ins "::mlir::Type":$type, "int64_t":$value)>,
    OpBuilder<(ins "::mlir::IntegerAttr":$value)>
  ];
}

def AggregateConstantOp : HWOp<"aggregate_constant", [Pure, ConstantLike]> {
  let summary = "a constant array, struct or union value";
  let description = [{
        %a = hw.aggregate_constant [1 : i8, 2 : i8] : !hw.array<2xi8>
    Arrays list elements from the highest index down; structs list fields in
    order; nested aggregates are nested lists; enums use #hw.enum.field.
  }];
  let arguments = (ins ArrayAttr:$fields);
  let results = (outs HWAggregateType:$result);
  let assemblyFormat = "$fields attr-dict `:` qualified(type($result))";
  let hasFolder = 1;
  let hasVerifier = 1;
}

def WireOp : HWOp<"wire", [SameOperandsAndResultType,
    InnerSymbolOpInterface,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>]> {
  let summary = "a named value, kept as a net in the output";
  let description = [{
        %w = hw.wire %x sym @w : i8
    The name is the result's SSA name unless written as `name "..."`.
  }];
  let arguments = (ins AnyType:$input, OptionalAttr<StrAttr>:$name,
                       OptionalAttr<InnerSymAttr>:$inner_sym);
  let results = (outs AnyType:$result);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let builders = [
    OpBuilder<(ins "::mlir::Value":$input,
                   CArg<"::mlir::StringAttr", "{}">:$name,
                   CArg<"::orvix::hw::InnerSymAttr", "{}">:$innerSym), [{
      build($_builder, $_state, input.getType(), input, name, innerSym);
    }]>
  ];
}

def BitcastOp : HWOp<"bitcast", [Pure]> {
  let summary = "reinterprets the bits of a value as another type";
  let arguments = (ins HWValueType:$input);
  let results = (outs HWValueType:$result);
  let assemblyFormat = [{
    $input attr-dict `:` functional-type($input, $result)
  }];
  let hasVerifier = 1;
  let hasFolder = 1;
}

def ParamValueOp : HWOp<"param.value", [Pure, ConstantLike]> {
  let summary = "the value of a parameter expression";
  let description = [{
        %w = hw.param.value i32 = #hw.param.decl.ref<"W">
  }];
  let arguments = (ins AnyAttr:$value);
  let results = (outs HWValueType:$result);
  let assemblyFormat = [{
    type($result) `=` custom<ParamValue>($value, ref(type($result))) attr-dict
  }];
  let hasVerifier = 1;
  let hasFolder = 1;
}

def EnumConstantOp : HWOp<"enum.constant", [Pure, ConstantLike,
    DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let summary = "a constant of an enum type";
  let description = [{
        %e = hw.enum.constant Idle : !hw.enum<Idle, Busy>
  }];
  let arguments = (ins EnumFieldAttr:$field);
  let results = (outs EnumType:$result);
  let hasCustomAssemblyFormat = 1;
  let hasFolder = 1;
}

def EnumCmpOp : HWOp<"enum.cmp", [Pure, SameTypeOperands]> {
  let summary = "compares two enum values for equality";
  let arguments = (ins EnumType:$lhs, EnumType:$rhs);
  let results = (outs I1:$result);
  let assemblyFormat = [{
    $lhs `,` $rhs attr-dict `:` qualified(type($lhs)) `,` qualified(type($rhs))
  }];
}

#endif // ORVIX_DIALECT_HW_HWMISC_TD
