//===- EmitStatements.cpp - Statements, blocks and SV attributes ----------===//
//
// The statement emitter: dispatch of the operations of a block, statement
// framing (pending line breaks, location marks and comments), blocks, bodies
// of control statements, and SV attribute lists.
//
//===----------------------------------------------------------------------===//

#include "ExportVerilogInternals.h"

#include "orvix/Dialect/SV/SVAttributes.h"
#include "orvix/Dialect/SV/SVNames.h"

#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::ExportVerilog;
using namespace orvix::pretty;

//===----------------------------------------------------------------------===//
// SV attributes
//===----------------------------------------------------------------------===//

template <typename PPTy>
void ExportVerilog::emitSVAttributesImpl(TokenStream<PPTy> &ps, ArrayAttr attrs,
                                         bool mayBreak, EmitterBase &emitter,
                                         Operation *op) {
  enum Group { None, Comment, Attribute } current = None;
  bool first = true;
  auto closeGroup = [&] {
    if (current == Comment)
      ps << " */";
    else if (current == Attribute)
      ps << " *)";
    // Ends the two boxes pushed when a group opens, one around the delimiters and one around the
    // contents. It has to run once for each opened group, or boxes no longer pair up.
    ps << PP::endBox << PP::endBox;
  };
  auto separator = mayBreak ? PP::breakSpace : PP::hardSpace;

  ps << PP::consistentBox0;
  for (auto attr : attrs.getAsRange<sv::SVAttributeAttr>()) {
    StringRef name = attr.getName().getValue();
    StringAttr expr = attr.getExpression();
    Group group = attr.getEmitAsComment().getValue() ? Comment : Attribute;
    // A bad name or value is reported and then demoted to a comment, so it does not end up as
    // attribute syntax. This has to happen before the group comparison below, which picks the
    // delimiters.
    if (group == Attribute) {
      if (!sv::isNameValid(name)) {
        emitter.emitOpError(op, "has an SV attribute whose name \"")
            << name << "\" is not a Verilog identifier";
        group = Comment;
      } else if (auto reason =
                     expr ? whyNotAttributeValue(expr.getValue())
                          : std::nullopt) {
        emitter.emitOpError(op, "has an SV attribute \"")
            << name << "\" whose value cannot be printed: " << *reason;
        group = Comment;
      }
    }
    if (group == current) {
      ps << "," << separator;
    } else {
      if (current != None)
        closeGroup();
      if (!first)
        ps << separator;
      ps << PP::fillBox0 << (group == Comment ? "/* " : "(* ") << PP::fillBox0;
      first = false;
      current = group;
    }
    if (group == Attribute) {
      ps << PPExtString(name);
      if (expr)
        ps << " = " << PPExtString(expr.getValue());
      continue;
    }
    printCommentText(ps, name, CommentKind::Block, /*borrowed=*/true);
    if (expr) {
      ps << " = ";
      printCommentText(ps, expr.getValue(), CommentKind::Block,
                       /*borrowed=*/true);
    }
  }
  // An empty list opened no group, so there is nothing to close.
  if (current != None)
    closeGroup();
  ps << PP::endBox;
}

// The template is defined in this source file, so each token stream used elsewhere needs an
// explicit instantiation here.
template void ExportVerilog::emitSVAttributesImpl(TokenStream<PrettyPrinter> &,
                                                  ArrayAttr, bool,
                                                  EmitterBase &, Operation *);
template void ExportVerilog::emitSVAttributesImpl(TokenStream<BufferingPP> &,
                                                  ArrayAttr, bool,
                                                  EmitterBase &, Operation *);

//===----------------------------------------------------------------------===//
// Declaration keywords and column measuring
//===----------------------------------------------------------------------===//

/// Whether the block holding `op` is procedural code.
static bool isProcedural(Operation *op) {
  // A module body, the commonest block, is not procedural: that is known
  // without asking the parent's traits through its registered model.
  if (isa_and_nonnull<hw::HWModuleOp>(op->getParentOp()))
    return false;
  return sv::isInProceduralRegion(op);
}

/// Whether a variable of `type` is declared by its type alone: a keyword such
/// as "reg" or "logic" may only stand in front of a bit range, never in front
/// of a type name or an aggregate or enum body ("logic T x;" does not parse).
static bool isDeclaredByTypeAlone(Type type) {
  // Peels one inout or array layer per round, because an array of structs is still declared
  // through the struct. An array of 8-bit integers ends at the integer and gives false, so it
  // keeps its keyword.
  while (true) {
    if (auto inout = dyn_cast<hw::InOutType>(type))
      type = inout.getElementType();
    else if (auto uarray = dyn_cast<hw::UnpackedArrayType>(type))
      type = uarray.getElementType();
    else if (auto open = dyn_cast<sv::UnpackedOpenArrayType>(type))
      type = open.getElementType();
    else if (auto array = dyn_cast<hw::ArrayType>(type))
      type = array.getElementType();
    else
      return isa<hw::StructType, hw::UnionType, hw::EnumType,
                 hw::TypeAliasType>(type);
  }
}

// Column measuring and emitDeclaration both take the keyword from here, which keeps the measured
// width equal to the printed one. An empty result means that the declaration starts with its type.
StringRef ExportVerilog::getVerilogDeclWord(Operation *op,
                                            const ModuleEmitter &emitter) {
  if (auto reg = dyn_cast<sv::RegOp>(op))
    return isDeclaredByTypeAlone(reg.getElementType()) ? "" : "reg";
  // A net keyword may stand in front of a type name, so the type is not tested here.
  if (isa<sv::WireOp>(op))
    return "wire";
  if (isa<hw::ParamValueOp, sv::LocalParamOp, hw::ConstantOp,
          hw::AggregateConstantOp>(op))
    return "localparam";
  if (auto instance = dyn_cast<sv::InterfaceInstanceOp>(op)) {
    // The name of the resolved interface is preferred. If the symbol does not resolve, the name in
    // the result type is used, and if that is no interface type either, the word stays empty.
    if (sv::InterfaceOp interface =
            instance.getReferencedInterface(&emitter.state.symbolCache))
      return getSymOpName(interface);
    if (auto interfaceType =
            dyn_cast<sv::InterfaceType>(instance.getResult().getType()))
      return interfaceType.getInterface().getRootReference().getValue();
    return "";
  }

  bool inFunction = isa_and_nonnull<sv::FuncOp>(emitter.moduleBeingEmitted);
  bool procedural = isProcedural(op);
  bool typeAlone = op->getNumResults() != 0 &&
                   isDeclaredByTypeAlone(op->getResult(0).getType());
  // Outside procedural code, a value that is not a logic declaration becomes a net, whatever its
  // type.
  if (!isa<sv::LogicOp>(op) && !procedural)
    return "wire";
  if (inFunction || !procedural)
    return typeAlone ? "" : "logic";
  // Variables in the procedural blocks of a module are static by default, and a static initializer
  // runs only once. With "automatic" an initializer folded into the declaration runs each time the
  // block is entered.
  return typeAlone ? "automatic" : "automatic logic";
}

