//===- SVDialectTest.cpp - Case patterns and SV attribute helpers ---------===//
#include "orvix/Dialect/HW/HWDialect.h"
#include "orvix/Dialect/SV/SVOps.h"
#include "orvix/Dialect/SV/SVVisitors.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"

#include "gtest/gtest.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::sv;

namespace {

// Covers separate corners of the SV dialect: the packed encoding of case patterns, the list of SV
// attributes on an op, the spelling and numbering of enums, and visitor dispatch. The pattern
// tests need a bare context only, while those that create SV attributes or ops load the HW and SV
// dialects first. Modules are held as plain ModuleOp handles without an owner here, so the tests
// that create one end by erasing it, along with the ops inside.
TEST(SVCaseTest, BitPatternsRoundTripThroughTheirEncoding) {
  MLIRContext context;
  CasePatternBit bits[] = {CasePatternBit::One, CasePatternBit::AnyX,
                           CasePatternBit::Zero, CasePatternBit::AnyZ};
  CaseBitPattern pattern(bits, &context);
  ASSERT_EQ(pattern.getWidth(), 4u);
  std::string letters;
  // Index 0 is the lowest bit, so the loop runs downwards. With an unsigned counter it goes from 4
  // to 1 and reads i - 1, since a test for i >= 0 would never fail.
  for (size_t i = pattern.getWidth(); i != 0; --i)
    letters.push_back(getLetter(pattern.getBit(i - 1)));
  // Highest bit first.
  EXPECT_EQ(letters, "z0x1");
  EXPECT_TRUE(pattern.hasX());
  EXPECT_TRUE(pattern.hasZ());
  // The stored integer has two bits per pattern bit.
  EXPECT_EQ(pattern.getIntAttr().getType().getIntOrFloatBitWidth(), 8u);
  // Rebuilt from the integer alone: its 8 bits give back the width of 4, so no separate width has
  // to be stored.
  CaseBitPattern decoded(pattern.getIntAttr());
  for (size_t i = 0; i < 4; ++i)
    EXPECT_EQ(decoded.getBit(i), bits[i]);
}

TEST(SVCaseTest, PatternOfAConstant) {
  MLIRContext context;
  // In 0b110 the lowest digit is 0, so bit 0 is Zero and bits 1 and 2 are One. A plain constant
  // yields no wildcards.
  CaseBitPattern pattern(llvm::APInt(3, 0b110), &context);
  EXPECT_EQ(pattern.getBit(0), CasePatternBit::Zero);
  EXPECT_EQ(pattern.getBit(1), CasePatternBit::One);
  EXPECT_EQ(pattern.getBit(2), CasePatternBit::One);
  EXPECT_FALSE(pattern.hasX());
  EXPECT_FALSE(pattern.hasZ());
  // A pattern without bits is allowed and has width 0.
  CaseBitPattern empty(llvm::ArrayRef<CasePatternBit>(), &context);
  EXPECT_EQ(empty.getWidth(), 0u);
}

TEST(SVAttributesTest, SetAddAndClear) {
  MLIRContext context;
  context.loadDialect<hw::HWDialect, SVDialect>();
  OpBuilder builder(&context);
  auto module = ModuleOp::create(builder.getUnknownLoc());
  Operation *op = module.getOperation();

  EXPECT_FALSE(hasSVAttributes(op));
  // With nothing attached the getter returns a null attribute, which tests as false.
  EXPECT_FALSE(getSVAttributes(op));

  // The expression is kept verbatim, including its inner quotes.
  auto keep = SVAttributeAttr::get(&context, "keep", "\"true\"", false);
  auto note = SVAttributeAttr::get(&context, "note", /*emitAsComment=*/true);
  EXPECT_EQ(keep.getExpression().getValue(), "\"true\"");
  EXPECT_FALSE(keep.getEmitAsComment().getValue());
  // Built without an expression, the attribute holds a null one, not an empty string.
  EXPECT_FALSE(note.getExpression());
  EXPECT_TRUE(note.getEmitAsComment().getValue());

  addSVAttributes(op, {keep});
  addSVAttributes(op, {keep, note}); // keep is not added twice
  ASSERT_TRUE(hasSVAttributes(op));
  auto attrs = getSVAttributes(op);
  ASSERT_EQ(attrs.size(), 2u);
  // New entries are appended, so "keep" stays in front after the second call.
  EXPECT_EQ(attrs[0], keep);
  EXPECT_EQ(attrs[1], note);

  // Setting replaces the list, where adding merges into it: "keep" is gone and one entry remains.
  setSVAttributes(op, ArrayRef<SVAttributeAttr>{note});
  EXPECT_EQ(getSVAttributes(op).size(), 1u);
  // An empty list removes the attribute entirely.
  setSVAttributes(op, ArrayRef<SVAttributeAttr>{});
  EXPECT_FALSE(op->hasAttr(getSVAttributesAttrName()));
  module.erase();
}

TEST(SVEnumsTest, Keywords) {
  EXPECT_EQ(stringifyEventControl(EventControl::AtPosEdge), "posedge");
  EXPECT_EQ(stringifyEventControl(EventControl::AtNegEdge), "negedge");
  // Pins the numeric value too, so reordering the enumerators fails here even if the keywords stay
  // right.
  EXPECT_EQ(static_cast<int>(EventControl::AtNegEdge), 1);
  EXPECT_EQ(stringifyModportDirection(ModportDirection::inout), "inout");
  EXPECT_EQ(stringifyValidationQualifierTypeEnum(
                ValidationQualifierTypeEnum::ValidationQualifierUnique0),
            "unique0");
  EXPECT_EQ(static_cast<int>(IncludeStyle::System), 1);
}

/// Counts declarations and reports everything else by kind.
struct KindVisitor : public Visitor<KindVisitor, std::string> {
  using Visitor::visitSV;
  // The most specific handler wins. This overload would hide the inherited ones without the using
  // declaration above, and ops lacking an overload of their own need those to reach the fallbacks
  // below.
  std::string visitSV(WireOp) { return "wire"; }
  // Takes declarations without their own overload, such as LogicOp, before the general fallback is
  // considered.
  std::string visitUnhandledDeclSV(Operation *) { return "decl"; }
  std::string visitUnhandledSV(Operation *) { return "other"; }
  // Reached for ops outside the SV dialect, such as the builtin module.
  std::string visitInvalidSV(Operation *) { return "invalid"; }
};

TEST(SVVisitorTest, DispatchesByClassThenKind) {
  MLIRContext context;
  context.loadDialect<hw::HWDialect, SVDialect>();
  OpBuilder builder(&context);
  auto loc = builder.getUnknownLoc();
  auto module = ModuleOp::create(loc);
  builder.setInsertionPointToStart(module.getBody());
  auto i8 = builder.getIntegerType(8);
  auto wire = WireOp::create(builder, loc, i8, "w");
  auto logic = LogicOp::create(builder, loc, i8, "l");
  auto read = ReadInOutOp::create(builder, loc, wire.getResult());
  EXPECT_EQ(wire.getName(), "w");
  EXPECT_EQ(wire.getElementType(), i8);
  // Built from an inout type, a declaration keeps it.
  auto reg = RegOp::create(builder, loc, hw::InOutType::get(i8), "r");
  EXPECT_EQ(reg.getElementType(), i8);

  KindVisitor visitor;
  EXPECT_EQ(visitor.dispatchSVVisitor(wire), "wire");
  EXPECT_EQ(visitor.dispatchSVVisitor(logic), "decl");
  EXPECT_EQ(visitor.dispatchSVVisitor(read), "other");
  EXPECT_EQ(visitor.dispatchSVVisitor(module), "invalid");
  EXPECT_TRUE(isExpression(read));
  EXPECT_FALSE(isExpression(logic));
  module.erase();
}

} // namespace
