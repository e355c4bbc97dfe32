//===- SVExpressions.td - Expressions of the sv dialect ----*- tablegen -*-===//
#ifndef ORVIX_DIALECT_SV_SVEXPRESSIONS_TD
#define ORVIX_DIALECT_SV_SVEXPRESSIONS_TD

include "orvix/Dialect/SV/SVDialect.td"
include "orvix/Dialect/SV/SVAttributes.td"
include "orvix/Dialect/SV/SVTypes.td"
include "orvix/Dialect/HW/HWTypes.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

/// The type of SystemVerilog strings.
def SVStringType : Type<CPred<"::orvix::sv::isStringType($_self)">,
                        "a string type">;

def ConstantXOp : SVOp<"constantX", [Pure]> {
  let summary = "an all-x constant: N'bx";
  let results = (outs HWValueType:$result);
  let assemblyFormat = "attr-dict `:` qualified(type($result))";
  let hasVerifier = 1;
}

def ConstantZOp : SVOp<"constantZ", [Pure]> {
  let summary = "an all-z constant: N'bz";
  let results = (outs HWValueType:$result);
  let assemblyFormat = "attr-dict `:` qualified(type($result))";
  let hasVerifier = 1;
}

def ConstantStrOp : SVOp<"constantStr", [Pure]> {
  let summary = "a string literal";
  let arguments = (ins StrAttr:$str);
  let results = (outs SVStringType:$result);
  let assemblyFormat = "$str attr-dict `:` qualified(type($result))";
}

class MacroRefExprBase<string mnemonic, list<Trait> traits>
    : SVOp<mnemonic, traits # [
        DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let arguments = (ins FlatSymbolRefAttr:$macroName,
                       Variadic<AnyType>:$inputs);
  let results = (outs HWValueType:$result);
  let assemblyFormat = [{
    $macroName `(` $inputs `)` attr-dict `:` functional-type($inputs, $result)
  }];
  let extraClassDeclaration = [{
    /// The macro declaration, through `cache` when given.
    MacroDeclOp getReferencedMacro(const ::orvix::hw::HWSymbolCache *cache);
  }];
}

def MacroRefExprOp : MacroRefExprBase<"macro.ref.expr", [Pure]> {
  let summary = "the value of a macro: `FOO or `FOO(args)";
}

def MacroRefExprSEOp : MacroRefExprBase<"macro.ref.expr.se", []> {
  let summary = "the value of a macro whose expansion has side effects";
}

class VerbatimExprBase<string mnemonic, list<Trait> traits>
    : SVOp<mnemonic, traits> {
  let description = [{
    Text with "{{N}}" placeholders: N below the operand count names an
    operand, larger numbers name the entries of `symbols`.
  }];
  let arguments = (ins StrAttr:$format_string,
                       Variadic<AnyType>:$substitutions,
                       DefaultValuedAttr<ArrayAttr, "{}">:$symbols);
  let results = (outs HWValueType:$result);
  let assemblyFormat = [{
    $format_string (`(` $substitutions^ `)`)? (`symbols` $symbols^)? attr-dict
    `:` functional-type($substitutions, $result)
  }];
  let hasVerifier = 1;
}

def VerbatimExprOp : VerbatimExprBase<"verbatim.expr", [Pure]> {
  let summary = "an expression given as text";
}

def VerbatimExprSEOp : VerbatimExprBase<"verbatim.expr.se", []> {
  let summary = "an expression given as text, with side effects";
}

def UnpackedArrayCreateOp : SVOp<"unpacked_array_create", [Pure]> {
  let summary = "an unpacked array literal: '{an, ..., a0}";
  let description = [{
    Operand 0 is element 0 (the last one printed).
  }];
  let arguments = (ins Variadic<HWValueType>:$inputs);
  let results = (outs UnpackedArrayType:$result);
  let assemblyFormat = [{
    $inputs attr-dict `:` custom<ElementTypes>(type($result), type($inputs),
                                               ref($inputs))
  }];
  let hasVerifier = 1;
}

def UnpackedOpenArrayCastOp : SVOp<"unpacked_open_array_cast", [Pure]> {
  let summary = "views an unpacked array as an open array";
  let arguments = (ins UnpackedArrayType:$input);
  let results = (outs UnpackedOpenArrayType:$result);
  let assemblyFormat = [{
    $input attr-dict `:` functional-type($input, $result)
  }];
  let hasVerifier = 1;
}

def SFormatFOp : SVOp<"sformatf", [Pure]> {
  let summary = "a formatted string: $sformatf(format, args...)";
  let arguments = (ins StrAttr:$format_string,
                       Variadic<AnyType>:$substitutions);
  let results = (outs SVStringType:$result);
  let assemblyFormat = [{
    $format_string (`(` $substitutions^ `)` `:` qualified(type($substitutions)))?
    attr-dict `->` qualified(type($result))
  }];
}

def ConcatStrOp : SVOp<"string.concat", [Pure]> {
  let summary = "concatenated strings: {a, b, ...}";
  let arguments = (ins Variadic<SVStringType>:$inputs);
  let results = (outs SVStringType:$result);
  let assemblyFormat = [{
    `(` $inputs `)` attr-dict `:` custom<SameTypes>(type($result),
                                                    type($inputs), ref($inputs))
  }];
  let hasVerifier = 1;
}

def SystemFunctionOp : SVOp<"system", []> {
  let summary = "a call of a system function: $name(args...)";
  let arguments = (ins StrAttr:$fnName, Variadic<AnyType>:$args);
  let results = (outs AnyType:$result);
  let assemblyFormat = [{
    $fnName `(` $args `)` attr-dict `:` functional-type($args, $result)
  }];
  let hasVerifier = 1;
}

def SampledOp : SVOp<"system.sampled", [Pure, SameOperandsAndResultType]> {
  let summary = "the sampled value of an expression: $sampled(x)";
  let arguments = (ins AnyType:$expression);
  let results = (outs AnyType:$sampledValue);
  let assemblyFormat = "$expression attr-dict `:` qualified(type($expression))";
}

def TimeOp : SVOp<"system.time", [MemoryEffects<[MemRead]>]> {
  let summary = "the simulation time: $time";
  let results = (outs I64:$result);
  let assemblyFormat = "attr-dict `:` type($result)";
}

def STimeOp : SVOp<"system.stime", [MemoryEffects<[MemRead]>]> {
  let summary = "the simulation time, 32 bits: $stime";
  let results = (outs I32:$result);
  let assemblyFormat = "attr-dict `:` type($result)";
}

#endif // ORVIX_DIALECT_SV_SVEXPRESSIONS_TD