/// How many statements ahead of the one measured or printed a listed body's
/// statements are asked for from the cache: a large body is not in it, and
/// each statement takes long enough that a few ahead arrive in time.
static constexpr size_t kStatementsAhead = 4;

namespace {
/// Measures the widest declaration keyword and the widest (short) type of a
/// block, so that the declarations of the block print in aligned columns.
class NameCollector {
public:
  explicit NameCollector(ModuleEmitter &emitter) : emitter(emitter) {}

  /// Accumulates the widths over `block` and the nested blocks that share
  /// its columns. With `statements`, also lists the operations of `block`
  /// itself that are not expressions, in order.
  void collectNames(Block &block,
                    SmallVectorImpl<Operation *> *statements = nullptr);
  /// The same over the statements of a block listed in advance.
  void collectNames(ArrayRef<Operation *> blockStatements,
                    SmallVectorImpl<Operation *> &statements);

  size_t getDeclWordWidth() const { return declWordWidth; }
  size_t getTypeWidth() const { return typeWidth; }

  /// Types printed longer than this do not widen the type column.
  static constexpr size_t maxTypeColumnWidth = 32;

private:
  /// Accumulates the widths of one operation that is not an expression.
  void collectStatement(Operation &op);

  /// The printed width of a declaration type.
  size_t getTypeTextWidth(Type type, Location loc);

  size_t declWordWidth = 0;
  size_t typeWidth = 0;
  ModuleEmitter &emitter;
  /// Widths of the types printed so far: a large block declares many values
  /// of few types.
  llvm::DenseMap<Type, size_t> typeTextWidths;
};
} // namespace

size_t NameCollector::getTypeTextWidth(Type type, Location loc) {
  // Integer types, the type of nearly every declaration, are measured
  // without printing them, as printPackedType prints them: "[N-1:0]",
  // nothing for one bit (the default type) and a comment for zero bits.
  if (auto intType = dyn_cast<IntegerType>(type)) {
    unsigned width = intType.getWidth();
    if (width == 1)
      return 0;
    if (width == 0)
      return StringRef("/*Zero Width*/").size();
    size_t digits = 1;
    for (unsigned msb = width - 1; msb >= 10; msb /= 10)
      ++digits;
    return digits + StringRef("[:0]").size();
  }
  auto cached = typeTextWidths.find(type);
  if (cached != typeTextWidths.end())
    return cached->second;
  SmallString<32> typeText;
  llvm::raw_svector_ostream os(typeText);
  emitter.printPackedType(type, os, loc, {}, /*implicitIntType=*/true,
                          /*singleBitDefaultType=*/true);
  // A type whose printing reported an error is printed again each time, so
  // that each declaration reports it as before.
  if (!emitter.state.hadEmitError)
    typeTextWidths.try_emplace(type, typeText.size());
  return typeText.size();
}

void NameCollector::collectNames(Block &block,
                                 SmallVectorImpl<Operation *> *statements) {
  for (Operation &op : block) {
    // Expressions declare nothing: they are most of a body, so they are
    // passed over first. Instances and calls print their own lines; ltl and
    // debug operations print nothing.
    if (isVerilogExpression(&op))
      continue;
    if (statements)
      statements->push_back(&op);
    collectStatement(op);
  }
}

void NameCollector::collectNames(ArrayRef<Operation *> blockStatements,
                                 SmallVectorImpl<Operation *> &statements) {
  statements.append(blockStatements.begin(), blockStatements.end());
  for (size_t i = 0, e = blockStatements.size(); i != e; ++i) {
    if (i + kStatementsAhead < e)
      prefetchOperations(blockStatements[i + kStatementsAhead]);
    collectStatement(*blockStatements[i]);
  }
}

void NameCollector::collectStatement(Operation &op) {
  if (isa<sv::FuncCallOp, sv::FuncCallProceduralOp, hw::InstanceOp,
          sv::InterfaceInstanceOp>(op))
    return;
  Dialect *opDialect = op.getDialect();
  StringRef dialect = opDialect ? opDialect->getNamespace()
                                : op.getName().getDialectNamespace();
  if (dialect == "ltl" || dialect == "debug")
    return;

  if (op.getNumResults() != 0) {
    size_t wordWidth = getVerilogDeclWord(&op, emitter).size();
    for (Value result : op.getResults()) {
      declWordWidth = std::max(declWordWidth, wordWidth);
      size_t width =
          getTypeTextWidth(stripUnpackedTypes(result.getType()), op.getLoc());
      if (width <= maxTypeColumnWidth)
        typeWidth = std::max(typeWidth, width);
    }
  }

  // Declarations nested in these align with the enclosing block.
  if (isa<sv::IfDefProceduralOp, sv::OrderedOutputOp>(op))
    for (Region &region : op.getRegions())
      if (!region.empty())
        runWithSufficientStack([&] { collectNames(region.front()); });
}

//===----------------------------------------------------------------------===//
// StmtEmitter
//===----------------------------------------------------------------------===//


void StmtEmitter::startStatement(Operation *op) {
  // The pending line break comes out first, so that the mark begins at this statement's text and
  // not at the end of the line before.
  emitPendingNewlineIfNeeded();
  startLocationMark(op);
}

void StmtEmitter::endStatement(Operation *op,
                               const SmallPtrSetImpl<Operation *> &ops) {
  // The mark ends before the location comment is printed, which leaves the comment outside the
  // marked range.
  endLocationMark(op);
  emitLocationInfoAndNewLine(ops);
}

