//===- EmitModule.cpp - Module shells, parameters, ports and types --------===//
//
// The top-level dispatcher, the module emitter (comment, header, parameter
// list, port list, body, endmodule), the parameter-value printer and the
// packed/unpacked type printers.
//
//===----------------------------------------------------------------------===//

#include "ExportVerilogInternals.h"

#include "orvix/Dialect/SV/SVAttributes.h"

#include "llvm/ADT/TypeSwitch.h"

#include <charconv>
#include <cmath>

using namespace mlir;
using namespace orvix;
using namespace orvix::ExportVerilog;
using namespace orvix::pretty;

//===----------------------------------------------------------------------===//
// EmitterBase
//===----------------------------------------------------------------------===//

void EmitterBase::emitComment(StringAttr comment) {
  // A null or empty comment returns before any pending newline is flushed, so calling this for an
  // operation without a comment leaves the output untouched.
  if (!comment || comment.getValue().empty())
    return;

  // Lines are wrapped at spaces so that "// " plus the text fits the limit;
  // a word longer than the limit stays whole.
  size_t limit = std::max<size_t>(3, state.options.lineWidthLimit);
  StringRef text = comment.getValue();
  // Only one trailing newline is dropped. "a\n\n" becomes "a\n", which splits into "a" and an
  // empty piece, so one bare comment line follows the text. Splitting comes before the escaping
  // below, so these newlines end lines and are not escaped.
  if (text.ends_with("\n"))
    text = text.drop_back();

  SmallVector<StringRef, 8> pieces;
  text.split(pieces, '\n');
  for (StringRef piece : pieces) {
    // A line holding a carriage return or another control character is
    // escaped first; the escaped text is wrapped like any other.
    std::string escaped;
    // True while the piece still points into the attribute's own storage. The escaped copy dies at
    // the end of this loop pass, so pushText hands the text over as external storage only in the
    // borrowed case.
    bool borrowed = isSafeCommentText(piece, CommentKind::Line);
    if (!borrowed) {
      escaped = getSafeCommentText(piece, CommentKind::Line);
      piece = escaped;
    }
    auto pushText = [&](StringRef text) {
      if (borrowed)
        ps << PPExtString(text);
      else
        ps << text;
    };
    // Each pass prints one output line. With a limit of 10, 7 columns remain after "// ": "hello
    // world" has 11 characters, the last space within the first 7 is at index 5, so "hello" goes
    // out, and "world" follows on the next line. The clamp of the limit to at least 3 keeps limit
    // - 3 from wrapping around.
    while (true) {
      emitPendingNewlineIfNeeded();
      ps << "// ";
      if (piece.size() <= limit - 3) {
        pushText(piece);
        setPendingNewline();
        break;
      }
      size_t breakPos = StringRef::npos;
      if (limit >= 4)
        breakPos = piece.substr(0, limit - 3).rfind(' ');
      // No space lies within the allowed columns, so the break moves to the first space at or
      // after the limit. That also finds a space sitting exactly on the limit, where the text
      // before it still fits.
      if (breakPos == StringRef::npos)
        breakPos = piece.find(' ', limit - 3);
      if (breakPos == StringRef::npos)
        breakPos = piece.size();
      pushText(piece.take_front(breakPos));
      setPendingNewline();
      // Trimming the spaces keeps the next line from starting with the separator and guarantees
      // progress when breakPos is 0, as for a piece with a leading space. If only spaces were
      // left, the loop ends without an extra empty comment line.
      piece = piece.drop_front(breakPos).ltrim(' ');
      if (piece.empty())
        break;
    }
  }
}

// Pushes a start mark for the operation into the token stream; endLocationMark pushes the matching
// end with the flag false. A caller has to issue both around the same text, as emitHWModule does
// around "module" and "endmodule".
void EmitterBase::startLocationMark(Operation *op) {
  if (state.options.trackOutputLocations)
    ps.addCallback({op, true});
}

void EmitterBase::endLocationMark(Operation *op) {
  if (state.options.trackOutputLocations)
    ps.addCallback({op, false});
}

//===----------------------------------------------------------------------===//
// Type printing
//===----------------------------------------------------------------------===//

static IntegerAttr getInt32Attr(MLIRContext *ctx, uint64_t value) {
  // Attributes are uniqued within the context, so equal widths give the same attribute.
  // haveMatchingDims compares its dimension lists on that basis, which is why every plain integer
  // width goes through the same 32-bit type.
  return IntegerAttr::get(IntegerType::get(ctx, 32), value);
}

// Peels wrappers from the outside until something else is met: an inout of an unpacked array of i8
// gives i8. A type alias stops the loop, so unpacked types behind an alias are not reached.
// Callers print the result before the name and the peeled dimensions after it through
// printUnpackedTypePostfix.
Type ExportVerilog::stripUnpackedTypes(Type type) {
  while (true) {
    if (auto inout = dyn_cast<hw::InOutType>(type)) {
      type = inout.getElementType();
      continue;
    }
    if (auto uarray = dyn_cast<hw::UnpackedArrayType>(type)) {
      type = uarray.getElementType();
      continue;
    }
    if (auto open = dyn_cast<sv::UnpackedOpenArrayType>(type)) {
      type = open.getElementType();
      continue;
    }
    return type;
  }
}

/// Prints one packed or unpacked dimension.
static void emitDim(Attribute width, raw_ostream &os, Location loc,
                    ModuleEmitter &emitter, bool downTo) {
  if (!width) {
    os << "<<invalid type>>";
    return;
  }
  if (auto intAttr = dyn_cast<IntegerAttr>(width)) {
    APInt value = intAttr.getValue();
    // Zero has to be handled before the subtraction below, where value - 1 would wrap to all ones.
    // For other sizes, 8 prints as [7:0] when counting down, the packed form, and 4 prints as
    // [0:3] when counting up, the unpacked form.
    if (value.isZero()) {
      os << "/*Zero Width*/";
      return;
    }
    os << '[';
    if (downTo)
      os << (value - 1).getZExtValue() << ":0";
    else
      os << "0:" << (value - 1).getZExtValue();
    os << ']';
    return;
  }

  // The -1 added below needs the same type as the size expression, so an attribute without a type
  // cannot be turned into an upper bound and is reported instead.
  auto typedAttr = dyn_cast<TypedAttr>(width);
  if (!typedAttr) {
    emitter.state.hadEmitError = true;
    mlir::emitError(loc, "untyped dimension attribute ") << width;
    return;
  }

  // A parametric size W prints as [W-1:0]; the dialect folds the -1 into
  // the expression where it can.
  auto negOne = IntegerAttr::get(
      typedAttr.getType(),
      APInt::getAllOnes(typedAttr.getType().getIntOrFloatBitWidth()));
  // For a parameter W the sum is W + -1, which printParamValue writes as "W - 1", giving [W - 1:0]
  // for a packed dimension and [0:W - 1] for an unpacked one.
  TypedAttr upper = hw::ParamExprAttr::get(hw::PEO::Add, {typedAttr, negOne});
  os << '[';
  if (!downTo)
    os << "0:";
  emitter.printParamValue(
      upper, os, VerilogPrecedence::Loosest,
      [&]() {
        emitter.state.hadEmitError = true;
        return mlir::emitError(loc, "invalid parameter in type");
      },
      ModuleEmitter::ParamIntegers::Bare);
  if (downTo)
    os << ":0";
  os << ']';
}

