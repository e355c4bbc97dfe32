//===- SymCacheTest.cpp - The hw symbol cache -----------------------------===//
#include "orvix/Dialect/HW/HWDialect.h"
#include "orvix/Dialect/HW/HWOps.h"
#include "orvix/Dialect/HW/HWSymCache.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/OwningOpRef.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orvix::hw;

namespace {
// Fills a symbol cache from one parsed design and looks everything up through it: top-level
// symbols, inner symbols on operations, inner symbols on ports, and the declaration behind a type
// alias. The design has one of each kind, including a port whose two fields carry separate
// symbols. Definitions are added first, then the cache is frozen, and the lookups follow.
const char *kDesign = R"mlir(
hw.type_scope @Types {
  hw.typedecl @byte, "byte_t" : i8
}
hw.module.extern @Ext(in a: i1 {hw.exportPort = #hw.innerSym<@ea>}, out y: i1)
hw.module @Top(in %x: i8 {hw.exportPort = #hw.innerSym<[<@px, 0, public>, <@px1, 1, public>]>},
               out o: !hw.typealias<@Types::@byte, i8> {hw.exportPort = #hw.innerSym<@po>}) {
  %w = hw.wire %x sym @w : i8
  %t = hw.constant true
  %y = hw.instance "u0" sym @u0 @Ext(a: %t: i1) -> (y: i1)
  %o = hw.bitcast %w : (i8) -> !hw.typealias<@Types::@byte, i8>
  hw.output %o : !hw.typealias<@Types::@byte, i8>
}
hw.hierpath @path [@Top::@u0, @Ext::@ea]
)mlir";

TEST(HWSymbolCacheTest, ResolvesSymbolsInnerRefsAndPorts) {
  MLIRContext ctx;
  ctx.loadDialect<HWDialect>();
  OwningOpRef<ModuleOp> top = parseSourceString<ModuleOp>(kDesign, &ctx);
  ASSERT_TRUE(top);
  auto str = [&](StringRef s) { return StringAttr::get(&ctx, s); };

  HWSymbolCache cache;
  // One call registers the top-level symbols together with the inner symbols of operations and
  // ports.
  cache.addAllDefinitions(*top);
  EXPECT_FALSE(cache.isFrozen());
  cache.freeze();
  EXPECT_TRUE(cache.isFrozen());

  auto topMod = dyn_cast_or_null<HWModuleOp>(cache.getDefinition(str("Top")));
  ASSERT_TRUE(topMod);
  // The same lookup takes a symbol reference as well as a plain name.
  EXPECT_TRUE(isa_and_nonnull<HWModuleExternOp>(
      cache.getDefinition(FlatSymbolRefAttr::get(str("Ext")))));
  EXPECT_TRUE(isa_and_nonnull<HierPathOp>(cache.getDefinition(str("path"))));
  EXPECT_TRUE(isa_and_nonnull<TypeScopeOp>(cache.getDefinition(str("Types"))));
  // An unknown name gives null, not an error.
  EXPECT_EQ(cache.getDefinition(str("missing")), nullptr);

  // Inner symbols of operations carry no port.
  auto wire = cache.getInnerDefinition(str("Top"), str("w"));
  ASSERT_TRUE(wire);
  EXPECT_TRUE(isa<WireOp>(wire.getOp()));
  EXPECT_FALSE(wire.hasPort());
  auto inst = cache.getInnerDefinition(InnerRefAttr::get(str("Top"), str("u0")));
  EXPECT_TRUE(isa_and_nonnull<InstanceOp>(inst.getOp()));

  // Port symbols name the module and the port index, for every field.
  struct PortCase {
    // Port %x has a symbol for each of its two fields, px and px1, and both lead to port 0. The
    // index counts all ports of the module, so the output o is port 1, not output 0.
    const char *module, *sym;
    size_t port;
  } ports[] = {{"Top", "px", 0}, {"Top", "px1", 0}, {"Top", "po", 1},
               {"Ext", "ea", 0}};
  for (auto &c : ports) {
    auto item = cache.getInnerDefinition(str(c.module), str(c.sym));
    ASSERT_TRUE(item) << c.module << "::" << c.sym;
    // The item of a port symbol holds the module itself, since a port has no operation of its own.
    EXPECT_EQ(item.getOp(), cache.getDefinition(str(c.module)));
    EXPECT_TRUE(item.hasPort());
    EXPECT_EQ(item.getPort(), c.port);
  }

  // An inner name looked up in the wrong module is not found.
  EXPECT_FALSE(cache.getInnerDefinition(str("Ext"), str("w")));
  // A failed lookup still returns an item that can be queried, with the port index set to kNoPort.
  EXPECT_EQ(cache.getInnerDefinition(str("Top"), str("nope")).getPort(),
            HWSymbolCache::Item::kNoPort);

  // A type alias finds its declaration through the cache.
  auto aliasType = cast<TypeAliasType>(topMod.getModuleType().getOutputType(0));
  auto decl = aliasType.getTypeDecl(cache);
  ASSERT_TRUE(decl);
  // The preferred name is the string given in the declaration, not its symbol @byte.
  EXPECT_EQ(decl.getPreferredName(), "byte_t");
  // The lookup that starts from an operation instead of the cache must reach the same declaration,
  // and the declaration must lead back to the same alias type.
  EXPECT_EQ(aliasType.getTypeDecl(topMod.getOperation()), decl);
  EXPECT_EQ(decl.getAliasType(), aliasType);
}
} // namespace
