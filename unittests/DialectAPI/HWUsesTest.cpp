//===- HWUsesTest.cpp - The hw API as the Verilog exporter uses it --------===//
//
// Drives the hw dialect through the calls that the Verilog exporter and its
// preparation passes make: ports and their attribute dictionaries, module and
// port names, instances, parameters, output files, type declarations and
// aggregate accessors.
//
//===----------------------------------------------------------------------===//
#include "orvix/Dialect/HW/HWAttributes.h"
#include "orvix/Dialect/HW/HWDialect.h"
#include "orvix/Dialect/HW/HWOps.h"
#include "orvix/Dialect/HW/HWSymCache.h"
#include "orvix/Dialect/HW/HWTypes.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orvix;

namespace {

// Checks hw accessors against expected values written out by hand. Most tests parse a small IR
// snippet, pick operations out of it with lookup (by symbol) or first (by walk order), and compare
// what the accessors return; the parameter, output file and type width tests build attributes and
// types directly in the context. Operation handles are plain views into the parsed module, so they
// are valid only while the owning `top` of the test lives. Types and attributes are uniqued in the
// fixture's context, which is why they can be compared with plain equality. GoogleTest builds a
// new fixture for each test, so no IR or context state carries over between tests.
class HWUsesTest : public ::testing::Test {
protected:
  // The context starts without a dialect registry, so hw has to be loaded here before a snippet
  // can be parsed. Tests that build hw types or attributes without parsing depend on it as well.
  HWUsesTest() { ctx.loadDialect<hw::HWDialect>(); }

  // A failure is recorded but does not end the test, because EXPECT_TRUE carries on and the null
  // reference is returned. The MLIR parser also verifies by default, so text that is well formed
  // but breaks an operation's rules comes back as null too.
  OwningOpRef<ModuleOp> parse(StringRef text) {
    auto top = parseSourceString<ModuleOp>(text, &ctx);
    EXPECT_TRUE(top) << "does not parse";
    return top;
  }
  // Two failures give the same null result: no such symbol directly in `top`, or a symbol that
  // belongs to another kind of operation. One ASSERT_TRUE on the result therefore covers both.
  template <typename OpTy>
  OpTy lookup(ModuleOp top, StringRef symbol) {
    return dyn_cast_or_null<OpTy>(SymbolTable::lookupSymbolIn(top, symbol));
  }
  // Returns the first match in walk order, or a null handle if there is none. The walk is
  // post-order, so nested operations are visited before the one that holds them, while siblings
  // come in text order. The callback cannot stop the walk; the test on `found` is what keeps later
  // matches from replacing the first.
  template <typename OpTy>
  static OpTy first(Operation *root) {
    OpTy found;
    root->walk([&](OpTy op) {
      if (!found)
        found = op;
    });
    return found;
  }
  /// The string attribute `name` in port `index`'s dictionary, or "".
  static StringRef portString(ArrayRef<Attribute> all, size_t index,
                              StringRef name) {
    // A list that is too short gives a marker instead of "", so a check that expects "" cannot
    // pass just because the dictionary is absent.
    if (index >= all.size())
      return "<missing dictionary>";
    auto dict = dyn_cast_or_null<DictionaryAttr>(all[index]);
    // A null entry is treated like a dictionary without the name: both mean that the port has no
    // such attribute.
    if (!dict)
      return "";
    auto value = dict.getAs<StringAttr>(name);
    return value ? value.getValue() : "";
  }