static bool printPackedTypeOnThisStack(Type type, raw_ostream &os,
                                       Location loc,
                                       SmallVectorImpl<Attribute> &dims,
                                       bool implicitIntType,
                                       bool singleBitDefaultType,
                                       ModuleEmitter &emitter,
                                       Type optionalAliasType,
                                       bool emitAsTwoStateType);

bool ExportVerilog::appendPlainIntegerType(unsigned width,
                                           SmallVectorImpl<char> &text,
                                           bool implicitIntType,
                                           bool singleBitDefaultType,
                                           bool emitAsTwoStateType) {
  auto append = [&](StringRef str) { text.append(str.begin(), str.end()); };
  // Widths 8, 16, 32 and 64 have two-state type names of their own, which already imply the width,
  // so no dimension follows. Any other width falls through to "bit" with a range. The integer case
  // of printPackedTypeOnThisStack spells types the same way and has to stay in step with this
  // function.
  if (emitAsTwoStateType) {
    switch (width) {
    case 8:
      append("byte");
      return true;
    case 16:
      append("shortint");
      return true;
    case 32:
      append("int");
      return true;
    case 64:
      append("longint");
      return true;
    default:
      break;
    }
  }
  // A one-bit integer gets no range when the caller accepts one bit as the default: i1 is then
  // "logic". Otherwise it is spelled out as "logic [0:0]".
  bool hasDim = width != 1 || !singleBitDefaultType;
  StringRef keyword =
      emitAsTwoStateType ? "bit" : (implicitIntType ? "" : "logic");
  append(keyword);
  if (!keyword.empty() && hasDim)
    text.push_back(' ');
  if (hasDim) {
    if (width == 0) {
      append("/*Zero Width*/");
    } else {
      // Ten digits hold the largest 32-bit value, 4294967295. The digits are filled from the back:
      // for width 13, high is 12, so '2' is stored first and '1' in front of it. The do-while form
      // still writes a "0" when the width is 1.
      char digits[10];
      char *end = digits + sizeof(digits), *first = end;
      unsigned high = width - 1;
      do {
        *--first = char('0' + high % 10);
        high /= 10;
      } while (high);
      text.push_back('[');
      text.append(first, end);
      append(":0]");
    }
  }
  // For an implicit type of one bit without a range the result is false, which tells the caller
  // that no type text needs separating from the name.
  return hasDim || !implicitIntType;
}

/// The packed part of a plain integer type without dimensions around it, as
/// the general path prints it, but without the attribute it builds for the
/// width.
static bool printPlainIntegerType(unsigned width, raw_ostream &os,
                                  bool implicitIntType,
                                  bool singleBitDefaultType,
                                  bool emitAsTwoStateType) {
  // Built whole and written at once: the stream is usually an unbuffered
  // string stream, where each piece would be a write of its own.
  SmallString<32> text;
  bool printed = appendPlainIntegerType(width, text, implicitIntType,
                                        singleBitDefaultType,
                                        emitAsTwoStateType);
  os << text;
  return printed;
}

/// The packed part of a type. Returns true when something was printed that
/// may be followed by a name.
static bool printPackedTypeImpl(Type type, raw_ostream &os, Location loc,
                                SmallVectorImpl<Attribute> &dims,
                                bool implicitIntType, bool singleBitDefaultType,
                                ModuleEmitter &emitter,
                                Type optionalAliasType = {},
                                bool emitAsTwoStateType = false) {
  // Most declarations and ports are plain integers.
  if (auto intType = dyn_cast<IntegerType>(type); intType && dims.empty())
    return printPlainIntegerType(intType.getWidth(), os, implicitIntType,
                                 singleBitDefaultType, emitAsTwoStateType);
  // Types nest as deep as their element types.
  bool printed;
  // The result travels out through the captured variable, so the helper must have run the lambda
  // by the time it returns. The recursive calls for element and field types come back through
  // printPackedTypeImpl and thereby pass this stack check at each level.
  runWithSufficientStack([&] {
    printed = printPackedTypeOnThisStack(
        type, os, loc, dims, implicitIntType, singleBitDefaultType, emitter,
        optionalAliasType, emitAsTwoStateType);
  });
  return printed;
}

