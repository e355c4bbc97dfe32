//===- LoweringOptions.cpp - Options that shape the emitted Verilog -------===//
#include "orvix/Support/LoweringOptions.h"

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "llvm/ADT/APInt.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/Support/raw_ostream.h"
#include <tuple>

using namespace orvix;
using llvm::StringRef;

namespace {
using Kind = LoweringOptions::OptionKind;
using Style = LoweringOptions::LocationInfoStyle;

/// One row of the option table: what users see, and the field it sets. Exactly
/// one of the member pointers matches the kind and is set.
struct OptionEntry {
  // Pointers to members rather than to data, so one table row serves every LoweringOptions object.
  // The parser and the printer pick the pointer by the row's kind and use it without a null check,
  // so a row of kind Number, say, must have `number` set.
  bool LoweringOptions::*flag = nullptr;
  unsigned LoweringOptions::*number = nullptr;
  Style LoweringOptions::*style = nullptr;
};

// Pairs the spelling of a location style with its enumerator. Parsing searches it by word and
// printing by style, so both directions agree on the spelling.
struct StyleWord {
  StringRef word;
  Style style;
};
} // namespace

// A new style needs a row here; otherwise it can neither be selected by text nor printed in a form
// that parses back.
static constexpr StyleWord styleWords[] = {
    {"bare", LoweringOptions::Bare},
    {"at-bracketed", LoweringOptions::AtBracketed},
    {"none", LoweringOptions::NoLocation},
};
// Wording for the error messages, kept in step with `styleWords` by hand. `printHelp` spells out
// the same words once more.
static constexpr StringRef styleWordList = "'bare', 'at-bracketed', 'none'";