void StmtEmitter::emitStatementAttributes(Operation *op) {
  if (auto attrs = lookupSVAttributes(op)) {
    emitPendingNewlineIfNeeded();
    emitSVAttributesImpl(ps, attrs, /*mayBreak=*/true, *this, op);
    setPendingNewline();
  }
}

// The returned set begins with the operation itself. Visitors hand it to the expression emitter
// and afterwards to the location comment.
StmtEmitter::OpSet StmtEmitter::startStatementWithAttributes(Operation *op) {
  emitStatementAttributes(op);
  OpSet ops;
  ops.insert(op);
  startStatement(op);
  return ops;
}

void StmtEmitter::rejectStatementAttributes(Operation *op) {
  if (hasAnySVAttributes(op))
    emitError(op, "SV attributes emission is unimplemented for the op");
}

// Besides the error, a placeholder line is written, so the output shows where the operation stood
// and emission can continue with the next one.
void StmtEmitter::emitUnsupported(Operation *op) {
  emitOpError(op, "emission to Verilog not supported");
  emitPendingNewlineIfNeeded();
  ps << "unknown MLIR operation "
     << PPExtString(op->getName().getStringRef());
  setPendingNewline();
}

//===----------------------------------------------------------------------===//
// Dispatch
//===----------------------------------------------------------------------===//

void StmtEmitter::emitStatement(Operation *op) {
  // Expressions are printed where they are used.
  if (isVerilogExpression(op))
    return;
  // NameCollector skips the same two dialects when it measures columns, so the two lists have to
  // change together.
  StringRef dialect = op->getName().getDialectNamespace();
  if (dialect == "ltl" || dialect == "debug")
    return;

  // The hw statements must be caught here: the dispatch over the sv dialect has no case for them,
  // and they would be reported as unsupported.
  if (auto output = dyn_cast<hw::OutputOp>(op))
    return visitOutput(output);
  if (auto instance = dyn_cast<hw::InstanceOp>(op))
    return visitInstance(instance);
  if (auto scope = dyn_cast<hw::TypeScopeOp>(op))
    return visitTypeScope(scope);
  if (auto typedecl = dyn_cast<hw::TypedeclOp>(op))
    return visitTypedecl(typedecl);

  // Expression classes of the sv dialect are never statements.
  if (isa<sv::VerbatimExprOp, sv::VerbatimExprSEOp, sv::ConstantXOp,
          sv::ConstantZOp, sv::ConstantStrOp, sv::MacroRefExprOp,
          sv::MacroRefExprSEOp, sv::UnpackedOpenArrayCastOp, sv::ConcatStrOp,
          sv::ArrayIndexInOutOp, sv::ReadInOutOp, sv::IndexedPartSelectInOutOp,
          sv::IndexedPartSelectOp, sv::StructFieldInOutOp,
          sv::UnpackedArrayCreateOp, sv::SFormatFOp>(op))
    return emitUnsupported(op);

  // False means that no case matched. The cases that reject an operation inside the dispatch
  // report it themselves and return true, so it is not reported twice.
  if (!dispatchSVStatement(op))
    emitUnsupported(op);
}

