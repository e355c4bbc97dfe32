//===- ToolHelp.h - Focused --help and --version for the tools ---*- C++ -*-===//
//
// Linking libLLVM registers hundreds of command-line options of LLVM's code
// generators with every tool. The tools of this project show in --help only
// their own options and the MLIR options a user of the tool needs, grouped by
// purpose; every other option still parses and is listed by --help-hidden.
//
//===----------------------------------------------------------------------===//
#ifndef ORVIX_SUPPORT_TOOLHELP_H
#define ORVIX_SUPPORT_TOOLHELP_H

#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/StringRef.h"

namespace llvm {
namespace cl {
class OptionCategory;
} // namespace cl
} // namespace llvm

namespace orvix {

/// Registered options (by name, without dashes) shown under `category`.
struct HelpGroup {
  llvm::cl::OptionCategory &category;
  llvm::ArrayRef<llvm::StringRef> optionNames;
};

/// Hides from --help every registered option that is neither in one of
/// `shownCategories`, nor named by one of `groups`, nor one of LLVM's generic
/// options (--help, --version, ...). The options named by `groups` move into
/// their group's category and are shown; a name that is not registered is
/// ignored. Hidden options keep working and stay listed by --help-hidden.
void focusHelp(llvm::ArrayRef<llvm::cl::OptionCategory *> shownCategories,
               llvm::ArrayRef<HelpGroup> groups = {});

/// Makes --version print "ORVIX version <project version>".
void setVersionPrinter();

} // namespace orvix

#endif // ORVIX_SUPPORT_TOOLHELP_H
