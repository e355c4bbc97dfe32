//===- TypesTest.cpp - Type helpers of the hw dialect ---------------------===//
#include "orvix/Dialect/HW/HWAttributes.h"
#include "orvix/Dialect/HW/HWDialect.h"
#include "orvix/Dialect/HW/HWTypes.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/MLIRContext.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orvix::hw;

namespace {
// Checks the helpers that see through type aliases, compute bit widths, classify types and
// translate port indices. The fixture's small factories build struct, union, enum and alias types
// directly in the context, so no module or parsed text is needed. Types are uniqued, which lets
// the tests compare whole types with plain equality. Most checks place an alias, an array or a
// parameter inside another type, to see that the helpers look into nested types.
class TypesTest : public ::testing::Test {
protected:
  TypesTest() : b(&ctx) { ctx.loadDialect<HWDialect>(); }

  Type i(unsigned width) { return b.getIntegerType(width); }
  StructType structOf(ArrayRef<std::pair<StringRef, Type>> fields) {
    SmallVector<orvix::hw::detail::FieldInfo> infos;
    for (auto [name, type] : fields)
      infos.push_back({b.getStringAttr(name), type});
    return StructType::get(&ctx, infos);
  }
  // Each field is a name, a type and a bit offset.
  UnionType unionOf(ArrayRef<std::tuple<StringRef, Type, size_t>> fields) {
    SmallVector<orvix::hw::detail::OffsetFieldInfo> infos;
    for (auto [name, type, offset] : fields)
      infos.push_back({b.getStringAttr(name), type, offset});
    return UnionType::get(&ctx, infos);
  }
  // Fields are named F0, F1 and so on; a count of 0 gives an enum without fields.
  EnumType enumOf(size_t count) {
    SmallVector<Attribute> names;
    for (size_t n = 0; n < count; ++n)
      names.push_back(b.getStringAttr("F" + std::to_string(n)));
    return EnumType::get(&ctx, b.getArrayAttr(names));
  }
  // The alias refers to @Scope::@name. No such declaration exists in these tests, because the type
  // can be built and compared without one.
  TypeAliasType alias(StringRef name, Type inner) {
    return TypeAliasType::get(
        SymbolRefAttr::get(b.getStringAttr("Scope"),
                           {FlatSymbolRefAttr::get(b.getStringAttr(name))}),
        inner);
  }

