//===- SVGenerate.td - Generate constructs -----------------*- tablegen -*-===//
#ifndef ORVIX_DIALECT_SV_SVGENERATE_TD
#define ORVIX_DIALECT_SV_SVGENERATE_TD

include "orvix/Dialect/SV/SVDialect.td"
include "orvix/Dialect/SV/SVAttributes.td"

def GenerateOp : SVOp<"generate", [NoTerminator, SingleBlock,
                                   NonProceduralOp]> {
  let summary = "generate begin: name ... end: name endgenerate";
  let arguments = (ins StrAttr:$sym_name);
  let regions = (region SizedRegion<1>:$body);
  let assemblyFormat = "$sym_name custom<ImplicitBlock>($body) attr-dict";
  let extraClassDeclaration = [{
    ::mlir::Block *getBodyBlock() { return &getBody().front(); }
  }];
}

def GenerateCaseOp : SVOp<"generate.case", [NoTerminator, SingleBlock,
                                            NonProceduralOp]> {
  let summary = "an elaboration-time case over a parameter value";
  let description = [{
    Each case has a pattern (a typed attribute, or a unit attribute for
    `default`), a name for its block and a region.

        sv.generate.case #hw.param.decl.ref<"MODE"> : i2 [
          case 0 : i2 "zero" { ... }
          default "other" { ... }
        ]
  }];
  let arguments = (ins ParamValueAttr:$cond, ArrayAttr:$casePatterns,
                       StrArrayAttr:$caseNames);
  let regions = (region VariadicRegion<SizedRegion<1>>:$caseRegions);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
}

def GenerateForOp : SVOp<"generate.for", [NoTerminator, SingleBlock,
                                          NonProceduralOp]> {
  let summary = "for (genvar i = lb; i < ub; i += step) begin : name";
  let description = [{
    The bounds and step are parameter values; `genvarName` names the loop
    variable.

        sv.generate.for "i" = 0 to 8 step 1 : i32 block "lanes" { ... }
  }];
  let arguments = (ins StrAttr:$genvarName, ParamValueAttr:$lowerBound,
                       ParamValueAttr:$upperBound, ParamValueAttr:$step,
                       DefaultValuedStrAttr<StrAttr, "">:$genBlockName);
  let regions = (region SizedRegion<1>:$body);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let extraClassDeclaration = [{
    ::mlir::Block *getBodyBlock() { return &getBody().front(); }
  }];
}

#endif // ORVIX_DIALECT_SV_SVGENERATE_TD