static bool printPackedTypeOnThisStack(Type type, raw_ostream &os,
                                       Location loc,
                                       SmallVectorImpl<Attribute> &dims,
                                       bool implicitIntType,
                                       bool singleBitDefaultType,
                                       ModuleEmitter &emitter,
                                       Type optionalAliasType,
                                       bool emitAsTwoStateType) {
  // Dimensions are collected on the way down and printed only at the innermost type, because the
  // keyword or type name has to come first. They are pushed outermost first: an array of 4 i8
  // collects 4, then 8, and prints "logic [3:0][7:0]".
  auto printDims = [&](Location dimLoc) {
    for (Attribute dim : dims)
      emitDim(dim, os, dimLoc, emitter, /*downTo=*/true);
  };
  auto reportError = [&](const Twine &message) {
    emitter.state.hadEmitError = true;
    return mlir::emitError(loc, message);
  };
  MLIRContext *ctx = type.getContext();

  return TypeSwitch<Type, bool>(type)
      .Case<IntegerType>([&](IntegerType intType) {
        unsigned width = intType.getWidth();
        // Names such as "int" cannot take packed dimensions in SystemVerilog. With collected
        // dimensions the type therefore falls back to "bit": an array of 4 i32 becomes "bit
        // [3:0][31:0]".
        if (emitAsTwoStateType && dims.empty()) {
          switch (width) {
          case 8:
            os << "byte";
            return true;
          case 16:
            os << "shortint";
            return true;
          case 32:
            os << "int";
            return true;
          case 64:
            os << "longint";
            return true;
          default:
            break;
          }
        }
        // The element of a one-bit array adds no dimension when one bit is the default, so an
        // array of 4 i1 is "logic [3:0]" rather than "logic [3:0][0:0]".
        if (width != 1 || !singleBitDefaultType)
          dims.push_back(getInt32Attr(ctx, width));

        StringRef keyword =
            emitAsTwoStateType ? "bit" : (implicitIntType ? "" : "logic");
        os << keyword;
        if (!keyword.empty() && !dims.empty())
          os << ' ';
        printDims(loc);
        return !dims.empty() || !implicitIntType;
      })
      .Case<hw::IntType>([&](hw::IntType intType) {
        if (!implicitIntType)
          os << "logic ";
        // The width is an attribute that may be a parameter expression, so it joins the dimensions
        // as it is and emitDim decides between a number and an expression.
        dims.push_back(intType.getWidth());
        printDims(loc);
        return true;
      })
      .Case<hw::ArrayType>([&](hw::ArrayType arrayType) {
        dims.push_back(arrayType.getSizeAttr());
        return printPackedTypeImpl(arrayType.getElementType(), os, loc, dims,
                                   implicitIntType, singleBitDefaultType,
                                   emitter, {}, emitAsTwoStateType);
      })
      .Case<hw::InOutType>([&](hw::InOutType inoutType) {
        return printPackedTypeImpl(inoutType.getElementType(), os, loc, dims,
                                   implicitIntType, singleBitDefaultType,
                                   emitter, {}, emitAsTwoStateType);
      })
      .Case<hw::EnumType>([&](hw::EnumType enumType) {
        // Verilog readers take no packed dimensions after an enum body, so
        // an array of an anonymous enum can only be spelled through a
        // typedef of the enum (legalize-anon-enums gives it one).
        if (!dims.empty())
          reportError("an array of an anonymous enum type has no Verilog "
                      "spelling; declare the enum with a typedef");
        os << "enum ";
        size_t width = enumType.getBitWidth();
        // An enum without a base type is an int in SystemVerilog, 32 bits wide, so only other
        // widths are spelled. Width 2 gives "bit [1:0]"; width 0 is given the range [0:0].
        if (width != 32)
          os << "bit [" << (width ? width - 1 : 0) << ":0] ";
        os << "{";
        // The field name lookup goes by an attribute that holds the type, so the enumerators of a
        // typedef are looked up under the alias. Recursive calls pass an empty alias, so it
        // applies only when the enum is itself the type being printed, not an element or field of
        // it.
        Type enumPrefixType = optionalAliasType ? optionalAliasType : enumType;
        llvm::interleaveComma(
            enumType.getFields().getAsRange<StringAttr>(), os,
            [&](StringAttr name) {
              os << emitter.structFieldNames.getEnumFieldName(
                  hw::EnumFieldAttr::get(loc, name, enumPrefixType));
            });
        os << "}";
        return true;
      })
      .Case<hw::StructType>([&](hw::StructType structType) {
        // A struct without any bits leaves only a comment, and the collected dimensions are
        // dropped with it. Callers such as emitPortList comment out a zero-width declaration
        // themselves.
        if (structType.getElements().empty() || isZeroBitType(structType)) {
          os << "/*Zero Width*/";
          return true;
        }
        os << "struct packed {";
        for (auto &element : structType.getElements()) {
          // A field without bits has no packed spelling. It stays visible as a block comment, and
          // the remaining fields keep their order.
          if (isZeroBitType(element.type)) {
            os << "/*" << emitter.structFieldNames.getRenamedFieldName(
                              element.name).getValue()
               << ": Zero Width;*/ ";
            continue;
          }
          // Each field starts with its own empty list, because the dimensions collected so far
          // belong to the whole struct and are printed after the closing brace. An array of 2
          // structs with an i8 field a prints "struct packed {logic [7:0] a; }[1:0]".
          SmallVector<Attribute, 8> structDims;
          printPackedTypeImpl(stripUnpackedTypes(element.type), os, loc,
                              structDims, /*implicitIntType=*/false,
                              /*singleBitDefaultType=*/true, emitter, {},
                              emitAsTwoStateType);
          os << ' '
             << emitter.structFieldNames.getRenamedFieldName(element.name)
                    .getValue();
          emitter.printUnpackedTypePostfix(element.type, os);
          os << "; ";
        }
        os << '}';
        printDims(loc);
        return true;
      })
      .Case<hw::UnionType>([&](hw::UnionType unionType) {
        if (unionType.getElements().empty() || isZeroBitType(unionType)) {
          os << "/*Zero Width*/";
          return true;
        }
        int64_t unionWidth = hw::getBitWidth(unionType);
        StringRef bitKeyword = emitAsTwoStateType ? "bit" : "logic";
        os << "union packed {";
        for (auto &element : unionType.getElements()) {
          StringRef legalName =
              emitter.structFieldNames.getRenamedFieldName(element.name)
                  .getValue();
          if (isZeroBitType(element.type)) {
            os << "/*" << legalName << ": Zero Width;*/ ";
            continue;
          }
          int64_t elementWidth = hw::getBitWidth(element.type);
          int64_t offset = element.offset;
          // The members of a packed union must all have the same width, so a narrower or shifted
          // member is wrapped in a struct with padding. In an 8-bit union, a 3-bit member at
          // offset 2 gets 2 bits before it and 8 - (3 + 2) = 3 bits after it, printed as [1:0] and
          // [2:0]. The first field of a packed struct is the most significant, so the offset
          // counts from that end.
          bool needsPadding = elementWidth < unionWidth || offset != 0;
          if (needsPadding) {
            os << " struct packed {";
            if (offset != 0)
              os << bitKeyword << " [" << offset - 1 << ":0] "
                 << "__pre_padding_" << legalName << "; ";
          }
          SmallVector<Attribute, 8> elementDims;
          printPackedTypeImpl(stripUnpackedTypes(element.type), os, loc,
                              elementDims, /*implicitIntType=*/false,
                              /*singleBitDefaultType=*/true, emitter, {},
                              emitAsTwoStateType);
          os << ' ' << legalName;
          emitter.printUnpackedTypePostfix(element.type, os);
          os << ";";
          if (needsPadding) {
            if (offset + elementWidth < unionWidth)
              os << " " << bitKeyword << " ["
                 << unionWidth - (elementWidth + offset) - 1 << ":0] "
                 << "__post_padding_" << legalName << ";";
            // The wrapping struct takes the same name as the member inside it, so a padded member
            // is reached by naming it twice, as in "u.a.a", while an unpadded one is just "u.a".
            os << "} " << legalName << ";";
          }
        }
        os << '}';
        printDims(loc);
        return true;
      })
      .Case<sv::InterfaceType>([](auto) { return false; })
      .Case<sv::ModportType>([&](sv::ModportType modportType) {
        // Both names print as legalized: the interface's and its modport's.
        SymbolRefAttr ref = modportType.getModport();
        Operation *interface =
            emitter.state.symbolCache.getDefinition(ref.getRootReference());
        // If the symbol cache has no definition for the interface, the name in the reference
        // itself is printed and no error is raised. The modport below follows the same rule.
        os << (interface ? getSymOpName(interface)
                         : ref.getRootReference().getValue());
        if (!ref.getNestedReferences().empty()) {
          StringAttr member = ref.getNestedReferences()[0].getAttr();
          Operation *modport =
              interface ? SymbolTable::lookupSymbolIn(interface, member)
                        : nullptr;
          os << '.' << (modport ? getSymOpName(modport) : member.getValue());
        }
        return true;
      })
      .Case<hw::UnpackedArrayType>([&](hw::UnpackedArrayType arrayType) {
        // Unpacked dimensions belong after the declared name, so callers strip them first with
        // stripUnpackedTypes. Arriving here means one was nested where stripping does not reach,
        // such as inside a packed array.
        os << "<<unexpected unpacked array>>";
        reportError("Unexpected unpacked array in packed type ") << arrayType;
        return true;
      })
      .Case<hw::TypeAliasType>([&](hw::TypeAliasType alias) {
        auto typedecl = alias.getTypeDecl(emitter.state.symbolCache);
        if (!typedecl) {
          reportError("unresolvable type reference");
          return false;
        }
        // The alias is printed by name alone, so the declaration has to describe the same type as
        // the alias. If they differed, the printed name would stand for another layout, and
        // nothing is written in that case.
        if (typedecl.getType() != alias.getInnerType()) {
          reportError("declared type did not match aliased type");
          return false;
        }
        os << typedecl.getPreferredName();
        // Dimensions collected around an alias follow its name: an array of 2 elements of alias
        // foo prints as "foo[1:0]". Errors in them are reported at the declaration's location.
        printDims(typedecl->getLoc());
        return true;
      })
      .Default([&](Type type) {
        // The placeholder makes the failing spot visible in the output, while the error flag
        // records the failure. Returning true lets the caller go on and report further problems in
        // the same run.
        os << "<<invalid type '" << type << "'>>";
        reportError("value has an unsupported verilog type ") << type;
        return true;
      });
}

