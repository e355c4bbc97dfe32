//===- SVVerification.td - Assertions and simulation tasks -*- tablegen -*-===//
#ifndef ORVIX_DIALECT_SV_SVVERIFICATION_TD
#define ORVIX_DIALECT_SV_SVVERIFICATION_TD

include "orvix/Dialect/SV/SVDialect.td"
include "orvix/Dialect/SV/SVAttributes.td"
include "orvix/Dialect/SV/SVExpressions.td"
include "orvix/Dialect/HW/HWTypes.td"

//===----------------------------------------------------------------------===//
// Immediate assertions
//===----------------------------------------------------------------------===//

class ImmediateAssertionOp<string mnemonic>
    : SVOp<mnemonic, [ProceduralOp]> {
  let description = [{
        sv.assert %c, immediate
        sv.assume %c, observed label "L1" message "bad %d"(%x) : i8
  }];
  let arguments = (ins I1:$expression, DeferAssertAttr:$defer,
                       OptionalAttr<StrAttr>:$label,
                       OptionalAttr<StrAttr>:$message,
                       Variadic<AnyType>:$substitutions);
  let assemblyFormat = [{
    $expression `,` $defer (`label` $label^)?
    (`message` $message^ (`(` $substitutions^ `)` `:`
                          qualified(type($substitutions)))?)? attr-dict
  }];
  let hasVerifier = 1;
}

def AssertOp : ImmediateAssertionOp<"assert"> {
  let summary = "an immediate assertion";
}
def AssumeOp : ImmediateAssertionOp<"assume"> {
  let summary = "an immediate assumption";
}
def CoverOp : ImmediateAssertionOp<"cover"> {
  let summary = "an immediate cover statement";
}

//===----------------------------------------------------------------------===//
// Concurrent assertions
//===----------------------------------------------------------------------===//

class ConcurrentAssertionOp<string mnemonic>
    : SVOp<mnemonic, [NonProceduralOp]> {
  let description = [{
        sv.assert.concurrent posedge %clk, %p label "L" message "m"(%x) : i8
  }];
  let arguments = (ins EventControlAttr:$event, I1:$clock, I1:$property,
                       OptionalAttr<StrAttr>:$label,
                       OptionalAttr<StrAttr>:$message,
                       Variadic<AnyType>:$substitutions);
  let assemblyFormat = [{
    $event $clock `,` $property (`label` $label^)?
    (`message` $message^ (`(` $substitutions^ `)` `:`
                          qualified(type($substitutions)))?)? attr-dict
  }];
  let hasVerifier = 1;
}

def AssertConcurrentOp : ConcurrentAssertionOp<"assert.concurrent"> {
  let summary = "assert property (@(edge clk) p)";
}
def AssumeConcurrentOp : ConcurrentAssertionOp<"assume.concurrent"> {
  let summary = "assume property (@(edge clk) p)";
}
def CoverConcurrentOp : ConcurrentAssertionOp<"cover.concurrent"> {
  let summary = "cover property (@(edge clk) p)";
}

//===----------------------------------------------------------------------===//
// Property assertions
//===----------------------------------------------------------------------===//

/// An i1 or a sequence or property of the ltl dialect.
def SVPropertyLikeType : Type<CPred<"::orvix::sv::isPropertyLikeType($_self)">,
                              "an i1, sequence or property">;

class PropertyAssertionOp<string mnemonic>
    : SVOp<mnemonic, [AttrSizedOperandSegments]> {
  let description = [{
    The clock and the disable condition are optional; inside procedural
    code an i1 property prints as an immediate assertion.

        sv.assert_property %p on posedge %clk disable_iff %rst label "L"
            : !ltl.property
  }];
  let arguments = (ins SVPropertyLikeType:$property,
                       OptionalAttr<EventControlAttr>:$event,
                       Optional<I1>:$clock, Optional<I1>:$disable,
                       OptionalAttr<StrAttr>:$label);
  let assemblyFormat = [{
    $property (`on` $event^ $clock)? (`disable_iff` $disable^)?
    (`label` $label^)? attr-dict `:` qualified(type($property))
  }];
  let hasVerifier = 1;
}

def AssertPropertyOp : PropertyAssertionOp<"assert_property"> {
  let summary = "assert property (...)";
}
def AssumePropertyOp : PropertyAssertionOp<"assume_property"> {
  let summary = "assume property (...)";
}
def CoverPropertyOp : PropertyAssertionOp<"cover_property"> {
  let summary = "cover property (...)";
}

//===----------------------------------------------------------------------===//
// Simulation control
//===----------------------------------------------------------------------===//

def StopOp : SVOp<"stop", [ProceduralOp]> {
  let summary = "$stop[(verbosity)]";
  let arguments = (ins DefaultValuedAttr<ConfinedAttr<I8Attr,
                           [IntMinValue<0>, IntMaxValue<2>]>, "1">:$verbosity);
  let assemblyFormat = "($verbosity^)? attr-dict";
}