bool StmtEmitter::dispatchSVStatement(Operation *op) {
  // The statement kinds whose visitors are not written yet take the
  // unsupported path; so do the sv operations that are never statements.
  auto unsupported = [&](Operation *op) {
    emitUnsupported(op);
    return true;
  };
  // Assertions, simulation tasks and file output (EmitVerification.cpp).
  auto verification = [&](Operation *op) {
    emitVerificationStatement(op);
    return true;
  };
  // Runs a visitor and reports the operation as handled.
  auto visit = [&](auto visitor) {
    // The inner lambda is generic: a case instantiates it with its own operation class, which must
    // be the parameter type of the visitor passed in.
    return [this, visitor](auto op) {
      (this->*visitor)(op);
      return true;
    };
  };
  // A new statement kind needs a case here; otherwise the default returns false and emitStatement
  // reports it as unsupported.
  return TypeSwitch<Operation *, bool>(op)
      .Case<sv::RegOp, sv::WireOp, sv::LogicOp, sv::LocalParamOp>(
          [&](Operation *op) {
            (void)emitDeclaration(op);
            return true;
          })
      .Case<sv::XMROp, sv::XMRRefOp>(unsupported)
      // Procedural blocks and control flow.
      .Case<sv::OrderedOutputOp>(visit(&StmtEmitter::visitOrderedOutput))
      // Conditional compilation.
      .Case<sv::IfDefOp, sv::IfDefProceduralOp>([&](auto op) {
        emitIfDef(op, op.getCond());
        return true;
      })
      .Case<sv::IfOp>(visit(&StmtEmitter::visitIf))
      .Case<sv::AlwaysOp>(visit(&StmtEmitter::visitAlways))
      .Case<sv::AlwaysCombOp>(visit(&StmtEmitter::visitAlwaysComb))
      .Case<sv::AlwaysFFOp>(visit(&StmtEmitter::visitAlwaysFF))
      .Case<sv::InitialOp>(visit(&StmtEmitter::visitInitial))
      .Case<sv::CaseOp>(visit(&StmtEmitter::visitCase))
      .Case<sv::AssignOp>([&](auto op) {
        visitAssign(op);
        return true;
      })
      .Case<sv::BPAssignOp>([&](auto op) {
        visitBPAssign(op);
        return true;
      })
      .Case<sv::PAssignOp>([&](auto op) {
        // emitAssignLike starts the statement itself, so the attributes have to be printed before
        // the call.
        emitStatementAttributes(op);
        emitAssignLike(op, PPExtString("<="));
        return true;
      })
      .Case<sv::ForceOp>([&](auto op) {
        rejectStatementAttributes(op);
        emitAssignLike(op, PPExtString("="), PPExtString("force"));
        return true;
      })
      .Case<sv::ReleaseOp>([&](auto op) {
        visitRelease(op);
        return true;
      })
      .Case<sv::AliasOp>([&](auto op) {
        visitAlias(op);
        return true;
      })
      // Simulation tasks and file output.
      .Case<sv::WriteOp, sv::FWriteOp, sv::FFlushOp, sv::FCloseOp>(
          verification)
      .Case<sv::SystemFunctionOp>(unsupported)
      // Verbatim text and macro references.
      .Case<sv::VerbatimOp>(visit(&StmtEmitter::visitVerbatim))
      .Case<sv::MacroRefOp>(visit(&StmtEmitter::visitMacroRef))
      // Function calls and returns.
      .Case<sv::FuncCallOp>(visit(&StmtEmitter::visitFuncCall))
      .Case<sv::FuncCallProceduralOp>(
          visit(&StmtEmitter::visitFuncCallProcedural))
      .Case<sv::ReturnOp>(visit(&StmtEmitter::visitReturn))
      .Case<sv::IncludeOp>(visit(&StmtEmitter::visitInclude))
      .Case<sv::MacroErrorOp>(visit(&StmtEmitter::visitMacroError))
      // Interfaces.
      .Case<sv::InterfaceOp>(visit(&StmtEmitter::visitInterface))
      .Case<sv::SVVerbatimSourceOp>(visit(&StmtEmitter::visitVerbatimSource))
      .Case<sv::InterfaceSignalOp>(visit(&StmtEmitter::visitInterfaceSignal))
      .Case<sv::InterfaceModportOp>(
          visit(&StmtEmitter::visitInterfaceModport))
      .Case<sv::InterfaceInstanceOp>(
          visit(&StmtEmitter::visitInterfaceInstance))
      .Case<sv::GetModportOp>(unsupported)
      .Case<sv::AssignInterfaceSignalOp>(
          visit(&StmtEmitter::visitAssignInterfaceSignal))
      .Case<sv::ReadInterfaceSignalOp, sv::MacroDeclOp>(unsupported)
      .Case<sv::MacroDefOp>(visit(&StmtEmitter::visitMacroDef))
      // Functions are printed by the module emitter, never as statements.
      .Case<sv::FuncOp>(unsupported)
      .Case<sv::FuncDPIImportOp>(visit(&StmtEmitter::visitFuncDPIImport))
      // Verification statements.
      .Case<sv::AssertOp, sv::AssumeOp, sv::CoverOp, sv::AssertConcurrentOp,
            sv::AssumeConcurrentOp, sv::CoverConcurrentOp, sv::AssertPropertyOp,
            sv::AssumePropertyOp, sv::CoverPropertyOp>(verification)
      .Case<sv::BindOp>([&](auto op) {
        emitter.emitBind(op);
        return true;
      })
      .Case<sv::StopOp, sv::FinishOp, sv::ExitOp, sv::FatalProceduralOp,
            sv::FatalOp, sv::ErrorProceduralOp, sv::WarningProceduralOp,
            sv::InfoProceduralOp, sv::ErrorOp, sv::WarningOp, sv::InfoOp,
            sv::ReadMemOp>(verification)
      // Generate constructs.
      .Case<sv::GenerateOp>(visit(&StmtEmitter::visitGenerate))
      .Case<sv::GenerateCaseOp>(visit(&StmtEmitter::visitGenerateCase))
      .Case<sv::GenerateForOp>(visit(&StmtEmitter::visitGenerateFor))
      .Case<sv::ForOp>(visit(&StmtEmitter::visitFor))
      .Default([](Operation *) { return false; });
}

//===----------------------------------------------------------------------===//
// Blocks
//===----------------------------------------------------------------------===//

void StmtEmitter::collectColumnWidths(
    Block &block, SmallVectorImpl<Operation *> *statements) {
  NameCollector collector(emitter);
  const GlobalNameTable::BodyScan::Listing *listing =
      statements ? state.globalNames.lookupBodyListing(&block) : nullptr;
  if (listing) {
    prefetchOperations(listing->ops);
    collector.collectNames(listing->statements, *statements);
  } else {
    collector.collectNames(block, statements);
  }
  declWordColumnWidth = collector.getDeclWordWidth();
  typeColumnWidth = collector.getTypeWidth();
}

void StmtEmitter::emitStatementBlock(Block &body, bool releaseTexts) {
  ps << PP::blockBox2;
  size_t savedDeclWordWidth = declWordColumnWidth;
  size_t savedTypeWidth = typeColumnWidth;
  // The body of a procedural ifdef was measured with the enclosing block.
  // Measuring lists the statements: expressions, most of a body, print
  // where they are used, and are not visited a second time.
  SmallVector<Operation *, 0> statements;
  bool listed = !isa_and_nonnull<sv::IfDefProceduralOp>(body.getParentOp());
  if (listed)
    collectColumnWidths(body, &statements);
  auto emitOne = [&](Operation *op) {
    emitStatement(op);
    // Once the printer has printed every token, nothing points at the
    // kept texts: a large body need not keep the texts of all of it.
    if (releaseTexts && state.pp.getNumQueuedTokens() == 0 &&
        state.saver.getBytesAllocated() > (1u << 20))
      state.saver.clear();
  };
  // Blocks nest as deep as the regions of the design.
  runWithSufficientStack([&] {
    if (listed) {
      for (size_t i = 0, e = statements.size(); i != e; ++i) {
        if (i + kStatementsAhead < e)
          prefetchOperations(statements[i + kStatementsAhead]);
        // The statement asked for a while ago is in the cache by now: the
        // definitions of its operands are asked for in turn.
        if (i + kStatementsAhead / 2 < e)
          for (Value operand :
               statements[i + kStatementsAhead / 2]->getOperands())
            __builtin_prefetch(operand.getAsOpaquePointer());
        emitOne(statements[i]);
      }
    } else {
      for (Operation &op : body)
        emitOne(&op);
    }
  });
  declWordColumnWidth = savedDeclWordWidth;
  typeColumnWidth = savedTypeWidth;
  ps << PP::endBox;
}

