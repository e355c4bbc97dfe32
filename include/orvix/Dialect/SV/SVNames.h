//===- SVNames.h - Legal SystemVerilog identifiers -------------*- C++ -*-===//
//
// Names in the output must be legal SystemVerilog identifiers: a letter or
// '_' first, then letters, digits, '_' and '$', and never a keyword of
// IEEE 1800-2017.
//
// The mode flag ("strict" when true) also rejects names that are legal
// SystemVerilog but trouble other tools in a flow: names containing '$'
// (illegal in VHDL and most netlist formats; strict legalization turns it
// into '_'), and the names of the compiler directives and predefined macros
// (`define`, `timescale`, `__FILE__`, ...), which get a counter suffix like
// keywords. Names starting with '_' are legal in both modes.
//
//===----------------------------------------------------------------------===//
#ifndef ORVIX_DIALECT_SV_SVNAMES_H
#define ORVIX_DIALECT_SV_SVNAMES_H

#include "llvm/ADT/StringMap.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/Support/Allocator.h"

#include <cstdint>

namespace orvix {
namespace sv {

/// True when `name` is a reserved word of SystemVerilog (IEEE 1800-2017).
bool isReservedKeyword(llvm::StringRef name);

/// True when `name` may be used unchanged as an identifier.
bool isNameValid(llvm::StringRef name, bool strictMode = false);

/// Makes `name` a legal identifier that is not in `takenNames`, records it
/// there and returns it. The name comes back unchanged when it is legal and
/// free. Otherwise illegal characters become '_', a name that would start
/// with a digit or '$' gets a leading '_', an empty name becomes "_", and a
/// reserved or taken result gets the suffix "_<n>" with the first free
/// counter n (the counter is kept in the map entry of the base name).
/// The returned text is owned by `takenNames`.
llvm::StringRef legalizeName(llvm::StringRef name,
                             llvm::StringMap<uint64_t> &takenNames,
                             bool strictMode = false);
/// The same for a table whose entries live in a bump allocator: a scope whose
/// names are all dropped together pays no allocation per name.
llvm::StringRef
legalizeName(llvm::StringRef name,
             llvm::StringMap<uint64_t, llvm::BumpPtrAllocator> &takenNames,
             bool strictMode = false);

} // namespace sv
} // namespace orvix

#endif // ORVIX_DIALECT_SV_SVNAMES_H
