//===- LTLEnums.td - Enumerations of the ltl dialect -------*- tablegen -*-===//
#ifndef ORVIX_DIALECT_LTL_LTLENUMS_TD
#define ORVIX_DIALECT_LTL_LTLENUMS_TD

include "orvix/Dialect/LTL/LTLDialect.td"
include "mlir/IR/EnumAttr.td"

def ClockEdgePos : I32EnumAttrCase<"Pos", 0, "posedge">;
def ClockEdgeNeg : I32EnumAttrCase<"Neg", 1, "negedge">;
def ClockEdgeBoth : I32EnumAttrCase<"Both", 2, "edge">;

/// Printed as the bare keyword: `posedge`, `negedge` or `edge`.
def ClockEdgeAttr : I32EnumAttr<"ClockEdge", "clock edge",
                                [ClockEdgePos, ClockEdgeNeg, ClockEdgeBoth]> {
  let cppNamespace = "::orvix::ltl";
}

#endif // ORVIX_DIALECT_LTL_LTLENUMS_TD
