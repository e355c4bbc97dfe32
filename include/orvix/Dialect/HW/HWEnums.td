//===- HWEnums.td - Enumerations of the hw dialect ---------*- tablegen -*-===//
//
// Kept apart from the attribute definitions so that other dialects can
// include HWAttributes.td without generating these enums a second time.
//
//===----------------------------------------------------------------------===//
#ifndef ORVIX_DIALECT_HW_HWENUMS_TD
#define ORVIX_DIALECT_HW_HWENUMS_TD

include "mlir/IR/EnumAttr.td"

/// Opcodes of parameter expressions.
def PEO_Add : I32EnumAttrCase<"Add", 0, "add">;
def PEO_Mul : I32EnumAttrCase<"Mul", 1, "mul">;
def PEO_And : I32EnumAttrCase<"And", 2, "and">;
def PEO_Or : I32EnumAttrCase<"Or", 3, "or">;
def PEO_Xor : I32EnumAttrCase<"Xor", 4, "xor">;
def PEO_Shl : I32EnumAttrCase<"Shl", 5, "shl">;
def PEO_ShrU : I32EnumAttrCase<"ShrU", 6, "shru">;
def PEO_ShrS : I32EnumAttrCase<"ShrS", 7, "shrs">;
def PEO_DivU : I32EnumAttrCase<"DivU", 8, "divu">;
def PEO_DivS : I32EnumAttrCase<"DivS", 9, "divs">;
def PEO_ModU : I32EnumAttrCase<"ModU", 10, "modu">;
def PEO_ModS : I32EnumAttrCase<"ModS", 11, "mods">;
def PEO_CLog2 : I32EnumAttrCase<"CLog2", 12, "clog2">;
def PEO_StrConcat : I32EnumAttrCase<"StrConcat", 13, "str.concat">;

def PEO : I32EnumAttr<"PEO", "parameter expression opcode",
    [PEO_Add, PEO_Mul, PEO_And, PEO_Or, PEO_Xor, PEO_Shl, PEO_ShrU, PEO_ShrS,
     PEO_DivU, PEO_DivS, PEO_ModU, PEO_ModS, PEO_CLog2, PEO_StrConcat]> {
  let cppNamespace = "::orvix::hw";
  let genSpecializedAttr = 0;
}

#endif // ORVIX_DIALECT_HW_HWENUMS_TD
