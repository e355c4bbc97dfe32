//===- SVInOut.td - Declarations and inout access ----------*- tablegen -*-===//
#ifndef ORVIX_DIALECT_SV_SVINOUT_TD
#define ORVIX_DIALECT_SV_SVINOUT_TD

include "orvix/Dialect/SV/SVDialect.td"
include "orvix/Dialect/SV/SVAttributes.td"
include "orvix/Dialect/HW/HWTypes.td"
include "orvix/Dialect/HW/HWOpInterfaces.td"
include "mlir/IR/OpAsmInterface.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

//===----------------------------------------------------------------------===//
// Declarations
//===----------------------------------------------------------------------===//

/// Declarations take their name from the SSA name of their result; the name
/// is spelled out only when the printed SSA name differs from it.
class SVDeclOp<string mnemonic, list<Trait> traits = []>
    : SVOp<mnemonic, traits # [
        InnerSymbolOpInterface,
        DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>]> {
  code declExtraClassDeclaration = [{
    /// The type the declaration stores.
    ::mlir::Type getElementType() {
      return ::orvix::hw::type_cast<::orvix::hw::InOutType>(
          getResult().getType()).getElementType();
    }
    /// The declared name, or "" for an unnamed declaration.
    ::llvm::StringRef getNameOrEmpty() {
      auto name = getNameAttr();
      return name ? name.getValue() : ::llvm::StringRef();
    }
  }];
  let extraClassDeclaration = declExtraClassDeclaration;
}

def WireOp : SVDeclOp<"wire", [NonProceduralOp]> {
  let summary = "a net: wire [type] name;";
  let arguments = (ins OptionalAttr<StrAttr>:$name,
                       OptionalAttr<SVInnerSymAttr>:$inner_sym);
  let results = (outs InOutType:$result);
  let hasCustomAssemblyFormat = 1;
  // `type` is the stored type or the inout of it.
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::mlir::Type":$type,
                   CArg<"::mlir::StringAttr", "{}">:$name,
                   CArg<"::orvix::hw::InnerSymAttr", "{}">:$innerSym)>,
    OpBuilder<(ins "::mlir::Type":$type, "::llvm::StringRef":$name)>
  ];
}

def RegOp : SVDeclOp<"reg"> {
  let summary = "a variable: reg [type] name [= init];";
  let arguments = (ins OptionalAttr<StrAttr>:$name,
                       OptionalAttr<SVInnerSymAttr>:$inner_sym,
                       Optional<HWValueType>:$init);
  let results = (outs InOutType:$result);
  let hasCustomAssemblyFormat = 1;
  // `type` is the stored type or the inout of it.
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::mlir::Type":$type,
                   CArg<"::mlir::StringAttr", "{}">:$name,
                   CArg<"::orvix::hw::InnerSymAttr", "{}">:$innerSym,
                   CArg<"::mlir::Value", "{}">:$init)>,
    OpBuilder<(ins "::mlir::Type":$type, "::llvm::StringRef":$name)>
  ];
  let hasVerifier = 1;
}

def LogicOp : SVDeclOp<"logic"> {
  let summary = "a variable: logic [type] name; (automatic in procedures)";
  let arguments = (ins OptionalAttr<StrAttr>:$name,
                       OptionalAttr<SVInnerSymAttr>:$inner_sym);
  let results = (outs InOutType:$result);
  let hasCustomAssemblyFormat = 1;
  // `type` is the stored type or the inout of it.
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::mlir::Type":$type,
                   CArg<"::mlir::StringAttr", "{}">:$name,
                   CArg<"::orvix::hw::InnerSymAttr", "{}">:$innerSym)>,
    OpBuilder<(ins "::mlir::Type":$type, "::llvm::StringRef":$name)>
  ];
}

def LocalParamOp : SVOp<"localparam", [
    Pure, NonProceduralOp,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>]> {
  let summary = "a constant: localparam [type] name = value;";
  let description = [{
    The value is an integer or a parameter expression of the hw dialect; it
    carries the result type.

        %WIDTH = sv.localparam 8 : i32
  }];
  let arguments = (ins ParamValueAttr:$value, StrAttr:$name);
  let results = (outs HWValueType:$result);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
}

//===----------------------------------------------------------------------===//
// Access to inout values
//===----------------------------------------------------------------------===//

