//===- CombEnums.td - Enumerations of the comb dialect -----*- tablegen -*-===//
#ifndef ORVIX_DIALECT_COMB_COMBENUMS_TD
#define ORVIX_DIALECT_COMB_COMBENUMS_TD

include "mlir/IR/EnumAttr.td"

// The numbering is relied upon (for example by code that tabulates the value
// of a comparison of two equal operands), so never reorder these cases.
def ICmpPredicate : I32EnumAttr<"ICmpPredicate",
    "the comparison performed by comb.icmp", [
      I32EnumAttrCase<"eq", 0>,
      I32EnumAttrCase<"ne", 1>,
      I32EnumAttrCase<"slt", 2>,
      I32EnumAttrCase<"sle", 3>,
      I32EnumAttrCase<"sgt", 4>,
      I32EnumAttrCase<"sge", 5>,
      I32EnumAttrCase<"ult", 6>,
      I32EnumAttrCase<"ule", 7>,
      I32EnumAttrCase<"ugt", 8>,
      I32EnumAttrCase<"uge", 9>,
      // Case equality: X and Z bits compare as values.
      I32EnumAttrCase<"ceq", 10>,
      I32EnumAttrCase<"cne", 11>,
      // Wildcard equality: X and Z bits of the right operand match anything.
      I32EnumAttrCase<"weq", 12>,
      I32EnumAttrCase<"wne", 13>
    ]> {
  let cppNamespace = "::orvix::comb";
}

#endif // ORVIX_DIALECT_COMB_COMBENUMS_TD
