//===- HWTypes.td - Types of the hw dialect ----------------*- tablegen -*-===//
//
// Other dialects include this file for the type constraints at its end.
//
//===----------------------------------------------------------------------===//
#ifndef ORVIX_DIALECT_HW_HWTYPES_TD
#define ORVIX_DIALECT_HW_HWTYPES_TD

include "orvix/Dialect/HW/HWDialect.td"
include "mlir/IR/AttrTypeBase.td"

class HWType<string name, list<Trait> traits = []>
    : TypeDef<HWDialect, name, traits> {
  let hasCustomAssemblyFormat = 1;
}

//===----------------------------------------------------------------------===//
// Type definitions
//===----------------------------------------------------------------------===//

def HWIntTypeImpl : HWType<"Int"> {
  let mnemonic = "int";
  let summary = "an integer whose width is a parameter expression";
  let parameters = (ins "::mlir::TypedAttr":$width);
  let skipDefaultBuilders = 1;
  let builders = [
    TypeBuilder<(ins "::mlir::TypedAttr":$width), [{
      return $_get($_ctxt, width);
    }]>
  ];
  let extraClassDeclaration = [{
    /// A builtin integer when `width` is an integer constant, else an IntType.
    static ::mlir::Type get(::mlir::TypedAttr width);
  }];
}

def HWArrayTypeImpl : HWType<"Array"> {
  let mnemonic = "array";
  let summary = "a packed array";
  let parameters = (ins "::mlir::Type":$elementType,
                        "::mlir::Attribute":$sizeAttr);
  let genVerifyDecl = 1;
  let builders = [
    TypeBuilderWithInferredContext<(ins "::mlir::Type":$elementType,
                                        "size_t":$size), [{
      auto *ctx = elementType.getContext();
      return $_get(ctx, elementType,
                   ::mlir::IntegerAttr::get(::mlir::IntegerType::get(ctx, 64),
                                            size));
    }]>
  ];
  let extraClassDeclaration = [{
    /// The number of elements; 0 when the size is a parameter expression.
    size_t getNumElements() const;
    /// True when the size is a parameter expression, not a constant.
    bool hasParametricSize() const;
  }];
}

def HWUnpackedArrayTypeImpl : HWType<"UnpackedArray"> {
  let mnemonic = "uarray";
  let summary = "an unpacked array";
  let parameters = (ins "::mlir::Type":$elementType,
                        "::mlir::Attribute":$sizeAttr);
  let genVerifyDecl = 1;
  let builders = [
    TypeBuilderWithInferredContext<(ins "::mlir::Type":$elementType,
                                        "size_t":$size), [{
      auto *ctx = elementType.getContext();
      return $_get(ctx, elementType,
                   ::mlir::IntegerAttr::get(::mlir::IntegerType::get(ctx, 64),
                                            size));
    }]>
  ];
  let extraClassDeclaration = [{
    size_t getNumElements() const;
    bool hasParametricSize() const;
  }];
}

def HWInOutTypeImpl : HWType<"InOut"> {
  let mnemonic = "inout";
  let summary = "a net or variable that can be read and assigned";
  let parameters = (ins "::mlir::Type":$elementType);
  let genVerifyDecl = 1;
  let builders = [
    TypeBuilderWithInferredContext<(ins "::mlir::Type":$elementType), [{
      return $_get(elementType.getContext(), elementType);
    }]>
  ];
}

def HWStructTypeImpl : HWType<"Struct"> {
  let mnemonic = "struct";
  let summary = "a packed struct";
  let parameters = (ins
    ArrayRefParameter<"::orvix::hw::detail::FieldInfo", "struct fields">:$elements);
  let genVerifyDecl = 1;
  let extraClassDeclaration = [{
    using FieldInfo = ::orvix::hw::detail::FieldInfo;
    /// The type of the field `name`, or null when there is none.
    ::mlir::Type getFieldType(::llvm::StringRef name) const;
    /// The index of the field `name`, if any.
    std::optional<uint32_t> getFieldIndex(::llvm::StringRef name) const;
    std::optional<uint32_t> getFieldIndex(::mlir::StringAttr name) const;
    void getInnerTypes(::llvm::SmallVectorImpl<::mlir::Type> &types) const;
  }];
}

def HWUnionTypeImpl : HWType<"Union"> {
  let mnemonic = "union";
  let summary = "a packed union whose members may start at a bit offset";
  let parameters = (ins
    ArrayRefParameter<"::orvix::hw::detail::OffsetFieldInfo", "members">:$elements);
  let genVerifyDecl = 1;
  let extraClassDeclaration = [{
    using FieldInfo = ::orvix::hw::detail::OffsetFieldInfo;
    std::optional<uint32_t> getFieldIndex(::llvm::StringRef name) const;
    std::optional<uint32_t> getFieldIndex(::mlir::StringAttr name) const;
    ::mlir::Type getFieldType(::llvm::StringRef name) const;
  }];
}

def HWEnumTypeImpl : HWType<"Enum"> {
  let mnemonic = "enum";
  let summary = "an enumeration of named constants";
  let parameters = (ins "::mlir::ArrayAttr":$fields);
  let genVerifyDecl = 1;
  let extraClassDeclaration = [{
    /// Bits needed to encode every field: 0 without fields, at least 1 with.
    size_t getBitWidth() const;
    bool contains(::llvm::StringRef field) const;
    /// The position of `field`, if it is one of the fields.
    std::optional<size_t> indexOf(::llvm::StringRef field) const;
  }];
}

