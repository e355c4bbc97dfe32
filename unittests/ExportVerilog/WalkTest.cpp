//===- WalkTest.cpp - Walks over several roots at once --------------------===//
//
// Walking several top-level operations at once must meet the operations of
// each in the order of its own walk, whatever their nesting, however many
// roots there are and whatever their sizes.
//
//===----------------------------------------------------------------------===//

#include "ExportVerilogInternals.h"

#include "orvix/InitAllDialects.h"

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/OwningOpRef.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"

#include <string>
#include <vector>

using namespace mlir;
using namespace orvix;
using namespace orvix::ExportVerilog;

namespace {

/// Module `i` of a design whose modules differ in size and nesting: some
/// are empty, some nest blocks in several regions, some end in nested ops.
std::string moduleText(unsigned i) {
  std::string name = "@m" + std::to_string(i);
  switch (i % 4) {
  case 0:
    return "hw.module " + name + "() {\n  hw.output\n}\n";
  case 1: {
    std::string text = "hw.module " + name + "(in %a : i8, out o : i8) {\n";
    for (unsigned k = 0; k < i; ++k)
      text += "  %v" + std::to_string(k) + " = comb.add %a, %a : i8\n";
    return text + "  hw.output %a : i8\n}\n";
  }
  case 2:
    return "hw.module " + name +
           "(in %clk : i1, in %a : i1) {\n"
           "  %r = sv.reg : !hw.inout<i1>\n"
           "  sv.ifdef @FOO {\n"
           "    %c = hw.constant true\n"
           "  } else {\n"
           "    sv.always posedge %clk {\n"
           "      sv.if %a {\n"
           "        sv.passign %r, %a : i1\n"
           "      } else {\n"
           "      }\n"
           "    }\n"
           "  }\n"
           "  hw.output\n}\n";
  default:
    return "hw.module " + name +
           "(in %clk : i1) {\n"
           "  sv.always posedge %clk {\n"
           "  }\n"
           "  sv.ifdef @FOO {\n"
           "  }\n"
           "  hw.output\n}\n";
  }
}

TEST(WalkTest, SeveralRootsMeetTheirOperationsInTheirOwnOrder) {
  // Fewer roots than walks at once, as many, and more.
  for (unsigned numModules : {1u, 3u, 16u, 41u}) {
    SCOPED_TRACE("modules: " + std::to_string(numModules));
    DialectRegistry registry;
    registerAllDialects(registry);
    MLIRContext context(registry);
    context.loadAllAvailableDialects();
    std::string text = "sv.macro.decl @FOO\n";
    for (unsigned i = 0; i < numModules; ++i)
      text += moduleText(i);
    OwningOpRef<ModuleOp> module = parseSourceString<ModuleOp>(text, &context);
    ASSERT_TRUE(module);

    std::vector<Operation *> roots;
    for (Operation &op : *module->getBody())
      roots.push_back(&op);
    std::vector<std::vector<Operation *>> expected(roots.size()),
        met(roots.size());
    for (size_t i = 0; i != roots.size(); ++i)
      walkWithoutRecursion(roots[i],
                           [&](Operation *op) { expected[i].push_back(op); });
    walkSeveralWithoutRecursion(
        roots, [&](size_t i, Operation *op) { met[i].push_back(op); });
    for (size_t i = 0; i != roots.size(); ++i)
      EXPECT_EQ(met[i], expected[i]) << "root " << i;
  }
}

} // namespace
