//===- Emit.td - Operations of the emit dialect ------------*- tablegen -*-===//
#ifndef ORVIX_DIALECT_EMIT_EMIT_TD
#define ORVIX_DIALECT_EMIT_EMIT_TD

include "orvix/Dialect/Emit/EmitDialect.td"
include "mlir/IR/OpAsmInterface.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/IR/RegionKindInterface.td"

def FileOp : EmitOp<"file", [
    DeclareOpInterfaceMethods<Symbol, ["isOptionalSymbol"]>,
    SingleBlock, NoTerminator, NoRegionArguments,
    RegionKindInterface, HasParent<"mlir::ModuleOp">]> {
  let summary = "An output file and the items written into it";
  let description = [{
    The body lists, in order, what the file contains. The optional symbol
    lets file lists name the file.

    ```mlir
    emit.file "top.sv" sym @top_file {
      emit.verbatim "// generated"
      emit.ref @Top
    }
    ```
  }];
  let arguments = (ins StrAttr:$file_name,
                       OptionalAttr<SymbolNameAttr>:$sym_name);
  let regions = (region MinSizedRegion<1>:$body);
  let assemblyFormat = [{
    $file_name (`sym` $sym_name^)? attr-dict-with-keyword $body
  }];
  let hasVerifier = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::llvm::StringRef":$fileName,
                   CArg<"::mlir::StringAttr", "{}">:$symName,
                   CArg<"::llvm::function_ref<void()>", "{}">:$bodyBuilder)>
  ];
  let extraClassDeclaration = [{
    ::mlir::Block *getBodyBlock() { return &getBody().front(); }

    // The body holds declarative items, not a data flow.
    static ::mlir::RegionKind getRegionKind(unsigned) {
      return ::mlir::RegionKind::Graph;
    }
  }];
}

def FileListOp : EmitOp<"file_list", [
    DeclareOpInterfaceMethods<Symbol, ["isOptionalSymbol"]>,
    DeclareOpInterfaceMethods<SymbolUserOpInterface>,
    HasParent<"mlir::ModuleOp">]> {
  let summary = "An output file listing the names of other output files";
  let description = [{
    Writes the file names of the referenced `emit.file` (or `emit.file_list`)
    operations, one per line, in the order given.

    ```mlir
    emit.file_list "sources.f", [@a_file, @b_file] sym @sources
    ```
  }];
  let arguments = (ins StrAttr:$file_name,
                       FlatSymbolRefArrayAttr:$files,
                       OptionalAttr<SymbolNameAttr>:$sym_name);
  let assemblyFormat = [{
    $file_name `,` $files (`sym` $sym_name^)? attr-dict
  }];
  let hasVerifier = 1;
}

def FragmentOp : EmitOp<"fragment", [
    Symbol, SingleBlock, NoTerminator, NoRegionArguments,
    RegionKindInterface, HasParent<"mlir::ModuleOp">]> {
  let summary = "Shared content placed once in front of the users in a file";
  let description = [{
    Operations that carry an "emit.fragments" array naming this fragment get
    its body written once per output file, before the first of them.

    ```mlir
    emit.fragment @DefineWidth {
      emit.verbatim "`define WIDTH 8"
    }
    ```
  }];
  let arguments = (ins SymbolNameAttr:$sym_name);
  let regions = (region MinSizedRegion<1>:$body);
  let assemblyFormat = "$sym_name attr-dict-with-keyword $body";
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::llvm::StringRef":$symName,
                   CArg<"::llvm::function_ref<void()>", "{}">:$bodyBuilder)>
  ];
  let extraClassDeclaration = [{
    ::mlir::Block *getBodyBlock() { return &getBody().front(); }

    static ::mlir::RegionKind getRegionKind(unsigned) {
      return ::mlir::RegionKind::Graph;
    }
  }];
}

def RefOp : EmitOp<"ref", [
    DeclareOpInterfaceMethods<SymbolUserOpInterface>,
    ParentOneOf<["FileOp", "FragmentOp"]>]> {
  let summary = "Writes a definition found elsewhere into the enclosing file";
  let description = [{
    The target is the symbol of a top-level definition (a module, function,
    type scope and the like); its text appears here.

    ```mlir
    emit.ref @Top
    ```
  }];
  let arguments = (ins SymbolRefAttr:$target);
  let assemblyFormat = "$target attr-dict";
}

def VerbatimOp : EmitOp<"verbatim", [
    ParentOneOf<["FileOp", "FragmentOp"]>]> {
  let summary = "Text written into the enclosing file as it is";
  let description = [{
    Each line of the text is written exactly as given.

    ```mlir
    emit.verbatim "// line one\n// line two"
    ```
  }];
  let arguments = (ins StrAttr:$text);
  let assemblyFormat = "$text attr-dict";
}

#endif // ORVIX_DIALECT_EMIT_EMIT_TD
