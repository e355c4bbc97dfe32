//===- CombDialect.td - The comb dialect -------------------*- tablegen -*-===//
#ifndef ORVIX_DIALECT_COMB_COMBDIALECT_TD
#define ORVIX_DIALECT_COMB_COMBDIALECT_TD

include "mlir/IR/OpBase.td"

def CombDialect : Dialect {
  let name = "comb";
  let cppNamespace = "::orvix::comb";
  let summary = "Combinational logic: arithmetic, bitwise, comparison and "
                "bit-slicing operators";
  // Folded constants become hw.constant operations, and operands may have the
  // hw dialect's parametric integer type.
  let hasConstantMaterializer = 1;
  let dependentDialects = ["::orvix::hw::HWDialect"];
  let description = [{
    The comb dialect holds the side-effect-free operators of a hardware
    design. Every operator works on bit vectors (signless integers of any
    width, including zero; arithmetic, comparison and selection also take
    the hw dialect's parametric-width integers) and has a direct form in
    SystemVerilog.

    Every operator may carry the unit attribute `twoState`, printed as the
    keyword `bin` right after the mnemonic: the operator then only ever sees
    and produces 0 and 1 bits, never X or Z.
  }];
}

class CombOp<string mnemonic, list<Trait> traits = []>
    : Op<CombDialect, mnemonic, traits>;

#endif // ORVIX_DIALECT_COMB_COMBDIALECT_TD
