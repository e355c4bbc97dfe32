//===- Seq.td - Types and operations of the seq dialect ----*- tablegen -*-===//
#ifndef ORVIX_DIALECT_SEQ_SEQ_TD
#define ORVIX_DIALECT_SEQ_SEQ_TD

include "orvix/Dialect/Seq/SeqDialect.td"
include "mlir/IR/AttrTypeBase.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

//===----------------------------------------------------------------------===//
// Types
//===----------------------------------------------------------------------===//

def ClockTypeImpl : TypeDef<SeqDialect, "Clock"> {
  let mnemonic = "clock";
  let summary = "A clock signal";
  let description = [{
    Kept apart from `i1` so that clocks are not mixed up with data.
  }];
}

def ClockType : Type<CPred<"::llvm::isa<::orvix::seq::ClockType>($_self)">,
                     "clock", "::orvix::seq::ClockType">,
                BuildableType<"::orvix::seq::ClockType::get($_builder.getContext())">;

//===----------------------------------------------------------------------===//
// Operations
//===----------------------------------------------------------------------===//

def ToClockOp : SeqOp<"to_clock", [Pure]> {
  let summary = "Uses a one-bit value as a clock";
  let arguments = (ins I1:$input);
  let results = (outs ClockType:$result);
  let assemblyFormat = "$input attr-dict";
  let hasFolder = 1;
}

def FromClockOp : SeqOp<"from_clock", [Pure]> {
  let summary = "Reads a clock as a one-bit value";
  let arguments = (ins ClockType:$input);
  let results = (outs I1:$result);
  let assemblyFormat = "$input attr-dict";
  let hasFolder = 1;
}

def CompRegOp : SeqOp<"compreg", [
    AttrSizedOperandSegments, AllTypesMatch<["input", "data"]>]> {
  let summary = "A register updated at each rising edge of its clock";
  let description = [{
    With a reset, the register takes `resetValue` while `reset` is high at a
    clock edge (a synchronous reset).

    ```mlir
    %q = seq.compreg %d, %clk : i8
    %r = seq.compreg %d, %clk reset %rst, %zero {name = "count"} : i8
    ```
  }];
  let arguments = (ins AnyType:$input, ClockType:$clk,
                       Optional<I1>:$reset, Optional<AnyType>:$resetValue,
                       OptionalAttr<StrAttr>:$name);
  let results = (outs AnyType:$data);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let builders = [
    OpBuilder<(ins "::mlir::Value":$input, "::mlir::Value":$clk,
                   CArg<"::mlir::Value", "{}">:$reset,
                   CArg<"::mlir::Value", "{}">:$resetValue), [{
      build($_builder, $_state, input.getType(), input, clk, reset,
            resetValue, ::mlir::StringAttr());
    }]>
  ];
  let extraClassDeclaration = [{
    bool hasReset() { return static_cast<bool>(getReset()); }
  }];
}

#endif // ORVIX_DIALECT_SEQ_SEQ_TD
