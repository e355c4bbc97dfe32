//===- LTLOps.td - Operations of the ltl dialect -----------*- tablegen -*-===//
#ifndef ORVIX_DIALECT_LTL_LTLOPS_TD
#define ORVIX_DIALECT_LTL_LTLOPS_TD

include "orvix/Dialect/LTL/LTLDialect.td"
include "orvix/Dialect/LTL/LTLEnums.td"
include "orvix/Dialect/LTL/LTLTypes.td"
include "mlir/IR/CommonAttrConstraints.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

/// A cycle count: a delay, a repetition bound or the width of a window.
def LTLCountAttr : ConfinedAttr<I64Attr, [IntNonNegative]>;

/// The result is a property when any operand is one, a sequence otherwise.
class LTLInferredOp<string mnemonic, list<Trait> traits = []>
    : LTLOp<mnemonic, traits # [Pure,
        DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let results = (outs AnyTypeOf<[LTLSequenceType, LTLPropertyType]>:$result);
}

//===----------------------------------------------------------------------===//
// Boolean combination
//===----------------------------------------------------------------------===//

class VariadicLTLOp<string mnemonic> : LTLInferredOp<mnemonic> {
  let arguments = (ins Variadic<LTLAnyPropertyType>:$inputs);
  let assemblyFormat = "$inputs attr-dict `:` type($inputs)";
  let hasVerifier = 1;
  // Every input decides the result type alike.
  let extraClassDefinition = [{
    ::llvm::LogicalResult $cppClass::inferReturnTypes(
        ::mlir::MLIRContext *context, ::std::optional<::mlir::Location>,
        ::mlir::ValueRange operands, ::mlir::DictionaryAttr,
        ::mlir::OpaqueProperties, ::mlir::RegionRange,
        ::llvm::SmallVectorImpl<::mlir::Type> &results) {
      results.push_back(inferTemporalType(context, operands.getTypes()));
      return ::mlir::success();
    }
  }];
}

def AndOp : VariadicLTLOp<"and"> {
  let summary = "all inputs hold (`a and b`)";
}

def OrOp : VariadicLTLOp<"or"> {
  let summary = "at least one input holds (`a or b`)";
}

def IntersectOp : LTLOp<"intersect", [Pure]> {
  let summary = "all input sequences match over the same cycles";
  let description = [{
    `a intersect b`: the sequences start together and end together.

        %s = ltl.intersect %a, %b : i1, !ltl.sequence
  }];
  let arguments = (ins Variadic<LTLAnySequenceType>:$inputs);
  let results = (outs LTLSequenceType:$result);
  let assemblyFormat = "$inputs attr-dict `:` type($inputs)";
  let hasVerifier = 1;
}

//===----------------------------------------------------------------------===//
// Sequencing
//===----------------------------------------------------------------------===//

def DelayOp : LTLOp<"delay", [Pure]> {
  let summary = "a sequence starting some cycles later (`##[d:d+l] s`)";
  let description = [{
    The input starts `delay` cycles later, or anywhere within the next
    `length` cycles after that. Without a length the window has no end:

        %d = ltl.delay %a, 2, 1 : i1    // ##[2:3] a
        %e = ltl.delay %a, 2, 0 : i1    // ##2 a
        %f = ltl.delay %a, 2 : i1       // ##[2:$] a
  }];
  let arguments = (ins LTLAnySequenceType:$input, LTLCountAttr:$delay,
                       OptionalAttr<LTLCountAttr>:$length);
  let results = (outs LTLSequenceType:$result);
  // Built from plain numbers, so that `create(b, loc, x, 1, 0)` means
  // "##1 x" without a literal 0 being read as a null attribute.
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::mlir::Value":$input, "::mlir::IntegerAttr":$delay,
                   "::mlir::IntegerAttr":$length), [{
      $_state.addOperands(input);
      auto &props = $_state.getOrAddProperties<Properties>();
      props.delay = delay;
      props.length = length;
      $_state.addTypes(SequenceType::get($_builder.getContext()));
    }]>,
    OpBuilder<(ins "::mlir::Value":$input, "uint64_t":$delay,
                   CArg<"std::optional<uint64_t>", "std::nullopt">:$length), [{
      build($_builder, $_state, input, $_builder.getI64IntegerAttr(delay),
            length ? $_builder.getI64IntegerAttr(*length)
                   : ::mlir::IntegerAttr());
    }]>
  ];
  let assemblyFormat = [{
    $input `,` $delay (`,` $length^)? attr-dict `:` type($input)
  }];
}