bool ModuleEmitter::printPackedType(Type type, raw_ostream &os, Location loc,
                                    Type optionalAliasType,
                                    bool implicitIntType,
                                    bool singleBitDefaultType,
                                    bool emitAsTwoStateType) {
  SmallVector<Attribute, 8> packedDimensions;
  return printPackedTypeImpl(type, os, loc, packedDimensions, implicitIntType,
                             singleBitDefaultType, *this, optionalAliasType,
                             emitAsTwoStateType);
}

void ModuleEmitter::printUnpackedTypePostfix(Type type, raw_ostream &os) {
  // A plain integer, the commonest type, has no unpacked part.
  if (isa<IntegerType>(type))
    return;
  // Types nest as deep as their element types.
  runWithSufficientStack(
      [&] { printUnpackedTypePostfixOnThisStack(type, os); });
}

// Works from the outside in, so an unpacked array of 4 unpacked arrays of 2 prints [0:3][0:1], the
// order in which the elements are indexed. Types without a case here, packed arrays among them,
// add nothing, since printPackedType has already covered them.
void ModuleEmitter::printUnpackedTypePostfixOnThisStack(Type type,
                                                        raw_ostream &os) {
  TypeSwitch<Type, void>(type)
      .Case<hw::InOutType>([&](hw::InOutType inoutType) {
        printUnpackedTypePostfix(inoutType.getElementType(), os);
      })
      .Case<hw::UnpackedArrayType>([&](hw::UnpackedArrayType arrayType) {
        // Types can be printed while no module is being emitted, and moduleBeingEmitted is then
        // null. The top-level module supplies the location for errors in that case.
        Location loc = moduleBeingEmitted ? moduleBeingEmitted->getLoc()
                                          : state.topModule.getLoc();
        emitDim(arrayType.getSizeAttr(), os, loc, *this, /*downTo=*/false);
        printUnpackedTypePostfix(arrayType.getElementType(), os);
      })
      .Case<sv::UnpackedOpenArrayType>([&](auto openArrayType) {
        os << "[]";
        printUnpackedTypePostfix(openArrayType.getElementType(), os);
      })
      .Case<sv::InterfaceType>([&](auto) { os << "()"; });
}

/// Appends the packed dimensions of `type` (through aliases) to `dims`.
static LogicalResult
getTypeDims(SmallVectorImpl<Attribute> &dims, Type type, Location loc,
            llvm::function_ref<InFlightDiagnostic(Location)> errorHandler) {
  if (auto alias = dyn_cast<hw::TypeAliasType>(type))
    type = alias.getCanonicalType();
  if (auto integer = dyn_cast<IntegerType>(type)) {
    // One-bit integers add no dimension, so i1 yields an empty list and an array of 4 i1 yields
    // only the 4.
    if (integer.getWidth() != 1)
      dims.push_back(getInt32Attr(type.getContext(), integer.getWidth()));
    return success();
  }
  if (auto array = dyn_cast<hw::ArrayType>(type)) {
    dims.push_back(array.getSizeAttr());
    return withSufficientStack([&] {
      return getTypeDims(dims, array.getElementType(), loc, errorHandler);
    });
  }
  if (auto intType = dyn_cast<hw::IntType>(type)) {
    dims.push_back(intType.getWidth());
    return success();
  }
  if (auto inout = dyn_cast<hw::InOutType>(type))
    return getTypeDims(dims, inout.getElementType(), loc, errorHandler);
  // The size of an unpacked array is skipped here and only the element type counts: an unpacked
  // array of i8 gives the same list as i8 itself.
  if (auto uarray = dyn_cast<hw::UnpackedArrayType>(type))
    return getTypeDims(dims, uarray.getElementType(), loc, errorHandler);
  if (auto open = dyn_cast<sv::UnpackedOpenArrayType>(type))
    return getTypeDims(dims, open.getElementType(), loc, errorHandler);
  // These types have no dimensions of their own to report and leave the list as it stands. An
  // array of 3 structs therefore contributes just the 3.
  if (isa<sv::InterfaceType, hw::StructType, hw::EnumType, hw::UnionType>(
          type))
    return success();
  errorHandler(loc) << "value has an unsupported verilog type " << type;
  return failure();
}

// Compares packed dimensions only, level by level. i8 gives one dimension and an array of 2 i4
// gives two, so they do not match although both hold 8 bits. Two different struct types do match,
// since neither adds a dimension.
bool ExportVerilog::haveMatchingDims(Type a, Type b, Location loc) {
  SmallVector<Attribute, 4> aDims, bDims;
  auto errorHandler = [](Location loc) { return mlir::emitError(loc); };
  (void)getTypeDims(aDims, a, loc, errorHandler);
  (void)getTypeDims(bDims, b, loc, errorHandler);
  return aDims == bDims;
}

// Prints only the ranges, without a keyword or type name: i8 gives "[7:0]" and i1 gives nothing.
// Unlike printPackedType it looks through aliases to the dimensions behind them.
void ModuleEmitter::emitTypeDims(Type type, Location loc, raw_ostream &os) {
  SmallVector<Attribute, 4> dims;
  (void)getTypeDims(dims, type, loc, [&](Location loc) {
    state.hadEmitError = true;
    return mlir::emitError(loc);
  });
  for (Attribute dim : dims)
    emitDim(dim, os, loc, *this, /*downTo=*/true);
}

