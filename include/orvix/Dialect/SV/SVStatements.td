//===- SVStatements.td - Assignments and procedural code ---*- tablegen -*-===//
#ifndef ORVIX_DIALECT_SV_SVSTATEMENTS_TD
#define ORVIX_DIALECT_SV_SVSTATEMENTS_TD

include "orvix/Dialect/SV/SVDialect.td"
include "orvix/Dialect/SV/SVAttributes.td"
include "orvix/Dialect/HW/HWTypes.td"
include "mlir/IR/OpAsmInterface.td"
include "mlir/IR/RegionKindInterface.td"

//===----------------------------------------------------------------------===//
// Assignments
//===----------------------------------------------------------------------===//

class AssignLikeOp<string mnemonic, list<Trait> traits>
    : SVOp<mnemonic, traits # [InOutTypeConstraint<"src", "dest">]> {
  let arguments = (ins Arg<InOutType, "destination", [MemWrite]>:$dest,
                       HWValueType:$src);
  let assemblyFormat = "$dest `,` $src attr-dict `:` qualified(type($src))";
}

def AssignOp : AssignLikeOp<"assign", [NonProceduralOp]> {
  let summary = "a continuous assignment: assign dest = src;";
}

def BPAssignOp : AssignLikeOp<"bpassign", [ProceduralOp]> {
  let summary = "a blocking assignment: dest = src;";
}

def PAssignOp : AssignLikeOp<"passign", [ProceduralOp]> {
  let summary = "a non-blocking assignment: dest <= src;";
}

def ForceOp : AssignLikeOp<"force", [ProceduralOp]> {
  let summary = "a procedural force: force dest = src;";
}

def ReleaseOp : SVOp<"release", [ProceduralOp]> {
  let summary = "ends a force: release dest;";
  let arguments = (ins Arg<InOutType, "destination", [MemWrite]>:$dest);
  let assemblyFormat = "$dest attr-dict `:` qualified(type($dest))";
}

def AliasOp : SVOp<"alias", [NonProceduralOp]> {
  let summary = "a net alias: alias a = b = ...;";
  let arguments = (ins Variadic<InOutType>:$aliases);
  let assemblyFormat = [{
    $aliases attr-dict `:` qualified(type($aliases))
  }];
  let hasVerifier = 1;
}

//===----------------------------------------------------------------------===//
// Process blocks
//===----------------------------------------------------------------------===//

class ProcessOp<string mnemonic, list<Trait> traits = []>
    : SVOp<mnemonic, traits # [ProceduralRegion, NonProceduralOp, NoTerminator,
                               SingleBlock, RecursiveMemoryEffects,
                               RecursivelySpeculatable]>;

def AlwaysOp : ProcessOp<"always"> {
  let summary = "always @(edge a or edge b ...) or always @*";
  let description = [{
        sv.always posedge %clk, negedge %rst { ... }
        sv.always { ... }        // always @*
  }];
  let arguments = (ins TypedArrayAttrBase<EventControlAttr, "events">:$events,
                       Variadic<I1>:$clocks);
  let regions = (region SizedRegion<1>:$body);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::llvm::ArrayRef<::orvix::sv::EventControl>":$events,
                   "::mlir::ValueRange":$clocks,
                   CArg<"::std::function<void()>", "{}">:$bodyCtor)>
  ];
  let extraClassDeclaration = [{
    struct Condition {
      EventControl event;
      ::mlir::Value value;
    };
    size_t getNumConditions() { return getEvents().size(); }
    Condition getCondition(size_t index);
    ::mlir::Block *getBodyBlock() { return &getBody().front(); }
  }];
}

def AlwaysCombOp : ProcessOp<"alwayscomb"> {
  let summary = "always_comb";
  let regions = (region SizedRegion<1>:$body);
  let assemblyFormat = "custom<ImplicitBlock>($body) attr-dict";
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins CArg<"::std::function<void()>", "{}">:$bodyCtor)>
  ];
  let extraClassDeclaration = [{
    ::mlir::Block *getBodyBlock() { return &getBody().front(); }
  }];
}

def AlwaysFFOp : ProcessOp<"alwaysff"> {
  let summary = "always_ff @(edge clock [or edge reset])";
  let description = [{
    Region 0 is the clocked body, region 1 the reset branch, taken when the
    reset is active. A synchronous reset is tested only inside the block; an
    asynchronous one also stands in the sensitivity list.

        sv.alwaysff(posedge %clk) { ... }
        sv.alwaysff(posedge %clk) { ... } (syncreset : posedge %rst) { ... }
  }];
  let arguments = (ins EventControlAttr:$clockEdge, I1:$clock,
                       DefaultValuedAttr<ResetTypeAttr,
                                         "::orvix::sv::ResetType::NoReset">:$resetStyle,
                       OptionalAttr<EventControlAttr>:$resetEdge,
                       Optional<I1>:$reset);
  let regions = (region SizedRegion<1>:$bodyBlk, AnyRegion:$resetBlk);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::orvix::sv::EventControl":$clockEdge, "::mlir::Value":$clock,
                   CArg<"::std::function<void()>", "{}">:$bodyCtor)>,
    OpBuilder<(ins "::orvix::sv::EventControl":$clockEdge, "::mlir::Value":$clock,
                   "::orvix::sv::ResetType":$resetStyle,
                   "::orvix::sv::EventControl":$resetEdge, "::mlir::Value":$reset,
                   CArg<"::std::function<void()>", "{}">:$bodyCtor,
                   CArg<"::std::function<void()>", "{}">:$resetCtor)>
  ];
  let extraClassDeclaration = [{
    ::mlir::Block *getBodyBlock() { return &getBodyBlk().front(); }
    /// The reset branch, or null without reset.
    ::mlir::Block *getResetBlock() {
      return getResetBlk().empty() ? nullptr : &getResetBlk().front();
    }
  }];
}

