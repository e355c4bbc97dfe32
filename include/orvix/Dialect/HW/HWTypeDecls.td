//===- HWTypeDecls.td - Type declarations ------------------*- tablegen -*-===//
#ifndef ORVIX_DIALECT_HW_HWTYPEDECLS_TD
#define ORVIX_DIALECT_HW_HWTYPEDECLS_TD

include "orvix/Dialect/HW/HWAttributes.td"
include "orvix/Dialect/HW/HWTypes.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/IR/RegionKindInterface.td"

def TypeScopeOp : HWOp<"type_scope", [
    Symbol, SymbolTable, SingleBlock, NoTerminator, NoRegionArguments]> {
  let summary = "a namespace of type declarations";
  let arguments = (ins SymbolNameAttr:$sym_name,
                       OptionalAttr<OutputFileAttr>:$output_file);
  let regions = (region SizedRegion<1>:$body);
  let assemblyFormat = "$sym_name attr-dict-with-keyword $body";
  let hasVerifier = 1;
  let builders = [
    OpBuilder<(ins "::llvm::StringRef":$name), [{
      build($_builder, $_state, $_builder.getStringAttr(name),
            ::orvix::hw::OutputFileAttr());
    }]>
  ];
  let extraClassDeclaration = [{
    ::mlir::Block *getBodyBlock() {
      if (getBody().empty())
        getBody().emplaceBlock();
      return &getBody().front();
    }
  }];
}

def TypedeclOp : HWOp<"typedecl", [Symbol, HasParent<"TypeScopeOp">]> {
  let summary = "a named type (a typedef)";
  let arguments = (ins SymbolNameAttr:$sym_name,
                       TypeAttr:$type,
                       OptionalAttr<StrAttr>:$verilogName);
  let assemblyFormat = [{
    $sym_name (`,` $verilogName^)? `:` $type attr-dict
  }];
  let builders = [
    OpBuilder<(ins "::llvm::StringRef":$name, "::mlir::Type":$type), [{
      build($_builder, $_state, $_builder.getStringAttr(name), type,
            ::mlir::StringAttr());
    }]>
  ];
  let extraClassDeclaration = [{
    /// The Verilog name when one is given, else the symbol name.
    ::llvm::StringRef getPreferredName();
    /// The alias type `!hw.typealias<@scope::@name, type>` naming this
    /// declaration.
    ::orvix::hw::TypeAliasType getAliasType();
  }];
}

#endif // ORVIX_DIALECT_HW_HWTYPEDECLS_TD
