//===- InitAllDialects.h - Register every dialect of the project -*- C++ -*-===//
#ifndef ORVIX_INITALLDIALECTS_H
#define ORVIX_INITALLDIALECTS_H

#include "orvix/Dialect/Comb/CombDialect.h"
#include "orvix/Dialect/Debug/DebugDialect.h"
#include "orvix/Dialect/Emit/EmitDialect.h"
#include "orvix/Dialect/HW/HWDialect.h"
#include "orvix/Dialect/LTL/LTLDialect.h"
#include "orvix/Dialect/OM/OMDialect.h"
#include "orvix/Dialect/SV/SVDialect.h"
#include "orvix/Dialect/Seq/SeqDialect.h"
#include "orvix/Dialect/Verif/VerifDialect.h"
#include "mlir/IR/DialectRegistry.h"

namespace orvix {

// Adds the project's nine dialects to a caller's registry, so that a context built from it can
// load them by name when parsed IR mentions them.
inline void registerAllDialects(mlir::DialectRegistry &registry) {
  // Inserting only records a constructor for each dialect and loads none; repeating it is
  // harmless, and a pass creating operations must still declare its dependent dialects.
  registry.insert<hw::HWDialect, comb::CombDialect, sv::SVDialect,
                  seq::SeqDialect, verif::VerifDialect, ltl::LTLDialect,
                  emit::EmitDialect, om::OMDialect, debug::DebugDialect>();
}

} // namespace orvix

#endif // ORVIX_INITALLDIALECTS_H
