//===- EmitExpressions.cpp - Expressions and inlining predicates ----------===//
//
// The predicates that decide whether an operation is an expression and
// whether it is printed inline, and the names values are printed under.
//
//===----------------------------------------------------------------------===//

#include "ExportVerilogInternals.h"

#include "orvix/Dialect/LTL/LTLOps.h"
#include "orvix/Dialect/Verif/VerifOps.h"

#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::ExportVerilog;

/// The string attribute `name` of `op`: inherent when the op stores
/// properties, else discardable. Non-string attributes count as absent.
static StringAttr getStringAttr(Operation *op, StringRef name) {
  if (op->getPropertiesStorageSize())
    if (auto inherent = op->getInherentAttr(name))
      return dyn_cast_or_null<StringAttr>(*inherent);
  return dyn_cast_or_null<StringAttr>(op->getDiscardableAttr(name));
}

StringRef ExportVerilog::getSymOpName(Operation *op) {
  if (auto name = op->getAttrOfType<StringAttr>("hw.verilogName"))
    return name.getValue();
  if (isa<hw::HWModuleOp, hw::HWModuleExternOp, hw::HWModuleGeneratedOp,
          sv::SVVerbatimModuleOp, sv::FuncOp, sv::InterfaceOp>(op))
    return hw::getVerilogModuleNameAttr(op).getValue();
  if (auto source = dyn_cast<sv::SVVerbatimSourceOp>(op))
    return source.getSymName();
  if (auto signal = dyn_cast<sv::InterfaceSignalOp>(op))
    return signal.getSymName();
  if (auto modport = dyn_cast<sv::InterfaceModportOp>(op))
    return modport.getSymName();
  for (StringRef attrName : {"name", "instanceName", "sv.namehint", "sym_name"})
    if (StringAttr attr = getStringAttr(op, attrName))
      return attr.getValue();
  return {};
}

bool ExportVerilog::isVerilogExpression(Operation *op) {
  if (isa<hw::AggregateConstantOp, hw::EnumConstantOp, hw::ParamValueOp,
          sv::ReadInOutOp, sv::ArrayIndexInOutOp, sv::IndexedPartSelectInOutOp,
          sv::IndexedPartSelectOp, sv::StructFieldInOutOp, sv::XMROp,
          sv::XMRRefOp, sv::SampledOp, sv::SFormatFOp, sv::SystemFunctionOp,
          sv::STimeOp, sv::TimeOp, sv::UnpackedArrayCreateOp,
          sv::UnpackedOpenArrayCastOp, sv::ConcatStrOp, verif::ContractOp>(op))
    return true;
  return hw::isCombinational(op) || sv::isExpression(op);
}

bool ExportVerilog::isZeroBitType(Type type) {
  type = hw::getCanonicalType(type);
  if (auto intType = dyn_cast<IntegerType>(type))
    return intType.getWidth() == 0;
  if (auto inout = dyn_cast<hw::InOutType>(type))
    return isZeroBitType(inout.getElementType());
  if (auto uarray = dyn_cast<hw::UnpackedArrayType>(type))
    return (!uarray.hasParametricSize() && uarray.getNumElements() == 0) ||
           isZeroBitType(uarray.getElementType());
  if (auto array = dyn_cast<hw::ArrayType>(type))
    return (!array.hasParametricSize() && array.getNumElements() == 0) ||
           isZeroBitType(array.getElementType());
  if (auto structType = dyn_cast<hw::StructType>(type))
    return llvm::all_of(structType.getElements(),
                        [](auto &field) { return isZeroBitType(field.type); });
  if (auto enumType = dyn_cast<hw::EnumType>(type))
    return enumType.getFields().empty();
  if (auto unionType = dyn_cast<hw::UnionType>(type))
    return hw::getBitWidth(unionType) == 0;
  return false;
}