// The result decides how emitBlockAsStatement frames the block, so only zero, one and "two or
// more" matter. Nested operations count too: a for loop around a single assignment reaches 2 and
// is wrapped in begin/end.
unsigned StmtEmitter::countStatements(Block &block) {
  unsigned count = 0;
  // Outer statements first: the count stops at two, so deeply nested blocks
  // are not descended into again for every level that encloses them.
  block.walk<WalkOrder::PreOrder>([&](Operation *op) {
    if (isVerilogExpression(op) ||
        op->getName().getDialectNamespace() == "ltl")
      return WalkResult::advance();
    // Verbatim text and ifdef bodies can hold several statements or none, so they count as many
    // and force begin/end. An if counts as two because, left bare, it could capture an outer else:
    // in "if (a) if (b) x; else y;" the else belongs to b.
    if (isa<sv::VerbatimOp, sv::IfDefOp, sv::IfDefProceduralOp>(op))
      count += 3;
    else if (isa<sv::IfOp>(op))
      count += 2;
    else if (auto output = dyn_cast<hw::OutputOp>(op)) {
      // Outputs fed by a single-use instance result are connected by the
      // instance and print nothing.
      for (Value operand : output.getOperands()) {
        Operation *def = operand.getDefiningOp();
        if (operand.hasOneUse() && def && isa<hw::HWInstanceLike>(def))
          continue;
        // An output operation prints one assignment per remaining operand, so it may count as
        // several statements or as none.
        ++count;
      }
    } else {
      ++count;
    }
    return count >= 2 ? WalkResult::interrupt() : WalkResult::advance();
  });
  return count;
}

void StmtEmitter::emitBlockAsStatement(
    Block *block, const SmallPtrSetImpl<Operation *> &locationOps,
    StringRef multiLineComment) {
  unsigned count = countStatements(*block);
  // A lone statement goes on the next line, indented and without begin/end, unless the option
  // demands them. The caller must leave the header line open, since its location comment and line
  // break are printed here, in the wrapped form after "begin".
  if (count == 1 && !state.options.forceBeginEnd) {
    emitLocationInfoAndNewLine(locationOps);
    emitStatementBlock(*block);
    return;
  }
  ps << " begin";
  emitLocationInfoAndNewLine(locationOps);
  // An empty block prints just begin and end, which gives the header the statement that Verilog
  // requires after it.
  if (count != 0)
    emitStatementBlock(*block);
  emitPendingNewlineIfNeeded();
  ps << "end";
  if (!multiLineComment.empty())
    ps << " // " << multiLineComment;
  // The break is left pending, so whatever comes next, such as an else or an enclosing end, prints
  // it once.
  setPendingNewline();
}

//===----------------------------------------------------------------------===//
// Declarations
//===----------------------------------------------------------------------===//

/// Whether the expression tree rooted at `op` may be printed as the
/// initializer of a procedural declaration, which stands before the
/// statements that precede the assignment it absorbs.
static bool
isExpressionEmittedInlineIntoProceduralDeclaration(Operation *op,
                                                   StmtEmitter &stmtEmitter);

/// Whether `type`'s element type (through an inout) has unpacked dimensions.
static bool hasUnpackedDims(Type type) {
  if (auto inout = dyn_cast<hw::InOutType>(type))
    type = inout.getElementType();
  // With no unpacked dimensions there is nothing to strip and the type comes back equal.
  return stripUnpackedTypes(type) != type;
}

/// The single assignment of kind `AssignTy` among the users of `decl`'s
/// result, when every other user is a read and no user carries SV
/// attributes; else null.
template <typename AssignTy>
static AssignTy getSingleAssignUser(Operation *decl) {
  AssignTy assign;
  for (Operation *user : decl->getResult(0).getUsers()) {
    if (hasAnySVAttributes(user))
      return {};
    if (auto candidate = dyn_cast<AssignTy>(user)) {
      if (assign)
        return {};
      assign = candidate;
      continue;
    }
    if (!isa<sv::ReadInOutOp>(user))
      return {};
  }
  return assign;
}

// Finds the assignment that can be printed as the wire's initializer. When there is one,
// emitDeclaration records it in foldedAssignments and visitAssign later passes over it.
sv::AssignOp StmtEmitter::getFoldableWireAssign(sv::WireOp wire) {
  if (state.options.keepDeclarationsBare || isProcedural(wire) ||
      hasUnpackedDims(wire.getType()))
    return {};
  auto assign = getSingleAssignUser<sv::AssignOp>(wire);
  if (!assign)
    return {};
  // Folding moves the source up to the declaration; that is safe for values
  // available everywhere, or when nothing stands in between.
  Value source = assign.getSrc();
  if (isa<BlockArgument>(source) ||
      isa_and_nonnull<hw::ConstantOp>(source.getDefiningOp()) ||
      wire->getNextNode() == assign.getOperation())
    return assign;
  return {};
}

// Folding makes a blocking assignment run at the declaration, earlier than where it stands. So
// besides being the only assignment, it must come before the reads, and what its source depends on
// is examined as well.
sv::BPAssignOp StmtEmitter::getFoldableLogicAssign(sv::LogicOp logic) {
  if (state.options.keepDeclarationsBare || !isProcedural(logic) ||
      hasUnpackedDims(logic.getType()))
    return {};
  auto assign = getSingleAssignUser<sv::BPAssignOp>(logic);
  if (!assign)
    return {};
  // The variable must not be read before it is assigned.
  for (Operation *user : logic->getUsers()) {
    if (user == assign.getOperation())
      continue;
    // isBeforeInBlock orders operations of one block only, so the block test has to come first. A
    // read in another block than the assignment prevents folding.
    if (user->getBlock() != assign->getBlock() || user->isBeforeInBlock(assign))
      return {};
  }
  Value source = assign.getSrc();
  if (isa<BlockArgument>(source))
    return assign;
  // Block arguments have returned above, so the source has a defining operation here.
  Operation *def = source.getDefiningOp();
  if (isa<hw::ConstantOp>(def) ||
      isExpressionEmittedInlineIntoProceduralDeclaration(def, *this))
    return assign;
  return {};
}

void StmtEmitter::emitDeclarationInitializer(Value source, OpSet &ops) {
  ps << PP::breakSpace << "=" << PP::breakSpace;
  // The inner box starts at the source, so a long initializer wraps under its own beginning and
  // not under the declaration.
  ps.scopedBox(PP::fillBox0,
               [&] { emitExpr(source, ops, /*isAssignmentLikeContext=*/true); });
}

