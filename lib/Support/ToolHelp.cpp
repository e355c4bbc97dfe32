//===- ToolHelp.cpp - Focused --help and --version for the tools ----------===//

#include "orvix/Support/ToolHelp.h"
#include "orvix/Support/Version.h"

#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;

void orvix::focusHelp(ArrayRef<cl::OptionCategory *> shownCategories,
                      ArrayRef<HelpGroup> groups) {
  auto &options = cl::getRegisteredOptions();

  SmallPtrSet<const cl::OptionCategory *, 8> shown(shownCategories.begin(),
                                                    shownCategories.end());
  // LLVM's generic options (--help, --version, ...) share the category of
  // --help, which the library does not expose by name.
  if (cl::Option *help = options.lookup("help"))
    shown.insert(help->Categories.begin(), help->Categories.end());

  SmallPtrSet<const cl::Option *, 32> adopted;
  for (const HelpGroup &group : groups) {
    shown.insert(&group.category);
    for (StringRef name : group.optionNames) {
      cl::Option *option = options.lookup(name);
      if (!option)
        continue;
      // An option in the general category only leaves it for the group; one
      // with a category of its own is listed under both.
      option->addCategory(group.category);
      option->setHiddenFlag(cl::NotHidden);
      adopted.insert(option);
    }
  }

  for (auto &entry : options) {
    cl::Option *option = entry.second;
    if (adopted.contains(option) ||
        option->getOptionHiddenFlag() == cl::ReallyHidden)
      continue;
    bool inShownCategory = llvm::any_of(
        option->Categories,
        [&](const cl::OptionCategory *c) { return shown.contains(c); });
    if (!inShownCategory)
      option->setHiddenFlag(cl::Hidden);
  }
}

void orvix::setVersionPrinter() {
  cl::SetVersionPrinter([](raw_ostream &os) {
    os << "ORVIX version " << ORVIX_VERSION_STRING << "\n";
  });
}
