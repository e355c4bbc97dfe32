//===- SV.td - The sv dialect ------------------------------*- tablegen -*-===//
#ifndef ORVIX_DIALECT_SV_SV_TD
#define ORVIX_DIALECT_SV_SV_TD

include "orvix/Dialect/SV/SVDialect.td"
include "orvix/Dialect/SV/SVEnums.td"
include "orvix/Dialect/SV/SVAttributes.td"
include "orvix/Dialect/SV/SVTypes.td"
include "orvix/Dialect/SV/SVInOut.td"
include "orvix/Dialect/SV/SVExpressions.td"
include "orvix/Dialect/SV/SVStatements.td"
include "orvix/Dialect/SV/SVPreprocessor.td"
include "orvix/Dialect/SV/SVGenerate.td"
include "orvix/Dialect/SV/SVVerification.td"
include "orvix/Dialect/SV/SVInterfaces.td"
include "orvix/Dialect/SV/SVFunctions.td"

#endif // ORVIX_DIALECT_SV_SV_TD