//===----------------------------------------------------------------------===//
// Parameter values
//===----------------------------------------------------------------------===//

SubExprResult ModuleEmitter::printParamValue(
    Attribute value, raw_ostream &os, VerilogPrecedence parenthesizeIfLooserThan,
    llvm::function_ref<InFlightDiagnostic()> emitError,
    ParamIntegers integers) {
  if (auto intAttr = dyn_cast<IntegerAttr>(value)) {
    auto intType = dyn_cast<IntegerType>(intAttr.getType());
    // An integer attribute whose type is not an IntegerType, such as index, is treated as 64 bits
    // wide and therefore prints with an explicit width.
    unsigned width = intType ? intType.getWidth() : 64;
    bool isSigned = intType && intType.isSigned();
    APInt intValue = intAttr.getValue();
    bool sized = integers == ParamIntegers::Sized ||
                 (integers == ParamIntegers::SizedUnless32 && width != 32);
    if (width > 32 || sized) {
      // A sized literal cannot carry its sign inside the digits, so the minus goes in front and
      // the magnitude follows: a signless 64-bit -5 is "-64'd5" and a signed 40-bit one is
      // "-40'sd5". The most negative value negates to itself, but its digits are printed as
      // unsigned below and so still give the right magnitude.
      if (intValue.isNegative() && (isSigned || !intType || intType.isSignless())) {
        os << '-';
        intValue = -intValue;
      }
      os << width << (isSigned ? "'sd" : "'d");
    }
    // A bare 32-bit number is a signed integer: 4294967295 would be out of
    // its range, -1 has the same bits.
    bool printSigned = isSigned || (width == 32 && (!intType || intType.isSignless()));
    intValue.print(os, printSigned && width <= 32 && !sized);
    return {Primary, isSigned ? Signed : Unsigned};
  }
  if (auto strAttr = dyn_cast<StringAttr>(value)) {
    os << '"';
    os.write_escaped(strAttr.getValue());
    os << '"';
    return {Primary, Unsigned};
  }
  if (auto floatAttr = dyn_cast<FloatAttr>(value)) {
    double real = floatAttr.getValueAsDouble();
    if (!std::isfinite(real)) {
      os << "<<non-finite real " << value << ">>";
      emitError() << " = " << value
                  << ": NaN and infinities have no Verilog literal";
      return {Primary, Unsigned};
    }
    // The shortest text that reads back as the same double. A Verilog real
    // literal needs a fraction or an exponent, so "1" becomes "1.0".
    char buffer[64];
    // The shortest form of a double takes at most 24 characters, so the buffer cannot overflow and
    // the error code needs no check. A value such as 1e+30 already has an exponent and is left
    // alone by the test below.
    std::to_chars_result printed =
        std::to_chars(buffer, buffer + sizeof(buffer), real);
    StringRef text(buffer, printed.ptr - buffer);
    os << text;
    if (!text.contains_insensitive('e') && !text.contains('.'))
      os << ".0";
    // signbit also catches -0.0, which prints with a leading minus like any negative number. That
    // minus is a unary operator, hence the looser precedence.
    return {std::signbit(real) ? UnaryOps : Primary, Unsigned};
  }
  if (auto verbatim = dyn_cast<hw::ParamVerbatimAttr>(value)) {
    os << verbatim.getValue().getValue();
    return {Primary, Unsigned};
  }
  if (auto ref = dyn_cast<hw::ParamDeclRefAttr>(value)) {
    // Parameter names are looked up per module, so moduleBeingEmitted must already be the module
    // that declares the parameter. emitHWModule sets it before the parameter list is printed.
    os << state.globalNames
              .lookupParameterName(moduleBeingEmitted, ref.getName())
              .getValue();
    return {Primary, Unsigned};
  }

  auto expr = dyn_cast<hw::ParamExprAttr>(value);
  if (!expr) {
    os << "<<UNKNOWN MLIRATTR: " << value << ">>";
    emitError() << " = " << value;
    return {Loosest, Unsigned};
  }

  StringRef prefix, separator, suffix;
  // ownPrec is how tightly the finished text binds, and operandPrec is how loose an operand may be
  // before it needs parentheses. They agree for infix operators and differ for "$clog2(...)" and
  // "{...}", whose own delimiters allow any operand inside while the whole counts as Primary.
  VerilogPrecedence operandPrec = Loosest, ownPrec = Loosest;
  enum { NoCast, SignedCast, UnsignedCast } cast = NoCast;
  switch (expr.getOpcode()) {
  case hw::PEO::Add:
    separator = " + ", operandPrec = ownPrec = AdditiveOps;
    break;
  case hw::PEO::Mul:
    separator = " * ", operandPrec = ownPrec = MultiplicativeOps;
    break;
  case hw::PEO::And:
    separator = " & ", operandPrec = ownPrec = BitwiseAnd;
    break;
  case hw::PEO::Or:
    separator = " | ", operandPrec = ownPrec = BitwiseOr;
    break;
  case hw::PEO::Xor:
    separator = " ^ ", operandPrec = ownPrec = BitwiseXor;
    break;
  case hw::PEO::Shl:
    separator = " << ", operandPrec = ownPrec = ShiftOps;
    break;
  case hw::PEO::ShrU:
    separator = " >> ", operandPrec = ownPrec = ShiftOps;
    break;
  case hw::PEO::ShrS:
    // ">>>" fills with the sign bit only when its left operand is signed, and parameters are not
    // declared signed here, so the operands are cast.
    separator = " >>> ", operandPrec = ownPrec = ShiftOps, cast = SignedCast;
    break;
  case hw::PEO::DivU:
    // Verilog divides as signed when both operands are signed, so the unsigned forms of "/" and
    // "%" cast their operands rather than rely on how they were declared.
    separator = " / ", operandPrec = ownPrec = MultiplicativeOps,
    cast = UnsignedCast;
    break;
  case hw::PEO::DivS:
    separator = " / ", operandPrec = ownPrec = MultiplicativeOps,
    cast = SignedCast;
    break;
  case hw::PEO::ModU:
    separator = " % ", operandPrec = ownPrec = MultiplicativeOps,
    cast = UnsignedCast;
    break;
  case hw::PEO::ModS:
    separator = " % ", operandPrec = ownPrec = MultiplicativeOps,
    cast = SignedCast;
    break;
  case hw::PEO::CLog2:
    prefix = "$clog2(", suffix = ")", operandPrec = Loosest, ownPrec = Primary,
    cast = UnsignedCast;
    break;
  case hw::PEO::StrConcat:
    prefix = "{", separator = ", ", suffix = "}", operandPrec = Loosest,
    ownPrec = Primary;
    break;
  }

  // A signed operator inside an expression with an unsigned operand would be
  // computed unsigned («Q | $signed(P) >>> S» shifts in zeros): "$signed(...)"
  // makes it self-determined, as the signed operators of expressions are.
  bool forceSigned = cast == SignedCast;
  // Looser operators compare greater in this enumeration. A sum used as an operand of a product
  // exceeds the limit and gets parentheses. A result wrapped in "$signed(...)" is already
  // delimited and needs none.
  bool parenthesize = !forceSigned && ownPrec > parenthesizeIfLooserThan;
  if (forceSigned)
    os << "$signed(";
  if (parenthesize)
    os << '(';
  os << prefix;

  bool isAssociative = llvm::is_contained(
      {hw::PEO::Add, hw::PEO::Mul, hw::PEO::And, hw::PEO::Or, hw::PEO::Xor},
      expr.getOpcode());
  ParamIntegers operandIntegers = integers;
  // This mode treats a lone value and an expression differently. An i8 5 passed in directly prints
  // as "5", but as an operand it prints as "8'd5", since its width then takes part in the
  // expression. Nested expressions keep the changed mode.
  if (integers == ParamIntegers::SizedOperands)
    operandIntegers = ParamIntegers::SizedUnless32;
  bool allSigned = true;
  bool isLeftOperand = true;
  auto printOperand = [&](Attribute operand) {
    // The cast's own parentheses delimit the operand, so it is printed with the loosest limit. The
    // signedness of the result then depends on the cast and not on what the operand reports.
    if (cast != NoCast) {
      os << (cast == SignedCast ? "$signed(" : "$unsigned(");
      runWithSufficientStack([&] {
        printParamValue(operand, os, Loosest, emitError, operandIntegers);
      });
      os << ')';
      allSigned &= cast == SignedCast;
      return;
    }
    // Operators group from the left, as in expressions.
    VerilogPrecedence precedence = operandPrec;
    if (operandPrec != Loosest) {
      auto nested = dyn_cast<hw::ParamExprAttr>(operand);
      // A sum inside a sum can be regrouped freely, so the nested operator is reported as
      // associative when both opcodes are equal. For shifts and divisions, the position matters:
      // "a << b << c" already means "(a << b) << c", while a shift in the right operand has to
      // keep its grouping.
      precedence = getBinaryOperandPrecedence(
          operandPrec, isLeftOperand,
          isAssociative && nested && nested.getOpcode() == expr.getOpcode());
    }
    // Parameter expressions nest as deep as their operands.
    SubExprResult result = withSufficientStack([&] {
      return printParamValue(operand, os, precedence, emitError,
                             operandIntegers);
    });
    // In Verilog one unsigned operand makes the whole expression unsigned, so a single unsigned
    // result clears the flag for good.
    allSigned &= result.sign == Signed;
  };

  bool first = true;
  for (TypedAttr operand : expr.getOperands()) {
    if (!first) {
      // X + -C prints as X - C unless C is the most negative value.
      auto intOperand = dyn_cast<IntegerAttr>(operand);
      // Turning "X + -3" into "X - 3" needs a value that can be negated in its own width. An 8-bit
      // -128 negates to -128 again, so it is printed as an ordinary operand after " + ". The
      // continue skips the flag updates below, which the first operand has already made.
      if (expr.getOpcode() == hw::PEO::Add && intOperand &&
          intOperand.getValue().isNegative() &&
          !intOperand.getValue().isMinSignedValue()) {
        os << " - ";
        printOperand(IntegerAttr::get(intOperand.getType(),
                                      -intOperand.getValue()));
        continue;
      }
      os << separator;
    }
    first = false;
    printOperand(operand);
    isLeftOperand = false;
  }

  os << suffix;
  if (forceSigned) {
    os << ')';
    return {Parenthesized, Signed};
  }
  if (parenthesize) {
    os << ')';
    return {Parenthesized, allSigned ? Signed : Unsigned};
  }
  return {ownPrec, allSigned ? Signed : Unsigned};
}

