//===- SVEnums.td - Enumerations of the sv dialect ---------*- tablegen -*-===//
//
// Enumerations are stored as plain integer attributes so that arrays of them
// (the events of an always block) are arrays of integers.
//
//===----------------------------------------------------------------------===//
#ifndef ORVIX_DIALECT_SV_SVENUMS_TD
#define ORVIX_DIALECT_SV_SVENUMS_TD

include "mlir/IR/EnumAttr.td"

def AtPosEdge : I32EnumAttrCase<"AtPosEdge", 0, "posedge">;
def AtNegEdge : I32EnumAttrCase<"AtNegEdge", 1, "negedge">;
def AtEdge : I32EnumAttrCase<"AtEdge", 2, "edge">;
def EventControlAttr : I32EnumAttr<"EventControl", "edge of an event control",
                                   [AtPosEdge, AtNegEdge, AtEdge]> {
  let cppNamespace = "::orvix::sv";
}

def NoReset : I32EnumAttrCase<"NoReset", 0, "noreset">;
def SyncReset : I32EnumAttrCase<"SyncReset", 1, "syncreset">;
def AsyncReset : I32EnumAttrCase<"AsyncReset", 2, "asyncreset">;
def ResetTypeAttr : I32EnumAttr<"ResetType", "reset style of an always_ff",
                                [NoReset, SyncReset, AsyncReset]> {
  let cppNamespace = "::orvix::sv";
}

def CaseStmt : I32EnumAttrCase<"CaseStmt", 0, "case">;
def CaseXStmt : I32EnumAttrCase<"CaseXStmt", 1, "casex">;
def CaseZStmt : I32EnumAttrCase<"CaseZStmt", 2, "casez">;
def CaseStmtTypeAttr : I32EnumAttr<"CaseStmtType", "kind of case statement",
                                   [CaseStmt, CaseXStmt, CaseZStmt]> {
  let cppNamespace = "::orvix::sv";
}

def ValidationQualifierPlain
    : I32EnumAttrCase<"ValidationQualifierPlain", 0, "plain">;
def ValidationQualifierUnique
    : I32EnumAttrCase<"ValidationQualifierUnique", 1, "unique">;
def ValidationQualifierUnique0
    : I32EnumAttrCase<"ValidationQualifierUnique0", 2, "unique0">;
def ValidationQualifierPriority
    : I32EnumAttrCase<"ValidationQualifierPriority", 3, "priority">;
def ValidationQualifierTypeAttr
    : I32EnumAttr<"ValidationQualifierTypeEnum",
                  "validation qualifier of a case statement",
                  [ValidationQualifierPlain, ValidationQualifierUnique,
                   ValidationQualifierUnique0, ValidationQualifierPriority]> {
  let cppNamespace = "::orvix::sv";
}

def ModportInput : I32EnumAttrCase<"input", 0>;
def ModportOutput : I32EnumAttrCase<"output", 1>;
def ModportInOut : I32EnumAttrCase<"inout", 2>;
def ModportDirectionEnum
    : I32EnumAttr<"ModportDirection", "direction of a modport signal",
                  [ModportInput, ModportOutput, ModportInOut]> {
  let cppNamespace = "::orvix::sv";
  let genSpecializedAttr = 0;
}

def IncludeStyleLocal : I32EnumAttrCase<"Local", 0, "local">;
def IncludeStyleSystem : I32EnumAttrCase<"System", 1, "system">;
def IncludeStyleAttr
    : I32EnumAttr<"IncludeStyle", "quotes (local) or angle brackets (system)",
                  [IncludeStyleLocal, IncludeStyleSystem]> {
  let cppNamespace = "::orvix::sv";
}

def DeferImmediate : I32EnumAttrCase<"Immediate", 0, "immediate">;
def DeferObserved : I32EnumAttrCase<"Observed", 1, "observed">;
def DeferFinal : I32EnumAttrCase<"Final", 2, "final">;
def DeferAssertAttr
    : I32EnumAttr<"DeferAssert", "deferral of an immediate assertion",
                  [DeferImmediate, DeferObserved, DeferFinal]> {
  let cppNamespace = "::orvix::sv";
}

def MemBaseBin : I32EnumAttrCase<"MemBaseBin", 0, "bin">;
def MemBaseHex : I32EnumAttrCase<"MemBaseHex", 1, "hex">;
def MemBaseTypeAttr : I32EnumAttr<"MemBaseType", "number base of a $readmem file",
                                  [MemBaseBin, MemBaseHex]> {
  let cppNamespace = "::orvix::sv";
}

#endif // ORVIX_DIALECT_SV_SVENUMS_TD
