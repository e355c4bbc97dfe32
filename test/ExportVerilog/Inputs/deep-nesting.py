"""Designs nested N levels deep, each along one axis.

  deep-nesting.py regions N   N nested sv.ifdef regions around an assign
  deep-nesting.py procedural N
                              N nested sv.if blocks inside an always block
  deep-nesting.py procedural-wide N
                              the same after 2,000 module-level constants
                              (a body the preparation treats as large)
  deep-nesting.py types N     a port of a packed array type N levels deep
  deep-nesting.py brackets N  an attribute of N nested arrays on the module
  deep-nesting.py delays N    a property of N nested ltl.delay operations
  deep-nesting.py unclosed N  N nested regions whose brackets never close
"""
import sys


def regions(n, out):
    out.write("sv.macro.decl @M\n")
    out.write("hw.module @Deep(in %a : i1, out o : i1) {\n")
    out.write("  %w = sv.wire : !hw.inout<i1>\n")
    out.write("  sv.ifdef @M {\n" * n)
    out.write("  sv.assign %w, %a : i1\n")
    out.write("  }\n" * n)
    out.write("  %r = sv.read_inout %w : !hw.inout<i1>\n")
    out.write("  hw.output %r : i1\n}\n")


def procedural(n, out, padding=0):
    out.write("hw.module @Deep(in %clk : i1, in %a : i1) {\n")
    for i in range(padding):
        out.write("  %%k%d = hw.constant %d : i16\n" % (i, i))
    out.write("  %r = sv.reg : !hw.inout<i1>\n")
    out.write("  sv.always posedge %clk {\n")
    # A condition beside each if: the verifier's dominance check of a value
    # from far outside would climb every level.
    for i in range(n):
        out.write("  %%c%d = hw.constant true\n  sv.if %%c%d {\n" % (i, i))
    out.write("  sv.passign %r, %a : i1\n")
    out.write("  }\n" * n)
    out.write("  }\n  hw.output\n}\n")


def types(n, out):
    ty = "!hw.array<1x" * n + "i1" + ">" * n
    out.write("hw.module @Deep(in %%a : %s, out o : %s) {\n" % (ty, ty))
    out.write("  hw.output %%a : %s\n}\n" % ty)


def brackets(n, out):
    out.write("module attributes {test.deep = %s1%s} {\n" % ("[" * n, "]" * n))
    out.write("hw.module @Deep(in %a : i1, out o : i1) {\n")
    out.write("  hw.output %a : i1\n}\n}\n")


def delays(n, out):
    out.write("hw.module @Deep(in %a : i1) {\n")
    out.write("  %d0 = ltl.delay %a, 1, 0 : i1\n")
    for i in range(1, n):
        out.write("  %%d%d = ltl.delay %%d%d, 1, 0 : !ltl.sequence\n" % (i, i - 1))
    out.write("  sv.assert_property %%d%d : !ltl.sequence\n  hw.output\n}\n" %
              (n - 1))


def unclosed(n, out):
    out.write("sv.macro.decl @M\n")
    out.write("hw.module @Deep(in %a : i1) {\n")
    out.write("  sv.ifdef @M {\n" * n)


def main():
    mode, n = sys.argv[1], int(sys.argv[2])
    {"regions": regions, "procedural": procedural,
     "procedural-wide": lambda n, out: procedural(n, out, padding=2000),
     "types": types,
     "brackets": brackets, "delays": delays,
     "unclosed": unclosed}[mode](n, sys.stdout)
    return 0


if __name__ == "__main__":
    sys.exit(main())