LogicalResult StmtEmitter::emitDeclaration(Operation *op) {
  emitStatementAttributes(op);

  OpSet ops;
  ops.insert(op);
  startStatement(op);

  Type type = op->getResult(0).getType();
  StringRef word = getVerilogDeclWord(op, emitter);
  bool zeroWidth = isZeroBitType(type);
  ps << (zeroWidth ? PP::noBreakBox : PP::fillBox2);

  size_t wordColumnEnd = declWordColumnWidth ? declWordColumnWidth + 1 : 0;
  size_t typeColumnEnd =
      wordColumnEnd + (typeColumnWidth ? typeColumnWidth + 1 : 0);
  size_t column = 0;

  if (zeroWidth) {
    ps << "// Zero width: " << PPExtString(word) << PP::breakSpace;
  } else if (!word.empty()) {
    size_t spaces =
        wordColumnEnd > word.size() ? wordColumnEnd - word.size() : 1;
    ps << PPExtString(word) << Token::brk(spaces);
    column = word.size() + spaces;
  }

  // A plain integer, bare or under an inout, has no unpacked part: its text
  // is built directly, without a stream. Most declarations are.
  Type packedType = stripUnpackedTypes(type);
  bool singleBitDefaultType = !isa<sv::LocalParamOp>(op);
  bool plainInteger = false;
  SmallString<32> typeText;
  if (auto intType = dyn_cast<IntegerType>(packedType)) {
    auto inout = dyn_cast<hw::InOutType>(type);
    if (type == packedType || (inout && inout.getElementType() == packedType)) {
      plainInteger = true;
      appendPlainIntegerType(intType.getWidth(), typeText,
                             /*implicitIntType=*/true, singleBitDefaultType,
                             /*emitAsTwoStateType=*/false);
    }
  }
  if (!plainInteger) {
    llvm::raw_svector_ostream os(typeText);
    emitter.printPackedType(packedType, os, op->getLoc(), {},
                            /*implicitIntType=*/true, singleBitDefaultType);
  }
  if (!typeText.empty()) {
    ps << typeText.str();
    column += typeText.size();
  }
  size_t typeSpaces = column < typeColumnEnd ? typeColumnEnd - column
                                             : (typeText.empty() ? 0 : 1);
  if (typeSpaces)
    ps << Token::brk(typeSpaces);

  ps << PPExtString(getSymOpName(op));

  if (!plainInteger) {
    SmallString<16> postfix;
    {
      llvm::raw_svector_ostream os(postfix);
      emitter.printUnpackedTypePostfix(type, os);
    }
    if (!postfix.empty())
      ps << postfix.str();
  }

  if (state.options.showInnerSymbols)
    if (auto symOp = dyn_cast<hw::InnerSymbolOpInterface>(op))
      if (auto sym = symOp.getInnerSymAttr(); sym && !sym.getProps().empty()) {
        std::string text;
        llvm::raw_string_ostream os(text);
        Attribute(sym).print(os);
        ps << " /* ";
        printCommentText(ps, text, CommentKind::Block);
        ps << " */";
      }

  if (auto localparam = dyn_cast<sv::LocalParamOp>(op)) {
    ps << PP::breakSpace << "=" << PP::breakSpace;
    ps.invokeWithStringOS([&](raw_ostream &os) {
      emitter.printParamValue(localparam.getValue(), os, Loosest, [&] {
        return emitOpError(op, "invalid localparam value");
      });
    });
  }

  if (auto reg = dyn_cast<sv::RegOp>(op))
    if (Value init = reg.getInit())
      emitDeclarationInitializer(init, ops);

  if (auto wire = dyn_cast<sv::WireOp>(op))
    if (auto assign = getFoldableWireAssign(wire)) {
      emitDeclarationInitializer(assign.getSrc(), ops);
      emitter.foldedAssignments.insert(assign);
    }

  if (auto logic = dyn_cast<sv::LogicOp>(op))
    if (auto assign = getFoldableLogicAssign(logic)) {
      emitDeclarationInitializer(assign.getSrc(), ops);
      emitter.foldedAssignments.insert(assign);
      emitter.declsWithInlinedInit.insert(logic);
    }

  ps << ";" << PP::endBox;
  endStatement(op, ops);
  return success();
}

/// Whether `decl`, read by an expression, cannot be changed by a blocking
/// assignment before a procedural declaration that reads it.
static bool isStableForProceduralInit(Operation *decl) {
  // Nonblocking assignments are accepted because they take effect only after the blocking
  // statements of the time step, so a read that moves up past one still sees the old value. A
  // blocking assignment or an index into the variable among the users refuses the move.
  return llvm::all_of(decl->getUsers(), [](Operation *user) {
    return isa<sv::AssignOp, sv::ReadInOutOp, sv::PAssignOp>(user);
  });
}

static bool isExpressionEmittedInlineIntoProceduralDeclaration(
    Operation *op, StmtEmitter &stmtEmitter) {
  // An expression that stands directly under a procedural ifdef is refused, because in a
  // declaration outside the ifdef it would be evaluated without the condition.
  if (!op || !isVerilogExpression(op) ||
      isa_and_nonnull<sv::IfDefProceduralOp>(op->getParentOp()))
    return false;

  ModuleEmitter &emitter = stmtEmitter.emitter;
  // A read moves up with the initializer: the variable it reads must not be
  // assigned by a blocking assignment that the move would jump over.
  auto isMovableRead = [&](sv::ReadInOutOp read) {
    Operation *decl = read.getInput().getDefiningOp();
    // The read goes to a block argument, such as an inout port, whose writers cannot be followed
    // from here.
    if (!decl)
      return false;
    // Wires are driven continuously and are not targets of blocking assignments, so the move
    // crosses no write.
    if (isa<sv::WireOp>(decl))
      return true;
    if (isa<sv::LogicOp>(decl) && emitter.declsWithInlinedInit.count(decl))
      return true;
    return isa<sv::LogicOp, sv::RegOp>(decl) && isStableForProceduralInit(decl);
  };
  // The root itself may be such a read.
  if (auto read = dyn_cast<sv::ReadInOutOp>(op))
    return isMovableRead(read);

  // Goes from the root's operands down through the subexpressions printed inline until it reaches
  // leaves. A single leaf that is not usable at the declaration rejects the whole tree.
  SmallVector<Value, 8> worklist(op->getOperands());
  while (!worklist.empty()) {
    Value value = worklist.pop_back_val();
    Operation *def = value.getDefiningOp();
    // Block arguments have no defining operation and are accepted as leaves.
    if (!def)
      continue;

    if (auto read = dyn_cast<sv::ReadInOutOp>(def)) {
      if (!isMovableRead(read))
        return false;
      continue;
    }

    // An inline subexpression moves along with the tree, so what matters is whether its own
    // operands may move.
    if (isExpressionEmittedInline(def, emitter.state.options)) {
      worklist.append(def->operand_begin(), def->operand_end());
      continue;
    }

    // From here on the value is referred to by name. One from another block comes from an
    // enclosing scope, so it is already available when this block starts.
    if (def->getBlock() != op->getBlock())
      continue;
    // Within the same block a name has its value early enough only if it was initialized in its
    // declaration. Otherwise the statement that assigns it comes after the declarations, and the
    // initializer would read it too soon.
    if (emitter.declsWithInlinedInit.count(def))
      continue;
    return false;
  }
  return true;
}

