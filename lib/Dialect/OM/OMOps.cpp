//===- OMOps.cpp - Operations of the om dialect ----------------------===//
#include "orvix/Dialect/OM/OMOps.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/StringExtras.h"

using namespace mlir;
using namespace orvix::om;

#include "orvix/Dialect/OM/OMInterfaces.cpp.inc"

//===----------------------------------------------------------------------===//
// ClassOp
//===----------------------------------------------------------------------===//

void ClassOp::build(OpBuilder &builder, OperationState &state, StringRef name,
                    ArrayRef<StringRef> paramNames, TypeRange paramTypes) {
  // Names go into a property and types onto the body's arguments. The two lists are paired by
  // position, and verifyRegions rejects a class where their lengths differ.
  auto &props = state.getOrAddProperties<Properties>();
  props.sym_name = builder.getStringAttr(name);
  props.formalParamNames = builder.getStrArrayAttr(paramNames);
  // The region takes ownership of the block in push_back, so nothing here deletes it.
  Block *body = new Block();
  state.addRegion()->push_back(body);
  for (Type type : paramTypes)
    body->addArgument(type, state.location);
}

// om.class @Name(%p: type, ...) attributes {...} { body }
ParseResult ClassOp::parse(OpAsmParser &parser, OperationState &result) {
  StringAttr name;
  if (parser.parseSymbolName(name))
    return failure();
  SmallVector<OpAsmParser::Argument> params;
  if (parser.parseArgumentList(params, OpAsmParser::Delimiter::Paren,
                               /*allowType=*/true))
    return failure();
  if (parser.parseOptionalAttrDictWithKeyword(result.attributes))
    return failure();

  SmallVector<Attribute> paramNames;
  // The SSA name still has its leading '%', which drop_front removes: `%width` is stored as
  // `width`.
  for (auto &param : params)
    paramNames.push_back(
        parser.getBuilder().getStringAttr(param.ssaName.name.drop_front()));
  auto &props = result.getOrAddProperties<Properties>();
  props.sym_name = name;
  props.formalParamNames = parser.getBuilder().getArrayAttr(paramNames);

  // Handing the parameters to the region makes them its entry block arguments, so the body can use
  // the names declared in the header.
  Region *body = result.addRegion();
  if (parser.parseRegion(*body, params))
    return failure();
  // A region written as `{}` can come back without a block, but the printer, the verifier and the
  // accessors all read the body block.
  if (body->empty())
    body->emplaceBlock();
  return success();
}

void ClassOp::print(OpAsmPrinter &p) {
  p << ' ';
  p.printSymbolName(getSymName());
  p << '(';
  llvm::interleaveComma(getBodyBlock()->getArguments(), p,
                        [&](BlockArgument arg) {
                          p.printRegionArgument(arg);
                        });
  p << ')';
  // The symbol name and parameter names already stand in the header, so the dictionary leaves them
  // out.
  p.printOptionalAttrDictWithKeyword(
      (*this)->getAttrs(), {getSymNameAttrName(), getFormalParamNamesAttrName()});
  p << ' ';
  p.printRegion(getBody(), /*printEntryBlockArgs=*/false);
}

void ClassOp::getAsmBlockArgumentNames(Region &region,
                                       OpAsmSetValueNameFn setNameFn) {
  // Suggests each stored name for the argument at the same index. Printing can happen on an op
  // that fails verification, so a list that is too short or an entry that is not a string is
  // skipped.
  ArrayAttr names = getFormalParamNames();
  for (BlockArgument arg : region.getArguments())
    if (arg.getArgNumber() < names.size())
      if (auto name = dyn_cast<StringAttr>(names[arg.getArgNumber()]))
        setNameFn(arg, name.getValue());
}

/// Parameter names print as the names of the body's arguments, so they must
/// be identifiers that the printer keeps as they are.
static bool isParameterName(StringRef name) {
  // `_a$1.b` passes, while `1a`, `a-b` and the empty string do not: digits, '$' and '.' are
  // allowed only after the first character.
  if (name.empty() || !(llvm::isAlpha(name.front()) || name.front() == '_'))
    return false;
  return llvm::all_of(name.drop_front(), [](char c) {
    return llvm::isAlnum(c) || c == '_' || c == '$' || c == '.';
  });
}

// Region verifiers run after the operations nested in the body have been verified. The count comes
// first, since the names describe the arguments by position.
LogicalResult ClassOp::verifyRegions() {
  ArrayAttr names = getFormalParamNames();
  Block *body = getBodyBlock();
  if (names.size() != body->getNumArguments())
    return emitOpError("has ")
           << names.size() << " formal parameter names but its body takes "
           << body->getNumArguments() << " arguments";

  // String attributes are uniqued in the context, so comparing pointers compares names: a second
  // `a` is the same pointer and its insert fails.
  llvm::SmallPtrSet<Attribute, 8> seenParams;
  for (auto [index, name] : llvm::enumerate(names.getAsRange<StringAttr>())) {
    if (!isParameterName(name.getValue()))
      return emitOpError("formal parameter #")
             << index << " has the name " << name
             << ", which is not an identifier";
    if (!seenParams.insert(name).second)
      return emitOpError("has two formal parameters named ") << name;
  }

  // Maps each name to the first field that has it. try_emplace leaves that entry alone on a
  // repeat, so the error on the later field can point back to the earlier one.
  llvm::DenseMap<Attribute, ClassFieldOp> seenFields;
  for (auto field : body->getOps<ClassFieldOp>()) {
    auto [it, inserted] = seenFields.try_emplace(field.getNameAttr(), field);
    if (!inserted) {
      auto diag = field.emitOpError("redefines field ") << field.getNameAttr();
      diag.attachNote(it->second.getLoc()) << "first defined here";
      return diag;
    }
  }
  return success();
}

SmallVector<Type> ClassOp::getFormalParamTypes() {
  return SmallVector<Type>(getBodyBlock()->getArgumentTypes());
}

// Names come in body order, from fields directly in the body block; fields nested deeper in other
// regions are not visited.
SmallVector<StringAttr> ClassOp::getFieldNames() {
  SmallVector<StringAttr> names;
  for (auto field : getBodyBlock()->getOps<ClassFieldOp>())
    names.push_back(field.getNameAttr());
  return names;
}

// Scans the body and returns the type of the value the field holds, or null when no field has this
// name. Names are unique in a verified class, so the first match is the only one.
Type ClassOp::getFieldType(StringAttr name) {
  for (auto field : getBodyBlock()->getOps<ClassFieldOp>())
    if (field.getNameAttr() == name)
      return field.getValue().getType();
  return {};
}

//===----------------------------------------------------------------------===//
// ConstantOp
//===----------------------------------------------------------------------===//

OpFoldResult ConstantOp::fold(FoldAdaptor) { return getValueAttr(); }

#define GET_OP_CLASSES
#include "orvix/Dialect/OM/OM.cpp.inc"
