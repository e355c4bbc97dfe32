//===- InitAllPasses.h - Register every pass of the project ------*- C++ -*-===//
#ifndef ORVIX_INITALLPASSES_H
#define ORVIX_INITALLPASSES_H

#ifdef ORVIX_HAVE_EXPORT
#include "orvix/ExportVerilog/ExportVerilog.h"
#endif

namespace orvix {

/// Registers every pass of the project with the global pass registry, so that
/// orvix-opt can name them on its command line.
inline void registerAllPasses() {
#ifdef ORVIX_HAVE_EXPORT
  registerExportVerilogPasses();
#endif
}

} // namespace orvix

#endif // ORVIX_INITALLPASSES_H