//===----------------------------------------------------------------------===//
// Assignments
//===----------------------------------------------------------------------===//

void StmtEmitter::emitAssignLike(llvm::function_ref<void()> emitLHS,
                                 llvm::function_ref<void()> emitRHS,
                                 PPExtString syntax, PPExtString postSyntax,
                                 std::optional<PPExtString> wordBeforeLHS) {
  // Common layout for assignments and for the three parts of a for header. The closing syntax is
  // printed inside the box of the right-hand side with no break before it, so a ";" cannot end up
  // alone on a line.
  ps.scopedBox(PP::fillBox2, [&] {
    if (wordBeforeLHS)
      ps << *wordBeforeLHS << PP::breakSpace;
    emitLHS();
    ps << PP::breakSpace << syntax << PP::breakSpace;
    ps.scopedBox(PP::fillBox0, [&] {
      emitRHS();
      ps << postSyntax;
    });
  });
}

// Adds statement framing around the layout above, taking target and source from the operation.
// Only the source is an assignment-like context. SV attributes are not printed here, so a caller
// handles them beforehand.
template <typename AssignTy>
void StmtEmitter::emitAssignLike(AssignTy op, PPExtString syntax,
                                 std::optional<PPExtString> wordBeforeLHS) {
  OpSet ops;
  ops.insert(op);
  startStatement(op);
  emitAssignLike(
      [&] { emitExpr(op.getDest(), ops, /*isAssignmentLikeContext=*/false); },
      [&] { emitExpr(op.getSrc(), ops, /*isAssignmentLikeContext=*/true); },
      syntax, PPExtString(";"), wordBeforeLHS);
  endStatement(op, ops);
}

void StmtEmitter::visitAssign(sv::AssignOp op) {
  // Instances and function calls connect their results themselves. A
  // folded assignment is met once, after its declaration: it leaves the
  // set, which thus stays small in a large body.
  Operation *source = op.getSrc().getDefiningOp();
  if (isa_and_nonnull<hw::HWInstanceLike, sv::FuncCallOp>(source) ||
      emitter.foldedAssignments.erase(op))
    return;
  emitStatementAttributes(op);
  emitAssignLike(op, PPExtString("="), PPExtString("assign"));
}

void StmtEmitter::visitBPAssign(sv::BPAssignOp op) {
  Operation *source = op.getSrc().getDefiningOp();
  if (isa_and_nonnull<sv::FuncCallProceduralOp>(source) ||
      emitter.foldedAssignments.erase(op))
    return;
  emitStatementAttributes(op);
  emitAssignLike(op, PPExtString("="));
}

void StmtEmitter::visitRelease(sv::ReleaseOp op) {
  rejectStatementAttributes(op);
  OpSet ops;
  ops.insert(op);
  startStatement(op);
  ps.scopedBox(PP::fillBox2, [&] {
    ps << "release" << PP::breakSpace;
    emitExpr(op.getDest(), ops, /*isAssignmentLikeContext=*/false);
    ps << ";";
  });
  endStatement(op, ops);
}

void StmtEmitter::visitAlias(sv::AliasOp op) {
  rejectStatementAttributes(op);
  OpSet ops;
  ops.insert(op);
  startStatement(op);
  ps.scopedBox(PP::fillBox2, [&] {
    ps << "alias" << PP::breakSpace;
    // One consistent box: if one "=" breaks, all do.
    ps.scopedBox(PP::consistentBox0, [&] {
      bool first = true;
      for (Value alias : op.getAliases()) {
        // The hard space keeps "=" at the end of its line, so a broken list continues with the
        // next name.
        if (!first)
          ps << PP::hardSpace << "=" << PP::breakSpace;
        first = false;
        emitExpr(alias, ops, /*isAssignmentLikeContext=*/false);
      }
      ps << ";";
    });
  });
  endStatement(op, ops);
}

//===----------------------------------------------------------------------===//
// Module outputs
//===----------------------------------------------------------------------===//

void StmtEmitter::visitOutput(hw::OutputOp op) {
  // The module's own ports were converted once for its header.
  if (emitter.modulePorts && op->getParentOp() == emitter.moduleBeingEmitted)
    return emitOutputLikeOp(op, *emitter.modulePorts);
  // Inout ports are not outputs: they are connected, never assigned.
  auto portList = op->getParentOfType<hw::PortList>();
  if (!portList)
    return emitUnsupported(op);
  hw::ModulePortInfo ports = portList.getPortList();
  for (hw::PortInfo &port : ports) {
    if (auto inout = dyn_cast<hw::InOutType>(port.type)) {
      port.type = inout.getElementType();
      port.dir = hw::ModulePort::InOut;
    }
  }
  emitOutputLikeOp(op, ports);
}