def ReadInOutOp : SVOp<"read_inout", [
    Pure, InOutElementConstraint<"result", "input">]> {
  let summary = "the current value of a net or variable";
  let arguments = (ins InOutType:$input);
  let results = (outs HWValueType:$result);
  let assemblyFormat = "$input attr-dict `:` qualified(type($input))";
  let builders = [
    OpBuilder<(ins "::mlir::Value":$input), [{
      build($_builder, $_state,
            ::orvix::hw::type_cast<::orvix::hw::InOutType>(input.getType())
                .getElementType(), input);
    }]>
  ];
}

def ArrayIndexInOutOp : SVOp<"array_index_inout", [
    Pure,
    TypesMatchWith<"result is an inout of the array's element type",
                   "input", "result",
                   "::orvix::sv::getInOutArrayElementType($_self)">]> {
  let summary = "an element of an inout array, itself an inout";
  let arguments = (ins InOutType:$input, HWIntegerType:$index);
  let results = (outs InOutType:$result);
  let assemblyFormat = [{
    $input `[` $index `]` attr-dict `:` qualified(type($input)) `,`
    qualified(type($index))
  }];
  let builders = [
    OpBuilder<(ins "::mlir::Value":$input, "::mlir::Value":$index), [{
      build($_builder, $_state,
            ::orvix::sv::getInOutArrayElementType(input.getType()), input,
            index);
    }]>
  ];
  let hasVerifier = 1;
}

def IndexedPartSelectInOutOp : SVOp<"indexed_part_select_inout", [
    Pure, DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let summary = "a part-select of an inout integer: x[base +: width]";
  let arguments = (ins InOutType:$input, HWIntegerType:$base,
                       ConfinedAttr<I32Attr, [IntNonNegative]>:$width,
                       UnitAttr:$decrement);
  let results = (outs InOutType:$result);
  let assemblyFormat = [{
    $input `[` $base custom<PartSelectDirection>($decrement) $width `]`
    attr-dict `:` qualified(type($input)) `,` qualified(type($base))
  }];
  let hasVerifier = 1;
}

def IndexedPartSelectOp : SVOp<"indexed_part_select", [
    Pure, DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let summary = "a part-select of an integer: x[base +: width]";
  let arguments = (ins HWIntegerType:$input, HWIntegerType:$base,
                       ConfinedAttr<I32Attr, [IntNonNegative]>:$width,
                       UnitAttr:$decrement);
  let results = (outs HWIntegerType:$result);
  let assemblyFormat = [{
    $input `[` $base custom<PartSelectDirection>($decrement) $width `]`
    attr-dict `:` qualified(type($input)) `,` qualified(type($base))
  }];
  let hasVerifier = 1;
}

def StructFieldInOutOp : SVOp<"struct_field_inout", [
    Pure, DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let summary = "a field of an inout struct, itself an inout";
  let arguments = (ins InOutType:$input, StrAttr:$field);
  let results = (outs InOutType:$result);
  let assemblyFormat = [{
    $input `[` $field `]` attr-dict `:` qualified(type($input))
  }];
  let hasVerifier = 1;
}

def XMROp : SVOp<"xmr", []> {
  let summary = "a hierarchical reference by names: [$root.]a.b.c";
  let description = [{
    The path elements and the terminal name are listed in order; the last
    string is the terminal.

        %r = sv.xmr isRooted "top", "inst", "sig" : !hw.inout<i8>
  }];
  let arguments = (ins UnitAttr:$isRooted, StrArrayAttr:$path,
                       StrAttr:$terminal);
  let results = (outs InOutType:$result);
  let assemblyFormat = [{
    (`isRooted` $isRooted^)? custom<XMRPath>($path, $terminal) attr-dict
    `:` qualified(type($result))
  }];
}

def XMRRefOp : SVOp<"xmr.ref", [
    DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "a hierarchical reference through an hw.hierpath";
  let arguments = (ins FlatSymbolRefAttr:$ref,
                       OptionalAttr<StrAttr>:$verbatimSuffix);
  let results = (outs InOutType:$result);
  let assemblyFormat = [{
    $ref ($verbatimSuffix^)? attr-dict `:` qualified(type($result))
  }];
  let extraClassDeclaration = [{
    /// The path operation this reference names, through `cache` when given,
    /// else through the symbol table around the operation.
    ::mlir::Operation *getReferencedPath(const ::orvix::hw::HWSymbolCache *cache);
  }];
}

#endif // ORVIX_DIALECT_SV_SVINOUT_TD
