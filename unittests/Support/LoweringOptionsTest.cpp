//===- LoweringOptionsTest.cpp - Tests of the lowering options record -----===//
#include "orvix/Support/LoweringOptions.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "llvm/ADT/StringSet.h"
#include "llvm/Support/raw_ostream.h"
#include "gtest/gtest.h"

#include <functional>
#include <string>
#include <vector>

using namespace mlir;
using namespace orvix;

namespace {
/// Parses `text` into a default record, collecting the error messages.
struct ParsedOptions {
  LoweringOptions options;
  // Messages in the order they were reported; empty when the text parsed cleanly.
  std::vector<std::string> errors;
};

// Returns the record even after errors, so that a test can check both the messages and which
// fields still took effect.
ParsedOptions parseOptions(llvm::StringRef text) {
  ParsedOptions result;
  // The constructor parses straight away and calls the lambda once per error. Each message is
  // turned into a string at once, because a Twine may refer to temporaries that are gone after the
  // call.
  result.options = LoweringOptions(
      text, [&](llvm::Twine msg) { result.errors.push_back(msg.str()); });
  return result;
}

/// Collects every diagnostic emitted while it lives.
struct DiagnosticCollector {
  // Holds a rendered copy of the message, because the Diagnostic itself is only valid during the
  // callback.
  struct Entry {
    DiagnosticSeverity severity;
    std::string message;
    Location loc;
  };
  explicit DiagnosticCollector(MLIRContext &ctx)
      : handler(&ctx, [this](Diagnostic &diag) {
          // Success tells the engine that the diagnostic is dealt with, so expected errors do not
          // reach other handlers.
          entries.push_back({diag.getSeverity(), diag.str(), diag.getLocation()});
          return success();
        }) {}
  // Must stay declared before the handler. Members are destroyed in reverse order, so the handler
  // is unregistered while the vector it writes to still exists.
  std::vector<Entry> entries;
  ScopedDiagnosticHandler handler;
};
} // namespace

//===----------------------------------------------------------------------===//
// Parsing
//===----------------------------------------------------------------------===//