def FinishOp : SVOp<"finish", [ProceduralOp]> {
  let summary = "$finish[(verbosity)]";
  let arguments = (ins DefaultValuedAttr<ConfinedAttr<I8Attr,
                           [IntMinValue<0>, IntMaxValue<2>]>, "1">:$verbosity);
  let assemblyFormat = "($verbosity^)? attr-dict";
}

def ExitOp : SVOp<"exit", [ProceduralOp]> {
  let summary = "$exit";
  let assemblyFormat = "attr-dict";
}

//===----------------------------------------------------------------------===//
// Severity messages
//===----------------------------------------------------------------------===//

/// Elaboration-time severity tasks stand outside procedural code; the
/// procedural forms are run-time tasks.
class SeverityMessageOp<string mnemonic, list<Trait> traits>
    : SVOp<mnemonic, traits> {
  let arguments = (ins OptionalAttr<StrAttr>:$message,
                       Variadic<AnyType>:$substitutions);
  let assemblyFormat = [{
    ($message^ (`(` $substitutions^ `)` `:` qualified(type($substitutions)))?)?
    attr-dict
  }];
  let hasVerifier = 1;
}

class FatalMessageOp<string mnemonic, list<Trait> traits>
    : SVOp<mnemonic, traits> {
  let arguments = (ins DefaultValuedAttr<ConfinedAttr<I8Attr,
                           [IntMinValue<0>, IntMaxValue<2>]>, "1">:$verbosity,
                       OptionalAttr<StrAttr>:$message,
                       Variadic<AnyType>:$substitutions);
  let assemblyFormat = [{
    (`verbosity` $verbosity^)?
    ($message^ (`(` $substitutions^ `)` `:` qualified(type($substitutions)))?)?
    attr-dict
  }];
  let hasVerifier = 1;
}

def FatalOp : FatalMessageOp<"fatal", [NonProceduralOp]> {
  let summary = "elaboration-time $fatal";
}
def FatalProceduralOp : FatalMessageOp<"fatal.procedural", [ProceduralOp]> {
  let summary = "run-time $fatal";
}
def ErrorOp : SeverityMessageOp<"error", [NonProceduralOp]> {
  let summary = "elaboration-time $error";
}
def ErrorProceduralOp : SeverityMessageOp<"error.procedural", [ProceduralOp]> {
  let summary = "run-time $error";
}
def WarningOp : SeverityMessageOp<"warning", [NonProceduralOp]> {
  let summary = "elaboration-time $warning";
}
def WarningProceduralOp : SeverityMessageOp<"warning.procedural",
                                            [ProceduralOp]> {
  let summary = "run-time $warning";
}
def InfoOp : SeverityMessageOp<"info", [NonProceduralOp]> {
  let summary = "elaboration-time $info";
}
def InfoProceduralOp : SeverityMessageOp<"info.procedural", [ProceduralOp]> {
  let summary = "run-time $info";
}

//===----------------------------------------------------------------------===//
// File output and memory loading
//===----------------------------------------------------------------------===//

def WriteOp : SVOp<"write", [ProceduralOp]> {
  let summary = "$write(format, args...)";
  let arguments = (ins StrAttr:$format_string,
                       Variadic<AnyType>:$substitutions);
  let assemblyFormat = [{
    $format_string (`(` $substitutions^ `)` `:` qualified(type($substitutions)))?
    attr-dict
  }];
}

def FWriteOp : SVOp<"fwrite", [ProceduralOp]> {
  let summary = "$fwrite(fd, format, args...)";
  let arguments = (ins I32:$fd, StrAttr:$format_string,
                       Variadic<AnyType>:$substitutions);
  let assemblyFormat = [{
    $fd `,` $format_string
    (`(` $substitutions^ `)` `:` qualified(type($substitutions)))? attr-dict
  }];
}

def FFlushOp : SVOp<"fflush", [ProceduralOp]> {
  let summary = "$fflush([fd])";
  let arguments = (ins Optional<I32>:$fd);
  let assemblyFormat = "(`fd` $fd^)? attr-dict";
}

def FCloseOp : SVOp<"fclose", [ProceduralOp]> {
  let summary = "$fclose(fd)";
  let arguments = (ins I32:$fd);
  let assemblyFormat = "$fd attr-dict";
}

def ReadMemOp : SVOp<"readmem", [ProceduralOp]> {
  let summary = "$readmemb / $readmemh(file, memory)";
  let arguments = (ins Arg<InOutType, "memory", [MemWrite]>:$dest,
                       StrAttr:$filename, MemBaseTypeAttr:$base);
  let assemblyFormat = [{
    $dest `,` $filename `,` $base attr-dict `:` qualified(type($dest))
  }];
  let hasVerifier = 1;
}

#endif // ORVIX_DIALECT_SV_SVVERIFICATION_TD