//===----------------------------------------------------------------------===//
// ModuleEmitter
//===----------------------------------------------------------------------===//

ModuleEmitter::ModuleEmitter(VerilogEmitterState &state)
    : EmitterBase(state), structFieldNames(state.globalNames, state.options) {}

// Ending the token stream here means each temporary ModuleEmitter in emitOperation finishes its
// output when its statement ends. The pending newline has to go out first, while the stream still
// accepts tokens.
ModuleEmitter::~ModuleEmitter() {
  emitPendingNewlineIfNeeded();
  state.pp.eof();
}

// Makes two passes over the parameters: the first prints each type to a string to find the widest,
// the second writes the declarations with the names aligned. Callers must not pass an empty list,
// which would leave an empty "#( )" behind.
void ModuleEmitter::emitParameters(Operation *module, ArrayAttr params) {
  SmallVector<std::string, 8> typeTexts;
  size_t paramTypeColumn = 0;
  for (auto param : params.getAsRange<hw::ParamDeclAttr>()) {
    std::string text;
    llvm::raw_string_ostream os(text);
    Attribute defaultValue = param.getValue();
    auto intDefault = dyn_cast_or_null<IntegerAttr>(defaultValue);
    auto floatDefault = dyn_cast_or_null<FloatAttr>(defaultValue);
    // A 32-bit integer or a double default already gives the parameter the right type in Verilog,
    // so no type is written and the line is just "parameter P = 5".
    bool untyped =
        (intDefault && intDefault.getValue().getBitWidth() == 32) ||
        (floatDefault && floatDefault.getType().isF64());
    if (!untyped && !isa<NoneType>(param.getType())) {
      auto intType = hw::type_dyn_cast<IntegerType>(param.getType());
      if (intType && intType.getWidth() == 32) {
        os << "/*integer*/";
      } else {
        // With implicit integers only the range is printed, as in "[7:0]". One-bit types are
        // spelled "[0:0]", because a parameter without a range would take its width from the
        // assigned value.
        SmallVector<Attribute, 8> dims;
        printPackedTypeImpl(param.getType(), os, module->getLoc(), dims,
                            /*implicitIntType=*/true,
                            /*singleBitDefaultType=*/false, *this);
      }
    }
    paramTypeColumn = std::max(paramTypeColumn, text.size());
    typeTexts.push_back(std::move(text));
  }
  // One more column separates the widest type from the name. With the types "[7:0]" and none, the
  // column is 6, so the first line is padded by 1 space and the second by 6. If no parameter has a
  // type, the column stays 0 and nothing is padded.
  if (paramTypeColumn)
    ++paramTypeColumn;

  ps << PP::blockBox2 << PP::forcedNewline << "#(" << PP::consistentBox0;
  size_t index = 0;
  for (auto param : params.getAsRange<hw::ParamDeclAttr>()) {
    if (index)
      ps << "," << PP::forcedNewline;
    const std::string &typeText = typeTexts[index++];
    // The type texts live in a local vector that is gone once this method returns, while tokens
    // may still wait in the printer, so they are pushed as saved copies. The parameter name is
    // held by an attribute and can be pushed without a copy.
    ps << "parameter ";
    if (!typeText.empty())
      ps << PPSaveString(typeText);
    if (typeText.size() < paramTypeColumn)
      ps.nbsp(paramTypeColumn - typeText.size());
    ps << PPExtString(
        state.globalNames.lookupParameterName(module, param.getName())
            .getValue());

    // A parameter without a value is declared without a default, so each instance has to supply
    // one.
    if (Attribute value = param.getValue()) {
      ps << " = ";
      std::string valueText;
      llvm::raw_string_ostream vos(valueText);
      printParamValue(value, vos, Loosest, [&]() {
        state.hadEmitError = true;
        return module->emitError("parameter '")
               << param.getName().getValue() << "' has invalid value";
      });
      if (!valueText.empty())
        ps << PPSaveString(valueText);
    }
  }
  ps << ") " << PP::endBox << PP::endBox;
}