TEST(LoweringOptionsTest, EveryFieldParses) {
  using Set = std::function<void(LoweringOptions &)>;
  struct Case {
    const char *text;
    // Applies to a default record the change that the text should cause.
    Set expect;
  };
  // One entry per field, written against the fields themselves so that a row
  // missing from the parser's table shows up here.
  const Case cases[] = {
      {"useAlwaysAtStar", [](auto &o) { o.useAlwaysAtStar = true; }},
      {"allowInlineEventExpressions",
       [](auto &o) { o.allowInlineEventExpressions = true; }},
      {"assignStructsFieldByField",
       [](auto &o) { o.assignStructsFieldByField = true; }},
      {"hoistOutOfProceduralCode",
       [](auto &o) { o.hoistOutOfProceduralCode = true; }},
      {"labelUnlabeledAssertions",
       [](auto &o) { o.labelUnlabeledAssertions = true; }},
      {"expressionSizeLimit=7", [](auto &o) { o.expressionSizeLimit = 7; }},
      {"lineWidthLimit=120", [](auto &o) { o.lineWidthLimit = 120; }},
      {"castArithmeticToResultWidth",
       [](auto &o) { o.castArithmeticToResultWidth = true; }},
      {"emitReplicatedOpsToHeader",
       [](auto &o) { o.emitReplicatedOpsToHeader = true; }},
      {"locationCommentStyle=bare",
       [](auto &o) { o.locationCommentStyle = LoweringOptions::Bare; }},
      {"locationCommentStyle=none",
       [](auto &o) { o.locationCommentStyle = LoweringOptions::NoLocation; }},
      {"separatePortDeclarations",
       [](auto &o) { o.separatePortDeclarations = true; }},
      {"showInnerSymbols", [](auto &o) { o.showInnerSymbols = true; }},
      {"neverInlineMuxes", [](auto &o) { o.neverInlineMuxes = true; }},
      {"spillNamedExpressions",
       [](auto &o) { o.spillNamedExpressions = true; }},
      {"tempHintSpillSize=3", [](auto &o) { o.tempHintSpillSize = 3; }},
      {"wireInstanceInputs", [](auto &o) { o.wireInstanceInputs = true; }},
      {"wireArrayIndices", [](auto &o) { o.wireArrayIndices = true; }},
      {"wireKeywordInPorts", [](auto &o) { o.wireKeywordInPorts = true; }},
      {"commentElsewhereBoundInstances",
       [](auto &o) { o.commentElsewhereBoundInstances = true; }},
      {"omitVersionComment", [](auto &o) { o.omitVersionComment = true; }},
      {"nameLegalizerMode", [](auto &o) { o.nameLegalizerMode = true; }},
      {"trackOutputLocations", [](auto &o) { o.trackOutputLocations = true; }},
      {"fixUpEmptyModules", [](auto &o) { o.fixUpEmptyModules = true; }},
      {"keepDeclarationsBare", [](auto &o) { o.keepDeclarationsBare = true; }},
      {"forceBeginEnd=true", [](auto &o) { o.forceBeginEnd = true; }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    // Starts from the defaults and changes one field, so the comparison below also catches an
    // entry that disturbs some other field.
    LoweringOptions expected;
    c.expect(expected);
    ParsedOptions parsed = parseOptions(c.text);
    EXPECT_TRUE(parsed.errors.empty());
    EXPECT_EQ(parsed.options, expected);
    // Also proves that equality looks at this field.
    EXPECT_NE(parsed.options, LoweringOptions());
  }
}

// Cross-checks the published option table against the record. Feeding each listed default back
// through the parser must reproduce a default record, so a default changed in only one of the two
// places fails here.
TEST(LoweringOptionsTest, ListedDefaultsMatchTheRecord) {
  llvm::StringSet<> names;
  for (const LoweringOptions::OptionInfo &info :
       LoweringOptions::getOptionInfos()) {
    SCOPED_TRACE(info.name.str());
    // insert() reports false in second when the name was already there, which exposes a duplicate
    // row.
    EXPECT_TRUE(names.insert(info.name).second) << "duplicate option name";
    EXPECT_FALSE(info.description.empty());
    // The explicit name=value form works for boolean, number and style options alike, so one loop
    // covers them without knowing their kinds.
    ParsedOptions parsed =
        parseOptions((info.name + "=" + info.defaultValue).str());
    EXPECT_TRUE(parsed.errors.empty());
    EXPECT_EQ(parsed.options, LoweringOptions());
  }
  // Has to be updated when an option is added or removed. It matches the number of fields changed
  // in ToStringRoundTripsEveryFieldChanged.
  EXPECT_EQ(names.size(), 25u);

  std::string help;
  llvm::raw_string_ostream os(help);
  LoweringOptions::printHelp(os);
  // Reuses the collected names, so an option that is in the table but left out of the help text is
  // noticed.
  for (const auto &name : names)
    EXPECT_NE(help.find(name.getKey().str()), std::string::npos);
}

TEST(LoweringOptionsTest, EntrySyntax) {
  // Whitespace, empty entries, explicit booleans, later entries winning and
  // the extremes of the number range.
  ParsedOptions parsed = parseOptions(
      "  useAlwaysAtStar = false , forceBeginEnd,, lineWidthLimit = 007 ,"
      "useAlwaysAtStar,\tforceBeginEnd=false, expressionSizeLimit=4294967295,"
      "tempHintSpillSize=0,locationCommentStyle=none,"
      "locationCommentStyle=at-bracketed,");
  EXPECT_TRUE(parsed.errors.empty());
  // Lists only what should differ from the defaults. forceBeginEnd is switched on and then off
  // again, and the location style ends at at-bracketed, its default, so neither appears here.
  LoweringOptions expected;
  // The first entry says false, but the later bare name means true and wins.
  expected.useAlwaysAtStar = true;
  // Leading zeros do not switch to octal: 007 is read as decimal 7.
  expected.lineWidthLimit = 7;
  // The largest 32-bit unsigned value, 2^32 - 1, is still accepted; one more is rejected as out of
  // range in the error test.
  expected.expressionSizeLimit = 4294967295u;
  expected.tempHintSpillSize = 0;
  EXPECT_EQ(parsed.options, expected);

  EXPECT_EQ(parseOptions("").options, LoweringOptions());
  // Entries that hold only blanks are skipped without an effect on the record.
  EXPECT_EQ(parseOptions(" , ,").options, LoweringOptions());

  // parse() updates only the fields it names.
  LoweringOptions updated = expected;
  updated.parse("omitVersionComment,useAlwaysAtStar=false",
                [](llvm::Twine msg) { ADD_FAILURE() << msg.str(); });
  expected.omitVersionComment = true;
  expected.useAlwaysAtStar = false;
  EXPECT_EQ(updated, expected);
}

// Runs one bad entry at a time and looks for fragments instead of whole messages, so wording can
// change as long as the offending text, and where listed the option or its accepted values, is
// still quoted.
TEST(LoweringOptionsTest, EveryKindOfErrorNamesTheOffendingText) {
  struct Case {
    const char *text;
    std::vector<const char *> fragments;
  };
  // Keys and values are case sensitive, numbers are plain decimal digits without a sign, prefix or
  // inner blank, and booleans accept only the words true and false. An empty value is an error of
  // its own and differs from a missing one: "lineWidthLimit=" is a bad number, while
  // "lineWidthLimit" needs a value.
  const Case cases[] = {
      {"bogus", {"unknown lowering option", "'bogus'"}},
      {"UseAlwaysAtStar", {"unknown", "'UseAlwaysAtStar'"}},
      {"bogus=3", {"unknown", "'bogus'"}},
      {"=5", {"no name", "'=5'"}},
      {"lineWidthLimit=wide", {"'wide'", "'lineWidthLimit'", "number"}},
      {"lineWidthLimit=-1", {"'-1'", "number"}},
      {"lineWidthLimit=0x10", {"'0x10'", "number"}},
      {"lineWidthLimit=1 2", {"'1 2'", "number"}},
      {"lineWidthLimit=", {"''", "number"}},
      {"lineWidthLimit", {"'lineWidthLimit'", "needs a value"}},
      {"expressionSizeLimit=4294967296", {"'4294967296'", "out of range"}},
      {"tempHintSpillSize=123456789012345678901234567890",
       {"'123456789012345678901234567890'", "out of range"}},
      {"locationCommentStyle=fancy", {"'fancy'", "'locationCommentStyle'"}},
      {"locationCommentStyle=Bare", {"'Bare'", "'bare'"}},
      {"locationCommentStyle", {"needs a value", "'none'"}},
      {"useAlwaysAtStar=yes", {"'yes'", "'useAlwaysAtStar'", "'true'"}},
      {"useAlwaysAtStar=1", {"'1'", "'false'"}},
      {"useAlwaysAtStar=", {"''", "'useAlwaysAtStar'"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    ParsedOptions parsed = parseOptions(c.text);
    // Exactly one message per bad entry, which also guarantees that errors[0] exists in the loop
    // below.
    ASSERT_EQ(parsed.errors.size(), 1u);
    for (const char *fragment : c.fragments)
      EXPECT_NE(parsed.errors[0].find(fragment), std::string::npos)
          << "message: " << parsed.errors[0] << "\nmissing: " << fragment;
    // A rejected entry leaves its field alone.
    EXPECT_EQ(parsed.options, LoweringOptions());
  }
}

// Mixes two bad entries with two good ones, so that an early exit after the first error would lose
// the second message and both settings.
TEST(LoweringOptionsTest, ErrorsDoNotStopTheRest) {
  ParsedOptions parsed = parseOptions(
      "bogus,lineWidthLimit=120,forceBeginEnd=maybe,omitVersionComment");
  ASSERT_EQ(parsed.errors.size(), 2u);
  // Errors are reported in the order of the text, so 'bogus' comes before 'maybe'.
  EXPECT_NE(parsed.errors[0].find("'bogus'"), std::string::npos);
  EXPECT_NE(parsed.errors[1].find("'maybe'"), std::string::npos);
  LoweringOptions expected;
  expected.lineWidthLimit = 120;
  expected.omitVersionComment = true;
  EXPECT_EQ(parsed.options, expected);
}

//===----------------------------------------------------------------------===//
// Printing
//===----------------------------------------------------------------------===//

static LoweringOptions roundTrip(const LoweringOptions &options) {
  // Errors here would mean that toString() produced text which its own parser rejects, so that
  // text is printed with the failure.
  ParsedOptions parsed = parseOptions(options.toString());
  EXPECT_TRUE(parsed.errors.empty()) << options.toString();
  return parsed.options;
}

TEST(LoweringOptionsTest, ToStringListsOnlyChangedFields) {
  EXPECT_EQ(LoweringOptions().toString(), "");

  LoweringOptions options;
  options.lineWidthLimit = 120;
  options.forceBeginEnd = true;
  // A number is written as name=value, while a boolean that is true needs only its name.
  EXPECT_EQ(options.toString(), "lineWidthLimit=120,forceBeginEnd");
  EXPECT_EQ(roundTrip(options), options);

  // AtBracketed is the default, so that style prints as an empty string and has to come back from
  // parsing nothing.
  for (auto style : {LoweringOptions::Bare, LoweringOptions::AtBracketed,
                     LoweringOptions::NoLocation}) {
    LoweringOptions styled;
    styled.locationCommentStyle = style;
    EXPECT_EQ(roundTrip(styled), styled) << styled.toString();
  }
}

// Gives each option a value other than its default. A value equal to the default would be left out
// of the text, and the search for its name at the end would fail.
TEST(LoweringOptionsTest, ToStringRoundTripsEveryFieldChanged) {
  LoweringOptions options;
  options.useAlwaysAtStar = true;
  options.allowInlineEventExpressions = true;
  options.assignStructsFieldByField = true;
  options.hoistOutOfProceduralCode = true;
  options.labelUnlabeledAssertions = true;
  // Zero and, on the next field, the 32-bit maximum check the ends of the number range in printing
  // as well as parsing.
  options.expressionSizeLimit = 0;
  options.lineWidthLimit = 4294967295u;
  options.castArithmeticToResultWidth = true;
  options.emitReplicatedOpsToHeader = true;
  options.locationCommentStyle = LoweringOptions::NoLocation;
  options.separatePortDeclarations = true;
  options.showInnerSymbols = true;
  options.neverInlineMuxes = true;
  options.spillNamedExpressions = true;
  options.tempHintSpillSize = 1;
  options.wireInstanceInputs = true;
  options.wireArrayIndices = true;
  options.wireKeywordInPorts = true;
  options.commentElsewhereBoundInstances = true;
  options.omitVersionComment = true;
  options.nameLegalizerMode = true;
  options.trackOutputLocations = true;
  options.fixUpEmptyModules = true;
  options.keepDeclarationsBare = true;
  options.forceBeginEnd = true;

  EXPECT_EQ(roundTrip(options), options);
  // The round trip alone would pass if a field were ignored by both printing and comparison, so
  // the names of the listed options are searched for too.
  std::string text = options.toString();
  for (const LoweringOptions::OptionInfo &info :
       LoweringOptions::getOptionInfos())
    EXPECT_NE(text.find(info.name.str()), std::string::npos) << info.name.str();
}

//===----------------------------------------------------------------------===//
// Module attribute
//===----------------------------------------------------------------------===//

TEST(LoweringOptionsTest, ModuleAttributeRoundTrip) {
  MLIRContext ctx;
  // Declared after the context, so its handler is removed before the context is destroyed. It
  // watches the whole test, which must not produce a single diagnostic.
  DiagnosticCollector diags(ctx);
  OwningOpRef<ModuleOp> module = ModuleOp::create(UnknownLoc::get(&ctx));

  EXPECT_EQ(LoweringOptions(*module), LoweringOptions());
  // A null module is accepted and gives the defaults, just like a module without the attribute.
  EXPECT_EQ(LoweringOptions(ModuleOp()), LoweringOptions());

  LoweringOptions options;
  options.lineWidthLimit = 40;
  options.locationCommentStyle = LoweringOptions::Bare;
  options.keepDeclarationsBare = true;
  options.setAsAttribute(*module);

  // Reads the raw attribute to pin down the storage format: a string holding exactly what
  // toString() prints.
  auto stored = (*module)->getAttrOfType<StringAttr>(
      LoweringOptions::attributeName);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored.getValue(), options.toString());
  EXPECT_EQ(LoweringOptions(*module), options);

  // Defaults overwrite earlier options rather than leaving them behind.
  LoweringOptions().setAsAttribute(*module);
  // A width of 40 or the bare style left over from the first store would show up here.
  EXPECT_EQ(LoweringOptions(*module), LoweringOptions());

  // Stores non-default options again so that clearing has something to remove; otherwise the last
  // comparison would hold even if nothing were cleared.
  options.setAsAttribute(*module);
  LoweringOptions::clearAttribute(*module);
  EXPECT_FALSE((*module)->hasAttr(LoweringOptions::attributeName));
  EXPECT_EQ(LoweringOptions(*module), LoweringOptions());
  EXPECT_TRUE(diags.entries.empty());
}

// Stores attributes that cannot be read in full and checks that loading them gives one error at
// the module's location and still returns a usable record.
TEST(LoweringOptionsTest, MalformedAttributeIsDiagnosed) {
  MLIRContext ctx;
  Builder b(&ctx);
  // A real file position, so that the location check can tell the module's own location from an
  // unknown one.
  Location loc = FileLineColLoc::get(&ctx, "top.mlir", 3, 1);
  OwningOpRef<ModuleOp> module = ModuleOp::create(loc);

  struct Case {
    // Typed as a plain Attribute because two of the rows store something other than a string.
    Attribute stored;
    std::vector<const char *> fragments;
    std::function<void(LoweringOptions &)> expect;
  };
  // The first two rows have the wrong attribute kind and leave the defaults. The third is a string
  // with one bad entry: the width is rejected, but forceBeginEnd after it still applies.
  const Case cases[] = {
      {b.getI32IntegerAttr(5),
       {"orvix.loweringOptions", "string"},
       [](LoweringOptions &) {}},
      {b.getUnitAttr(), {"string"}, [](LoweringOptions &) {}},
      {b.getStringAttr("lineWidthLimit=wide,forceBeginEnd"),
       {"orvix.loweringOptions", "'wide'"},
       [](LoweringOptions &o) { o.forceBeginEnd = true; }},
  };
  for (const Case &c : cases) {
    // A fresh collector per case starts the count at zero and is unregistered at the end of the
    // iteration.
    DiagnosticCollector diags(ctx);
    (*module)->setAttr(LoweringOptions::attributeName, c.stored);
    LoweringOptions expected;
    c.expect(expected);
    // Loading the record is what emits the diagnostic, so this has to come before the entries are
    // counted. It must also be constructed just once, or a second error would be recorded.
    EXPECT_EQ(LoweringOptions(*module), expected);

    // Stops the test if the count is wrong, since the first entry is accessed right after.
    ASSERT_EQ(diags.entries.size(), 1u);
    const auto &diag = diags.entries[0];
    SCOPED_TRACE(diag.message);
    EXPECT_EQ(diag.severity, DiagnosticSeverity::Error);
    EXPECT_EQ(diag.loc, loc);
    for (const char *fragment : c.fragments)
      EXPECT_NE(diag.message.find(fragment), std::string::npos) << fragment;
  }
}
