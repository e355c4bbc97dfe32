//===- LTLTypes.td - Types of the ltl dialect --------------*- tablegen -*-===//
#ifndef ORVIX_DIALECT_LTL_LTLTYPES_TD
#define ORVIX_DIALECT_LTL_LTLTYPES_TD

include "orvix/Dialect/LTL/LTLDialect.td"
include "mlir/IR/AttrTypeBase.td"

class LTLType<string name, string typeMnemonic>
    : TypeDef<LTLDialect, name> {
  let mnemonic = typeMnemonic;
}

def LTLSequenceType : LTLType<"Sequence", "sequence"> {
  let summary = "a sequence of boolean conditions over clock cycles";
}

def LTLPropertyType : LTLType<"Property", "property"> {
  let summary = "a temporal property";
}

/// Operands that take a single-cycle boolean or a sequence.
def LTLAnySequenceType : AnyTypeOf<[I1, LTLSequenceType],
                                   "an i1 or sequence">;

/// Operands that take a boolean, a sequence or a property.
def LTLAnyPropertyType : AnyTypeOf<[I1, LTLSequenceType, LTLPropertyType],
                                   "an i1, sequence or property">;

#endif // ORVIX_DIALECT_LTL_LTLTYPES_TD
