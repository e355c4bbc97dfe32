//===- EmitOps.cpp - Operations of the emit dialect ----------------------===//
#include "orvix/Dialect/Emit/EmitOps.h"

using namespace mlir;
using namespace orvix::emit;

/// Creates the single body block of a file or fragment and, when given, fills
/// it through `bodyBuilder` with the insertion point inside the block.
static void buildBody(OpBuilder &builder, OperationState &state,
                      function_ref<void()> bodyBuilder) {
  // The region and its block are made even when no callback is given, so a built operation has a
  // body to insert into. The region takes ownership of the block, which is why nothing here
  // deletes it.
  Region *body = state.addRegion();
  Block *block = new Block();
  body->push_back(block);
  if (bodyBuilder) {
    // Restores the caller's insertion point when the callback returns. Without it, the operations
    // that the caller creates next would land inside this body.
    OpBuilder::InsertionGuard guard(builder);
    builder.setInsertionPointToStart(block);
    bodyBuilder();
  }
}

//===----------------------------------------------------------------------===//
// FileOp
//===----------------------------------------------------------------------===//

void FileOp::build(OpBuilder &builder, OperationState &state,
                   StringRef fileName, StringAttr symName,
                   function_ref<void()> bodyBuilder) {
  state.getOrAddProperties<Properties>().file_name =
      builder.getStringAttr(fileName);
  // A null symbol leaves the property unset, which isOptionalSymbol allows. Such a file cannot be
  // listed by an `emit.file_list`, since those refer to files by symbol.
  if (symName)
    state.getOrAddProperties<Properties>().sym_name = symName;
  buildBody(builder, state, bodyBuilder);
}

// Lets MLIR's symbol verification accept a file without a `sym_name`; by default a symbol
// operation must have one.
bool FileOp::isOptionalSymbol() { return true; }

LogicalResult FileOp::verify() {
  // The builder stores whatever name it is given, so an empty one is first caught here.
  if (getFileName().empty())
    return emitOpError("needs a non-empty file name");
  return success();
}

//===----------------------------------------------------------------------===//
// FileListOp
//===----------------------------------------------------------------------===//

bool FileListOp::isOptionalSymbol() { return true; }

LogicalResult FileListOp::verify() {
  if (getFileName().empty())
    return emitOpError("needs a non-empty file name");
  return success();
}

LogicalResult
FileListOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  for (auto file : getFiles().getAsRange<FlatSymbolRefAttr>()) {
    // The name is resolved in the nearest enclosing symbol table. Going through the collection
    // reuses tables that are already built, so checking many lists does not scan the same
    // operations again.
    Operation *target =
        symbolTable.lookupNearestSymbolFrom(getOperation(), file.getAttr());
    if (!target)
      return emitOpError("lists unknown file ") << file;
    // Lists may name other lists, so both kinds of target are accepted.
    if (!isa<FileOp, FileListOp>(target)) {
      auto diag = emitOpError("lists ")
                  << file << ", which is a '" << target->getName()
                  << "', not an 'emit.file' or 'emit.file_list'";
      diag.attachNote(target->getLoc()) << "defined here";
      // Returning the diagnostic converts it to failure, after the note has been attached.
      return diag;
    }
  }
  return success();
}

//===----------------------------------------------------------------------===//
// FragmentOp
//===----------------------------------------------------------------------===//

void FragmentOp::build(OpBuilder &builder, OperationState &state,
                       StringRef symName, function_ref<void()> bodyBuilder) {
  state.getOrAddProperties<Properties>().sym_name =
      builder.getStringAttr(symName);
  buildBody(builder, state, bodyBuilder);
}

//===----------------------------------------------------------------------===//
// RefOp
//===----------------------------------------------------------------------===//

LogicalResult RefOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  // Only the top-level definition is looked up; a nested reference names
  // something inside it that the definition's own dialect resolves.
  auto root = FlatSymbolRefAttr::get(getTarget().getRootReference());
  if (!symbolTable.lookupNearestSymbolFrom(getOperation(), root.getAttr()))
    return emitOpError("refers to unknown symbol ") << root;
  return success();
}

#define GET_OP_CLASSES
#include "orvix/Dialect/Emit/Emit.cpp.inc"
