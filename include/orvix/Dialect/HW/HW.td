#ifndef ORVIX_DIALECT_HW_HW_TD
#define ORVIX_DIALECT_HW_HW_TD

include "orvix/Dialect/HW/HWDialect.td"
include "orvix/Dialect/HW/HWEnums.td"
include "orvix/Dialect/HW/HWAttributes.td"
include "orvix/Dialect/HW/HWTypes.td"
include "orvix/Dialect/HW/HWOpInterfaces.td"
include "orvix/Dialect/HW/HWStructure.td"
include "orvix/Dialect/HW/HWMisc.td"
include "orvix/Dialect/HW/HWAggregates.td"
include "orvix/Dialect/HW/HWTypeDecls.td"

#endif // ORVIX_DIALECT_HW_HW_TD
