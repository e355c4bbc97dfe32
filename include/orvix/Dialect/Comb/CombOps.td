//===- CombOps.td - Operations of the comb dialect ---------*- tablegen -*-===//
#ifndef ORVIX_DIALECT_COMB_COMBOPS_TD
#define ORVIX_DIALECT_COMB_COMBOPS_TD

include "orvix/Dialect/Comb/CombDialect.td"
include "orvix/Dialect/Comb/CombEnums.td"
include "orvix/Dialect/HW/HWTypes.td"
include "mlir/IR/BuiltinAttributes.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

//===----------------------------------------------------------------------===//
// Type constraints
//===----------------------------------------------------------------------===//

// The bit vectors the arithmetic, bitwise and comparison operators accept:
// builtin signless integers and the hw dialect's parametric-width integers.
defvar CombIntegerType = HWIntegerType;

// Operators whose result width follows from operand widths need a width that
// is a compile-time number: a builtin signless integer.
def CombFixedWidthInteger : Type<AnySignlessInteger.predicate,
    "a signless integer", "::mlir::IntegerType">;

// What a multiplexer may select between: any hardware value, aggregates too.
defvar CombMuxValueType = HWValueType;

//===----------------------------------------------------------------------===//
// Operator classes
//===----------------------------------------------------------------------===//

// Spelled `bin` in the custom form: the operator never sees X or Z bits.
defvar TwoStateGroup = "(`bin` $twoState^)?";

// The builder from result types, operands and attributes that generic code
// uses; ops that skip the default builders declare it again.
defvar CombCollectiveBuilder =
    OpBuilder<(ins "::mlir::TypeRange":$resultTypes,
                   "::mlir::ValueRange":$operands,
                   CArg<"::llvm::ArrayRef<::mlir::NamedAttribute>", "{}">
                       :$attributes), [{
      $_state.addOperands(operands);
      $_state.addAttributes(attributes);
      $_state.addTypes(resultTypes);
    }]>;

/// An operator with any number (at least one, which the type trait checks) of
/// operands of one type, and a result of that type.
class VariadicCombOp<string mnemonic, list<Trait> traits = []>
    : CombOp<mnemonic, traits # [Pure, SameOperandsAndResultType]> {
  let arguments = (ins Variadic<CombIntegerType>:$inputs, UnitAttr:$twoState);
  let results = (outs CombIntegerType:$result);
  let assemblyFormat =
      TwoStateGroup # " $inputs attr-dict `:` qualified(type($result))";
  let hasFolder = 1;
  // The generated builders include two that both take just an operand range;
  // replace them with one unambiguous set.
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::mlir::Type":$resultType, "::mlir::ValueRange":$inputs,
                   CArg<"bool", "false">:$twoState), [{
      $_state.addOperands(inputs);
      if (twoState)
        $_state.getOrAddProperties<Properties>().twoState =
            $_builder.getUnitAttr();
      $_state.addTypes(resultType);
    }]>,
    /// The result has the type of the operands; there must be at least one.
    OpBuilder<(ins "::mlir::ValueRange":$inputs,
                   CArg<"bool", "false">:$twoState), [{
      assert(!inputs.empty() && "a variadic comb operator needs an operand");
      build($_builder, $_state, inputs.front().getType(), inputs, twoState);
    }]>,
    OpBuilder<(ins "::mlir::Value":$lhs, "::mlir::Value":$rhs,
                   CArg<"bool", "false">:$twoState), [{
      build($_builder, $_state, lhs.getType(), ::mlir::ValueRange{lhs, rhs},
            twoState);
    }]>,
    CombCollectiveBuilder
  ];
}

/// An operator with two operands and a result, all of one type.
class BinaryCombOp<string mnemonic, list<Trait> traits = []>
    : CombOp<mnemonic, traits # [Pure, SameOperandsAndResultType]> {
  let arguments = (ins CombIntegerType:$lhs, CombIntegerType:$rhs,
                       UnitAttr:$twoState);
  let results = (outs CombIntegerType:$result);
  let assemblyFormat = TwoStateGroup #
      " $lhs `,` $rhs attr-dict `:` qualified(type($result))";
  let hasFolder = 1;
}

//===----------------------------------------------------------------------===//
// Arithmetic
//===----------------------------------------------------------------------===//

