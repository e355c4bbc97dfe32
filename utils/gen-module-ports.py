#!/usr/bin/env python3
"""Writes a design of N hardware modules with M ports each (inputs of
various types), for export benchmarks and determinism
tests. The output is deterministic."""
import argparse

TYPES = ["i1", "i8", "i32", "!hw.array<4xi8>", "!hw.struct<a: i8, b: i1>",
         "i70", "!hw.uarray<2xi4>"]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--modules", type=int, default=1000)
    parser.add_argument("--ports", type=int, default=8)
    args = parser.parse_args()

    out = []
    out.append('module attributes {orvix.loweringOptions = '
               '"locationCommentStyle=none"} {')
    for m in range(args.modules):
        ports = []
        for p in range(args.ports):
            ports.append("in %%in%d : %s" % (p, TYPES[(m + p) % len(TYPES)]))
        out.append('  hw.module @mod%d<WIDTH: i32 = %d>(%s) attributes '
                   '{comment = "module number %d"} {' %
                   (m, m % 64 + 1, ", ".join(ports), m))
        out.append("    hw.output")
        out.append("  }")
    out.append("}")
    print("\n".join(out))


if __name__ == "__main__":
    main()
