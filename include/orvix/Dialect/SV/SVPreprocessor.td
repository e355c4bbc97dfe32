//===- SVPreprocessor.td - Macros, ifdef, include, verbatim -*- tablegen -*-===//
#ifndef ORVIX_DIALECT_SV_SVPREPROCESSOR_TD
#define ORVIX_DIALECT_SV_SVPREPROCESSOR_TD

include "orvix/Dialect/SV/SVDialect.td"
include "orvix/Dialect/SV/SVAttributes.td"
include "orvix/Dialect/HW/HWTypes.td"
include "mlir/IR/SymbolInterfaces.td"

//===----------------------------------------------------------------------===//
// Macros
//===----------------------------------------------------------------------===//

def MacroDeclOp : SVOp<"macro.decl", [Symbol, HasParent<"::mlir::ModuleOp">]> {
  let summary = "declares a macro name that other operations refer to";
  let description = [{
    The optional `args` make it a function-like macro; `verilogName` is the
    spelling in Verilog when it differs from the symbol.

        sv.macro.decl @SYNTHESIS
        sv.macro.decl @ASSERT_EQ(["a", "b"]) verilog "ASSERT_EQ_"
  }];
  let arguments = (ins SymbolNameAttr:$sym_name,
                       OptionalAttr<StrArrayAttr>:$args,
                       OptionalAttr<StrAttr>:$verilogName);
  let assemblyFormat = [{
    $sym_name (`(` $args^ `)`)? (`verilog` $verilogName^)? attr-dict
  }];
  let extraClassDeclaration = [{
    /// The identifier printed in directives: the Verilog name when set,
    /// else the symbol name.
    ::llvm::StringRef getMacroIdentifier() {
      return getVerilogName().value_or(getSymName());
    }
  }];
}

def MacroDefOp : SVOp<"macro.def", [
    DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "`define NAME[(args)] text";
  let arguments = (ins FlatSymbolRefAttr:$macroName,
                       StrAttr:$format_string,
                       DefaultValuedAttr<ArrayAttr, "{}">:$symbols);
  let assemblyFormat = [{
    $macroName $format_string (`symbols` $symbols^)? attr-dict
  }];
  let extraClassDeclaration = [{
    MacroDeclOp getReferencedMacro(const ::orvix::hw::HWSymbolCache *cache);
  }];
}

def MacroRefOp : SVOp<"macro.ref", [
    DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "a macro used as a statement: `NAME[(args)]";
  let arguments = (ins FlatSymbolRefAttr:$macroName,
                       Variadic<AnyType>:$inputs);
  let assemblyFormat = [{
    $macroName `(` $inputs `)` attr-dict (`:` qualified(type($inputs))^)?
  }];
  let extraClassDeclaration = [{
    MacroDeclOp getReferencedMacro(const ::orvix::hw::HWSymbolCache *cache);
  }];
}

def MacroErrorOp : SVOp<"macro.error", []> {
  let summary = "an error macro whose use stops elaboration: `_ERROR[_msg]";
  let arguments = (ins OptionalAttr<StrAttr>:$message);
  let assemblyFormat = "($message^)? attr-dict";
  let hasVerifier = 1;
  let extraClassDeclaration = [{
    /// The macro name printed after the grave accent.
    std::string getMacroIdentifier();
  }];
}

//===----------------------------------------------------------------------===//
// Conditional compilation
//===----------------------------------------------------------------------===//

class IfDefBase<string mnemonic, list<Trait> traits>
    : SVOp<mnemonic, traits # [NoTerminator, SingleBlock,
                               RecursiveMemoryEffects,
                               DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let description = [{
    Region 0 holds the code kept when the macro is defined (one block, maybe
    empty), region 1 the code kept otherwise (no block without `else`).

        sv.ifdef @SYNTHESIS { ... } else { ... }
  }];
  let arguments = (ins MacroIdentAttr:$cond);
  let regions = (region SizedRegion<1>:$thenRegion, MaxSizedRegion<1>:$elseRegion);
  let assemblyFormat = [{
    custom<MacroIdent>($cond) custom<ThenElseRegions>($thenRegion, $elseRegion) attr-dict
  }];
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::orvix::sv::MacroIdentAttr":$cond,
                   CArg<"::std::function<void()>", "{}">:$thenCtor,
                   CArg<"::std::function<void()>", "{}">:$elseCtor)>,
    OpBuilder<(ins "::llvm::StringRef":$macro,
                   CArg<"::std::function<void()>", "{}">:$thenCtor,
                   CArg<"::std::function<void()>", "{}">:$elseCtor)>
  ];
  let extraClassDeclaration = [{
    ::mlir::Block *getThenBlock() { return &getThenRegion().front(); }
    bool hasElse() { return !getElseRegion().empty(); }
    ::mlir::Block *getElseBlock() {
      return hasElse() ? &getElseRegion().front() : nullptr;
    }
    MacroDeclOp getReferencedMacro(const ::orvix::hw::HWSymbolCache *cache);
  }];
}

def IfDefOp : IfDefBase<"ifdef", [NonProceduralOp]> {
  let summary = "`ifdef MACRO ... `else ... `endif outside procedural code";
}

def IfDefProceduralOp : IfDefBase<"ifdef.procedural",
                                  [ProceduralOp, ProceduralRegion]> {
  let summary = "`ifdef MACRO ... `else ... `endif inside procedural code";
}

//===----------------------------------------------------------------------===//
// Text
//===----------------------------------------------------------------------===//

def IncludeOp : SVOp<"include", []> {
  let summary = "`include \"file\" (local) or `include <file> (system)";
  let arguments = (ins IncludeStyleAttr:$style, StrAttr:$target);
  let assemblyFormat = "$style $target attr-dict";
}

def VerbatimOp : SVOp<"verbatim", []> {
  let summary = "statements given as text, with placeholders";
  let description = [{
    "{{N}}" names operand N, or symbol N minus the operand count.

        sv.verbatim "assign {{0}} = {{1}};" (%a, %b) : i1, i1 symbols [@Top]
  }];
  let arguments = (ins StrAttr:$format_string,
                       Variadic<AnyType>:$substitutions,
                       DefaultValuedAttr<ArrayAttr, "{}">:$symbols);
  let assemblyFormat = [{
    $format_string (`(` $substitutions^ `)` `:` qualified(type($substitutions)))?
    (`symbols` $symbols^)? attr-dict
  }];
  let hasVerifier = 1;
  let builders = [
    OpBuilder<(ins "::llvm::StringRef":$text), [{
      build($_builder, $_state, text, ::mlir::ValueRange(),
            $_builder.getArrayAttr({}));
    }]>
  ];
}

def SVVerbatimSourceOp : SVOp<"verbatim.source", [Symbol,
                                                  HasParent<"::mlir::ModuleOp">]> {
  let summary = "a whole source text emitted into its own file";
  let arguments = (ins SymbolNameAttr:$sym_name, StrAttr:$content,
                       OptionalAttr<SVOutputFileAttr>:$output_file);
  let assemblyFormat = "$sym_name $content attr-dict";
}

def ReserveNamesOp : SVOp<"reserve_names", [HasParent<"::mlir::ModuleOp">]> {
  let summary = "names that no generated identifier may take";
  let arguments = (ins StrArrayAttr:$reservedNames);
  let assemblyFormat = "$reservedNames attr-dict";
}

#endif // ORVIX_DIALECT_SV_SVPREPROCESSOR_TD