  MLIRContext ctx;
  Builder b;
};

TEST_F(TypesTest, TypeIsaLooksThroughNestedAliases) {
  auto st = structOf({{"a", i(8)}});
  auto twice = alias("outer", alias("inner", st));
  EXPECT_TRUE(type_isa<StructType>(twice));
  EXPECT_FALSE(type_isa<ArrayType>(twice));
  // Plain isa sees only the outermost type, which is the alias. This is the difference between it
  // and type_isa.
  EXPECT_FALSE(isa<StructType>(twice));
  EXPECT_EQ(type_cast<StructType>(twice), st);
  EXPECT_EQ(type_dyn_cast<StructType>(twice), st);
  EXPECT_FALSE(type_dyn_cast<EnumType>(twice));
  // A null type is accepted and simply does not match.
  EXPECT_FALSE(type_isa<StructType>(Type()));
  // The alias itself is what a test on the alias class finds.
  EXPECT_TRUE(type_isa<TypeAliasType>(twice));
  // One call goes through both aliases down to the struct.
  EXPECT_EQ(twice.getCanonicalType(), st);
}

TEST_F(TypesTest, CanonicalTypeRemovesAliasesEverywhere) {
  auto byte = alias("byte", i(8));
  // The alias appears once directly as a field type and once as an array element inside a field.
  auto st = structOf({{"a", byte}, {"b", ArrayType::get(byte, 2)}});
  auto canon = structOf({{"a", i(8)}, {"b", ArrayType::get(i(8), 2)}});
  EXPECT_EQ(getCanonicalType(st), canon);
  // Here the alias sits below the inout type, and the struct it names contains further aliases;
  // all of them are resolved.
  EXPECT_EQ(getCanonicalType(InOutType::get(alias("s", st))),
            InOutType::get(canon));
  EXPECT_EQ(getCanonicalType(i(3)), i(3));
}

TEST_F(TypesTest, BitWidths) {
  auto param = ParamDeclRefAttr::get(b.getStringAttr("W"), i(32));
  // A width of -1 means that no fixed width is known, and one parametric field is enough to make a
  // whole struct unknown. A union is as wide as its furthest member end: 4 bits at offset 6 end at
  // 10, past the 8 bits of the other member. An enum takes the bits needed to number its fields,
  // with at least one bit once it has a field: 3 fields take 2 bits, so an array of four takes 8.
  struct Case {
    const char *what;
    Type type;
    int64_t width;
  } cases[] = {
      {"i0", i(0), 0},
      {"i17", i(17), 17},
      {"array 4 x i8", ArrayType::get(i(8), 4), 32},
      {"array of arrays", ArrayType::get(ArrayType::get(i(3), 5), 2), 30},
      {"empty array", ArrayType::get(i(8), 0), 0},
      {"unpacked array", UnpackedArrayType::get(i(4), 3), 12},
      {"struct", structOf({{"a", i(8)}, {"b", i(1)}, {"c", i(0)}}), 9},
      {"empty struct", structOf({}), 0},
      {"union, widest member", unionOf({{"a", i(8), 0}, {"b", i(4), 0}}), 8},
      {"union, member at an offset",
       unionOf({{"a", i(8), 0}, {"b", i(4), 6}}), 10},
      {"enum 0", enumOf(0), 0},
      {"enum 1", enumOf(1), 1},
      {"enum 2", enumOf(2), 1},
      {"enum 3", enumOf(3), 2},
      {"enum 4", enumOf(4), 2},
      {"enum 5", enumOf(5), 3},
      {"alias of a struct", alias("s", structOf({{"a", i(6)}})), 6},
      {"struct of an enum array",
       structOf({{"e", ArrayType::get(enumOf(3), 4)}}), 8},
      {"parametric int", IntType::get(param), -1},
      {"parametric array", ArrayType::get(&ctx, i(8), param), -1},
      {"struct with a parametric field",
       structOf({{"p", IntType::get(param)}, {"q", i(1)}}), -1},
      {"inout", InOutType::get(i(8)), -1},
      {"index", b.getIndexType(), -1},
  };
  for (auto &c : cases)
    EXPECT_EQ(getBitWidth(c.type), c.width) << c.what;
}

TEST_F(TypesTest, IntTypeOfAConstantIsABuiltinInteger) {
  // A constant width gives the builtin integer type, so i5 has a single representation. Only a
  // width that depends on a parameter keeps the IntType class, as the next check shows.
  EXPECT_EQ(IntType::get(b.getI32IntegerAttr(5)), i(5));
  auto param = ParamDeclRefAttr::get(b.getStringAttr("W"), i(32));
  EXPECT_TRUE(isa<IntType>(IntType::get(param)));
  EXPECT_TRUE(isHWIntegerType(IntType::get(param)));
  // Only signless integers count; a signed si8 does not.
  EXPECT_FALSE(isHWIntegerType(b.getIntegerType(8, /*isSigned=*/true)));
}

TEST_F(TypesTest, ValueTypeClassification) {
  EXPECT_TRUE(isHWValueType(structOf({{"a", ArrayType::get(i(2), 2)}})));
  EXPECT_TRUE(isHWValueType(alias("e", enumOf(2))));
  EXPECT_FALSE(isHWValueType(InOutType::get(i(1))));
  EXPECT_FALSE(isHWValueType(b.getF32Type()));
  // Classification looks into the fields: one f32 member disqualifies the struct.
  EXPECT_FALSE(isHWValueType(structOf({{"f", b.getF32Type()}})));
  EXPECT_TRUE(isHWAggregateType(alias("u", unionOf({{"a", i(1), 0}}))));
  EXPECT_FALSE(isHWAggregateType(i(4)));
}

TEST_F(TypesTest, ModuleTypePortIndices) {
  auto name = [&](StringRef n) { return b.getStringAttr(n); };
  // Ports: in a, out x, inout b, out y, in c.
  auto type = ModuleType::get(
      &ctx, {{name("a"), i(1), ModulePort::Input},
             {name("x"), i(2), ModulePort::Output},
             {name("b"), i(3), ModulePort::InOut},
             {name("y"), i(4), ModulePort::Output},
             {name("c"), i(5), ModulePort::Input}});
  EXPECT_EQ(type.getNumInputs(), 3u);
  EXPECT_EQ(type.getNumOutputs(), 2u);
  // The inout port counts as an input, so inputs 0, 1 and 2 are ports 0, 2 and 4, and outputs 0
  // and 1 are ports 1 and 3.
  size_t inputPorts[] = {0, 2, 4}, outputPorts[] = {1, 3};
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(type.getPortIdForInputId(k), inputPorts[k]);
    // The lookup by port can return -1, so the expected index is cast to a signed type for the
    // comparison.
    EXPECT_EQ(type.getInputIdForPortId(inputPorts[k]), (ssize_t)k);
  }
  for (size_t k = 0; k < 2; ++k) {
    EXPECT_EQ(type.getPortIdForOutputId(k), outputPorts[k]);
    EXPECT_EQ(type.getOutputIdForPortId(outputPorts[k]), (ssize_t)k);
  }
  // Port 1 is an output and port 4 an input, so neither has an index on the other side.
  EXPECT_EQ(type.getInputIdForPortId(1), -1);
  EXPECT_EQ(type.getOutputIdForPortId(4), -1);
  // Input 2 is port 4 and output 1 is port 3, whereas getPortName takes the port index itself.
  EXPECT_EQ(type.getInputName(2), "c");
  EXPECT_EQ(type.getOutputType(1), i(4));
  EXPECT_EQ(type.getPortName(2), "b");
  // Ports are grouped into inputs and results, and the inout port appears with its plain i3 type.
  EXPECT_EQ(type.getFuncType(),
            b.getFunctionType({i(1), i(3), i(5)}, {i(2), i(4)}));
}
} // namespace