def InitialOp : ProcessOp<"initial"> {
  let summary = "initial";
  let regions = (region SizedRegion<1>:$body);
  let assemblyFormat = "custom<ImplicitBlock>($body) attr-dict";
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins CArg<"::std::function<void()>", "{}">:$bodyCtor)>
  ];
  let extraClassDeclaration = [{
    ::mlir::Block *getBodyBlock() { return &getBody().front(); }
  }];
}

//===----------------------------------------------------------------------===//
// Control flow
//===----------------------------------------------------------------------===//

def IfOp : SVOp<"if", [ProceduralRegion, ProceduralOp, NoTerminator,
                       SingleBlock, RecursiveMemoryEffects,
                       RecursivelySpeculatable]> {
  let summary = "if (cond) ... else ...";
  let arguments = (ins I1:$cond);
  let regions = (region SizedRegion<1>:$thenRegion, AnyRegion:$elseRegion);
  let assemblyFormat = [{
    $cond custom<ThenElseRegions>($thenRegion, $elseRegion) attr-dict
  }];
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::mlir::Value":$cond,
                   CArg<"::std::function<void()>", "{}">:$thenCtor,
                   CArg<"::std::function<void()>", "{}">:$elseCtor)>
  ];
  let extraClassDeclaration = [{
    ::mlir::Block *getThenBlock() { return &getThenRegion().front(); }
    bool hasElse() { return !getElseRegion().empty(); }
    ::mlir::Block *getElseBlock() {
      return hasElse() ? &getElseRegion().front() : nullptr;
    }
  }];
}

def CaseOp : SVOp<"case", [ProceduralRegion, ProceduralOp, NoTerminator,
                           SingleBlock, RecursiveMemoryEffects,
                           RecursivelySpeculatable]> {
  let summary = "case / casex / casez with bit, enum, value and default items";
  let description = [{
    Each item has a pattern in `casePatterns` and a region:
    - an integer attribute of width 2N: N pattern bits, two bits each
      (0, 1, x, z), written `bNNN` from the highest bit down;
    - an hw enum field attribute;
    - the marker #sv.case_expr_pattern: the next `caseValues` operand;
    - a unit attribute: `default`.

        sv.case casez %sel : i2
        case b0x: { ... }
        case %v: { ... }
        case default: { ... }
  }];
  let arguments = (ins
      DefaultValuedAttr<CaseStmtTypeAttr, "::orvix::sv::CaseStmtType::CaseStmt">:$caseStyle,
      HWValueType:$cond, ArrayAttr:$casePatterns,
      Variadic<HWValueType>:$caseValues,
      DefaultValuedAttr<ValidationQualifierTypeAttr,
          "::orvix::sv::ValidationQualifierTypeEnum::ValidationQualifierPlain">:$validationQualifier);
  let regions = (region VariadicRegion<SizedRegion<1>>:$caseRegions);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let extraClassDeclaration = [{
    /// The items in order, each with its pattern and block.
    ::llvm::SmallVector<::orvix::sv::CaseInfo, 4> getCases();
  }];
}

def ForOp : SVOp<"for", [ProceduralRegion, ProceduralOp, NoTerminator,
                         SingleBlock, RecursiveMemoryEffects,
                         DeclareOpInterfaceMethods<OpAsmOpInterface,
                             ["getAsmBlockArgumentNames"]>]> {
  let summary = "for (logic [N-1:0] i = lb; i < ub; i += step) begin ... end";
  let description = [{
    The body's single argument is the induction variable; its name is kept
    in `inductionVarName`.

        sv.for %i = %lb to %ub step %step : i8 { ... }
  }];
  let arguments = (ins HWIntegerType:$lowerBound, HWIntegerType:$upperBound,
                       HWIntegerType:$step, StrAttr:$inductionVarName);
  let regions = (region SizedRegion<1>:$body);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let extraClassDeclaration = [{
    ::mlir::Block *getBodyBlock() { return &getBody().front(); }
    ::mlir::BlockArgument getInductionVar() { return getBody().getArgument(0); }
  }];
}

def OrderedOutputOp : SVOp<"ordered", [NoTerminator, SingleBlock,
                                       NonProceduralOp]> {
  let summary = "a group of statements whose order must be kept";
  let regions = (region SizedRegion<1>:$body);
  let assemblyFormat = "custom<ImplicitBlock>($body) attr-dict";
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins CArg<"::std::function<void()>", "{}">:$bodyCtor)>
  ];
  let extraClassDeclaration = [{
    ::mlir::Block *getBodyBlock() { return &getBody().front(); }
  }];
}

#endif // ORVIX_DIALECT_SV_SVSTATEMENTS_TD