def HWTypeAliasTypeImpl : HWType<"TypeAlias"> {
  let mnemonic = "typealias";
  let summary = "a named type declared by an hw.typedecl";
  let parameters = (ins "::mlir::SymbolRefAttr":$ref,
                        "::mlir::Type":$innerType,
                        "::mlir::Type":$canonicalType);
  let skipDefaultBuilders = 1;
  let builders = [
    TypeBuilderWithInferredContext<(ins "::mlir::SymbolRefAttr":$ref,
                                        "::mlir::Type":$innerType)>
  ];
  let extraClassDeclaration = [{
    /// The declaration this alias names, looked up through `cache`.
    TypedeclOp getTypeDecl(const HWSymbolCache &cache) const;
    /// Null when `cache` is null.
    TypedeclOp getTypeDecl(const HWSymbolCache *cache) const;
    /// The declaration looked up from the symbol table around `from`.
    TypedeclOp getTypeDecl(::mlir::Operation *from) const;
  }];
}

def HWModuleTypeImpl : HWType<"Module"> {
  let mnemonic = "modty";
  let summary = "the port list of a module";
  let parameters = (ins ArrayRefParameter<"::orvix::hw::ModulePort", "ports">:$ports);
  // The storage also holds the port index tables, so that translating
  // between port, input and output indices takes constant time.
  let genStorageClass = 0;
  let genVerifyDecl = 1;
  let extraClassDeclaration = [{
    size_t getNumPorts() const { return getPorts().size(); }
    size_t getNumInputs() const;
    size_t getNumOutputs() const;
    ::mlir::StringAttr getPortNameAttr(size_t portId) const;
    ::llvm::StringRef getPortName(size_t portId) const;
    ::mlir::Type getPortType(size_t portId) const;
    ModulePort::Direction getPortDirection(size_t portId) const;
    ::llvm::SmallVector<::mlir::Type> getInputTypes() const;
    ::llvm::SmallVector<::mlir::Type> getOutputTypes() const;
    ::llvm::SmallVector<::mlir::Type> getPortTypes() const;
    ::llvm::SmallVector<::mlir::Attribute> getInputNames() const;
    ::llvm::SmallVector<::mlir::Attribute> getOutputNames() const;
    ::mlir::Type getInputType(size_t inputId) const;
    ::mlir::Type getOutputType(size_t outputId) const;
    ::mlir::StringAttr getInputNameAttr(size_t inputId) const;
    ::llvm::StringRef getInputName(size_t inputId) const;
    ::mlir::StringAttr getOutputNameAttr(size_t outputId) const;
    ::llvm::StringRef getOutputName(size_t outputId) const;
    /// Inputs (and inouts) count as block arguments; outputs as results.
    size_t getPortIdForInputId(size_t inputId) const;
    size_t getPortIdForOutputId(size_t outputId) const;
    /// -1 when the port is not an input (respectively not an output).
    ssize_t getInputIdForPortId(size_t portId) const;
    ssize_t getOutputIdForPortId(size_t portId) const;
    /// The function type (inputs) -> (outputs).
    ::mlir::FunctionType getFuncType() const;
  }];
}

//===----------------------------------------------------------------------===//
// Constraints for other dialects
//===----------------------------------------------------------------------===//

def HWIntegerType : DialectType<HWDialect,
    CPred<"::orvix::hw::isHWIntegerType($_self)">,
    "a signless integer bitvector", "::mlir::Type">;

def HWValueType : DialectType<HWDialect,
    CPred<"::orvix::hw::isHWValueType($_self)">, "a known primitive element",
    "::mlir::Type">;

def HWAggregateType : DialectType<HWDialect,
    CPred<"::orvix::hw::isHWAggregateType($_self)">,
    "an array, struct or union", "::mlir::Type">;

def HWNonInOutType : DialectType<HWDialect,
    CPred<"!::orvix::hw::type_isa<::orvix::hw::InOutType>($_self)">,
    "a type that is not inout", "::mlir::Type">;

class HWTypeConstraint<string cls, string desc>
    : DialectType<HWDialect,
        CPred<"::orvix::hw::type_isa<::orvix::hw::" # cls # ">($_self)">,
        desc, "::mlir::Type">;

// These see through type aliases.
def InOutType : HWTypeConstraint<"InOutType", "an inout type">;
def ArrayType : HWTypeConstraint<"ArrayType", "an array type">;
def UnpackedArrayType
    : HWTypeConstraint<"UnpackedArrayType", "an unpacked array type">;
def StructType : HWTypeConstraint<"StructType", "a struct type">;
def UnionType : HWTypeConstraint<"UnionType", "a union type">;
def EnumType : HWTypeConstraint<"EnumType", "an enum type">;
def ModuleType : HWTypeConstraint<"ModuleType", "a module type">;
def TypeAliasType : DialectType<HWDialect,
    CPred<"::llvm::isa<::orvix::hw::TypeAliasType>($_self)">,
    "a type alias", "::mlir::Type">;

/// A value type or an inout of one.
def HWValueOrInOutType : AnyTypeOf<[HWValueType, InOutType]>;

/// `$result` has the element type of the inout `$inout`.
class InOutElementConstraint<string result, string inout>
    : TypesMatchWith<"result is the element type of the inout",
        inout, result,
        "::orvix::hw::type_cast<::orvix::hw::InOutType>($_self).getElementType()">;

/// `$inout` is an inout of the type of `$value`.
class InOutTypeConstraint<string value, string inout>
    : TypesMatchWith<"the inout has the type of the value", value, inout,
        "::orvix::hw::InOutType::get($_self)">;

#endif // ORVIX_DIALECT_HW_HWTYPES_TD
