//===- LoweringOptions.h - Options that shape the emitted Verilog -*- C++ -*-===//
//
// LoweringOptions is the record that steers the style of the Verilog output.
// Front ends store it on the top module as a string attribute; the exporter and
// the preparation passes read it back from there.
//
// Text syntax: a comma-separated list of entries, whitespace around entries and
// around '=' is ignored, empty entries are skipped, a later entry overrides an
// earlier one.
//   - a flag:    `name` (sets it) or `name=true` / `name=false`;
//   - a number:  `name=123` (decimal, must fit in 32 bits);
//   - the location comment style:
//                `locationCommentStyle=bare|at-bracketed|none`.
// Example: "useAlwaysAtStar,lineWidthLimit=120,locationCommentStyle=none".
//
// Defaults: every flag is false, expressionSizeLimit = 10000,
// lineWidthLimit = 90, tempHintSpillSize = 20,
// locationCommentStyle = AtBracketed.
//
//===----------------------------------------------------------------------===//
#ifndef ORVIX_SUPPORT_LOWERINGOPTIONS_H
#define ORVIX_SUPPORT_LOWERINGOPTIONS_H

#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/STLFunctionalExtras.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/ADT/Twine.h"
#include <string>

namespace llvm {
class raw_ostream;
} // namespace llvm

namespace mlir {
class ModuleOp;
} // namespace mlir

namespace orvix {

struct LoweringOptions {
  /// How source locations are rendered in trailing comments.
  enum LocationInfoStyle {
    /// The location text as is.
    Bare,
    /// The location text wrapped in "@[" and "]".
    AtBracketed,
    /// No location comments at all.
    NoLocation,
  };

  /// The kind of value an option takes in the text syntax.
  enum class OptionKind { Flag, Number, LocationStyle };

  /// One option as seen by users: its name in the text syntax, the kind of
  /// value it takes, the default in text form and a one-line description.
  struct OptionInfo {
    llvm::StringRef name;
    OptionKind kind;
    llvm::StringRef defaultValue;
    llvm::StringRef description;
  };

  /// Receives each parse problem as a message naming the offending text.
  using ErrorHandlerT = llvm::function_ref<void(llvm::Twine)>;

  /// The name of the module attribute holding the options in text form.
  static constexpr llvm::StringLiteral attributeName = "orvix.loweringOptions";

  /// The defaults.
  LoweringOptions() = default;

  /// The defaults updated by `options`; each problem is reported through
  /// `errorHandler` and leaves the field it concerns unchanged.
  LoweringOptions(llvm::StringRef options, ErrorHandlerT errorHandler);

  /// The options stored on `module`, or the defaults when there are none. A
  /// malformed stored value is reported as an error on the module; the fields
  /// it concerns keep their defaults.
  explicit LoweringOptions(mlir::ModuleOp module);

  /// Updates the fields named in `options`, reporting each problem through
  /// `errorHandler`. Fields not named keep their current values.
  void parse(llvm::StringRef options, ErrorHandlerT errorHandler);

  /// The options in text form, listing only the fields that differ from the
  /// defaults; parsing the result gives back an equal record.
  std::string toString() const;

  /// Stores `toString()` on `module` under `attributeName`.
  void setAsAttribute(mlir::ModuleOp module) const;

  /// Removes stored options from `module`, so that it reads as the defaults.
  static void clearAttribute(mlir::ModuleOp module);

  /// Every option in declaration order, for help texts.
  static llvm::ArrayRef<OptionInfo> getOptionInfos();

  /// Writes a help text listing every option, its default and what it does.
  static void printHelp(llvm::raw_ostream &os);

  bool operator==(const LoweringOptions &other) const;
  bool operator!=(const LoweringOptions &other) const {
    return !(*this == other);
  }

  //===--------------------------------------------------------------------===//
  // Fields. Keep in sync with the option table in LoweringOptions.cpp.
  //===--------------------------------------------------------------------===//

  /// Print "always @(*)" instead of "always_comb".
  bool useAlwaysAtStar = false;
  /// Inline any expression used as an event, clock or disable operand, not
  /// only reads of wires and registers.
  bool allowInlineEventExpressions = false;
  /// Build struct values by assigning a declaration field by field.
  bool assignStructsFieldByField = false;
  /// Move declarations and pure expressions out of procedural code.
  bool hoistOutOfProceduralCode = false;
  /// Give unlabelled assertions, assumptions and covers a label.
  bool labelUnlabeledAssertions = false;
  /// Expressions larger than this are spilled into a wire.
  unsigned expressionSizeLimit = 10000;
  /// The margin at which lines are broken and comments wrapped.
  unsigned lineWidthLimit = 90;
  /// Wrap inlined add, sub and mul in a cast to their result width.
  bool castArithmeticToResultWidth = false;
  /// In split export, put replicated operations into the shared header.
  bool emitReplicatedOpsToHeader = false;
  /// How source locations are rendered in comments.
  LocationInfoStyle locationCommentStyle = AtBracketed;
  /// Give every port its own direction and type.
  bool separatePortDeclarations = false;
  /// Comment declarations and ports with their inner symbol.
  bool showInnerSymbols = false;
  /// Inline a mux only into its single assignment or output.
  bool neverInlineMuxes = false;
  /// Spill every expression carrying a name hint into a wire.
  bool spillNamedExpressions = false;
  /// Minimum size at which an expression with a "_" hint is spilled.
  unsigned tempHintSpillSize = 20;
  /// Give instance inputs that are expressions their own wires.
  bool wireInstanceInputs = false;
  /// Give array and part-select indices their own wires.
  bool wireArrayIndices = false;
  /// Print "wire" after the direction of every port.
  bool wireKeywordInPorts = false;
  /// Show instances emitted elsewhere by a bind as a comment block.
  bool commentElsewhereBoundInstances = false;
  /// Leave out the version comment at the head of each file.
  bool omitVersionComment = false;
  /// Passed to the name legalizer as its mode flag.
  bool nameLegalizerMode = false;
  /// Record the output ranges of operations in the IR.
  bool trackOutputLocations = false;
  /// Add a one-bit wire to empty modules.
  bool fixUpEmptyModules = false;
  /// Never fold a declaration's single assignment into it; group movable
  /// declarations at the top of each block.
  bool keepDeclarationsBare = false;
  /// Wrap every statement body in "begin"/"end".
  bool forceBeginEnd = false;
};

} // namespace orvix

#endif // ORVIX_SUPPORT_LOWERINGOPTIONS_H