void StmtEmitter::emitOutputLikeOp(Operation *op,
                                   const hw::ModulePortInfo &ports) {
  // Operands are matched to output ports by position. For ports in a, out b and out c, operand 0
  // goes to b and operand 1 to c.
  bool procedural = op->getParentOp()->hasTrait<sv::ProceduralRegion>();

  SmallPtrSet<Operation *, 8> ops;
  unsigned operandIndex = 0;
  for (const hw::PortInfo &port : ports) {
    if (!port.isOutput())
      continue;
    // Ends the loop when the operands run out, so that getOperand is not called with an index past
    // the last one.
    if (operandIndex == op->getNumOperands())
      break;
    // The index moves on before the skip below; otherwise the ports after a skipped one would
    // receive the wrong operands.
    Value operand = op->getOperand(operandIndex++);
    // A single-use instance result is connected by the instance itself.
    if (operand.hasOneUse() && operand.getDefiningOp<hw::InstanceOp>())
      continue;

    ops.clear();
    ops.insert(op);
    startStatement(op);
    bool zeroWidth = isZeroBitType(port.type);
    // As in emitDeclaration, a zero-width assignment becomes a line comment and must not wrap.
    ps << (zeroWidth ? PP::noBreakBox : PP::fillBox2);
    if (zeroWidth)
      ps << "// Zero width: ";
    // In procedural code a plain "name = value;" is printed; "assign" is the continuous form used
    // outside it.
    if (!procedural)
      ps << "assign" << PP::breakSpace;
    ps << PPExtString(port.getVerilogName()) << PP::breakSpace << "="
       << PP::breakSpace << PP::fillBox0;
    // A zero-width constant has no Verilog literal, so a note takes its place. Other zero-width
    // operands are still printed, which does no harm inside the line comment.
    if (zeroWidth && operand.getDefiningOp<hw::ConstantOp>())
      ps << "/*Zero width*/";
    else
      emitExpression(emitter, operand, ops, Loosest,
                     /*isAssignmentLikeContext=*/true);
    ps << ";" << PP::endBox << PP::endBox;
    endStatement(op, ops);
  }
}

//===----------------------------------------------------------------------===//
// Entry points used by the module emitter
//===----------------------------------------------------------------------===//

void ExportVerilog::emitModuleBody(ModuleEmitter &emitter, Block &block) {
  StmtEmitter(emitter).emitStatementBlock(block, /*releaseTexts=*/true);
}

// Gives users of ModuleEmitter, such as FileEmitter, a way to print a single operation as a
// statement. The StmtEmitter lives only for this call.
void ModuleEmitter::emitStatementOp(Operation *op) {
  StmtEmitter(*this).emitStatement(op);
}

//===----------------------------------------------------------------------===//
// FileEmitter
//===----------------------------------------------------------------------===//

void FileEmitter::emit(Block *block) {
  for (Operation &op : *block) {
    // Statements and binds are printed through a new ModuleEmitter per item, so what it records,
    // such as foldedAssignments, does not carry over from one item to the next.
    TypeSwitch<Operation *>(&op)
        .Case<emit::VerbatimOp, emit::RefOp>([&](auto op) { emitOp(op); })
        .Case<sv::VerbatimOp, sv::IfDefOp, sv::MacroDefOp, sv::FuncDPIImportOp,
              hw::TypeScopeOp>(
            [&](Operation *op) { ModuleEmitter(state).emitStatementOp(op); })
        .Case<sv::BindOp>([&](auto op) { ModuleEmitter(state).emitBind(op); })
        .Case<sv::BindInterfaceOp>(
            [&](auto op) { ModuleEmitter(state).emitBindInterface(op); })
        .Default([&](Operation *op) {
          emitOpError(op, "cannot be emitted to a file");
        });
  }
  // A file's text ends with a line break even when its last item (verbatim
  // text) leaves the break pending.
  emitPendingNewlineIfNeeded();
}

void FileEmitter::emit(emit::FileListOp op) {
  for (auto sym : op.getFiles().getAsRange<FlatSymbolRefAttr>()) {
    Operation *file = state.fileMapping.lookup(sym.getAttr());
    // An unknown symbol is reported and passed over, so the remaining names are still listed.
    if (!file) {
      emitOpError(op, " references an invalid file: ") << sym;
      continue;
    }
    StringRef fileName = cast<emit::FileOp>(file).getFileName();
    // Names are written as plain text, one to a line. One that fails the check is reported and
    // left out of the list.
    if (auto reason = whyNotFileName(fileName, FileNameUse::OutputFile)) {
      emitOpError(op, "cannot list file \"") << fileName << "\": " << *reason;
      continue;
    }
    ps << PP::noBreakBox << PPExtString(fileName) << PP::endBox
       << PP::forcedNewline;
  }
  // Ends the token stream, which makes the printer write out what it still holds.
  ps.eof();
}

void FileEmitter::emitOp(emit::RefOp op) {
  StringAttr target = op.getTargetAttr().getRootReference();
  Operation *definition = state.symbolCache.getDefinition(target);
  if (!definition) {
    emitOpError(op, "references an unknown symbol ") << op.getTargetAttr();
    return;
  }
  // The kind of the definition selects the printer. In the default case the parameter hides the
  // outer op, so the error is attached to the definition and not to the reference.
  TypeSwitch<Operation *>(definition)
      .Case<sv::FuncOp>([&](auto func) { ModuleEmitter(state).emitFunc(func); })
      .Case<hw::HWModuleOp>(
          [&](auto module) { ModuleEmitter(state).emitHWModule(module); })
      .Case<hw::TypeScopeOp>([&](auto scope) {
        ModuleEmitter(state).emitStatementOp(scope);
      })
      .Default([&](Operation *op) {
        emitOpError(op, "cannot be emitted to a file");
      });
}

void FileEmitter::emitOp(emit::VerbatimOp op) {
  emitPendingNewlineIfNeeded();
  StringRef text = op.getText();
  // The final line break is supplied at the end of this method, so one trailing newline is
  // dropped. A text of "a\n\n" keeps the other and prints as "a" followed by an empty line.
  if (text.ends_with("\n"))
    text = text.drop_back();
  // Each line gets a no-break box and a forced break separates the lines, so the printer does not
  // rewrap the text.
  ps << PP::noBreakBox;
  bool first = true;
  while (true) {
    auto [line, rest] = text.split('\n');
    if (!first)
      ps << PP::endBox << PP::forcedNewline << PP::noBreakBox;
    first = false;
    ps << PPExtString(line);
    // When no newline is left, split returns a rest with a null pointer. An empty rest with a
    // valid pointer means that the text ended in a newline, so the loop runs once more for the
    // empty last line.
    if (rest.data() == nullptr || line.size() == text.size())
      break;
    text = rest;
  }
  ps << PP::endBox;
  SmallPtrSet<Operation *, 8> ops;
  ops.insert(op);
  emitLocationInfoAndNewLine(ops);
}
