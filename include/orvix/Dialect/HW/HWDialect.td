#ifndef ORVIX_DIALECT_HW_HWDIALECT_TD
#define ORVIX_DIALECT_HW_HWDIALECT_TD

include "mlir/IR/OpBase.td"

def HWDialect : Dialect {
  let name = "hw";
  let cppNamespace = "::orvix::hw";
  let summary = "Structural hardware: modules, instances, types and constants";
  let description = [{
    The hw dialect describes the structure of a hardware design: modules with
    ports and parameters, instances of modules, wires, constants and the
    aggregate value types (arrays, structs, unions, enums) that flow between
    them.
  }];
  let useDefaultTypePrinterParser = 1;
  let useDefaultAttributePrinterParser = 0;
  let hasConstantMaterializer = 1;
  let extraClassDeclaration = [{
    void registerTypes();
    void registerAttributes();
    ::mlir::Attribute parseAttribute(::mlir::DialectAsmParser &parser,
                                     ::mlir::Type type) const override;
    void printAttribute(::mlir::Attribute attr,
                        ::mlir::DialectAsmPrinter &printer) const override;
  }];
}

class HWOp<string mnemonic, list<Trait> traits = []>
    : Op<HWDialect, mnemonic, traits>;

#endif // ORVIX_DIALECT_HW_HWDIALECT_TD
