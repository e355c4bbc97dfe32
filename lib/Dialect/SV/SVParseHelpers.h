//===- SVParseHelpers.h - Custom directives of sv assembly -----*- C++ -*-===//
//
// Parsers and printers named by the `custom<...>` directives of the sv
// assembly formats, shared by the generated code of every op part.
//
//===----------------------------------------------------------------------===//
#ifndef ORVIX_LIB_DIALECT_SV_SVPARSEHELPERS_H
#define ORVIX_LIB_DIALECT_SV_SVPARSEHELPERS_H

#include "orvix/Dialect/SV/SVOps.h"

#include "mlir/IR/OpImplementation.h"

namespace orvix {
namespace sv {

/// `sym @name` or `sym #hw.innerSym<...>`, or nothing.
mlir::ParseResult parseInnerSym(mlir::OpAsmParser &parser,
                                hw::InnerSymAttr &sym);
void printInnerSym(mlir::OpAsmPrinter &p, mlir::Operation *op,
                   hw::InnerSymAttr sym);

/// A declaration's name defaults to the SSA name of its result; `name "..."`
/// spells it out where the printed SSA name differs.
mlir::ParseResult parseImplicitSSAName(mlir::OpAsmParser &parser,
                                       mlir::StringAttr &name);
void printImplicitSSAName(mlir::OpAsmPrinter &p, mlir::Operation *op,
                          mlir::StringAttr name);
/// Whether `name` is printed by printImplicitSSAName (and so must not be
/// printed again in the attribute dictionary).
bool isImplicitSSANameElided(mlir::OpAsmPrinter &p, mlir::Operation *op,
                             mlir::StringAttr name);

/// `+:` or `-:` of a part-select.
mlir::ParseResult parsePartSelectDirection(mlir::OpAsmParser &parser,
                                           mlir::UnitAttr &decrement);
void printPartSelectDirection(mlir::OpAsmPrinter &p, mlir::Operation *op,
                              mlir::UnitAttr decrement);

/// `"a", "b", "terminal"`.
mlir::ParseResult parseXMRPath(mlir::OpAsmParser &parser,
                               mlir::ArrayAttr &path,
                               mlir::StringAttr &terminal);
void printXMRPath(mlir::OpAsmPrinter &p, mlir::Operation *op,
                  mlir::ArrayAttr path, mlir::StringAttr terminal);

/// The result type, from which the operand types follow: its array element
/// (ElementTypes) or the result type itself (SameTypes).
mlir::ParseResult
parseElementTypes(mlir::OpAsmParser &parser, mlir::Type &resultType,
                  llvm::SmallVectorImpl<mlir::Type> &types,
                  llvm::ArrayRef<mlir::OpAsmParser::UnresolvedOperand> operands);
void printElementTypes(mlir::OpAsmPrinter &p, mlir::Operation *op,
                       mlir::Type resultType, mlir::TypeRange types,
                       mlir::ValueRange operands);
mlir::ParseResult
parseSameTypes(mlir::OpAsmParser &parser, mlir::Type &resultType,
               llvm::SmallVectorImpl<mlir::Type> &types,
               llvm::ArrayRef<mlir::OpAsmParser::UnresolvedOperand> operands);
void printSameTypes(mlir::OpAsmPrinter &p, mlir::Operation *op,
                    mlir::Type resultType, mlir::TypeRange types,
                    mlir::ValueRange operands);

/// A region of one block whose entry block is implicit; `{}` makes an
/// empty block.
mlir::ParseResult parseImplicitBlock(mlir::OpAsmParser &parser,
                                     mlir::Region &region);
void printImplicitBlock(mlir::OpAsmPrinter &p, mlir::Operation *op,
                        mlir::Region &region);

/// `{ ... }` optionally followed by `else { ... }`; without `else` the else
/// region stays without block.
mlir::ParseResult parseThenElseRegions(mlir::OpAsmParser &parser,
                                       mlir::Region &thenRegion,
                                       mlir::Region &elseRegion);
void printThenElseRegions(mlir::OpAsmPrinter &p, mlir::Operation *op,
                          mlir::Region &thenRegion, mlir::Region &elseRegion);

/// `@MACRO` for a MacroIdentAttr.
mlir::ParseResult parseMacroIdent(mlir::OpAsmParser &parser,
                                  MacroIdentAttr &ident);
void printMacroIdent(mlir::OpAsmPrinter &p, mlir::Operation *op,
                     MacroIdentAttr ident);

/// `(input @a, output @b)` for a list of ModportStructAttr.
mlir::ParseResult parseModportPorts(mlir::OpAsmParser &parser,
                                    mlir::ArrayAttr &ports);
void printModportPorts(mlir::OpAsmPrinter &p, mlir::Operation *op,
                       mlir::ArrayAttr ports);

/// `input`, `output` or `inout` inside #sv.mod_port.
mlir::ParseResult parseModportDirection(mlir::AsmParser &parser,
                                        ModportDirectionAttr &direction);
void printModportDirection(mlir::AsmPrinter &p, ModportDirectionAttr direction);

/// `@Module::@name` for an hw::InnerRefAttr.
mlir::ParseResult parseInnerRef(mlir::OpAsmParser &parser,
                                hw::InnerRefAttr &ref);
void printInnerRef(mlir::OpAsmPrinter &p, mlir::Operation *op,
                   hw::InnerRefAttr ref);

/// The syntax of declarations:
///   [init %v] [sym @s] [name "n"] attr-dict : type
mlir::ParseResult parseDeclaration(mlir::OpAsmParser &parser,
                                   mlir::OperationState &result, bool allowInit,
                                   mlir::StringAttr &name,
                                   hw::InnerSymAttr &innerSym);
void printDeclaration(mlir::OpAsmPrinter &p, mlir::Operation *op,
                      mlir::Value init, mlir::StringAttr name,
                      hw::InnerSymAttr innerSym);

/// Parses `{ ... }` as a region with one block (created when empty).
mlir::ParseResult parseBlockRegion(mlir::OpAsmParser &parser,
                                   mlir::Region &region,
                                   llvm::ArrayRef<mlir::OpAsmParser::Argument>
                                       args = {});

/// Resolves a symbol through `cache` when given, else through the nearest
/// symbol table around `from`.
mlir::Operation *lookupSymbol(mlir::Operation *from, mlir::Attribute symbol,
                              const hw::HWSymbolCache *cache);

} // namespace sv
} // namespace orvix

#endif // ORVIX_LIB_DIALECT_SV_SVPARSEHELPERS_H
