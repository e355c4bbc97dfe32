#!/usr/bin/env python3
"""Writes designs that stress Verilog name legalization.

  gen-names-design.py alike N       one module, N wires all named "x"
  gen-names-design.py distinct N    one module, N wires with distinct names
  gen-names-design.py modules M K   M modules of K declarations each, whose
                                    local names clash with each other, with
                                    ports, keywords and names fixed in advance

The output is deterministic for given arguments.
"""
import sys

# Local names that collide with each other, with the ports, with keywords
# and with the suffixed forms the legalizer hands out.
CLASHING = ["x", "y", "wire", "reg", "x_0", "x_1", "y_0", "a b", "9z", "rsv",
            "wire_0", "logic"]


def one_module(names):
    out = ["hw.module @Top(in %in : i1) {"]
    for i, name in enumerate(names):
        out.append(f'  %w{i} = sv.wire name "{name}" : !hw.inout<i1>')
    out.append("  hw.output")
    out.append("}")
    return out


def many_modules(num_modules, num_decls):
    out = ['sv.reserve_names ["rsv"]']
    for m in range(num_modules):
        out.append(f"hw.module @m{m}(in %x : i1, in %wire : i1, out y : i1) {{")
        for d in range(num_decls):
            name = CLASHING[(m + d) % len(CLASHING)]
            if d % 11 == 5:
                # A name fixed in advance, late in the body.
                out.append(f'  %r{d} = sv.reg name "q" {{hw.verilogName = "{name}"}}'
                           " : !hw.inout<i1>")
            elif d % 7 == 3:
                out.append(f'  sv.generate "{name}" {{')
                out.append(f'    %g{d} = sv.wire name "{name}" : !hw.inout<i1>')
                out.append("  }")
            elif d % 5 == 2:
                out.append(f'  %l{d} = sv.logic name "{name}" : !hw.inout<i1>')
            else:
                out.append(f'  %w{d} = sv.wire name "{name}" : !hw.inout<i1>')
        out.append("  hw.output %x : i1")
        out.append("}")
    return out


def main(argv):
    if len(argv) == 3 and argv[1] == "alike":
        lines = one_module(["x"] * int(argv[2]))
    elif len(argv) == 3 and argv[1] == "distinct":
        lines = one_module([f"n{i}" for i in range(int(argv[2]))])
    elif len(argv) == 4 and argv[1] == "modules":
        lines = many_modules(int(argv[2]), int(argv[3]))
    else:
        sys.stderr.write(__doc__)
        return 2
    sys.stdout.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