void ModuleEmitter::emitPortList(Operation *op,
                                 const hw::ModulePortInfo &portInfo,
                                 bool twoStateTypes) {
  ps << "(";
  size_t numPorts = portInfo.size();
  // Ports often share a location (outputs often carry the module's): the
  // comment of the last location is pushed again rather than rebuilt.
  std::optional<Location> lastCommentLoc;
  StringRef lastComment;
  auto emitPortLocation = [&](Location loc) {
    if (lastCommentLoc != loc) {
      lastComment = emitLocationInfo(loc);
      lastCommentLoc = loc;
    } else {
      emitLocationComment(lastComment);
    }
  };
  // The module's own location follows the opening parenthesis. Without ports it is printed after
  // ");" instead, by the early return at the end.
  if (numPorts)
    emitPortLocation(op->getLoc());

  SmallVector<SmallString<8>, 16> portTypeTexts(numPorts);
  bool hasOutputs = false, hasZeroWidth = false;
  // Ports after this one are all commented out, so it is the last one the Verilog reader sees and
  // must not be followed by a comma. It stays empty when every port has zero width.
  std::optional<size_t> lastNonZeroPort;
  size_t maxTypeWidth = 0;
  for (size_t i = 0; i < numPorts; ++i) {
    const hw::PortInfo &port = portInfo.at(i);
    hasOutputs |= port.isOutput();
    bool zeroWidth = isZeroBitType(port.type);
    hasZeroWidth |= zeroWidth;
    if (!zeroWidth)
      lastNonZeroPort = i;
    llvm::raw_svector_ostream os(portTypeTexts[i]);
    SmallVector<Attribute, 8> dims;
    // Only the packed part is measured and aligned; unpacked dimensions follow the port name. An
    // i1 port gives an empty text, so it is declared as plain "input clk".
    printPackedTypeImpl(stripUnpackedTypes(port.type), os, op->getLoc(), dims,
                        /*implicitIntType=*/true,
                        /*singleBitDefaultType=*/true, *this, {},
                        twoStateTypes);
    maxTypeWidth = std::max(maxTypeWidth, portTypeTexts[i].size());
  }
  if (maxTypeWidth)
    ++maxTypeWidth;

  // The direction column fits "output " with 7 characters, or "input " with 6 when there are no
  // outputs. fullPrefix is the column where names start: with outputs, a widest type of "[7:0]"
  // and no "wire", it is 7 + 6 = 13. Continuation lines indent by it.
  size_t dirWidth = hasOutputs ? 7 : 6;
  size_t fullPrefix = dirWidth + maxTypeWidth +
                      (state.options.wireKeywordInPorts ? 5 : 0);
  auto dirWord = [&](hw::ModulePort::Direction dir) -> StringRef {
    switch (dir) {
    case hw::ModulePort::Output:
      return "output ";
    case hw::ModulePort::InOut:
      return hasOutputs ? "inout  " : "inout ";
    case hw::ModulePort::Input:
      break;
    }
    return hasOutputs ? "input  " : "input ";
  };

  ps << PP::blockBox2;
  // The texts of a port line stand without a break between them: they are
  // collected and pushed as one text.
  SmallString<64> line;
  auto flushLine = [&] {
    if (!line.empty())
      ps << StringRef(line);
    line.clear();
  };
  auto appendSpaces = [&](size_t n) { line.append(n, ' '); };
  auto emitPortEnd = [&](size_t i, bool commentedOut) {
    const hw::PortInfo &port = portInfo.at(i);
    // For ports a: i8 and b: i0, the last live port is a, so it gets no comma although b follows
    // inside a comment. With the order reversed, the commented-out port keeps its comma and the
    // live one has none. If all ports have zero width, the commas are part of the comments.
    if (i + 1 != numPorts && (!lastNonZeroPort || i != *lastNonZeroPort))
      line.push_back(',');
    // The collected text must be pushed before the location comment, which goes straight to the
    // stream. The box opened by startPortLine is closed last, so that the location comment stays
    // on the commented-out line too.
    flushLine();
    if (port.loc)
      emitPortLocation(port.loc);
    if (commentedOut)
      ps << PP::endBox;
  };
  auto startPortLine = [&](bool zeroWidth) {
    ps << PP::forcedNewline;
    if (!hasZeroWidth)
      return false;
    // A break inside a "//" line would turn its remainder into live Verilog, so the line is put in
    // a box that forbids breaks; emitPortEnd closes it. When any port is commented out, live lines
    // are indented by three spaces to line up with the text after "// ".
    if (zeroWidth) {
      ps << PP::noBreakBox;
      line.append("// ");
      return true;
    }
    line.append("   ");
    return false;
  };
  auto appendPostfix = [&](Type type) {
    llvm::raw_svector_ostream os(line);
    printUnpackedTypePostfix(type, os);
  };

  // The inner symbols of a port as a comment: the whole attribute, or on a
  // continuation line just the name of the symbol on the whole port. A
  // port whose symbols all name fields of it has no such name.
  auto printPortInnerSym = [&](const hw::PortInfo &port, bool continuation) {
    hw::InnerSymAttr sym = port.getSym();
    if (!sym || sym.empty())
      return;
    flushLine();
    if (StringAttr name = sym.getSymIfExists(0); continuation && name) {
      ps << " /* inner_sym: ";
      printCommentText(ps, name.getValue(), CommentKind::Block,
                       /*borrowed=*/true);
      ps << " */";
      return;
    }
    // This text is local, so it is passed without the borrowed flag, whereas the symbol name above
    // belongs to an attribute.
    std::string text;
    llvm::raw_string_ostream os(text);
    os << sym;
    ps << " /* ";
    printCommentText(ps, text, CommentKind::Block);
    ps << " */";
  };

  // Each pass prints one port in full and then the ports after it that can share its direction and
  // type, as in "input [7:0] a, b". The index always advances past the leader, so the loop ends
  // even when nothing can be grouped.
  for (size_t i = 0; i < numPorts;) {
    const hw::PortInfo &leader = portInfo.at(i);
    bool leaderZeroWidth = isZeroBitType(leader.type);
    bool commented = startPortLine(leaderZeroWidth);

    // A modport states the directions of its signals itself, so such a port has neither a
    // direction nor "wire". Its type text takes up the whole prefix, which keeps the name in the
    // common column.
    if (isa<sv::ModportType>(stripUnpackedTypes(leader.type))) {
      line.append(portTypeTexts[i]);
      if (portTypeTexts[i].size() < fullPrefix)
        appendSpaces(fullPrefix - portTypeTexts[i].size());
    } else {
      line.append(dirWord(leader.dir));
      if (state.options.wireKeywordInPorts)
        line.append("wire ");
      line.append(portTypeTexts[i]);
      if (portTypeTexts[i].size() < maxTypeWidth)
        appendSpaces(maxTypeWidth - portTypeTexts[i].size());
    }
    line.append(leader.getVerilogName());
    appendPostfix(leader.type);
    if (state.options.showInnerSymbols)
      printPortInnerSym(leader, /*continuation=*/false);
    emitPortEnd(i, commented);
    ++i;

    if (state.options.separatePortDeclarations)
      continue;
    Type leaderType = stripUnpackedTypes(leader.type);
    for (; i < numPorts; ++i) {
      const hw::PortInfo &port = portInfo.at(i);
      // Verilog lets a port without a type take the direction and type of the one before it.
      // Unpacked dimensions are left out of the comparison because they belong to each name: "a"
      // and "b[0:3]" can share one "input [7:0]".
      if (port.dir != leader.dir || stripUnpackedTypes(port.type) != leaderType)
        break;
      bool commented = startPortLine(leaderZeroWidth);
      appendSpaces(fullPrefix);
      line.append(port.getVerilogName());
      appendPostfix(port.type);
      if (state.options.showInnerSymbols)
        printPortInnerSym(port, /*continuation=*/true);
      emitPortEnd(i, commented);
    }
  }
  ps << PP::endBox;

  // With no ports the closing text stays on the line of the opening parenthesis, giving "();"
  // followed by the location comment that was held back above.
  if (numPorts == 0) {
    ps << ");";
    SmallPtrSet<Operation *, 8> ops;
    ops.insert(op);
    emitLocationInfoAndNewLine(ops);
    return;
  }
  ps << PP::forcedNewline << ");" << PP::forcedNewline;
  setPendingNewline();
}