def AddOp : VariadicCombOp<"add", [Commutative]> {
  let summary = "modular sum of its operands";
}
def MulOp : VariadicCombOp<"mul", [Commutative]> {
  let summary = "modular product of its operands";
}
def SubOp : BinaryCombOp<"sub"> {
  let summary = "modular difference lhs - rhs";
}
def DivUOp : BinaryCombOp<"divu"> {
  let summary = "unsigned quotient";
}
def DivSOp : BinaryCombOp<"divs"> {
  let summary = "signed quotient, rounded towards zero";
}
def ModUOp : BinaryCombOp<"modu"> {
  let summary = "unsigned remainder";
}
def ModSOp : BinaryCombOp<"mods"> {
  let summary = "signed remainder, with the sign of the dividend";
}
def ShlOp : BinaryCombOp<"shl"> {
  let summary = "shift left by an unsigned amount";
}
def ShrUOp : BinaryCombOp<"shru"> {
  let summary = "logical shift right by an unsigned amount";
}
def ShrSOp : BinaryCombOp<"shrs"> {
  let summary = "arithmetic shift right by an unsigned amount";
}

//===----------------------------------------------------------------------===//
// Bitwise logic
//===----------------------------------------------------------------------===//

def AndOp : VariadicCombOp<"and", [Commutative]> {
  let summary = "bitwise and";
}
def OrOp : VariadicCombOp<"or", [Commutative]> {
  let summary = "bitwise or";
}
def XorOp : VariadicCombOp<"xor", [Commutative]> {
  let summary = "bitwise exclusive or";
  let extraClassDeclaration = [{
    /// True for `x ^ all-ones`, the bitwise complement of operand 0: exactly
    /// two operands, the second being an all-ones constant.
    bool isBinaryNot();
  }];
}

//===----------------------------------------------------------------------===//
// Comparison and reduction
//===----------------------------------------------------------------------===//

def ICmpOp : CombOp<"icmp", [Pure, SameTypeOperands]> {
  let summary = "compare two integers";
  let description = [{
    `eq`, `ne`: equality; `slt` ... `sge`: signed orderings; `ult` ... `uge`:
    unsigned orderings; `ceq`, `cne`: case equality, X and Z bits compare as
    values; `weq`, `wne`: wildcard equality, X and Z bits of the right
    operand match any bit.
  }];
  let arguments = (ins ICmpPredicate:$predicate, CombIntegerType:$lhs,
                       CombIntegerType:$rhs, UnitAttr:$twoState);
  let results = (outs I1:$result);
  let assemblyFormat = TwoStateGroup #
      " $predicate $lhs `,` $rhs attr-dict `:` qualified(type($lhs))";
  let hasFolder = 1;
  let extraClassDeclaration = [{
    /// True for `x == all-ones`: every bit of operand 0 is set.
    bool isEqualAllOnes();
    /// True for `x != 0`: some bit of operand 0 is set.
    bool isNotEqualZero();

    /// True for the signed orderings slt, sle, sgt and sge.
    static bool isPredicateSigned(ICmpPredicate predicate);
    /// True for the unsigned orderings ult, ule, ugt and uge.
    static bool isPredicateUnsigned(ICmpPredicate predicate);
    /// True for eq, ne and the case and wildcard (in)equalities.
    static bool isPredicateEquality(ICmpPredicate predicate);
    /// The predicate that gives the same result with the operands swapped;
    /// none for the wildcard (in)equalities, which treat the sides apart.
    static std::optional<ICmpPredicate>
    getFlippedPredicate(ICmpPredicate predicate);
    /// The predicate that gives the opposite result on the same operands.
    static ICmpPredicate getNegatedPredicate(ICmpPredicate predicate);
  }];
}

def ParityOp : CombOp<"parity", [Pure]> {
  let summary = "exclusive or of all bits of the input";
  let arguments = (ins CombIntegerType:$input, UnitAttr:$twoState);
  let results = (outs I1:$result);
  let assemblyFormat = TwoStateGroup #
      " $input attr-dict `:` qualified(type($input))";
  let hasFolder = 1;
}

//===----------------------------------------------------------------------===//
// Bit structure
//===----------------------------------------------------------------------===//