  // Owns the storage of all types and attributes used by a test. It is a fixture member, so it
  // outlives the modules that the test bodies hold.
  MLIRContext ctx;
};

//===----------------------------------------------------------------------===//
// Module ports and names
//===----------------------------------------------------------------------===//

TEST_F(HWUsesTest, PortAttributesAreWrittenPerNameAndPadded) {
  // Inputs and outputs alternate, giving port ids a=0, y=1, b=2, z=3. Code that confused port ids
  // with input or output numbers would read the wrong entry.
  auto top = parse(R"mlir(
hw.module @M(in %a: i8, out y: i8, in %b: i1, out z: i1) {
  hw.output %a, %b : i8, i1
}
)mlir");
  auto mod = lookup<hw::HWModuleOp>(*top, "M");
  ASSERT_TRUE(mod);
  // The interface handle refers to the same operation as `mod`, so what is set through it is also
  // seen by the verify call on `top` below.
  hw::HWEmittableModuleLike emittable = mod;
  ASSERT_TRUE(emittable);
  EXPECT_EQ(emittable.getNumPorts(), 4u);
  // No port has attributes yet: the list may be empty, and setting one name
  // must still produce one dictionary per port.
  EXPECT_TRUE(emittable.getAllPortAttrs().empty());

  auto name = StringAttr::get(&ctx, "hw.verilogName");
  // One entry per port, in port order. A null attribute stands for a port that gets no value, here
  // the two outputs.
  SmallVector<Attribute> values = {StringAttr::get(&ctx, "a_v"), Attribute(),
                                   StringAttr::get(&ctx, "b_v"), Attribute()};
  emittable.setPortAttrs(name, values);
  auto all = emittable.getAllPortAttrs();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(portString(all, 0, "hw.verilogName"), "a_v");
  EXPECT_EQ(portString(all, 1, "hw.verilogName"), "");
  EXPECT_EQ(portString(all, 2, "hw.verilogName"), "b_v");
  EXPECT_EQ(portString(all, 3, "hw.verilogName"), "");

  // A second name leaves the first in place; a null value removes it.
  emittable.setPortAttrs(StringAttr::get(&ctx, "other"),
                         {StringAttr::get(&ctx, "x"), Attribute(), Attribute(),
                          StringAttr::get(&ctx, "w")});
  emittable.setPortAttrs(name, {Attribute(), Attribute(),
                                StringAttr::get(&ctx, "b2"), Attribute()});
  // Attributes are immutable, so the list read earlier still shows the old dictionaries and has to
  // be fetched again. Port 0 went from "a_v" to nothing but keeps "other", while port 2 went from
  // "b_v" to "b2".
  all = emittable.getAllPortAttrs();
  EXPECT_EQ(portString(all, 0, "hw.verilogName"), "");
  EXPECT_EQ(portString(all, 0, "other"), "x");
  EXPECT_EQ(portString(all, 2, "hw.verilogName"), "b2");
  EXPECT_EQ(portString(all, 3, "other"), "w");

  // The port list reads the Verilog name from "hw.verilogName", falling back
  // to the port name.
  hw::ModulePortInfo ports = emittable.getPortList();
  ASSERT_EQ(ports.size(), 4u);
  // Port 0 lost "a_v" in the second call and falls back to "a". Port 2 shows both names side by
  // side: "b2" for Verilog and still "b" as the port name.
  EXPECT_EQ(ports.at(0).getVerilogName(), "a");
  EXPECT_EQ(ports.at(1).getVerilogName(), "y");
  EXPECT_EQ(ports.at(2).getVerilogName(), "b2");
  EXPECT_EQ(ports.at(2).getName(), "b");
  EXPECT_EQ(ports.at(1).dir, hw::ModulePort::Output);
  // The module must still verify after the two names were set and partly removed.
  EXPECT_TRUE(succeeded(verify(*top)));

  // setAllPortAttrs stores exactly what it is given.
  SmallVector<Attribute> dicts(4, DictionaryAttr::get(&ctx));
  // Four empty dictionaries wipe out "b2", so a newly read port list falls back to "b" for port 2.
  emittable.setAllPortAttrs(dicts);
  EXPECT_EQ(emittable.getPortList().at(2).getVerilogName(), "b");
}

TEST_F(HWUsesTest, InputIdsMapToPortIdsAroundOutputs) {
  // The module starts with an output, so no input id equals its port id: %a is input 0 at port 1
  // and %b is input 1 at port 3.
  auto top = parse(R"mlir(
hw.module @M(out y: i8, in %a: i8, out z: i1, in %b: i1 {hw.verilogName = "bee"}) {
  hw.output %a, %b : i8, i1
}
)mlir");
  auto mod = lookup<hw::HWModuleOp>(*top, "M");
  ASSERT_TRUE(mod);
  hw::HWModuleLike like = mod;
  hw::ModuleType type = like.getHWModuleType();
  ASSERT_EQ(type.getPorts().size(), 4u);
  EXPECT_EQ(type.getPortIdForInputId(0), 1u);
  EXPECT_EQ(type.getPortIdForInputId(1), 3u);
  // The module type holds the plain name "b". The Verilog name "bee" comes from the port's
  // attribute dictionary, which is why the next check goes through getPort instead of the type.
  EXPECT_EQ(type.getPortName(type.getPortIdForInputId(1)), "b");
  EXPECT_EQ(like.getPort(3).getVerilogName(), "bee");
  EXPECT_EQ(like.getPort(0).getVerilogName(), "y");
  // The attribute list is indexed by port id, not by input id.
  auto all = like.getAllPortAttrs();
  EXPECT_EQ(portString(all, 3, "hw.verilogName"), "bee");

  // setHWModuleType replaces the ports' types; the type is stored as given.
  SmallVector<hw::ModulePort> ports(type.getPorts());
  ports[0].name = StringAttr::get(&ctx, "renamed");
  like.setHWModuleType(hw::ModuleType::get(&ctx, ports));
  EXPECT_EQ(like.getHWModuleType().getPortName(0), "renamed");
}

TEST_F(HWUsesTest, VerilogModuleNames) {
  // Covers plain, extern and generated modules, the first two both with and without the
  // "verilogName" attribute. The schema @S is present because @Gen refers to it.
  auto top = parse(R"mlir(
hw.generator.schema @S, "s", []
hw.module @Plain() {}
hw.module @Renamed() attributes {verilogName = "renamed_v"} {}
hw.module.extern @Ext() attributes {verilogName = "ext_v"}
hw.module.extern @ExtPlain()
hw.module.generated @Gen, @S() attributes {verilogName = "gen_v"}
)mlir");
  // For the symbols without a "verilogName" attribute, the expected Verilog name is the symbol
  // itself.
  struct Case {
    StringRef symbol;
    StringRef verilogName;
  } cases[] = {{"Plain", "Plain"},
               {"Renamed", "renamed_v"},
               {"Ext", "ext_v"},
               {"ExtPlain", "ExtPlain"},
               {"Gen", "gen_v"}};
  for (const Case &c : cases) {
    // The symbols belong to three different operation kinds, so they are handled as plain
    // Operation pointers, which the free function accepts.
    Operation *op = SymbolTable::lookupSymbolIn(*top, c.symbol);
    ASSERT_TRUE(op) << c.symbol.str();
    EXPECT_EQ(hw::getVerilogModuleNameAttr(op).getValue(), c.verilogName)
        << c.symbol.str();
  }
  auto gen = lookup<hw::HWModuleGeneratedOp>(*top, "Gen");
  EXPECT_EQ(gen.getVerilogModuleNameAttr().getValue(), "gen_v");
  // The legalizer renames a module by adding "verilogName" afterwards.
  auto plain = lookup<hw::HWModuleOp>(*top, "Plain");
  // The symbol stays @Plain; just the emitted name changes. The next check shows that the name is
  // read from the attribute at the time of the call.
  plain->setAttr("verilogName", StringAttr::get(&ctx, "plain_1"));
  EXPECT_EQ(hw::getVerilogModuleNameAttr(plain).getValue(), "plain_1");
  // A generated module is not emitted as a body; an extern is not either.
  EXPECT_TRUE(isa<hw::HWEmittableModuleLike>(plain.getOperation()));
  EXPECT_FALSE(isa<hw::HWEmittableModuleLike>(gen.getOperation()));
  EXPECT_FALSE(isa<hw::HWEmittableModuleLike>(
      lookup<hw::HWModuleExternOp>(*top, "Ext").getOperation()));
}

//===----------------------------------------------------------------------===//
// Instances, inner symbols and the symbol cache
//===----------------------------------------------------------------------===//

TEST_F(HWUsesTest, InstanceValuesFollowTheTargetPortOrder) {
  // @Ext mixes directions (a in, y out, b in, z out), while the instance groups its operands and
  // results separately. The instance also overrides W=8 with 4, so the two parameter values can be
  // told apart.
  auto top = parse(R"mlir(
hw.module.extern @Ext<W: i32 = 8>(in a: i8, out y: i1, in b: i1 {hw.exportPort = #hw.innerSym<@pb>}, out z: i8)
hw.module @Top(in %x: i8, in %t: i1, out o: i1) {
  %y, %z = hw.instance "u0" sym @u0 @Ext<W: i32 = 4>(a: %x: i8, b: %t: i1) -> (y: i1, z: i8) {doNotPrint}
  %w = hw.wire %t sym @w : i1
  hw.output %y : i1
}
)mlir");
  auto ext = lookup<hw::HWModuleExternOp>(*top, "Ext");
  auto inst = first<hw::InstanceOp>(*top);
  ASSERT_TRUE(ext && inst);

  // The port order comes from the instantiated module, since the instance on its own keeps inputs
  // and outputs in separate lists.
  hw::ModulePortInfo ports = cast<hw::PortList>(ext.getOperation()).getPortList();
  ASSERT_EQ(ports.size(), 4u);
  // Merges operands and results into port order. Ports 0 and 2 are inputs and take operands 0 and
  // 1; ports 1 and 3 are outputs and take results 0 and 1.
  SmallVector<Value> values = inst.getValues(ports);
  ASSERT_EQ(values.size(), 4u);
  EXPECT_EQ(values[0], inst.getInputs()[0]);
  EXPECT_EQ(values[1], inst.getResult(0));
  EXPECT_EQ(values[2], inst.getInputs()[1]);
  EXPECT_EQ(values[3], inst.getResult(1));

  EXPECT_TRUE(inst.getDoNotPrint());
  hw::HWInstanceLike like = inst;
  EXPECT_EQ(like.getInstanceName(), "u0");
  // These names are numbered per direction: input 1 is "b" although its port id is 2, and output 1
  // is "z" although its port id is 3.
  EXPECT_EQ(like.getInputName(1).getValue(), "b");
  EXPECT_EQ(like.getOutputName(1).getValue(), "z");
  // The instance carries its own value, 4, and the extern module keeps its declared 8. Neither
  // changes the other.
  ASSERT_EQ(inst.getParameters().size(), 1u);
  auto param = cast<hw::ParamDeclAttr>(inst.getParameters()[0]);
  EXPECT_EQ(param.getName().getValue(), "W");
  EXPECT_EQ(cast<IntegerAttr>(param.getValue()).getInt(), 4);
  auto extParam = cast<hw::ParamDeclAttr>(ext.getParameters()[0]);
  EXPECT_EQ(cast<IntegerAttr>(extParam.getValue()).getInt(), 8);
  EXPECT_TRUE(isa<IntegerType>(extParam.getType()));

  // Port symbols live in the port dictionary.
  EXPECT_FALSE(ports.at(0).getSym());
  ASSERT_TRUE(ports.at(2).getSym());
  // The symbol is stored under field id 0, and it is the single entry in the port's symbol
  // attribute.
  EXPECT_EQ(ports.at(2).getSym().getSymIfExists(0).getValue(), "pb");
  EXPECT_EQ(ports.at(2).getSym().getProps().size(), 1u);

  // Inner symbols of operations come through the interface.
  auto wire = first<hw::WireOp>(*top);
  auto sym = cast<hw::InnerSymbolOpInterface>(wire.getOperation())
                 .getInnerSymAttr();
  ASSERT_TRUE(sym);
  EXPECT_EQ(sym.getSymIfExists(0).getValue(), "w");
  // Asking for a field id that has no symbol gives null, so the result can be tested directly.
  EXPECT_FALSE(sym.getSymIfExists(1));
  // The two inherent attributes of a wire are its name and its symbol;
  // everything else on it is copied to the declaration that replaces it.
  auto names = hw::WireOp::getAttributeNames();
  // The exact count makes this test fail when a wire gains another inherent attribute, which would
  // then also need handling where the remaining attributes are copied.
  ASSERT_EQ(names.size(), 2u);
  EXPECT_TRUE(llvm::is_contained(names, "name"));
  EXPECT_TRUE(llvm::is_contained(names, "inner_sym"));

  // The cache resolves symbols and inner references, ports with their index.
  hw::HWSymbolCache cache;
  // The cache is filled, then frozen, then queried. The type alias test below follows the same
  // order.
  cache.addAllDefinitions(*top);
  cache.freeze();
  EXPECT_EQ(cache.getDefinition(StringAttr::get(&ctx, "Ext")),
            ext.getOperation());
  auto top_ = StringAttr::get(&ctx, "Top");
  // An inner reference pairs the module's name with the symbol inside it, so "w" is looked up
  // within @Top.
  auto wireRef = hw::InnerRefAttr::get(top_, StringAttr::get(&ctx, "w"));
  EXPECT_EQ(cache.getInnerDefinition(wireRef).getOp(), wire.getOperation());
  EXPECT_FALSE(cache.getInnerDefinition(wireRef).hasPort());
  // For a port symbol the definition is the module operation itself plus a port number, whereas
  // the wire above resolves to its own operation with no port.
  auto portRef = hw::InnerRefAttr::get(StringAttr::get(&ctx, "Ext"),
                                       StringAttr::get(&ctx, "pb"));
  auto item = cache.getInnerDefinition(portRef);
  EXPECT_EQ(item.getOp(), ext.getOperation());
  // This is the port id: b comes third in @Ext, so it is 2, although b is input 1.
  EXPECT_EQ(item.getPort(), 2u);
  // The module exists but the inner name does not. The lookup returns an item that tests false.
  EXPECT_FALSE(cache.getInnerDefinition(
      hw::InnerRefAttr::get(top_, StringAttr::get(&ctx, "nothing"))));
}

//===----------------------------------------------------------------------===//
// Attributes
//===----------------------------------------------------------------------===//

TEST_F(HWUsesTest, ParameterExpressionsForDimensions) {
  // An array dimension X prints as [X-1:0]; the expression X + (-1) is built
  // with the all-ones constant of X's width and folds when X is constant.
  auto i32 = IntegerType::get(&ctx, 32);
  auto allOnes = IntegerAttr::get(i32, APInt::getAllOnes(32));
  // Worked values of X + (-1): 8 gives 7, 1 gives 0, and 0 gives all 32 bits set, which reads as
  // -1.
  struct Case {
    int64_t value;
    int64_t expected;
  } cases[] = {{8, 7}, {1, 0}, {0, -1}};
  for (const Case &c : cases) {
    // The result is declared as TypedAttr because get may return a folded constant or an
    // expression. With two constants it has to be an IntegerAttr.
    TypedAttr folded = hw::ParamExprAttr::get(
        hw::PEO::Add, {IntegerAttr::get(i32, c.value), allOnes});
    auto asInt = dyn_cast<IntegerAttr>(folded);
    ASSERT_TRUE(asInt) << c.value;
    // Sign extension matters for the last case: read as unsigned, the 32-bit result would be
    // 4294967295 and not -1.
    EXPECT_EQ(asInt.getValue().getSExtValue(), c.expected);
    EXPECT_EQ(asInt.getType(), i32);
  }

  // With a parameter reference, the result is an add of the reference and
  // the constant, which the printer shows as "W - 1".
  auto ref = hw::ParamDeclRefAttr::get(StringAttr::get(&ctx, "W"), i32);
  TypedAttr expr = hw::ParamExprAttr::get(hw::PEO::Add, {ref, allOnes});
  auto asExpr = dyn_cast<hw::ParamExprAttr>(expr);
  ASSERT_TRUE(asExpr);
  EXPECT_EQ(asExpr.getOpcode(), hw::PEO::Add);
  ASSERT_EQ(asExpr.getOperands().size(), 2u);
  EXPECT_EQ(asExpr.getType(), i32);
  bool hasRef = false, hasMinusOne = false;
  // Operands are recognised by kind and not by position, so the check does not depend on the order
  // in which the expression stores them.
  for (TypedAttr operand : asExpr.getOperands()) {
    if (auto r = dyn_cast<hw::ParamDeclRefAttr>(operand))
      hasRef = r.getName().getValue() == "W";
    if (auto i = dyn_cast<IntegerAttr>(operand))
      hasMinusOne = i.getValue().isAllOnes();
  }
  EXPECT_TRUE(hasRef && hasMinusOne);

  // The opcode numbering is fixed.
  EXPECT_EQ(static_cast<int>(hw::PEO::Add), 0);
  EXPECT_EQ(static_cast<int>(hw::PEO::ShrS), 7);
  EXPECT_EQ(static_cast<int>(hw::PEO::CLog2), 12);
  // As the highest number checked here, it shifts if an opcode is inserted anywhere before it, so
  // such a change shows up even between the other sampled values.
  EXPECT_EQ(static_cast<int>(hw::PEO::StrConcat), 13);

  auto verbatim =
      hw::ParamVerbatimAttr::get(StringAttr::get(&ctx, "`WIDTH"), i32);
  EXPECT_EQ(verbatim.getValue().getValue(), "`WIDTH");
}

TEST_F(HWUsesTest, OutputFileAttributes) {
  // A trailing slash makes the name a directory; the slash in the middle of "a/b.sv" does not. The
  // last row sets both flags, so neither may switch the other off.
  struct Case {
    StringRef name;
    bool exclude, include, isDirectory;
  } cases[] = {{"a/b.sv", false, true, false},
               {"gen/", true, false, true},
               {"x.sv", true, true, false}};
  for (const Case &c : cases) {
    // The two flags are neighbouring bools and a swap would still compile. The first two rows,
    // where they differ, would catch it.
    auto attr = hw::OutputFileAttr::get(StringAttr::get(&ctx, c.name),
                                        c.exclude, c.include);
    EXPECT_EQ(attr.getFilename().getValue(), c.name);
    EXPECT_EQ(attr.getExcludeFromFilelist(), c.exclude);
    EXPECT_EQ(attr.getIncludeReplicatedOps(), c.include);
    EXPECT_EQ(attr.isDirectory(), c.isDirectory) << c.name.str();
  }
}

//===----------------------------------------------------------------------===//
// Type declarations and types
//===----------------------------------------------------------------------===//

TEST_F(HWUsesTest, TypeDeclarationsAndAliases) {
  // An alias type spells out its inner type next to the reference. Only @state has a separate
  // preferred name, so @byte exercises the fallback.
  auto top = parse(R"mlir(
hw.type_scope @Scope {
  hw.typedecl @state, "state_t" : !hw.enum<Idle, Busy, Done>
  hw.typedecl @byte : i8
}
hw.module @M(in %s: !hw.typealias<@Scope::@state, !hw.enum<Idle, Busy, Done>>,
             in %b: !hw.typealias<@Scope::@byte, i8>) {}
)mlir");
  auto scope = lookup<hw::TypeScopeOp>(*top, "Scope");
  ASSERT_TRUE(scope);
  EXPECT_EQ(scope.getSymName(), "Scope");
  hw::TypedeclOp state, byte;
  // The conditional selects which variable is assigned. A declaration not called "state" lands in
  // `byte`, so the loop relies on the scope holding exactly these two.
  for (auto decl : scope.getBodyBlock()->getOps<hw::TypedeclOp>())
    (decl.getSymName() == "state" ? state : byte) = decl;
  ASSERT_TRUE(state && byte);
  // An explicit name wins over the symbol; without one, the symbol name is used.
  EXPECT_EQ(state.getPreferredName(), "state_t");
  EXPECT_EQ(byte.getPreferredName(), "byte");
  EXPECT_TRUE(isa<hw::EnumType>(state.getType()));

  auto mod = lookup<hw::HWModuleOp>(*top, "M");
  auto aliasType = cast<hw::TypeAliasType>(mod.getHWModuleType().getPortType(0));
  // The declaration builds its alias type from its own scope, symbol and type. Uniquing makes it
  // equal to the type written on the port only if all three agree.
  EXPECT_EQ(aliasType, state.getAliasType());
  EXPECT_TRUE(isa<hw::EnumType>(aliasType.getInnerType()));

  hw::HWSymbolCache cache;
  cache.addAllDefinitions(*top);
  cache.freeze();
  // The alias holds a symbolic reference, not a pointer to the declaration, so finding the
  // declaration takes the filled cache.
  EXPECT_EQ(aliasType.getTypeDecl(cache), state);
  EXPECT_EQ(cast<hw::TypeAliasType>(mod.getHWModuleType().getPortType(1))
                .getTypeDecl(cache),
            byte);

  // type_isa / type_cast see through aliases; the plain isa does not.
  EXPECT_TRUE(hw::type_isa<hw::EnumType>(aliasType));
  EXPECT_FALSE(isa<hw::EnumType>(aliasType));
  auto enumType = hw::type_cast<hw::EnumType>(aliasType);
  // Three enumerators need two bits, since one bit tells just two values apart.
  EXPECT_EQ(enumType.getBitWidth(), 2u);
  EXPECT_EQ(hw::getCanonicalType(aliasType), enumType);
  EXPECT_EQ(hw::getBitWidth(aliasType), 2);

  // Enum constants carry their (possibly aliased) type.
  auto field = hw::EnumFieldAttr::get(UnknownLoc::get(&ctx),
                                      StringAttr::get(&ctx, "Busy"), aliasType);
  ASSERT_TRUE(field);
  EXPECT_EQ(field.getField().getValue(), "Busy");
  // The alias is kept as given and not replaced by the enum type inside it.
  EXPECT_EQ(field.getType().getValue(), aliasType);
}

TEST_F(HWUsesTest, TypeConstructorsAndWidths) {
  auto i8 = IntegerType::get(&ctx, 8);
  auto i1 = IntegerType::get(&ctx, 1);
  auto i0 = IntegerType::get(&ctx, 0);
  auto a = StringAttr::get(&ctx, "a"), b = StringAttr::get(&ctx, "b");

  auto array = hw::ArrayType::get(i8, 4);
  EXPECT_EQ(array.getNumElements(), 4u);
  // Four elements of 8 bits make 32.
  EXPECT_EQ(hw::getBitWidth(array), 32);
  auto strct = hw::StructType::get(&ctx, {{a, i8}, {b, i1}});
  ASSERT_EQ(strct.getElements().size(), 2u);
  EXPECT_EQ(strct.getElements()[1].name, b);
  // Struct fields add up: 8 + 1 = 9.
  EXPECT_EQ(hw::getBitWidth(strct), 9);
  auto uni = hw::UnionType::get(&ctx, {{a, i8, 0}, {b, i1, 3}});
  ASSERT_EQ(uni.getElements().size(), 2u);
  EXPECT_EQ(uni.getElements()[1].offset, 3u);
  // Union members overlap, so widths do not add up. Member a ends at bit 8 and b at 3 + 1 = 4,
  // which makes the union 8 bits wide.
  EXPECT_EQ(hw::getBitWidth(uni), 8);
  auto inout = hw::InOutType::get(array);
  EXPECT_EQ(inout.getElementType(), array);
  // Three elements of width 0 give 0, a known width that must be kept apart from the -1 for an
  // unknown one below.
  EXPECT_EQ(hw::getBitWidth(hw::ArrayType::get(i0, 3)), 0);
  // With no enumerators there is nothing to encode, so the width is 0.
  auto emptyEnum = hw::EnumType::get(&ctx, ArrayAttr::get(&ctx, {}));
  EXPECT_EQ(emptyEnum.getBitWidth(), 0u);
  // A parametric width is unknown.
  auto ref = hw::ParamDeclRefAttr::get(StringAttr::get(&ctx, "W"),
                                       IntegerType::get(&ctx, 32));
  // The result is signed for this case: callers have to test for a negative value before using it
  // as a size.
  EXPECT_EQ(hw::getBitWidth(hw::IntType::get(ref)), -1);
}

//===----------------------------------------------------------------------===//
// Aggregate operations
//===----------------------------------------------------------------------===//

TEST_F(HWUsesTest, AggregateAccessors) {
  auto top = parse(R"mlir(
hw.module @M(in %x: i8, in %y: i8, in %b: i1) {
  %same = hw.array_create %x, %x, %x : i8
  %mixed = hw.array_create %x, %y, %x : i8
  %s = hw.struct_create (%x, %b) : !hw.struct<a: i8, b: i1>
  %fb = hw.struct_extract %s["b"] : !hw.struct<a: i8, b: i1>
  %inj = hw.struct_inject %s["a"], %y : !hw.struct<a: i8, b: i1>
  %e = hw.enum.constant Busy : !hw.enum<Idle, Busy>
}
)mlir");
  SmallVector<hw::ArrayCreateOp> creates;
  // Sibling operations are visited in text order, so creates[0] is %same and creates[1] is %mixed.
  top->walk([&](hw::ArrayCreateOp op) { creates.push_back(op); });
  ASSERT_EQ(creates.size(), 2u);
  auto x = creates[0].getInputs()[0];
  EXPECT_EQ(creates[0].getUniformElement(), x);
  // The inputs are x, y, x. Matching first and last elements are not enough; one different element
  // in the middle gives null.
  EXPECT_FALSE(creates[1].getUniformElement());

  auto extract = first<hw::StructExtractOp>(*top);
  // The text names the field, and the index is its position in the struct type: b is 1 in <a, b>,
  // and a is 0 for the inject below.
  EXPECT_EQ(extract.getFieldIndex(), 1u);
  EXPECT_EQ(extract.getFieldName(), "b");
  auto inject = first<hw::StructInjectOp>(*top);
  EXPECT_EQ(inject.getFieldIndex(), 0u);
  EXPECT_EQ(inject.getFieldName(), "a");
  auto enumConst = first<hw::EnumConstantOp>(*top);
  // The first getField returns the operation's enum field attribute, the second the enumerator
  // name inside it.
  EXPECT_EQ(enumConst.getField().getField().getValue(), "Busy");

  // Structural and arithmetic operations of the hw dialect are
  // combinational; declarations and instances are not.
  EXPECT_TRUE(hw::isCombinational(extract));
  EXPECT_TRUE(hw::isCombinational(creates[0]));
  EXPECT_FALSE(hw::isCombinational(first<hw::HWModuleOp>(*top)));
}

} // namespace