def ClockedDelayOp : LTLOp<"clocked_delay", [Pure]> {
  let summary = "a delay counted on the edges of a clock";
  let description = [{
    Like `ltl.delay`, with the cycles counted on the given clock edge
    (`@(posedge clk) ##[d:d+l] s`):

        %d = ltl.clocked_delay posedge %clk, %a, 1, 2 : i1
  }];
  let arguments = (ins ClockEdgeAttr:$edge, I1:$clock,
                       LTLAnySequenceType:$input, LTLCountAttr:$delay,
                       OptionalAttr<LTLCountAttr>:$length);
  let results = (outs LTLSequenceType:$result);
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "ClockEdgeAttr":$edge, "::mlir::Value":$clock,
                   "::mlir::Value":$input, "::mlir::IntegerAttr":$delay,
                   "::mlir::IntegerAttr":$length), [{
      $_state.addOperands({clock, input});
      auto &props = $_state.getOrAddProperties<Properties>();
      props.edge = edge;
      props.delay = delay;
      props.length = length;
      $_state.addTypes(SequenceType::get($_builder.getContext()));
    }]>,
    OpBuilder<(ins "ClockEdge":$edge, "::mlir::Value":$clock,
                   "::mlir::Value":$input, "uint64_t":$delay,
                   CArg<"std::optional<uint64_t>", "std::nullopt">:$length), [{
      build($_builder, $_state,
            ClockEdgeAttr::get($_builder.getContext(), edge), clock, input,
            $_builder.getI64IntegerAttr(delay),
            length ? $_builder.getI64IntegerAttr(*length)
                   : ::mlir::IntegerAttr());
    }]>
  ];
  let assemblyFormat = [{
    $edge $clock `,` $input `,` $delay (`,` $length^)? attr-dict
    `:` type($input)
  }];
}

def ConcatOp : LTLOp<"concat", [Pure]> {
  let summary = "sequences one after another, without a gap";
  let description = [{
    Each input starts in the cycle where the previous one ends
    (`a ##0 b`); a gap comes from a delayed input (`a ##2 b` is the
    concatenation of `a` and `ltl.delay %b, 2, 0`).

        %s = ltl.concat %a, %d : i1, !ltl.sequence
  }];
  let arguments = (ins Variadic<LTLAnySequenceType>:$inputs);
  let results = (outs LTLSequenceType:$result);
  let assemblyFormat = "$inputs attr-dict `:` type($inputs)";
  let hasVerifier = 1;
}

//===----------------------------------------------------------------------===//
// Repetition
//===----------------------------------------------------------------------===//

def RepeatOp : LTLOp<"repeat", [Pure]> {
  let summary = "consecutive repetition (`s[*n:n+m]`)";
  let description = [{
    The input matches `base` to `base + more` times in a row; without
    `more` there is no upper bound:

        %r = ltl.repeat %a, 2, 1 : i1   // a[*2:3]
        %s = ltl.repeat %a, 1 : i1      // a[+]
  }];
  let arguments = (ins LTLAnySequenceType:$input, LTLCountAttr:$base,
                       OptionalAttr<LTLCountAttr>:$more);
  let results = (outs LTLSequenceType:$result);
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::mlir::Value":$input, "::mlir::IntegerAttr":$base,
                   "::mlir::IntegerAttr":$more), [{
      $_state.addOperands(input);
      auto &props = $_state.getOrAddProperties<Properties>();
      props.base = base;
      props.more = more;
      $_state.addTypes(SequenceType::get($_builder.getContext()));
    }]>,
    OpBuilder<(ins "::mlir::Value":$input, "uint64_t":$base,
                   CArg<"std::optional<uint64_t>", "std::nullopt">:$more), [{
      build($_builder, $_state, input, $_builder.getI64IntegerAttr(base),
            more ? $_builder.getI64IntegerAttr(*more) : ::mlir::IntegerAttr());
    }]>
  ];
  let assemblyFormat = [{
    $input `,` $base (`,` $more^)? attr-dict `:` type($input)
  }];
}

