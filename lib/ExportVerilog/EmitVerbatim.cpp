//===- EmitVerbatim.cpp - Verbatim text with substitutions ----------------===//
//
// Verbatim text carries placeholders "{{N}}" and "{{N:sep}}" that name an
// operand of the operation, or a symbol (a module, a declaration, a port, a
// hierarchical path) whose final Verilog name is only known now.
//
//===----------------------------------------------------------------------===//

#include "ExportVerilogInternals.h"

#include "llvm/ADT/StringExtras.h"

using namespace mlir;
using namespace orvix;
using namespace orvix::ExportVerilog;
using namespace orvix::pretty;

namespace {
/// Resolves the symbols of a verbatim text to Verilog names and prints them.
template <typename PPTy>
class SymbolPrinter {
public:
  SymbolPrinter(EmitterBase &base, TokenStream<PPTy> &ps, Operation *verbatim)
      : base(base), ps(ps), verbatim(verbatim) {}

  /// Prints `symbol`; `separator` joins the names of a hierarchical path.
  void print(Attribute symbol, StringRef separator) {
    const hw::HWSymbolCache &cache = base.state.symbolCache;
    if (auto innerRef = dyn_cast<hw::InnerRefAttr>(symbol))
      return printTarget(innerRef, cache.getInnerDefinition(innerRef));

    auto flat = dyn_cast<FlatSymbolRefAttr>(symbol);
    if (!flat)
      return;
    Operation *definition = cache.getDefinition(flat.getAttr());
    if (!definition)
      return;
    auto path = dyn_cast<hw::HierPathOp>(definition);
    if (!path)
      return printTarget(symbol, definition);

    if (separator.empty())
      separator = ".";
    bool first = true;
    for (Attribute element : path.getNamepath()) {
      if (!first)
        ps << separator;
      first = false;
      if (auto ref = dyn_cast<hw::InnerRefAttr>(element))
        printTarget(ref, cache.getInnerDefinition(ref));
      else if (auto module = dyn_cast<FlatSymbolRefAttr>(element))
        printTarget(module, cache.getDefinition(module.getAttr()));
    }
  }

private:
  /// Prints the Verilog name of `item` (an operation, or a port of one),
  /// which `symbol` refers to.
  void printTarget(Attribute symbol, hw::HWSymbolCache::Item item) {
    Operation *target = item.getOp();
    if (target && item.hasPort()) {
      if (auto portList = dyn_cast<hw::PortList>(target)) {
        hw::ModulePortInfo ports = portList.getPortList();
        if (item.getPort() < ports.size()) {
          StringRef name = ports.at(item.getPort()).getVerilogName();
          if (!name.empty()) {
            ps << name;
            return;
          }
        }
      }
    } else if (target) {
      StringRef name = getSymOpName(target);
      if (!name.empty()) {
        ps << name;
        return;
      }
    }
    base.emitError(target ? target : verbatim, "cannot get name for symbol ")
        << symbol;
    ps << "<INVALID>";
  }
  void printTarget(Attribute symbol, Operation *target) {
    printTarget(symbol, hw::HWSymbolCache::Item(target));
  }

  EmitterBase &base;
  TokenStream<PPTy> &ps;
  Operation *verbatim;
};
} // namespace

template <typename PPTy>
void EmitterBase::emitTextWithSubstitutions(
    TokenStream<PPTy> &ps, StringRef text, Operation *op,
    llvm::function_ref<void(Value)> operandEmitter, ArrayAttr symbols) {
  SymbolPrinter<PPTy> symbolPrinter(*this, ps, op);
  size_t numOperands = op->getNumOperands();
  size_t searchPos = 0;
  while (true) {
    size_t open = text.find("{{", searchPos);
    if (open == StringRef::npos) {
      if (!text.empty())
        ps << PPExtString(text);
      return;
    }

    // Anything that is not a well-formed placeholder stays literal text.
    size_t digitsBegin = open + 2;
    size_t digitsEnd = digitsBegin;
    while (digitsEnd < text.size() && llvm::isDigit(text[digitsEnd]))
      ++digitsEnd;
    if (digitsEnd == digitsBegin) {
      searchPos = open + 1;
      continue;
    }
    StringRef digits = text.slice(digitsBegin, digitsEnd);
    size_t close = digitsEnd;
    StringRef separator;
    if (close < text.size() && text[close] == ':') {
      size_t separatorEnd = text.find('}', close + 1);
      if (separatorEnd == StringRef::npos)
        separatorEnd = text.size();
      separator = text.slice(close + 1, separatorEnd);
      close = separatorEnd;
    }
    if (!text.substr(close).starts_with("}}")) {
      searchPos = open + 1;
      continue;
    }
    StringRef rest = text.drop_front(close + 2);

    if (open != 0)
      ps << PPExtString(text.take_front(open));
    uint64_t number;
    if (digits.getAsInteger(10, number) || number > UINT32_MAX) {
      // The text around the placeholder is kept; only the placeholder goes.
      emitError(op, "operand substitution too large");
    } else if (number < numOperands) {
      operandEmitter(op->getOperand(number));
    } else if (number - numOperands < symbols.size()) {
      symbolPrinter.print(symbols[number - numOperands], separator);
    } else {
      emitError(op, "operand " + llvm::Twine(number) + " isn't valid");
    }
    text = rest;
    searchPos = 0;
  }
}

template void EmitterBase::emitTextWithSubstitutions(
    TokenStream<PrettyPrinter> &, StringRef, Operation *,
    llvm::function_ref<void(Value)>, ArrayAttr);
template void EmitterBase::emitTextWithSubstitutions(
    TokenStream<BufferingPP> &, StringRef, Operation *,
    llvm::function_ref<void(Value)>, ArrayAttr);
