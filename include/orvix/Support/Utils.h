//===- Utils.h - Small helpers shared by the libraries -----------*- C++ -*-===//
#ifndef ORVIX_SUPPORT_UTILS_H
#define ORVIX_SUPPORT_UTILS_H

#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/ADT/Twine.h"
#include <string>

namespace orvix {

/// The comment that heads every emitted file, naming the project and version.
std::string getOrvixVersionComment();

/// The bare project version, e.g. "0.1.0".
llvm::StringRef getOrvixVersion();

/// Appends `path` to the directory held in `buffer`. An absolute `path`
/// replaces the buffer's contents instead of being appended.
void appendPossiblyAbsolutePath(llvm::SmallVectorImpl<char> &buffer,
                                const llvm::Twine &path);

} // namespace orvix

#endif // ORVIX_SUPPORT_UTILS_H
