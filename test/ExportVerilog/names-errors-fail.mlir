// RUN: not orvix-opt %s --export-verilog -o /dev/null 2>&1 | FileCheck %s
// RUN: rm -rf %t && not orvix-opt %s --export-split-verilog='dir-name=%t' -o /dev/null 2>&1 | FileCheck %s

// Name legalization reports an illegal external module name and goes on;
// the export still prints the design, but the error makes it fail.

// CHECK: error: {{.*}}name "module" is not allowed in Verilog output
hw.module.extern @Keyword() attributes {verilogName = "module"}
hw.module @Top() {
  hw.instance "k" @Keyword() -> ()
  hw.output
}
