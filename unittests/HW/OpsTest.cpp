//===- OpsTest.cpp - Operations, ports, folders and visitors --------------===//
#include "orvix/Dialect/HW/HWDialect.h"
#include "orvix/Dialect/HW/HWOps.h"
#include "orvix/Dialect/HW/HWVisitors.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Matchers.h"
#include "mlir/IR/OwningOpRef.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Rewrite/FrozenRewritePatternSet.h"
#include "mlir/Transforms/GreedyPatternRewriteDriver.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orvix::hw;

namespace {
// Parses small hw modules from text, or builds them with an OpBuilder, and checks what the
// operations' C++ interfaces report. Tests that start from text parse into a context with the hw
// dialect loaded, look modules up by symbol and compare folded results, port records, instance
// values or visitor results. The builder test goes the other way and ends in the verifier. Modules
// are owned by locals of each test, so they are destroyed before the fixture's context, which
// holds their types and attributes.
class OpsTest : public ::testing::Test {
protected:
  OpsTest() { ctx.loadDialect<HWDialect>(); }
  // A parse error gives a null module, so callers assert on the result before dereferencing it.
  OwningOpRef<ModuleOp> parse(StringRef text) {
    return parseSourceString<ModuleOp>(text, &ctx);
  }
  // Null covers both a missing symbol and a symbol of another operation class, so one assertion on
  // the result checks name and kind together.
  template <typename OpTy>
  OpTy find(ModuleOp top, StringRef symbol) {
    return dyn_cast_or_null<OpTy>(SymbolTable::lookupSymbolIn(top, symbol));
  }
  MLIRContext ctx;
};

TEST_F(OpsTest, FoldersForwardTheValuesThatWereBuilt) {
  auto top = parse(R"mlir(
hw.module @Folds(in %x: i8, in %y: i8, in %z: i8, in %b: i1,
                 out o0: i8, out o1: i8, out o2: i1, out o3: i8, out o4: i8,
                 out o5: !hw.array<2xi8>, out o6: i8, out o7: i8) {
  %arr = hw.array_create %x, %y, %z : i8
  %c0 = hw.constant 0 : i2
  %c2 = hw.constant 2 : i2
  %e0 = hw.array_get %arr[%c0] : !hw.array<3xi8>
  %e2 = hw.array_get %arr[%c2] : !hw.array<3xi8>
  %st = hw.struct_create (%x, %b) : !hw.struct<a: i8, b: i1>
  %fb = hw.struct_extract %st["b"] : !hw.struct<a: i8, b: i1>
  %inj = hw.struct_inject %st["a"], %y : !hw.struct<a: i8, b: i1>
  %fa = hw.struct_extract %inj["a"] : !hw.struct<a: i8, b: i1>
  %same = hw.bitcast %x : (i8) -> i8
  %pair = hw.array_create %x, %y : i8
  %flat = hw.bitcast %pair : (!hw.array<2xi8>) -> i16
  %back = hw.bitcast %flat : (i16) -> !hw.array<2xi8>
  %pv = hw.param.value i8 = 7
  %agg = hw.aggregate_constant [1 : i8, 2 : i8] : !hw.array<2xi8>
  %c1 = hw.constant 1 : i1
  %ag = hw.array_get %agg[%c1] : !hw.array<2xi8>
  hw.output %e0, %e2, %fb, %fa, %same, %back, %pv, %ag : i8, i8, i1, i8, i8, !hw.array<2xi8>, i8, i8
}
)mlir");
  ASSERT_TRUE(top);
  // With no patterns given, the greedy driver still folds operations and erases dead ones. What
  // the outputs show afterwards is therefore the work of the folders alone.
  ASSERT_TRUE(succeeded(applyPatternsGreedily(*top, FrozenRewritePatternSet())));
  auto module = find<HWModuleOp>(*top, "Folds");
  ASSERT_TRUE(module);
  auto outputs = module.getOutputOp().getOutputs();
  auto arg = [&](unsigned n) { return module.getBodyBlock()->getArgument(n); };
  // Elements are listed from the highest index down: index 0 is %z.
  EXPECT_EQ(outputs[0], arg(2));
  // Index 2 is the highest of three elements and so the first listed, %x.
  EXPECT_EQ(outputs[1], arg(0));
  // Extracting a field from a struct_create goes straight to the operand of that field: "b" is the
  // second operand, %b, which is argument 3.
  EXPECT_EQ(outputs[2], arg(3));
  // The inject replaced field "a", so the extract must give %y and not the %x the struct was
  // created with.
  EXPECT_EQ(outputs[3], arg(1));
  EXPECT_EQ(outputs[4], arg(0));
  // The casts to i16 and back cancel out, which leaves the original array_create. The
  // null-tolerant isa covers a value with no defining operation, such as a block argument.
  EXPECT_TRUE(isa_and_nonnull<ArrayCreateOp>(outputs[5].getDefiningOp()));
  // A parameter value is a constant of its own: its value, or a reference.
  IntegerAttr pv;
  ASSERT_TRUE(matchPattern(outputs[6], m_Constant(&pv)));
  EXPECT_EQ(pv.getValue().getZExtValue(), 7u);
  // Index 1 of [1, 2] is the first listed element.
  auto ag = outputs[7].getDefiningOp<ConstantOp>();
  ASSERT_TRUE(ag);
  EXPECT_EQ(ag.getValue().getZExtValue(), 1u);
  EXPECT_TRUE(succeeded(verify(*top)));
}

TEST_F(OpsTest, PortsNamesAndAttributes) {
  auto top = parse(R"mlir(
hw.module.extern @Ext(in a: i1, in b: !hw.inout<i2>, out y: i1 {hw.verilogName = "y_v"}) attributes {verilogName = "ext_v"}
hw.module @Top(in %a: i1 {hw.verilogName = "a_v"}, in %io: !hw.inout<i2>, out y: i1) {
  %y = hw.instance "u0" @Ext(a: %a: i1, b: %io: !hw.inout<i2>) -> (y: i1)
  hw.output %y : i1
}
)mlir");
  ASSERT_TRUE(top);
  auto topMod = find<HWModuleOp>(*top, "Top");
  auto ext = find<HWModuleExternOp>(*top, "Ext");
  ASSERT_TRUE(topMod && ext);

  // An explicit verilogName wins over the symbol; @Top has none and falls back to its symbol name.
  EXPECT_EQ(getVerilogModuleNameAttr(ext).getValue(), "ext_v");
  EXPECT_EQ(getVerilogModuleNameAttr(topMod).getValue(), "Top");

  ModulePortInfo ports = topMod.getPortList();
  ASSERT_EQ(ports.size(), 3u);
  EXPECT_EQ(ports.at(0).getVerilogName(), "a_v");
  // %io carries no hw.verilogName, so its port name is used.
  EXPECT_EQ(ports.at(1).getVerilogName(), "io");
  EXPECT_TRUE(ports.at(2).isOutput());
  // argNum counts inputs and outputs separately. Port 2 is the first output, so it has argNum 0,
  // while the inout at port 1 counts among the inputs.
  EXPECT_EQ(ports.at(2).argNum, 0u);
  EXPECT_EQ(ports.at(1).argNum, 1u);
  EXPECT_EQ(ports.sizeInputs(), 2u);
  EXPECT_EQ(ports.sizeOutputs(), 1u);
  EXPECT_FALSE(ports.at(0).getSym());

  // Setting one attribute on every port keeps the others.
  auto emittable = cast<HWEmittableModuleLike>(topMod.getOperation());
  StringAttr name = StringAttr::get(&ctx, "hw.verilogName");
  // The list has one entry per port, in port order. The null entry removes the attribute from port
  // 0, which is why its name falls back from "a_v" to "a" below.
  emittable.setPortAttrs(name, {Attribute(), StringAttr::get(&ctx, "io_v"),
                                StringAttr::get(&ctx, "y_v")});
  ports = emittable.getPortList();
  EXPECT_EQ(ports.at(0).getVerilogName(), "a");
  EXPECT_EQ(ports.at(1).getVerilogName(), "io_v");
  EXPECT_EQ(ports.at(2).getVerilogName(), "y_v");
  // A port symbol set through the port record shows up in its attributes.
  PortInfo port = ports.at(0);
  // This changes a local copy of the port record; the setPortAttrs call after it writes the
  // attributes back to the module.
  port.setSym(InnerSymAttr::get(StringAttr::get(&ctx, "s")), &ctx);
  emittable.setPortAttrs(0, port.attrs);
  EXPECT_EQ(emittable.getPort(0).getSym().getSymName().getValue(), "s");
  // Clearing every attribute drops the list.
  emittable.setPortAttrs(name, {});
  // The call before this one removes only hw.verilogName. Port 0 still holds the symbol set above,
  // so its dictionary has to be cleared as well before the list can be empty.
  emittable.setPortAttrs(0, DictionaryAttr());
  EXPECT_TRUE(emittable.getAllPortAttrs().empty());

  // Instance values follow the port list: operands for inputs and inouts,
  // results for outputs.
  auto inst = cast<InstanceOp>(&*topMod.getBodyBlock()->begin());
  // The port list of @Ext gives the order a, b, y: two operands followed by the first result.
  auto values = inst.getValues(ext.getPortList());
  ASSERT_EQ(values.size(), 3u);
  EXPECT_EQ(values[0], inst.getInputs()[0]);
  EXPECT_EQ(values[1], inst.getInputs()[1]);
  EXPECT_EQ(values[2], inst.getResult(0));
  auto like = cast<HWInstanceLike>(inst.getOperation());
  // Input and output names are indexed separately, so the output y has index 0 here although it is
  // port 2 of @Ext.
  EXPECT_EQ(like.getInputName(1).getValue(), "b");
  EXPECT_EQ(like.getOutputName(0).getValue(), "y");
  EXPECT_EQ(like.getReferencedModuleName(), "Ext");
  EXPECT_EQ(inst.getReferencedModule(), ext.getOperation());
  EXPECT_FALSE(inst.getDoNotPrint());
}

TEST_F(OpsTest, BuiltModulesVerify) {
  OpBuilder b(&ctx);
  auto loc = b.getUnknownLoc();
  OwningOpRef<ModuleOp> top = ModuleOp::create(loc);
  b.setInsertionPointToEnd(top->getBody());
  auto i8 = b.getIntegerType(8);
  SmallVector<PortInfo> ports = {
      PortInfo({b.getStringAttr("a"), i8, ModulePort::Input}),
      PortInfo({b.getStringAttr("s"), i8, ModulePort::Output})};
  auto mod = HWModuleOp::create(b, loc, b.getStringAttr("M"), ports);
  // The builder adds an empty output; give it the input.
  auto output = mod.getOutputOp();
  // The module declares one i8 output, so its output operation needs one i8 operand to match.
  output->setOperands(mod.getBodyBlock()->getArgument(0));
  // Both modules belong in the top-level body, so the insertion point is set there again before
  // the second one is created.
  b.setInsertionPointToEnd(top->getBody());
  auto user = HWModuleOp::create(b, loc, b.getStringAttr("User"),
                                 ArrayRef<PortInfo>{ports[0]});
  // The instance must come before the output operation that ends the block, hence the start and
  // not the end.
  b.setInsertionPointToStart(user.getBodyBlock());
  // Port names and result types come from the module passed in: input 0 is named "a" and the only
  // result is the i8 output.
  auto inst = InstanceOp::create(b, loc, mod, b.getStringAttr("u"),
                                 ValueRange{user.getBodyBlock()->getArgument(0)});
  EXPECT_EQ(inst.getInputName(0).getValue(), "a");
  EXPECT_EQ(inst.getResult(0).getType(), i8);
  EXPECT_TRUE(succeeded(verify(*top)));
}

/// Counts the operations a TypeOpVisitor sees.
struct Counter : public TypeOpVisitor<Counter, int> {
  // Each handler returns a different number, so a list of results shows which one ran for each
  // operation. The using declaration below keeps the base class overloads visible, which these
  // overloads would otherwise hide.
  int visitTypeOp(ConstantOp) { return 1; }
  int visitTypeOp(ArrayGetOp) { return 2; }
  // Reached for type operations without an overload of their own here, such as struct_create.
  int visitUnhandledTypeOp(Operation *) { return 3; }
  int visitInvalidTypeOp(Operation *) { return 4; }
  using TypeOpVisitor<Counter, int>::visitTypeOp;
};

TEST_F(OpsTest, TypeOpVisitorDispatchesPerClass) {
  auto top = parse(R"mlir(
hw.module @V(in %a: !hw.array<2xi8>, in %i: i1) {
  %c = hw.constant 1 : i8
  %g = hw.array_get %a[%i] : !hw.array<2xi8>
  %w = hw.wire %c : i8
  %s = hw.struct_create (%c) : !hw.struct<x: i8>
}
)mlir");
  ASSERT_TRUE(top);
  Counter counter;
  SmallVector<int> seen;
  // The text writes no hw.output, yet the body ends in one, so four written operations give five
  // results.
  for (Operation &op : *find<HWModuleOp>(*top, "V").getBodyBlock())
    seen.push_back(counter.dispatchTypeOpVisitor(&op));
  // constant, array_get, wire (not a type op), struct_create (unhandled),
  // output (not a type op).
  EXPECT_EQ(seen, (SmallVector<int>{1, 2, 4, 3, 4}));
  // The first operation is the constant, which counts as combinational; the module around it does
  // not.
  EXPECT_TRUE(isCombinational(&*find<HWModuleOp>(*top, "V").getBodyBlock()->begin()));
  EXPECT_FALSE(isCombinational(find<HWModuleOp>(*top, "V")));
}
} // namespace
