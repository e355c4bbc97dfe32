// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=bare | FileCheck %s --strict-whitespace --check-prefixes=CHECK,BARE
// RUN: orvix-verilog %s | FileCheck %s --strict-whitespace --check-prefixes=CHECK,AT
// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=at-bracketed | FileCheck %s --strict-whitespace --check-prefixes=CHECK,AT
// RUN: orvix-verilog %s --lowering-options=locationCommentStyle=none | FileCheck %s --strict-whitespace --check-prefixes=CHECK,NONE
// RUN: orvix-verilog %s -o %t.sv && %check-sv %t.sv

// Trailing location comments: one text per line, made of the leaf locations
// of everything the line printed, sorted, de-duplicated and merged by file
// and line. Each verbatim comment below carries one case.

// no line: the file name alone
// BARE:       {{^  }}// v0 a	// nol.sv{{$}}
// AT:         {{^  }}// v0 a	// @[nol.sv]{{$}}
// NONE:       {{^  }}// v0 a{{$}}
// no line: the column goes with it
// BARE:       {{^  }}// v1 a	// nol.sv{{$}}
// AT:         {{^  }}// v1 a	// @[nol.sv]{{$}}
// NONE:       {{^  }}// v1 a{{$}}
// named before file, however fused
// BARE:       {{^  }}// v2 a	// 'n'(a.sv:1:2), b.sv:3:4{{$}}
// AT:         {{^  }}// v2 a	// @['n'(a.sv:1:2), b.sv:3:4]{{$}}
// NONE:       {{^  }}// v2 a{{$}}
// an empty name is transparent
// BARE:       {{^  }}// v3 a	// a.sv:1:2{{$}}
// AT:         {{^  }}// v3 a	// @[a.sv:1:2]{{$}}
// NONE:       {{^  }}// v3 a{{$}}
// call site
// BARE:       {{^  }}// v4 a	// {callee.sv:1:2 <- caller.sv:3:4}{{$}}
// AT:         {{^  }}// v4 a	// @[{callee.sv:1:2 <- caller.sv:3:4}]{{$}}
// NONE:       {{^  }}// v4 a{{$}}
// the expression shares the location: printed once
// BARE:       {{^  }}// v5 (a + b)	// s.sv:5:5{{$}}
// AT:         {{^  }}// v5 (a + b)	// @[s.sv:5:5]{{$}}
// NONE:       {{^  }}// v5 (a + b){{$}}
// two columns of one line merge
// BARE:       {{^  }}// v6 (a + b)	// m.sv:2:{3,7}{{$}}
// AT:         {{^  }}// v6 (a + b)	// @[m.sv:2:{3,7}]{{$}}
// NONE:       {{^  }}// v6 (a + b){{$}}
// sorted; file names are not repeated
// BARE:       {{^  }}// v7 a	// a.sv:1:{2,5}, :3:4, b.sv:7:1{{$}}
// AT:         {{^  }}// v7 a	// @[a.sv:1:{2,5}, :3:4, b.sv:7:1]{{$}}
// NONE:       {{^  }}// v7 a{{$}}
// names by name, then call sites, then files
// BARE:       {{^  }}// v8 a	// 'a'(x.sv:1:1), 'b'(x.sv:2:2), {c.sv:1:1 <- d.sv:1:1}, f.sv:1:1{{$}}
// AT:         {{^  }}// v8 a	// @['a'(x.sv:1:1), 'b'(x.sv:2:2), {c.sv:1:1 <- d.sv:1:1}, f.sv:1:1]{{$}}
// NONE:       {{^  }}// v8 a{{$}}
// a fusion under a name is merged too
// BARE:       {{^  }}// v9 a	// 'n'(a.sv:1:{1,2}){{$}}
// AT:         {{^  }}// v9 a	// @['n'(a.sv:1:{1,2})]{{$}}
// NONE:       {{^  }}// v9 a{{$}}
// a file name sorts before its extensions
// BARE:       {{^  }}// v10 a	// a.sv:1:1, :9:9, ab.sv:1:1{{$}}
// AT:         {{^  }}// v10 a	// @[a.sv:1:1, :9:9, ab.sv:1:1]{{$}}
// NONE:       {{^  }}// v10 a{{$}}
// lines without a line number, and column 0 in a group
// BARE:       {{^  }}// v11 a	// a.sv, :2:{0,5}{{$}}
// AT:         {{^  }}// v11 a	// @[a.sv, :2:{0,5}]{{$}}
// NONE:       {{^  }}// v11 a{{$}}
// nothing to say: no comment at all
// CHECK:      {{^  }}// v12 a{{$}}
// one line number in two files: merged per file only
// BARE:       {{^  }}// v13 a	// a.sv:1:2, b.sv:1:{3,5}{{$}}
// AT:         {{^  }}// v13 a	// @[a.sv:1:2, b.sv:1:{3,5}]{{$}}
// NONE:       {{^  }}// v13 a{{$}}
// a tab in a file name stands as it is, within the first eight bytes
// BARE:       {{^  }}// v14 a	// t	b.sv:1:2{{$}}
// AT:         {{^  }}// v14 a	// @[t	b.sv:1:2]{{$}}
// NONE:       {{^  }}// v14 a{{$}}
// a control character or DEL past the first eight bytes is escaped
// BARE:       {{^  }}// v15 a	// dir/long-name\x7F.sv:3:4{{$}}
// AT:         {{^  }}// v15 a	// @[dir/long-name\x7F.sv:3:4]{{$}}
// NONE:       {{^  }}// v15 a{{$}}
// BARE:       {{^  }}// v16 a	// dir/long-name\x01.sv:3:4{{$}}
// AT:         {{^  }}// v16 a	// @[dir/long-name\x01.sv:3:4]{{$}}
// NONE:       {{^  }}// v16 a{{$}}
// well-formed UTF-8 stands as it is
// BARE:       {{^  }}// v17 a	// dir/long-€.sv:3:4{{$}}
// AT:         {{^  }}// v17 a	// @[dir/long-€.sv:3:4]{{$}}
// NONE:       {{^  }}// v17 a{{$}}
// a tab past the first eight bytes too
// BARE:       {{^  }}// v18 a	// dir/	long-name.sv:3:4{{$}}
// AT:         {{^  }}// v18 a	// @[dir/	long-name.sv:3:4]{{$}}
// NONE:       {{^  }}// v18 a{{$}}