class BooleanRepeatOp<string mnemonic> : LTLOp<mnemonic, [Pure]> {
  let arguments = (ins I1:$input, LTLCountAttr:$base, LTLCountAttr:$more);
  let results = (outs LTLSequenceType:$result);
  let assemblyFormat = "$input `,` $base `,` $more attr-dict `:` type($input)";
}

def GoToRepeatOp : BooleanRepeatOp<"goto_repeat"> {
  let summary = "goto repetition of a boolean (`b[->n:n+m]`)";
  let description = [{
    The boolean holds `base` to `base + more` times, not necessarily in
    consecutive cycles, and the match ends at its last occurrence:

        %g = ltl.goto_repeat %b, 1, 2 : i1   // b[->1:3]
  }];
}

def NonConsecutiveRepeatOp : BooleanRepeatOp<"non_consecutive_repeat"> {
  let summary = "non-consecutive repetition of a boolean (`b[=n:n+m]`)";
  let description = [{
    Like `ltl.goto_repeat`, but the match may extend past the last
    occurrence:

        %n = ltl.non_consecutive_repeat %b, 2, 0 : i1   // b[=2]
  }];
}

//===----------------------------------------------------------------------===//
// Properties
//===----------------------------------------------------------------------===//

def NotOp : LTLOp<"not", [Pure]> {
  let summary = "the input does not hold (`not p`)";
  let arguments = (ins LTLAnyPropertyType:$input);
  let results = (outs LTLPropertyType:$result);
  let assemblyFormat = "$input attr-dict `:` type($input)";
}

def ImplicationOp : LTLOp<"implication", [Pure]> {
  let summary = "overlapping implication (`s |-> p`)";
  let description = [{
    Whenever the antecedent matches, the consequent holds from the cycle
    where the match ends. A non-overlapping implication (`s |=> p`) is an
    antecedent concatenated with `##1 true`.

        %p = ltl.implication %s, %q : !ltl.sequence, i1
  }];
  let arguments = (ins LTLAnySequenceType:$antecedent,
                       LTLAnyPropertyType:$consequent);
  let results = (outs LTLPropertyType:$result);
  let assemblyFormat = [{
    $antecedent `,` $consequent attr-dict `:` type($antecedent) `,`
    type($consequent)
  }];
}

def UntilOp : LTLOp<"until", [Pure]> {
  let summary = "the input holds until the condition does (`p until q`)";
  let arguments = (ins LTLAnyPropertyType:$input,
                       LTLAnyPropertyType:$condition);
  let results = (outs LTLPropertyType:$result);
  let assemblyFormat = [{
    $input `,` $condition attr-dict `:` type($input) `,` type($condition)
  }];
}

def EventuallyOp : LTLOp<"eventually", [Pure]> {
  let summary = "the input holds in some later cycle (`s_eventually p`)";
  let arguments = (ins LTLAnyPropertyType:$input);
  let results = (outs LTLPropertyType:$result);
  let assemblyFormat = "$input attr-dict `:` type($input)";
}

//===----------------------------------------------------------------------===//
// Clocking and constants
//===----------------------------------------------------------------------===//

def ClockOp : LTLInferredOp<"clock"> {
  let summary = "a sequence or property sampled on a clock edge";
  let description = [{
    `@(posedge clk) p`. A clocked boolean or sequence stays a sequence; a
    clocked property stays a property.

        %c = ltl.clock %p, posedge %clk : !ltl.property
  }];
  let arguments = (ins LTLAnyPropertyType:$input, ClockEdgeAttr:$edge,
                       I1:$clock);
  let assemblyFormat = "$input `,` $edge $clock attr-dict `:` type($input)";
}

def BooleanConstantOp : LTLOp<"boolean_constant", [Pure]> {
  let summary = "a constant truth value as a one-cycle sequence";
  let description = [{
        %t = ltl.boolean_constant true
  }];
  let arguments = (ins BoolAttr:$value);
  let results = (outs LTLSequenceType:$result);
  let assemblyFormat = "$value attr-dict";
}

#endif // ORVIX_DIALECT_LTL_LTLOPS_TD
