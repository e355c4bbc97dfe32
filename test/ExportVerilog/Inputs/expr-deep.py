"""Deeply nested expression designs and the text they must export to.

  expr-deep.py flat N         a left-nested xor chain N operations deep
  expr-deep.py nested N       a right-nested sub chain N operations deep
  expr-deep.py check-nested N FILE
                              FILE assigns the nested chain, with every
                              parenthesis in place
"""
import re
import sys


def chain(name, op, n, operands):
    print("hw.module @%s(in %%a : i8, in %%b : i8, out o : i8) {" % name)
    prev = "%a"
    for i in range(n):
        print("  %%v%d = comb.%s %s : i8" % (i, op, operands(prev)))
        prev = "%%v%d" % i
    print("  hw.output %s : i8" % prev)
    print("}")


def main():
    mode, n = sys.argv[1], int(sys.argv[2])
    if mode == "flat":
        chain("Flat", "xor", n, lambda prev: prev + ", %b")
        return 0
    if mode == "nested":
        chain("Nested", "sub", n, lambda prev: "%b, " + prev)
        return 0
    text = re.sub(r"\s+", "", open(sys.argv[3]).read())
    expected = "assigno=" + "b-(" * (n - 1) + "b-a" + ")" * (n - 1) + ";"
    if expected not in text:
        print("nested chain not found in the output")
        return 1
    print("nested chain ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