// the operands' own file locations: sorted, repeats dropped, merged
// BARE:       {{^  }}// v19 (a + b ^ a - b | b)	// a.sv:1:{2,5}, :3:4, b.sv:1:5{{$}}
// AT:         {{^  }}// v19 (a + b ^ a - b | b)	// @[a.sv:1:{2,5}, :3:4, b.sv:1:5]{{$}}
// NONE:       {{^  }}// v19 (a + b ^ a - b | b){{$}}
// more than sixteen of them, given from the last line to the first
// BARE:       {{^  }}// v20 {{.*}}	// c.sv:1:1, :2:1, :3:1, :4:1, :5:1, :6:1, :7:1, :8:1, :9:1, :10:1, :11:1, :12:1, :13:1, :14:1, :15:1, :16:1, :17:1, :18:1{{$}}
// AT:         {{^  }}// v20 {{.*}}	// @[c.sv:1:1, :2:1, :3:1, :4:1, :5:1, :6:1, :7:1, :8:1, :9:1, :10:1, :11:1, :12:1, :13:1, :14:1, :15:1, :16:1, :17:1, :18:1]{{$}}
// NONE:       {{^  }}// v20 {{[^/]*}}{{$}}

hw.module @Comments(in %a : i8, in %b : i8) {
  sv.verbatim "// v0 {{0}}" (%a) : i8 loc("nol.sv":0:0)
  sv.verbatim "// v1 {{0}}" (%a) : i8 loc("nol.sv":0:5)
  sv.verbatim "// v2 {{0}}" (%a) : i8 loc(fused["b.sv":3:4, "n"("a.sv":1:2)])
  sv.verbatim "// v3 {{0}}" (%a) : i8 loc(""("a.sv":1:2))
  sv.verbatim "// v4 {{0}}" (%a) : i8 loc(callsite("callee.sv":1:2 at "caller.sv":3:4))
  %s = comb.add %a, %b : i8 loc("s.sv":5:5)
  sv.verbatim "// v5 {{0}}" (%s) : i8 loc("s.sv":5:5)
  %m = comb.add %a, %b : i8 loc("m.sv":2:7)
  sv.verbatim "// v6 {{0}}" (%m) : i8 loc("m.sv":2:3)
  sv.verbatim "// v7 {{0}}" (%a) : i8 loc(fused["b.sv":7:1, "a.sv":3:4, "a.sv":1:5, "a.sv":1:2])
  sv.verbatim "// v8 {{0}}" (%a) : i8 loc(fused["f.sv":1:1, callsite("c.sv":1:1 at "d.sv":1:1), "b"("x.sv":2:2), "a"("x.sv":1:1)])
  sv.verbatim "// v9 {{0}}" (%a) : i8 loc("n"(fused["a.sv":1:2, "a.sv":1:1]))
  sv.verbatim "// v10 {{0}}" (%a) : i8 loc(fused["ab.sv":1:1, "a.sv":9:9, "a.sv":1:1])
  sv.verbatim "// v11 {{0}}" (%a) : i8 loc(fused["a.sv":2:5, "a.sv":0:0, "a.sv":2:0])
  sv.verbatim "// v12 {{0}}" (%a) : i8 loc(unknown)
  sv.verbatim "// v13 {{0}}" (%a) : i8 loc(fused["b.sv":1:5, "a.sv":1:2, "b.sv":1:3])
  sv.verbatim "// v14 {{0}}" (%a) : i8 loc("t\09b.sv":1:2)
  sv.verbatim "// v15 {{0}}" (%a) : i8 loc("dir/long-name\7F.sv":3:4)
  sv.verbatim "// v16 {{0}}" (%a) : i8 loc("dir/long-name\01.sv":3:4)
  sv.verbatim "// v17 {{0}}" (%a) : i8 loc("dir/long-\E2\82\AC.sv":3:4)
  sv.verbatim "// v18 {{0}}" (%a) : i8 loc("dir/\09long-name.sv":3:4)
  %p = comb.add %a, %b : i8 loc("b.sv":1:5)
  %u = comb.sub %a, %b : i8 loc("a.sv":3:4)
  %q = comb.xor %p, %u : i8 loc("a.sv":3:4)
  %r = comb.or %q, %b : i8 loc("a.sv":1:2)
  sv.verbatim "// v19 {{0}}" (%r) : i8 loc("a.sv":1:5)
  %c17 = comb.add %a, %b : i8 loc("c.sv":18:1)
  %c16 = comb.add %c17, %b : i8 loc("c.sv":17:1)
  %c15 = comb.add %c16, %b : i8 loc("c.sv":16:1)
  %c14 = comb.add %c15, %b : i8 loc("c.sv":15:1)
  %c13 = comb.add %c14, %b : i8 loc("c.sv":14:1)
  %c12 = comb.add %c13, %b : i8 loc("c.sv":13:1)
  %c11 = comb.add %c12, %b : i8 loc("c.sv":12:1)
  %c10 = comb.add %c11, %b : i8 loc("c.sv":11:1)
  %c9 = comb.add %c10, %b : i8 loc("c.sv":10:1)
  %c8 = comb.add %c9, %b : i8 loc("c.sv":9:1)
  %c7 = comb.add %c8, %b : i8 loc("c.sv":8:1)
  %c6 = comb.add %c7, %b : i8 loc("c.sv":7:1)
  %c5 = comb.add %c6, %b : i8 loc("c.sv":6:1)
  %c4 = comb.add %c5, %b : i8 loc("c.sv":5:1)
  %c3 = comb.add %c4, %b : i8 loc("c.sv":4:1)
  %c2 = comb.add %c3, %b : i8 loc("c.sv":3:1)
  %c1 = comb.add %c2, %b : i8 loc("c.sv":2:1)
  sv.verbatim "// v20 {{0}}" (%c1) : i8 loc("c.sv":1:1)
}