// The field name is turned into the option's text name, so renaming a field also renames the
// option users type.
#define ORVIX_FLAG(NAME, DESC)                                                 \
  {#NAME, Kind::Flag, "false", DESC}
// DEFAULT becomes text for help and error messages and does not initialize the field. For example,
// lineWidthLimit with 90 yields the name "lineWidthLimit" and the default "90".
#define ORVIX_NUMBER(NAME, DEFAULT, DESC)                                      \
  {#NAME, Kind::Number, #DEFAULT, DESC}

// Declaration order of the record. The defaults given here in text form are
// checked against the record's initializers by the unit tests.
static const LoweringOptions::OptionInfo optionInfos[] = {
    ORVIX_FLAG(useAlwaysAtStar, "print \"always @(*)\" instead of always_comb"),
    ORVIX_FLAG(allowInlineEventExpressions,
               "inline any expression used as an event or clock"),
    ORVIX_FLAG(assignStructsFieldByField,
               "build struct values by assigning each field"),
    ORVIX_FLAG(hoistOutOfProceduralCode,
               "move declarations and pure expressions out of procedural code"),
    ORVIX_FLAG(labelUnlabeledAssertions,
               "label unlabelled assertions, assumptions and covers"),
    ORVIX_NUMBER(expressionSizeLimit, 10000,
                 "spill expressions larger than this into a wire"),
    ORVIX_NUMBER(lineWidthLimit, 90, "the margin at which lines are broken"),
    ORVIX_FLAG(castArithmeticToResultWidth,
               "cast inlined add, sub and mul to their result width"),
    ORVIX_FLAG(emitReplicatedOpsToHeader,
               "in split export, put replicated operations into the header"),
    {"locationCommentStyle", Kind::LocationStyle, "at-bracketed",
     "how source locations are shown in comments"},
    ORVIX_FLAG(separatePortDeclarations,
               "give every port its own direction and type"),
    ORVIX_FLAG(showInnerSymbols, "comment declarations with their inner symbol"),
    ORVIX_FLAG(neverInlineMuxes,
               "inline a mux only into its single assignment or output"),
    ORVIX_FLAG(spillNamedExpressions,
               "spill expressions carrying a name hint into a wire"),
    ORVIX_NUMBER(tempHintSpillSize, 20,
                 "minimum size at which a \"_\"-hinted expression is spilled"),
    ORVIX_FLAG(wireInstanceInputs, "give instance input expressions a wire"),
    ORVIX_FLAG(wireArrayIndices, "give array and part-select indices a wire"),
    ORVIX_FLAG(wireKeywordInPorts, "print \"wire\" after every port direction"),
    ORVIX_FLAG(commentElsewhereBoundInstances,
               "show instances bound elsewhere as a comment"),
    ORVIX_FLAG(omitVersionComment, "leave out the version comment of files"),
    ORVIX_FLAG(nameLegalizerMode, "the mode flag of the name legalizer"),
    ORVIX_FLAG(trackOutputLocations,
               "record the output ranges of operations in the IR"),
    ORVIX_FLAG(fixUpEmptyModules, "add a one-bit wire to empty modules"),
    ORVIX_FLAG(keepDeclarationsBare,
               "never fold an assignment into its declaration"),
    ORVIX_FLAG(forceBeginEnd, "wrap every statement body in begin/end"),
};
#undef ORVIX_FLAG
#undef ORVIX_NUMBER

// Same macro names as above with a different expansion, which is why they were undefined in
// between. The position in the braces selects the member: flag, number, style.
#define ORVIX_FLAG(NAME) {&LoweringOptions::NAME, nullptr, nullptr}
#define ORVIX_NUMBER(NAME) {nullptr, &LoweringOptions::NAME, nullptr}

// The fields behind `optionInfos`, row by row.
static const OptionEntry optionFields[] = {
    ORVIX_FLAG(useAlwaysAtStar),
    ORVIX_FLAG(allowInlineEventExpressions),
    ORVIX_FLAG(assignStructsFieldByField),
    ORVIX_FLAG(hoistOutOfProceduralCode),
    ORVIX_FLAG(labelUnlabeledAssertions),
    ORVIX_NUMBER(expressionSizeLimit),
    ORVIX_NUMBER(lineWidthLimit),
    ORVIX_FLAG(castArithmeticToResultWidth),
    ORVIX_FLAG(emitReplicatedOpsToHeader),
    {nullptr, nullptr, &LoweringOptions::locationCommentStyle},
    ORVIX_FLAG(separatePortDeclarations),
    ORVIX_FLAG(showInnerSymbols),
    ORVIX_FLAG(neverInlineMuxes),
    ORVIX_FLAG(spillNamedExpressions),
    ORVIX_NUMBER(tempHintSpillSize),
    ORVIX_FLAG(wireInstanceInputs),
    ORVIX_FLAG(wireArrayIndices),
    ORVIX_FLAG(wireKeywordInPorts),
    ORVIX_FLAG(commentElsewhereBoundInstances),
    ORVIX_FLAG(omitVersionComment),
    ORVIX_FLAG(nameLegalizerMode),
    ORVIX_FLAG(trackOutputLocations),
    ORVIX_FLAG(fixUpEmptyModules),
    ORVIX_FLAG(keepDeclarationsBare),
    ORVIX_FLAG(forceBeginEnd),
};
#undef ORVIX_FLAG
#undef ORVIX_NUMBER

// Only the row counts are compared. The order must be kept by hand, because row i of one table is
// combined with row i of the other: two swapped flag rows would compile and set each other's
// fields.
static_assert(std::size(optionInfos) == std::size(optionFields),
              "every option needs both a description and a field");

static StringRef getStyleWord(Style style) {
  for (const StyleWord &entry : styleWords)
    if (entry.style == style)
      return entry.word;
  return "";
}

//===----------------------------------------------------------------------===//
// Parsing
//===----------------------------------------------------------------------===//

/// Sets the option of row `index` from `value` (absent when `hasValue` is
/// false), reporting a malformed value through `errorHandler`.
static void parseOptionValue(LoweringOptions &options, size_t index,
                             bool hasValue, StringRef value,
                             LoweringOptions::ErrorHandlerT errorHandler) {
  const LoweringOptions::OptionInfo &info = optionInfos[index];
  const OptionEntry &field = optionFields[index];
  // The message is a Twine, which refers to temporaries that live only until the handler call
  // ends. A handler that wants to keep the text must turn it into a string.
  auto reportBadValue = [&](const llvm::Twine &expected) {
    errorHandler("invalid value '" + value + "' for lowering option '" +
                 info.name + "': expected " + expected);
  };

  // Every error path leaves the field as it was, so a rejected value keeps the default or whatever
  // an earlier entry set.
  switch (info.kind) {
  case Kind::Flag:
    // "forceBeginEnd" and "forceBeginEnd=true" mean the same. "forceBeginEnd=" does have a value,
    // an empty one, and is rejected, as is "True", since the comparison is case-sensitive.
    if (!hasValue || value == "true")
      options.*field.flag = true;
    else if (value == "false")
      options.*field.flag = false;
    else
      reportBadValue("'true' or 'false'");
    return;

  case Kind::Number: {
    if (!hasValue) {
      errorHandler("lowering option '" + info.name +
                   "' needs a value, as in '" + info.name + "=" +
                   info.defaultValue + "'");
      return;
    }
    // The explicit empty check is needed because `all_of` holds for an empty range. Accepting
    // digits only also rules out signs, inner spaces and prefixes, so "-1" and "0x10" are
    // malformed.
    if (value.empty() || !llvm::all_of(value, llvm::isDigit)) {
      reportBadValue("a decimal number");
      return;
    }
    // Parse at any width first so that an over-long number is reported as out
    // of range rather than as malformed.
    llvm::APInt number;
    // Active bits ignore leading zeros: "00000000090" is simply 90. 4294967295 needs 32 bits and
    // passes, while 4294967296 needs 33 and is reported.
    if (value.getAsInteger(10, number) || number.getActiveBits() > 32) {
      errorHandler("value '" + value + "' for lowering option '" + info.name +
                   "' is out of range: the largest is 4294967295");
      return;
    }
    options.*field.number = static_cast<unsigned>(number.getZExtValue());
    return;
  }

  case Kind::LocationStyle:
    if (!hasValue) {
      errorHandler("lowering option '" + info.name +
                   "' needs a value, one of " + styleWordList);
      return;
    }
    // A match returns from inside the loop, so reaching the report below it means that no word was
    // equal to the value.
    for (const StyleWord &entry : styleWords) {
      if (entry.word == value) {
        options.*field.style = entry.style;
        return;
      }
    }
    reportBadValue("one of " + styleWordList);
    return;
  }
}

// The fields start from the record's own initializers; the text then overrides just the options it
// names.
LoweringOptions::LoweringOptions(StringRef options,
                                 ErrorHandlerT errorHandler) {
  parse(options, errorHandler);
}

// Applies the entries from left to right on top of the current values, without resetting anything
// first. A bad entry is reported and skipped while the rest still take effect:
// "lineWidthLimit=80,foo,lineWidthLimit=100" reports foo and ends with 100.
void LoweringOptions::parse(StringRef options, ErrorHandlerT errorHandler) {
  llvm::SmallVector<StringRef> entries;
  options.split(entries, ',');
  for (StringRef entry : entries) {
    entry = entry.trim();
    // Splitting keeps empty pieces, so this is what lets an empty string, a doubled comma or a
    // trailing comma through without an error.
    if (entry.empty())
      continue;

    // Splits at the first '=' only, so "lineWidthLimit=90=1" has the value "90=1", which the digit
    // check then rejects.
    size_t equals = entry.find('=');
    bool hasValue = equals != StringRef::npos;
    // Without an '=', `equals` is npos and `take_front` yields the whole entry. Trimming on both
    // sides of the sign makes "lineWidthLimit = 80" valid.
    StringRef name = entry.take_front(equals).rtrim();
    StringRef value = hasValue ? entry.drop_front(equals + 1).ltrim() : "";
    if (name.empty()) {
      errorHandler("lowering option entry '" + entry + "' has no name");
      continue;
    }

    const auto *found = llvm::find_if(
        optionInfos, [&](const OptionInfo &info) { return info.name == name; });
    if (found == std::end(optionInfos)) {
      errorHandler("unknown lowering option '" + name + "'");
      continue;
    }
    // The distance from the start of the table is the row number, which also selects the field in
    // `optionFields`.
    parseOptionValue(*this, found - std::begin(optionInfos), hasValue, value,
                     errorHandler);
  }
}

//===----------------------------------------------------------------------===//
// Printing and comparison
//===----------------------------------------------------------------------===//

std::string LoweringOptions::toString() const {
  // Only differences from a default-constructed record are printed, so the text reproduces these
  // options when parsed into a fresh record, not into one that was already changed.
  const LoweringOptions defaults;
  std::string result;
  llvm::raw_string_ostream os(result);
  // Testing `result` directly works because the string stream is unbuffered: earlier entries have
  // already reached the string.
  auto startEntry = [&](const OptionInfo &info) -> llvm::raw_ostream & {
    if (!result.empty())
      os << ',';
    return os << info.name;
  };

  // Entries come out in table order, whatever order they were set in, so equal options give equal
  // text. A limit of 100 plus forceBeginEnd prints as "lineWidthLimit=100,forceBeginEnd".
  for (size_t i = 0, e = std::size(optionInfos); i != e; ++i) {
    const OptionInfo &info = optionInfos[i];
    const OptionEntry &field = optionFields[i];
    switch (info.kind) {
    case Kind::Flag:
      if (this->*field.flag == defaults.*field.flag)
        continue;
      // A bare name sets a flag; only clearing one needs a value.
      if (this->*field.flag)
        startEntry(info);
      else
        startEntry(info) << "=false";
      break;
    case Kind::Number:
      if (this->*field.number != defaults.*field.number)
        startEntry(info) << '=' << this->*field.number;
      break;
    case Kind::LocationStyle:
      if (this->*field.style != defaults.*field.style)
        startEntry(info) << '=' << getStyleWord(this->*field.style);
      break;
    }
  }
  return result;
}

// Written out field by field rather than through the option table, so that a
// field missing from the table shows up as a failed round trip in the tests.
static auto asTuple(const LoweringOptions &o) {
  // The tuple holds references, not copies, so it must not outlive `o`. A field left out here
  // would be ignored by `operator==`.
  return std::tie(
      o.useAlwaysAtStar, o.allowInlineEventExpressions,
      o.assignStructsFieldByField, o.hoistOutOfProceduralCode,
      o.labelUnlabeledAssertions, o.expressionSizeLimit, o.lineWidthLimit,
      o.castArithmeticToResultWidth, o.emitReplicatedOpsToHeader,
      o.locationCommentStyle, o.separatePortDeclarations, o.showInnerSymbols,
      o.neverInlineMuxes, o.spillNamedExpressions, o.tempHintSpillSize,
      o.wireInstanceInputs, o.wireArrayIndices, o.wireKeywordInPorts,
      o.commentElsewhereBoundInstances, o.omitVersionComment,
      o.nameLegalizerMode, o.trackOutputLocations, o.fixUpEmptyModules,
      o.keepDeclarationsBare, o.forceBeginEnd);
}

bool LoweringOptions::operator==(const LoweringOptions &other) const {
  return asTuple(*this) == asTuple(other);
}

// The view refers to a static table, so callers may keep it.
llvm::ArrayRef<LoweringOptions::OptionInfo> LoweringOptions::getOptionInfos() {
  return optionInfos;
}

void LoweringOptions::printHelp(llvm::raw_ostream &os) {
  os << "Lowering options, comma-separated; a flag is 'name' or "
        "'name=true|false', other options are 'name=value':\n";
  for (const OptionInfo &info : optionInfos) {
    os << "  " << info.name;
    switch (info.kind) {
    case Kind::Flag:
      break;
    case Kind::Number:
      os << "=<number>";
      break;
    case Kind::LocationStyle:
      os << "=bare|at-bracketed|none";
      break;
    }
    // The default shown is the table's text, not the value of the field.
    os << "  (default " << info.defaultValue << ")\n      "
       << info.description << '\n';
  }
}

//===----------------------------------------------------------------------===//
// Module attribute
//===----------------------------------------------------------------------===//

LoweringOptions::LoweringOptions(mlir::ModuleOp module) {
  // A null module, or one without the attribute, leaves the defaults in place without a
  // diagnostic.
  if (!module)
    return;
  mlir::Attribute stored = module->getAttr(attributeName);
  if (!stored)
    return;
  auto text = llvm::dyn_cast<mlir::StringAttr>(stored);
  if (!text) {
    module.emitError() << "'" << attributeName
                       << "' must be a string attribute, but is " << stored
                       << "; using the default lowering options";
    return;
  }
  // Each bad entry becomes its own error at the module's location, and the valid entries still
  // apply. The constructor returns normally, so the diagnostics are the only sign of trouble.
  parse(text.getValue(), [&](llvm::Twine message) {
    module.emitError() << "malformed '" << attributeName << "': " << message;
  });
}

// `const` covers the options only: ModuleOp is a handle, so the attribute is written to the
// operation itself, replacing an earlier one. Default options are stored too, as an empty string.
void LoweringOptions::setAsAttribute(mlir::ModuleOp module) const {
  if (!module)
    return;
  module->setAttr(attributeName,
                  mlir::StringAttr::get(module.getContext(), toString()));
}

// Afterwards, constructing options from this module yields the defaults. A module without the
// attribute is left as it is.
void LoweringOptions::clearAttribute(mlir::ModuleOp module) {
  if (module)
    module->removeAttr(attributeName);
}
