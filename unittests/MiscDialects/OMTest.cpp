//===- OMTest.cpp - Tests of the om class interface -----------------------===//
#include "orvix/Dialect/OM/OMOps.h"

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orvix::om;

namespace {

// Tests how a class exposes its parameters and fields, once for parsed text seen only through the
// ClassLike interface and once for a class assembled with builders. Parameters become arguments of
// the class's body block, while fields are ops inside that block which give a name to a value. The
// second test verifies a valid class first and then adds a clashing field, so the order of its
// steps matters.
TEST(OMTest, ClassLikeReportsParametersAndFields) {
  MLIRContext context;
  context.loadDialect<OMDialect>();
  OwningOpRef<ModuleOp> module = parseSourceString<ModuleOp>(R"mlir(
    om.class @Widget(%width: i32, %label: none) {
      %depth = om.constant 16 : i64
      om.class.field "depth", %depth : i64
      om.class.field "width", %width : i32
    }
  )mlir",
                                                             &context);
  ASSERT_TRUE(module);
  // Reached only through the interface, as code outside the dialect does.
  auto classLike = dyn_cast<ClassLike>(&module->getBody()->front());
  ASSERT_TRUE(classLike);
  EXPECT_EQ(classLike.getSymNameAttr().getValue(), "Widget");

  ArrayAttr params = classLike.getFormalParamNames();
  ASSERT_EQ(params.size(), 2u);
  EXPECT_EQ(cast<StringAttr>(params[0]).getValue(), "width");
  EXPECT_EQ(cast<StringAttr>(params[1]).getValue(), "label");
  Builder b(&context);
  EXPECT_EQ(classLike.getFormalParamTypes(),
            (SmallVector<Type>{b.getI32Type(), b.getNoneType()}));

  // Fields come back in body order, which differs from the parameter order here: "depth" is first
  // although "width" is the first parameter.
  SmallVector<StringAttr> fields = classLike.getFieldNames();
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0].getValue(), "depth");
  EXPECT_EQ(fields[1].getValue(), "width");
  // A field has the type of the value it names: i64 from the constant %depth, i32 from the
  // parameter %width.
  EXPECT_EQ(classLike.getFieldType(b.getStringAttr("depth")), b.getI64Type());
  EXPECT_EQ(classLike.getFieldType(b.getStringAttr("width")), b.getI32Type());
  // Parameters are not fields unless a field names them.
  EXPECT_EQ(classLike.getFieldType(b.getStringAttr("label")), Type());
}

TEST(OMTest, BuilderMakesOneArgumentPerParameter) {
  MLIRContext context;
  context.loadDialect<OMDialect>();
  OpBuilder builder(&context);
  Location loc = builder.getUnknownLoc();
  OwningOpRef<ModuleOp> module = ModuleOp::create(loc);
  builder.setInsertionPointToEnd(module->getBody());

  // Names and types pair up by position, so "lo" is i8 and "hi" is i16.
  auto cls = ClassOp::create(builder, loc, "Pair", {"lo", "hi"},
                             {builder.getI8Type(), builder.getI16Type()});
  // Creating the class leaves the builder in the module, so it must be moved into the body before
  // the constant and fields are made.
  builder.setInsertionPointToEnd(cls.getBodyBlock());
  auto constant = ConstantOp::create(builder, loc, builder.getI8IntegerAttr(3));
  ClassFieldOp::create(builder, loc, "three", constant);
  ClassFieldOp::create(builder, loc, "hi", cls.getBodyBlock()->getArgument(1));
  ASSERT_TRUE(succeeded(verify(*module)));

  EXPECT_EQ(cls.getBodyBlock()->getNumArguments(), 2u);
  EXPECT_EQ(constant.getType(), builder.getI8Type());
  EXPECT_EQ(cls.getFieldType(builder.getStringAttr("hi")),
            builder.getI16Type());

  // A second field of the same name is caught.
  ClassFieldOp::create(builder, loc, "three", constant);
  // Declared before the handler that captures it by reference, so that it is destroyed after it.
  std::string message;
  // Installed only now, so the message can come only from the second verification. Returning
  // success marks the diagnostic as handled and keeps it from reaching other handlers.
  ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
    message = diag.str();
    return success();
  });
  EXPECT_TRUE(failed(verify(*module)));
  EXPECT_EQ(message, "'om.class.field' op redefines field \"three\"");
}

} // namespace
