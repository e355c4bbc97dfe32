#!/usr/bin/env python3
"""Checks the meaning of exported expressions by simulation.

A table of expressions over two 4-bit inputs `a`, `b` and a 1-bit input `s`
is turned into one hw module (one output per expression), exported with
orvix-verilog, and simulated with Icarus Verilog over every input value. Each
simulated output is compared with the value computed here, in Python, from
the meaning of the operations; any difference is reported and fails the run.

usage: expr-sim-check.py ORVIX_VERILOG WORKDIR
"""

import os
import re
import subprocess
import sys

W = 4  # width of a and b
MASK = (1 << W) - 1


def sx(value, width=W):
    """The signed reading of a `width`-bit value."""
    value &= (1 << width) - 1
    return value - (1 << width) if value >> (width - 1) else value


def trunc_div(x, y):
    q = abs(x) // abs(y)
    return q if (x < 0) == (y < 0) else -q


def trunc_mod(x, y):
    return x - trunc_div(x, y) * y


def bit(value, index):
    return (value >> index) & 1


# (name, result width, mlir body, model). In a body, %a, %b and %s are the
# inputs, %R is the result and other names are private to the row. The model
# returns the expected value, or None where the value is undefined (division
# by zero).
ROWS = [
    ("add", 4, "%R = comb.add %a, %b : i4", lambda a, b, s: a + b),
    ("sub", 4, "%R = comb.sub %a, %b : i4", lambda a, b, s: a - b),
    ("mul", 4, "%R = comb.mul %a, %b : i4", lambda a, b, s: a * b),
    ("divu", 4, "%R = comb.divu %a, %b : i4",
     lambda a, b, s: a // b if b else None),
    ("divs", 4, "%R = comb.divs %a, %b : i4",
     lambda a, b, s: trunc_div(sx(a), sx(b)) if b else None),
    ("modu", 4, "%R = comb.modu %a, %b : i4",
     lambda a, b, s: a % b if b else None),
    ("mods", 4, "%R = comb.mods %a, %b : i4",
     lambda a, b, s: trunc_mod(sx(a), sx(b)) if b else None),
    ("shl", 4, "%R = comb.shl %a, %b : i4", lambda a, b, s: a << b),
    ("shru", 4, "%R = comb.shru %a, %b : i4", lambda a, b, s: a >> b),
    ("shrs", 4, "%R = comb.shrs %a, %b : i4",
     lambda a, b, s: sx(a) >> min(b, W)),
    # Signed results used by other operators.
    ("divs_lt", 1, """%q = comb.divs %a, %b : i4
%R = comb.icmp slt %q, %a : i4""",
     lambda a, b, s: (trunc_div(sx(a), sx(b)) < sx(a)) if b else None),
    ("divs_ult", 1, """%q = comb.divs %a, %b : i4
%R = comb.icmp ult %q, %a : i4""",
     lambda a, b, s: ((trunc_div(sx(a), sx(b)) & MASK) < a) if b else None),
    ("shrs_add", 4, """%q = comb.shrs %a, %b : i4
%R = comb.add %q, %b : i4""",
     lambda a, b, s: (sx(a) >> min(b, W)) + b),
    ("shrs_shrs", 4, """%z3 = hw.constant 0 : i3
%s4 = comb.concat %z3, %s : i3, i1
%q = comb.shrs %a, %s4 : i4
%R = comb.shrs %q, %b : i4""",
     lambda a, b, s: sx(sx(a) >> s) >> min(b, W)),
    ("shl_zext", 8, """%z = hw.constant 0 : i4
%w = comb.concat %z, %a : i4, i4
%k = comb.concat %z, %b : i4, i4
%R = comb.shl %w, %k : i8""",
     lambda a, b, s: a << b),
    ("mux_signed_arms", 1, """%q = comb.divs %a, %b : i4
%m = comb.mux %s, %q, %a : i4
%R = comb.icmp slt %m, %b : i4""",
     lambda a, b, s: (sx(trunc_div(sx(a), sx(b)) if s else a) < sx(b))
     if b else None),
    ("sub_sub", 4, """%q = comb.sub %b, %a : i4
%R = comb.sub %a, %q : i4""", lambda a, b, s: a - (b - a)),
    ("not_add", 4, """%ones = hw.constant -1 : i4
%q = comb.add %a, %b : i4
%R = comb.xor %q, %ones : i4""", lambda a, b, s: ~(a + b)),
    ("and_reduce", 1, """%ones = hw.constant -1 : i4
%q = comb.icmp eq %a, %ones : i4
%R = comb.and %q, %s : i1""", lambda a, b, s: (a == MASK) & s),
    ("or_reduce", 1, """%zero = hw.constant 0 : i4
%R = comb.icmp ne %b, %zero : i4""", lambda a, b, s: b != 0),
    ("parity", 1, "%R = comb.parity %a : i4",
     lambda a, b, s: bin(a).count("1") & 1),
    ("eq_lt", 1, """%q = comb.icmp eq %a, %b : i4
%R = comb.icmp ult %q, %s : i1""", lambda a, b, s: int(a == b) < s),
    ("lt_eq_lt", 1, """%p = comb.icmp ult %a, %b : i4
%q = comb.icmp slt %a, %b : i4
%R = comb.icmp eq %p, %q : i1""",
     lambda a, b, s: (a < b) == (sx(a) < sx(b))),
    ("mux_chain", 4, """%c0 = comb.extract %a from 0 : (i4) -> i1
%c1 = comb.extract %b from 3 : (i4) -> i1
%sum = comb.add %a, %b : i4
%inner = comb.mux %c1, %a, %sum : i4
%R = comb.mux %c0, %b, %inner : i4""",
     lambda a, b, s: b if bit(a, 0) else (a if bit(b, 3) else a + b)),
    ("mux_in_true_arm", 4, """%c1 = comb.extract %b from 3 : (i4) -> i1
%inner = comb.mux %c1, %a, %b : i4
%R = comb.mux %s, %inner, %a : i4""",
     lambda a, b, s: (a if bit(b, 3) else b) if s else a),
    ("concat", 9, "%R = comb.concat %a, %s, %b : i4, i1, i4",
     lambda a, b, s: (a << 5) | (s << 4) | b),
    ("replicate", 8, """%t = comb.extract %b from 1 : (i4) -> i3
%q = comb.concat %s, %t : i1, i3
%R = comb.replicate %q : (i4) -> i8""",
     lambda a, b, s: ((s << 3) | (b >> 1)) * 0x11),
    ("extract_mid", 2, "%R = comb.extract %a from 1 : (i4) -> i2",
     lambda a, b, s: (a >> 1) & 3),
    ("extract_top", 1, "%R = comb.extract %a from 3 : (i4) -> i1",
     lambda a, b, s: bit(a, 3)),
    ("extract_concat", 6, """%t = comb.extract %b from 2 : (i4) -> i2
%u = comb.extract %a from 0 : (i4) -> i3
%R = comb.concat %t, %s, %u : i2, i1, i3""",
     lambda a, b, s: ((b >> 2) << 4) | (s << 3) | (a & 7)),
    ("extract_whole", 4, "%R = comb.extract %a from 0 : (i4) -> i4",
     lambda a, b, s: a),
]

PREDICATES = [
    ("eq", lambda x, y: x == y, False),
    ("ne", lambda x, y: x != y, False),
    ("slt", lambda x, y: x < y, True),
    ("sle", lambda x, y: x <= y, True),
    ("sgt", lambda x, y: x > y, True),
    ("sge", lambda x, y: x >= y, True),
    ("ult", lambda x, y: x < y, False),
    ("ule", lambda x, y: x <= y, False),
    ("ugt", lambda x, y: x > y, False),
    ("uge", lambda x, y: x >= y, False),
    ("ceq", lambda x, y: x == y, False),
    ("cne", lambda x, y: x != y, False),
    ("weq", lambda x, y: x == y, False),
    ("wne", lambda x, y: x != y, False),
]


def predicate_row(name, compare, signed):
    def model(a, b, s):
        return compare(sx(a), sx(b)) if signed else compare(a, b)
    return ("icmp_" + name, 1, "%R = comb.icmp " + name + " %a, %b : i4",
            model)


ROWS += [predicate_row(*p) for p in PREDICATES]

# Every binary operator with every other one as its left and as its right
# operand. The printed text must group as the IR does: an operand at the
# operator's own level on the right (a * b / c, a << b << c) regroups it.
# Each model takes the operands and their width and returns None where the
# value is undefined.
BINARY = [
    ("add", lambda x, y, w: x + y),
    ("sub", lambda x, y, w: x - y),
    ("mul", lambda x, y, w: x * y),
    ("divu", lambda x, y, w: x // y if y else None),
    ("divs", lambda x, y, w: trunc_div(sx(x, w), sx(y, w)) if y else None),
    ("modu", lambda x, y, w: x % y if y else None),
    ("mods", lambda x, y, w: trunc_mod(sx(x, w), sx(y, w)) if y else None),
    ("shl", lambda x, y, w: x << y),
    ("shru", lambda x, y, w: x >> y),
    ("shrs", lambda x, y, w: sx(x, w) >> min(y, w)),
    ("and", lambda x, y, w: x & y),
    ("or", lambda x, y, w: x | y),
    ("xor", lambda x, y, w: x ^ y),
]


def apply(fn, x, y, width):
    if x is None or y is None:
        return None
    mask = (1 << width) - 1
    r = fn(x & mask, y & mask, width)
    return None if r is None else r & mask


def nested_row(outer, inner, inner_on_right):
    (outer_name, outer_fn), (inner_name, inner_fn) = outer, inner
    if inner_on_right:
        # outer(b, inner(a, b))
        text = ("%%q = comb.%s %%a, %%b : i4\n%%R = comb.%s %%b, %%q : i4"
                % (inner_name, outer_name))
        model = lambda a, b, s: apply(outer_fn, b, apply(inner_fn, a, b, W), W)
        name = "%s_r_%s" % (outer_name, inner_name)
    else:
        # outer(inner(a, b), a)
        text = ("%%q = comb.%s %%a, %%b : i4\n%%R = comb.%s %%q, %%a : i4"
                % (inner_name, outer_name))
        model = lambda a, b, s: apply(outer_fn, apply(inner_fn, a, b, W), a, W)
        name = "%s_l_%s" % (outer_name, inner_name)
    return (name, 4, text, model)


ROWS += [nested_row(outer, inner, right) for outer in BINARY
         for inner in BINARY for right in (False, True)]

# Verbatim expressions: operands substituted into the text, and the text
# used as an operand. An operand stands in the text as a wire would.
ROWS += [
    ("verb_operand_sum", 4, """%q = comb.add %a, %b : i4
%R = sv.verbatim.expr "{{0}} * 4'd2" (%q) : (i4) -> i4""",
     lambda a, b, s: (a + b) * 2),
    ("verb_in_add", 4, """%q = sv.verbatim.expr "{{0}} | {{1}}" (%a, %b) : (i4, i4) -> i4
%R = comb.add %q, %b : i4""", lambda a, b, s: (a | b) + b),
    ("verb_in_mul_right", 4, """%q = sv.verbatim.expr "{{0}} + {{1}}" (%a, %b) : (i4, i4) -> i4
%R = comb.mul %b, %q : i4""", lambda a, b, s: b * (a + b)),
    ("verb_in_mux_false", 4, """%q = sv.verbatim.expr "{{0}} ^ {{1}}" (%a, %b) : (i4, i4) -> i4
%R = comb.mux %s, %b, %q : i4""", lambda a, b, s: b if s else a ^ b),
    ("verb_signed_operands", 1, """%p = comb.divs %a, %b : i4
%q = comb.divs %b, %a : i4
%R = sv.verbatim.expr "{{0}} < {{1}}" (%p, %q) : (i4, i4) -> i1""",
     lambda a, b, s: ((trunc_div(sx(a), sx(b)) & MASK) <
                      (trunc_div(sx(b), sx(a)) & MASK)) if a and b else None),
]

# The same nesting in parameter expressions (hw.param.value), over the
# module's 8-bit parameters. There is no parameter subtraction.
PW = 8
PARAMS = [("P", 3), ("Q", 7), ("R", 2), ("S", 200)]
PARAM_VALUES = dict(PARAMS)
PARAM_TRIPLES = [("P", "Q", "R"), ("S", "R", "P"), ("Q", "S", "R")]


def param_expr(name, x, y):
    return "#hw.param.expr.%s<%s, %s> : i%d" % (name, x, y, PW)


def param_ref(p):
    return '#hw.param.decl.ref<"%s"> : i%d' % (p, PW)


def param_row(outer, inner, inner_on_right, triple):
    (outer_name, outer_fn), (inner_name, inner_fn) = outer, inner
    x, y, z = triple
    vx, vy, vz = (PARAM_VALUES[p] for p in triple)
    inner_text = param_expr(inner_name, param_ref(y), param_ref(z))
    if inner_on_right:
        text = param_expr(outer_name, param_ref(x), inner_text)
        value = apply(outer_fn, vx, apply(inner_fn, vy, vz, PW), PW)
    else:
        text = param_expr(outer_name, inner_text, param_ref(x))
        value = apply(outer_fn, apply(inner_fn, vy, vz, PW), vx, PW)
    name = "p%s_%s_%s_%s%s%s" % (outer_name, "r" if inner_on_right else "l",
                                 inner_name, x, y, z)
    return (name, PW, "%%R = hw.param.value i%d = %s" % (PW, text),
            lambda a, b, s: value)


# Numbers in a parameter expression keep its width: with bare (32-bit)
# numbers, «S * 2 >> 1» would keep the bit carried out of 8.
ROWS += [("pliteral_width", PW, "%%R = hw.param.value i%d = %s" % (
    PW, param_expr("shru", param_expr("mul", param_ref("S"), "2 : i8"),
                   "1 : i8")),
    lambda a, b, s: ((PARAM_VALUES["S"] * 2) & 0xFF) >> 1)]

ROWS += [param_row(outer, inner, right, triple)
         for outer in BINARY if outer[0] != "sub"
         for inner in BINARY if inner[0] != "sub"
         for right in (False, True) for triple in PARAM_TRIPLES]


def make_design():
    ports = ["in %a : i4", "in %b : i4", "in %s : i1"]
    body, outputs = [], []
    for index, (name, width, text, _) in enumerate(ROWS):
        ports.append("out %s : i%d" % (name, width))
        prefix = "%%e%d_" % index

        def rename(match):
            ssa = match.group(1)
            if ssa in ("a", "b", "s"):
                return "%" + ssa
            return prefix + ("r" if ssa == "R" else ssa)

        for line in text.splitlines():
            body.append("  " + re.sub(r"%([A-Za-z_][A-Za-z0-9_]*)", rename,
                                      line))
        outputs.append((prefix + "r", "i%d" % width))
    body.append("  hw.output " + ", ".join(v for v, _ in outputs) + " : " +
                ", ".join(t for _, t in outputs))
    params = ", ".join("%s: i%d = %d" % (p, PW, v) for p, v in PARAMS)
    return ("hw.module @ExprSim<" + params + ">(" + ", ".join(ports) +
            ") {\n" +
            "\n".join(body) + "\n}\n")


def make_bench():
    lines = ["module ExprSimBench;", "  reg [3:0] a, b;", "  reg s;"]
    for name, width, _, _ in ROWS:
        lines.append("  wire [%d:0] %s;" % (width - 1, name))
    lines.append("  ExprSim dut(.a(a), .b(b), .s(s), " +
                 ", ".join(".%s(%s)" % (n, n) for n, _, _, _ in ROWS) + ");")
    lines += ["  integer i, j, k;", "  initial begin",
              "    for (i = 0; i < 16; i = i + 1)",
              "      for (j = 0; j < 16; j = j + 1)",
              "        for (k = 0; k < 2; k = k + 1) begin",
              "          a = i; b = j; s = k; #1;",
              "          $display(\"%0d %0d %0d" + " %h" * len(ROWS) +
              "\", a, b, s, " + ", ".join(n for n, _, _, _ in ROWS) + ");",
              "        end", "    $finish;", "  end", "endmodule"]
    return "\n".join(lines) + "\n"


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    tool, workdir = sys.argv[1], sys.argv[2]
    os.makedirs(workdir, exist_ok=True)
    design = os.path.join(workdir, "expr-sim.mlir")
    verilog = os.path.join(workdir, "expr-sim.sv")
    bench = os.path.join(workdir, "expr-sim-bench.sv")
    image = os.path.join(workdir, "expr-sim.vvp")
    with open(design, "w") as f:
        f.write(make_design())
    with open(bench, "w") as f:
        f.write(make_bench())
    subprocess.run([tool, design, "-o", verilog], check=True, timeout=120)
    subprocess.run(["iverilog", "-g2012", "-s", "ExprSimBench", "-o", image,
                    verilog, bench], check=True)
    run = subprocess.run(["vvp", "-n", image], check=True,
                         stdout=subprocess.PIPE, universal_newlines=True)

    failures = checked = 0
    for line in run.stdout.splitlines():
        fields = line.split()
        if len(fields) != 3 + len(ROWS):
            continue
        a, b, s = (int(x) for x in fields[:3])
        for (name, width, _, model), text in zip(ROWS, fields[3:]):
            expected = model(a, b, s)
            if expected is None:
                continue
            expected = int(expected) & ((1 << width) - 1)
            checked += 1
            if "x" in text.lower() or "z" in text.lower() or \
                    int(text, 16) != expected:
                failures += 1
                if failures <= 20:
                    print("mismatch: %s(a=%d, b=%d, s=%d) = %s, expected %x"
                          % (name, a, b, s, text, expected))
    if checked == 0:
        print("no simulation output was checked")
        return 1
    print("%d values checked, %d mismatches" % (checked, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
