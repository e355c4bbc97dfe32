//===- VerifOps.td - Operations of the verif dialect -------*- tablegen -*-===//
#ifndef ORVIX_DIALECT_VERIF_VERIFOPS_TD
#define ORVIX_DIALECT_VERIF_VERIFOPS_TD

include "orvix/Dialect/Verif/VerifDialect.td"
include "orvix/Dialect/LTL/LTLTypes.td"
include "mlir/IR/RegionKindInterface.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

//===----------------------------------------------------------------------===//
// Assertions
//===----------------------------------------------------------------------===//

/// A check of a boolean, sequence or property, active only while the
/// optional enable is true. The label names the check in the output.
class PropertyCheckOp<string mnemonic, list<Trait> traits = []>
    : VerifOp<mnemonic, traits> {
  let arguments = (ins LTLAnyPropertyType:$property, Optional<I1>:$enable,
                       OptionalAttr<StrAttr>:$label);
  let assemblyFormat = [{
    $property (`if` $enable^)? (`label` $label^)? attr-dict
    `:` type($property)
  }];
}

def AssertOp : PropertyCheckOp<"assert"> {
  let summary = "the property must hold";
  let description = [{
        verif.assert %p if %en label "a1" : !ltl.property
  }];
}

def AssumeOp : PropertyCheckOp<"assume"> {
  let summary = "the property is taken to hold";
}

def CoverOp : PropertyCheckOp<"cover"> {
  let summary = "the property should be seen to hold at least once";
}

//===----------------------------------------------------------------------===//
// Contracts
//===----------------------------------------------------------------------===//

def ContractOp : VerifOp<"contract", [
    RecursiveMemoryEffects, NoTerminator, SingleBlock,
    DeclareOpInterfaceMethods<InferTypeOpInterface>,
    DeclareOpInterfaceMethods<RegionKindInterface>]> {
  let summary = "values forwarded unchanged, with requirements on them";
  let description = [{
    Each result is the input of the same index: a contract changes no
    value, it names the values that its body of `verif.require` and
    `verif.ensure` statements constrains. The body may use the results;
    it is optional.

        %r:2 = verif.contract %a, %b : i8, i1 {
          verif.require %b : i1
          verif.ensure %r#1 label "keeps_b" : i1
        }
  }];
  let arguments = (ins Variadic<AnyType>:$inputs);
  let results = (outs Variadic<AnyType>:$results);
  let regions = (region MaxSizedRegion<1>:$body);
  let assemblyFormat = [{
    ($inputs^ `:` type($inputs))? attr-dict-with-keyword ($body^)?
  }];
  let extraClassDeclaration = [{
    /// The input that result `index` forwards.
    ::mlir::Value getForwardedInput(unsigned index) {
      return getInputs()[index];
    }
  }];
}

class ContractClauseOp<string mnemonic>
    : PropertyCheckOp<mnemonic, [HasParent<"ContractOp">]>;

def RequireOp : ContractClauseOp<"require"> {
  let summary = "a precondition of the enclosing contract";
}

def EnsureOp : ContractClauseOp<"ensure"> {
  let summary = "a guarantee of the enclosing contract";
}

#endif // ORVIX_DIALECT_VERIF_VERIFOPS_TD