/// An expression cheap enough to be duplicated at each of its uses.
static bool isDuplicatableExpression(Operation *op) {
  if (op->getNumOperands() == 0) {
    if (isa<hw::ConstantOp, sv::ConstantXOp, sv::ConstantZOp,
            sv::ConstantStrOp, sv::XMRRefOp, sv::MacroRefExprOp>(op))
      return true;
    if (auto verbatim = dyn_cast<sv::VerbatimExprOp>(op))
      return verbatim.getFormatString().size() <= 32;
    return false;
  }
  if (isa<comb::ExtractOp, hw::StructExtractOp, hw::UnionExtractOp>(op))
    return true;
  if (auto get = dyn_cast<hw::ArrayGetOp>(op)) {
    Value index = get.getIndex();
    if (isa<BlockArgument>(index))
      return true;
    Operation *def = index.getDefiningOp();
    if (isa<hw::ConstantOp>(def))
      return true;
    if (auto read = dyn_cast<sv::ReadInOutOp>(def)) {
      Value input = read.getInput();
      return isa<BlockArgument>(input) ||
             isa_and_nonnull<sv::WireOp, sv::LogicOp>(input.getDefiningOp());
    }
  }
  return false;
}

/// Whether `use` is the first operand of `range`.
static bool isFirstOf(OpOperand &use, MutableOperandRange range) {
  return range.size() != 0 && &use == &range[0];
}

/// Whether `use` is an event, clock or disable position.
static bool isEventOrClockUse(OpOperand &use) {
  Operation *user = use.getOwner();
  if (isa<sv::AlwaysOp, sv::AlwaysFFOp>(user))
    return true;
  if (isa<ltl::ClockOp>(user))
    return use.getOperandNumber() == 1;
  return TypeSwitch<Operation *, bool>(user)
      .Case<sv::AssertConcurrentOp, sv::AssumeConcurrentOp,
            sv::CoverConcurrentOp>(
          [&](auto op) { return isFirstOf(use, op.getClockMutable()); })
      .Case<sv::AssertPropertyOp, sv::AssumePropertyOp, sv::CoverPropertyOp>(
          [&](auto op) {
            return isFirstOf(use, op.getClockMutable()) ||
                   isFirstOf(use, op.getDisableMutable());
          })
      .Default([](Operation *) { return false; });
}

static bool isExpressionUnableToInline(Operation *op,
                                       const LoweringOptions &options) {
  if (auto bitcast = dyn_cast<hw::BitcastOp>(op))
    if (!haveMatchingDims(bitcast.getInput().getType(),
                          bitcast.getResult().getType(), op->getLoc())) {
      return !(op->hasOneUse() &&
               isa<comb::ConcatOp, hw::ArrayConcatOp>(*op->user_begin()));
    }

  if (isa<hw::AggregateConstantOp, hw::ArrayInjectOp,
          sv::UnpackedArrayCreateOp, hw::StructCreateOp, hw::UnionCreateOp>(
          op))
    return true;
  if (auto verbatim = dyn_cast<sv::VerbatimExprOp>(op))
    if (verbatim.getFormatString().size() > 32)
      return true;

  for (Value result : op->getResults())
    for (OpOperand &use : result.getUses()) {
      Operation *user = use.getOwner();
      if (use.getOperandNumber() == 0 &&
          isa<comb::ExtractOp, hw::ArraySliceOp, hw::ArrayInjectOp,
              hw::ArrayGetOp, hw::StructInjectOp, hw::StructExtractOp,
              hw::UnionExtractOp, hw::StructExplodeOp,
              sv::IndexedPartSelectOp>(user) &&
          !isa<sv::ReadInOutOp, hw::ArrayGetOp, hw::StructExtractOp,
               hw::UnionExtractOp, sv::ReadInterfaceSignalOp>(op))
        return true;

      if (!options.allowInlineEventExpressions && isEventOrClockUse(use)) {
        auto read = dyn_cast<sv::ReadInOutOp>(op);
        if (!read || !isa_and_nonnull<sv::WireOp, sv::RegOp>(
                         read.getInput().getDefiningOp()))
          return true;
      }
    }
  return false;
}

