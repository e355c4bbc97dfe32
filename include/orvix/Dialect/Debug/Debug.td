//===- Debug.td - Types and operations of the debug dialect -*- tablegen -*-===//
#ifndef ORVIX_DIALECT_DEBUG_DEBUG_TD
#define ORVIX_DIALECT_DEBUG_DEBUG_TD

include "orvix/Dialect/Debug/DebugDialect.td"
include "mlir/IR/AttrTypeBase.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

def ScopeTypeImpl : TypeDef<DebugDialect, "Scope"> {
  let mnemonic = "scope";
  let summary = "A source-level scope, such as a module instance";
}

def ScopeType : Type<CPred<"::llvm::isa<::orvix::debug::ScopeType>($_self)">,
                     "debug scope", "::orvix::debug::ScopeType">,
                BuildableType<"::orvix::debug::ScopeType::get($_builder.getContext())">;

def ScopeOp : DebugOp<"scope", [Pure]> {
  let summary = "An instance scope of the source design";
  let description = [{
    Names an instance and the source module it instantiates. Scopes nest
    through the optional parent scope; a scope within the module body that
    it describes needs no parent.

    ```mlir
    %top = debug.scope "top", "Top"
    %alu = debug.scope "alu", "ALU" scope %top
    ```
  }];
  let arguments = (ins StrAttr:$instanceName, StrAttr:$moduleName,
                       Optional<ScopeType>:$scope);
  let results = (outs ScopeType:$result);
  let assemblyFormat = [{
    $instanceName `,` $moduleName (`scope` $scope^)? attr-dict
  }];
  let hasVerifier = 1;
}

def VariableOp : DebugOp<"variable"> {
  let summary = "A named source-level variable and the value it holds";
  let description = [{
    ```mlir
    debug.variable "count", %count : i8
    debug.variable "flag", %f scope %alu : i1
    ```
  }];
  let arguments = (ins StrAttr:$name, AnyType:$value,
                       Optional<ScopeType>:$scope);
  let assemblyFormat = [{
    $name `,` $value (`scope` $scope^)? attr-dict `:` type($value)
  }];
  let hasVerifier = 1;
}

#endif // ORVIX_DIALECT_DEBUG_DEBUG_TD