void ModuleEmitter::emitHWModule(hw::HWModuleOp module) {
  // Set before anything is printed, because parameter name lookups and the locations for dimension
  // errors read it. It is reset to null at the end of this method.
  moduleBeingEmitted = module;

  emitComment(module.getCommentAttr());

  if (auto attrs = sv::getSVAttributes(module)) {
    emitPendingNewlineIfNeeded();
    emitSVAttributesImpl(ps, attrs, /*mayBreak=*/true, *this, module);
    setPendingNewline();
  }
  emitPendingNewlineIfNeeded();

  // Placed after the pending newline has been flushed, so the marked range starts at the "module"
  // keyword and not on the line before it.
  startLocationMark(module);
  ps << "module " << PPExtString(hw::getVerilogModuleNameAttr(module).getValue());

  ArrayAttr params = module.getParameters();
  if (params && !params.empty())
    emitParameters(module, params);

  // Inout ports are printed as inout ports of their element type.
  hw::ModulePortInfo ports = module.getPortList();
  // The change is made in the local port list, not in the module. It has to precede emitPortList,
  // which groups ports and picks the direction word by these fields.
  for (hw::PortInfo &port : ports)
    if (auto inout = dyn_cast<hw::InOutType>(port.type)) {
      port.type = inout.getElementType();
      port.dir = hw::ModulePort::InOut;
    }
  emitPortList(module, ports, /*twoStateTypes=*/false);

  // The body's hw.output assigns these same ports.
  modulePorts = &ports;
  emitModuleBody(*this, *module.getBodyBlock());
  // The pointer refers to the local port list, so it must not outlive this method and is valid
  // only while the body is emitted.
  modulePorts = nullptr;

  emitPendingNewlineIfNeeded();
  ps << "endmodule";
  endLocationMark(module);
  ps << PP::forcedNewline;
  setPendingNewline();
  moduleBeingEmitted = nullptr;
}

// Only a comment with the Verilog name is written for a generated module; its ports and parameters
// are not printed here.
void ModuleEmitter::emitHWGeneratedModule(hw::HWModuleGeneratedOp module) {
  emitPendingNewlineIfNeeded();
  ps << "// external generated module "
     << PPExtString(hw::getVerilogModuleNameAttr(module).getValue())
     << PP::forcedNewline;
  setPendingNewline();
}

//===----------------------------------------------------------------------===//
// Top-level dispatch
//===----------------------------------------------------------------------===//

void ExportVerilog::emitOperation(VerilogEmitterState &state, Operation *op) {
  // Most cases build a temporary ModuleEmitter whose destructor ends the token stream. Extern
  // modules, verbatim modules and generator schemas produce no output of their own. A new kind of
  // top-level operation needs a case here, or it ends in the error at the bottom.
  TypeSwitch<Operation *>(op)
      .Case<hw::HWModuleOp>(
          [&](auto module) { ModuleEmitter(state).emitHWModule(module); })
      .Case<hw::HWModuleExternOp, sv::SVVerbatimModuleOp,
            hw::HWGeneratorSchemaOp>([](auto) {})
      .Case<hw::HWModuleGeneratedOp>([&](auto module) {
        ModuleEmitter(state).emitHWGeneratedModule(module);
      })
      .Case<sv::BindOp>([&](auto bind) { ModuleEmitter(state).emitBind(bind); })
      .Case<sv::InterfaceOp, sv::VerbatimOp, sv::IfDefOp,
            sv::SVVerbatimSourceOp, hw::TypeScopeOp, sv::MacroErrorOp,
            sv::MacroDefOp, sv::FuncDPIImportOp, sv::IncludeOp>(
          [&](Operation *op) { ModuleEmitter(state).emitStatementOp(op); })
      .Case<emit::FileOp>([&](emit::FileOp file) {
        FileEmitter(state).emit(file.getBodyBlock());
        // No ModuleEmitter is created in this case, so the stream is ended explicitly once the
        // whole body has been emitted; fragments do the same.
        state.pp.eof();
      })
      .Case<emit::FileListOp>(
          [&](emit::FileListOp list) { FileEmitter(state).emit(list); })
      .Case<emit::FragmentOp>([&](emit::FragmentOp fragment) {
        FileEmitter(state).emit(fragment.getBodyBlock());
        state.pp.eof();
      })
      .Case<sv::FuncOp>([&](auto func) { ModuleEmitter(state).emitFunc(func); })
      .Default([&](Operation *op) {
        state.hadEmitError = true;
        op->emitError("unknown operation (ExportVerilog::emitOperation)");
      });
}