bool ExportVerilog::isExpressionEmittedInline(Operation *op,
                                              const LoweringOptions &options) {
  if (op->getNumResults() == 0 || op->getResult(0).use_empty())
    return true;

  size_t numUses = 0;
  Operation *onlyUser = nullptr;
  for (Value result : op->getResults())
    for (Operation *user : result.getUsers()) {
      ++numUses;
      onlyUser = user;
    }
  if (numUses == 1 &&
      isa<sv::AssignOp, sv::PAssignOp, sv::BPAssignOp, hw::OutputOp>(onlyUser))
    return true;

  if (options.neverInlineMuxes && isa<comb::MuxOp>(op))
    return false;

  if (!op->getResult(0).hasOneUse() && !isDuplicatableExpression(op))
    return false;

  return !isExpressionUnableToInline(op, options);
}

StringRef orvix::getVerilogValueName(Value value) {
  if (Operation *op = value.getDefiningOp())
    return getSymOpName(op);
  auto arg = dyn_cast<BlockArgument>(value);
  if (!arg)
    return {};
  Operation *owner = arg.getOwner()->getParentOp();
  if (isa<sv::ForOp, sv::GenerateForOp>(owner)) {
    if (auto name = owner->getAttrOfType<StringAttr>("hw.verilogName"))
      return name.getValue();
    return {};
  }
  auto module = dyn_cast<hw::HWModuleLike>(owner);
  if (!module)
    return {};
  hw::ModuleType type = module.getHWModuleType();
  size_t portId = type.getPortIdForInputId(arg.getArgNumber());
  ArrayRef<Attribute> portAttrs = module.getAllPortAttrs();
  if (portId < portAttrs.size())
    if (auto dict = dyn_cast_or_null<DictionaryAttr>(portAttrs[portId]))
      if (auto name = dict.getAs<StringAttr>("hw.verilogName"))
        return name.getValue();
  return type.getPortName(portId);
}

StringAttr ExportVerilog::inferStructuralNameForTemporary(Value value) {
  MLIRContext *ctx = value.getContext();
  std::string candidate;

  if (auto arg = dyn_cast<BlockArgument>(value)) {
    auto module = dyn_cast<hw::HWModuleLike>(arg.getOwner()->getParentOp());
    if (!module)
      return {};
    size_t portId = module.getHWModuleType().getPortIdForInputId(
        arg.getArgNumber());
    candidate = module.getPort(portId).getVerilogName().str();
  } else {
    Operation *op = value.getDefiningOp();
    if (auto read = dyn_cast<sv::ReadInOutOp>(op))
      return inferStructuralNameForTemporary(read.getInput());
    if (isa<sv::WireOp, sv::LogicOp, sv::RegOp>(op)) {
      candidate = getSymOpName(op).str();
    } else if (auto hint = op->getAttrOfType<StringAttr>("sv.namehint")) {
      return hint.getValue().empty() ? StringAttr() : hint;
    } else if (isa<sv::VerbatimExprOp, sv::VerbatimExprSEOp>(op)) {
      if (auto asmNames = dyn_cast<OpAsmOpInterface>(op))
        asmNames.getAsmResultNames([&](Value, StringRef name) {
          candidate = name.str();
        });
    } else if (auto extract = dyn_cast<comb::ExtractOp>(op)) {
      StringAttr inputName = inferStructuralNameForTemporary(extract.getInput());
      if (!inputName)
        return {};
      unsigned lo = extract.getLowBit();
      unsigned width = extract.getType().getIntOrFloatBitWidth();
      candidate = inputName.getValue().str() + "_";
      if (width == 1)
        candidate += std::to_string(lo);
      else
        candidate += std::to_string(lo + width - 1) + "to" + std::to_string(lo);
    } else {
      return {};
    }
  }

  if (candidate.empty())
    return {};
  if (candidate[0] != '_')
    candidate = "_" + candidate;
  return StringAttr::get(ctx, candidate);
}