def ConcatOp : CombOp<"concat",
    [Pure, DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let summary = "concatenate bit vectors, the first operand most significant";
  let description = [{
    The result is as wide as all operands together; zero-width operands are
    allowed and contribute nothing. Without operands the result is `i0` and
    the type list is written `()`.
  }];
  let arguments = (ins Variadic<CombFixedWidthInteger>:$inputs,
                       UnitAttr:$twoState);
  let results = (outs CombFixedWidthInteger:$result);
  let assemblyFormat = TwoStateGroup #
      " ($inputs^)? attr-dict `:` custom<ConcatTypes>(type($inputs))";
  let hasFolder = 1;
  // As for the variadic operators: one unambiguous set of builders.
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::mlir::Type":$resultType, "::mlir::ValueRange":$inputs,
                   CArg<"bool", "false">:$twoState), [{
      $_state.addOperands(inputs);
      if (twoState)
        $_state.getOrAddProperties<Properties>().twoState =
            $_builder.getUnitAttr();
      $_state.addTypes(resultType);
    }]>,
    /// The result is as wide as the operands together.
    OpBuilder<(ins "::mlir::ValueRange":$inputs,
                   CArg<"bool", "false">:$twoState), [{
      unsigned width = 0;
      for (::mlir::Value input : inputs)
        width += ::llvm::cast<::mlir::IntegerType>(input.getType()).getWidth();
      build($_builder, $_state, $_builder.getIntegerType(width), inputs,
            twoState);
    }]>,
    CombCollectiveBuilder
  ];
}

def ReplicateOp : CombOp<"replicate", [Pure]> {
  let summary = "concatenate copies of the input";
  let arguments = (ins CombFixedWidthInteger:$input, UnitAttr:$twoState);
  let results = (outs CombFixedWidthInteger:$result);
  let assemblyFormat = TwoStateGroup #
      " $input attr-dict `:` functional-type($input, $result)";
  let builders = [
    OpBuilder<(ins "::mlir::Value":$input, "unsigned":$multiple), [{
      auto width =
          ::llvm::cast<::mlir::IntegerType>(input.getType()).getWidth();
      build($_builder, $_state,
            $_builder.getIntegerType(width * multiple), input);
    }]>
  ];
  let extraClassDeclaration = [{
    /// How many copies of the input the result holds (0 for an i0 input).
    uint64_t getMultiple();
  }];
  let hasVerifier = 1;
  let hasFolder = 1;
}

def ExtractOp : CombOp<"extract", [Pure]> {
  let summary = "select a contiguous range of bits";
  let description = [{
    The result holds the bits `lowBit` to `lowBit + width(result) - 1` of the
    input, bit 0 being the least significant.
  }];
  let arguments = (ins CombFixedWidthInteger:$input, I32Attr:$lowBit,
                       UnitAttr:$twoState);
  let results = (outs CombFixedWidthInteger:$result);
  let assemblyFormat = TwoStateGroup #
      " $input `from` $lowBit attr-dict `:` functional-type($input, $result)";
  let builders = [
    OpBuilder<(ins "::mlir::Value":$input, "uint32_t":$lowBit,
                   "uint32_t":$width), [{
      build($_builder, $_state, $_builder.getIntegerType(width), input, lowBit);
    }]>
  ];
  let hasVerifier = 1;
  let hasFolder = 1;
}

def ReverseOp : CombOp<"reverse", [Pure, SameOperandsAndResultType]> {
  let summary = "reverse the order of the bits";
  let arguments = (ins CombIntegerType:$input, UnitAttr:$twoState);
  let results = (outs CombIntegerType:$result);
  let assemblyFormat = TwoStateGroup #
      " $input attr-dict `:` qualified(type($input))";
  let hasFolder = 1;
}

//===----------------------------------------------------------------------===//
// Selection
//===----------------------------------------------------------------------===//

def MuxOp : CombOp<"mux",
    [Pure, AllTypesMatch<["trueValue", "falseValue", "result"]>]> {
  let summary = "select the true value when the condition is 1, else the "
                "false value";
  let arguments = (ins I1:$cond, CombMuxValueType:$trueValue,
                       CombMuxValueType:$falseValue, UnitAttr:$twoState);
  let results = (outs CombMuxValueType:$result);
  let assemblyFormat = TwoStateGroup # " $cond `,` $trueValue `,` $falseValue "
      "attr-dict `:` qualified(type($result))";
  let hasFolder = 1;
}

#endif // ORVIX_DIALECT_COMB_COMBOPS_TD
