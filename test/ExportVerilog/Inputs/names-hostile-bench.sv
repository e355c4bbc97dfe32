// Drives every input value of Top and checks the outputs against the
// function the design computes: o = a + 3 + 1, e = 1.
module HostileBench;
  logic [3:0] a;
  wire  [3:0] o;
  wire        e;
  Top dut (.a(a), .o(o), .e(e));
  integer errors = 0;
  initial begin
    for (int i = 0; i < 16; i++) begin
      a = i[3:0];
      #1;
      if (o !== a + 4'd4 || e !== 1'b1) begin
        $display("MISMATCH a=%0d o=%0d e=%b", a, o, e);
        errors++;
      end
    end
    $display("checked 16 values, %0d mismatches", errors);
    $finish;
  end
endmodule
