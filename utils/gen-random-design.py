#!/usr/bin/env python3
"""Random hw/comb designs with input vectors and expected outputs.

Writes a random design of hw and comb operations as .mlir, evaluates it with
an interpreter of the IR's semantics written here (arbitrary-precision Python
integers; nothing is shared with the exporter), and writes input vectors with
the expected outputs as JSON. It can also write the same netlist as Yosys
RTLIL, for the benchmarks. Everything is deterministic from --seed.

Semantics the evaluator implements:
  * add/sub/mul wrap modulo 2^w; and/or/xor are bitwise; all are variadic.
  * divu/modu are unsigned; divs/mods truncate toward zero (the remainder has
    the sign of the dividend). Divisors are guarded so they are never zero:
    unsigned divisors are or-ed with 1; signed ones (wider than one bit) get
    bit 1 cleared and bit 0 set, which also keeps them off -1 so that
    MIN / -1 never occurs (it traps in the C++ a simulator compiles to).
  * shl/shru give 0 when the amount (unsigned, same width) is >= w; shrs
    fills with the sign bit.
  * icmp: eq ne slt sle sgt sge ult ule ugt uge ceq cne weq wne; the case and
    wildcard forms equal the plain ones on two-state values.
  * parity is the xor of all bits; concat puts operand 0 in the high bits;
    replicate repeats; extract takes `width` bits from `lowBit`; reverse
    reverses the bits; mux selects the true value when the condition is 1.
  * arrays: hw.array_create lists the highest index first; array_get reads an
    index (array sizes are powers of two, so every index is in range);
    array_slice / array_concat / bitcast follow the packed layout, element
    n-1 in the high bits. structs: the first field is in the high bits.

The top module may also hold (unless --classic):
  * single-use expression trees many levels deep, every binary operator
    under every other on either side, with comparisons and muxes inside, so
    that the exporter prints them inline as one expression;
  * parameters and hw.param.value expressions over them (the evaluator
    computes them from the default values the bench instantiates);
  * sv.verbatim.expr texts with operands; an operand stands in the text as
    an unsigned name would, so "{{0}} >>> 1" shifts in zeros;
  * one sv.always block on a clock input "clk" that the bench pulses once
    per vector: blocking assignments to variables declared in the module
    or, when Icarus is not used, inside the block (automatic variables),
    variables assigned more than once, reads only after a write in the
    block, and non-blocking assignments to registers read by the outputs.

Generation stays inside what the installed simulators get right (see
utils/check-sv-exclusions.txt); --tools picks which limits apply:
  * icarus: no comb.reverse (streaming concatenation is unsupported), no
    division or modulus on operands wider than 64 bits (wrong results in a
    continuous assignment), no structs (named assignment patterns '{f: x}
    are a syntax error), no hw.array_slice (a part-select of a packed
    two-dimensional array trips an internal assertion), and array reads use
    constant indices only (a bit-select of a variably indexed element inside
    a concatenation, {a[i][5], ...}, is rejected as "not allowed in a
    constant expression").
  * verilator: comb.shrs only up to 32 bits (an amount wider than 32 bits
    gives all sign bits), shift amounts that are literal constants stay below
    2^32, and the right side of ==? / !=? is always a constant.
  * yosys: no comb.reverse (the streaming concatenation is a syntax error).
"""

import argparse
import json
import random
import sys

# --- types ---------------------------------------------------------------
# ('i', w) | ('a', n, elem) | ('s', ((name, type), ...))


def ity(w):
    return ('i', w)


def bitwidth(t):
    if t[0] == 'i':
        return t[1]
    if t[0] == 'a':
        return t[1] * bitwidth(t[2])
    return sum(bitwidth(ft) for _, ft in t[1])


def mlir_type(t):
    if t[0] == 'i':
        return 'i%d' % t[1]
    if t[0] == 'a':
        return '!hw.array<%dx%s>' % (t[1], mlir_type(t[2]))
    return '!hw.struct<%s>' % ', '.join('%s: %s' % (n, mlir_type(ft))
                                        for n, ft in t[1])


def mask(w):
    return (1 << w) - 1


def to_signed(v, w):
    if w == 0:
        return 0
    return v - (1 << w) if v >> (w - 1) & 1 else v


# --- packing of aggregate values into bits (for bitcast and RTLIL) -------

def pack(t, v):
    if t[0] == 'i':
        return v
    if t[0] == 'a':
        ew = bitwidth(t[2])
        bits = 0
        for i in range(t[1]):
            bits |= pack(t[2], v[i]) << (i * ew)
        return bits
    bits = 0
    for (name, ft), fv in zip(t[1], v):
        bits = (bits << bitwidth(ft)) | pack(ft, fv)
    return bits


def unpack(t, bits):
    if t[0] == 'i':
        return bits & mask(t[1])
    if t[0] == 'a':
        ew = bitwidth(t[2])
        return [unpack(t[2], bits >> (i * ew)) for i in range(t[1])]
    out = []
    shift = bitwidth(t)
    for _, ft in t[1]:
        shift -= bitwidth(ft)
        out.append(unpack(ft, bits >> shift))
    return out


# --- the IR the generator builds ------------------------------------------

class Op:
    __slots__ = ('kind', 'results', 'operands', 'attrs', 'types')

    def __init__(self, kind, results, operands, types, **attrs):
        self.kind = kind
        self.results = results      # value names
        self.operands = operands    # value names
        self.types = types          # result types
        self.attrs = attrs


class Module:
    def __init__(self, name):
        self.name = name
        self.inputs = []    # (port name, value name, type)
        self.outputs = []   # (port name, value name, type)
        self.params = []    # (name, width, default value)
        self.clock = None   # the clock input's port name, if any
        self.ops = []
        self.vtype = {}     # value name -> type


ICMP_PREDS = ['eq', 'ne', 'slt', 'sle', 'sgt', 'sge', 'ult', 'ule', 'ugt',
              'uge', 'ceq', 'cne', 'weq', 'wne']
VARIADIC = ['add', 'mul', 'and', 'or', 'xor']
BINARY = ['sub', 'divu', 'divs', 'modu', 'mods', 'shl', 'shru', 'shrs']
TREE_OPS = VARIADIC + BINARY
# Parameter expression opcodes and what they compute on w-bit values.
PARAM_OPS = ['add', 'mul', 'and', 'or', 'xor', 'shl', 'shru', 'shrs', 'divu',
             'divs', 'modu', 'mods']

# Verbatim expression texts: (text, operand count, model). "W" in a text is
# replaced by the width. Operands are unsigned in the text, as names are.
VERBATIM = [
    ('{{0}} + {{1}}', 2, lambda a, w: a[0] + a[1]),
    ('{{0}} - {{1}}', 2, lambda a, w: a[0] - a[1]),
    ('{{0}} * {{1}}', 2, lambda a, w: a[0] * a[1]),
    ('{{0}} & {{1}}', 2, lambda a, w: a[0] & a[1]),
    ('{{0}} | {{1}}', 2, lambda a, w: a[0] | a[1]),
    ('{{0}} ^ {{1}}', 2, lambda a, w: a[0] ^ a[1]),
    ('~{{0}}', 1, lambda a, w: ~a[0]),
    ('{{0}} >> 1', 1, lambda a, w: a[0] >> 1),
    ('{{0}} >>> 1', 1, lambda a, w: a[0] >> 1),
    ("{{0}} * W'd3", 1, lambda a, w: a[0] * 3),
    ('{{0}}', 1, lambda a, w: a[0]),
]


# --- evaluation ------------------------------------------------------------

def eval_op(op, env, modules):
    k = op.kind
    args = [env[o] for o in op.operands]
    t = op.types[0] if op.types else None
    if k == 'const':
        return [op.attrs['value']]
    if k == 'aconst':
        return [op.attrs['value']]
    if k in VARIADIC or k in BINARY:
        w = t[1]
        m = mask(w)
        if k == 'add':
            return [sum(args) & m]
        if k == 'mul':
            r = 1
            for a in args:
                r = (r * a) & m
            return [r & m]
        if k == 'and':
            r = m
            for a in args:
                r &= a
            return [r]
        if k == 'or':
            r = 0
            for a in args:
                r |= a
            return [r]
        if k == 'xor':
            r = 0
            for a in args:
                r ^= a
            return [r]
        a, b = args
        if k == 'sub':
            return [(a - b) & m]
        if k == 'divu':
            return [a // b]
        if k == 'modu':
            return [a % b]
        if k in ('divs', 'mods'):
            sa, sb = to_signed(a, w), to_signed(b, w)
            q = abs(sa) // abs(sb)
            if (sa < 0) != (sb < 0):
                q = -q
            if k == 'divs':
                return [q & m]
            return [(sa - q * sb) & m]
        if k == 'shl':
            return [0 if b >= w else (a << b) & m]
        if k == 'shru':
            return [0 if b >= w else a >> b]
        if k == 'shrs':
            sa = to_signed(a, w)
            return [(sa >> min(b, w)) & m]
    if k == 'icmp':
        w = op.attrs['width']
        a, b = args
        sa, sb = to_signed(a, w), to_signed(b, w)
        p = op.attrs['pred']
        r = {'eq': a == b, 'ne': a != b, 'slt': sa < sb, 'sle': sa <= sb,
             'sgt': sa > sb, 'sge': sa >= sb, 'ult': a < b, 'ule': a <= b,
             'ugt': a > b, 'uge': a >= b, 'ceq': a == b, 'cne': a != b,
             'weq': a == b, 'wne': a != b}[p]
        return [int(r)]
    if k == 'parity':
        return [bin(args[0]).count('1') & 1]
    if k == 'concat':
        r = 0
        for w, a in zip(op.attrs['widths'], args):
            r = (r << w) | a
        return [r]
    if k == 'replicate':
        iw = op.attrs['inwidth']
        r = 0
        for _ in range(t[1] // iw):
            r = (r << iw) | args[0]
        return [r]
    if k == 'extract':
        return [(args[0] >> op.attrs['low']) & mask(t[1])]
    if k == 'reverse':
        w = t[1]
        return [int(format(args[0], '0%db' % w)[::-1], 2) if w else 0]
    if k == 'mux':
        return [args[1] if args[0] else args[2]]
    if k == 'array_create':
        return [list(reversed(args))]
    if k == 'array_get':
        return [args[0][args[1]]]
    if k == 'array_slice':
        lo = args[1]
        return [args[0][lo:lo + t[1]]]
    if k == 'array_concat':
        r = []
        for a in reversed(args):
            r.extend(a)
        return [r]
    if k == 'struct_create':
        return [list(args)]
    if k == 'struct_extract':
        return [args[0][op.attrs['index']]]
    if k == 'struct_inject':
        r = list(args[0])
        r[op.attrs['index']] = args[1]
        return [r]
    if k == 'bitcast':
        src = op.attrs['srctype']
        return [unpack(t, pack(src, args[0]))]
    if k == 'instance':
        child = modules[op.attrs['module']]
        return evaluate(child, args, modules)
    if k == 'param':
        return [op.attrs['value']]
    if k == 'verbatim':
        w = t[1]
        return [op.attrs['model'](args, w) & mask(w)]
    if k == 'vcmp':
        return [int(args[0] < args[1])]
    if k == 'always':
        return eval_always(op, env, modules)
    raise ValueError('no evaluator for ' + k)


def eval_always(op, env, modules):
    """One clock edge: blocking writes take effect at once, non-blocking ones
    are the registers' values after the edge."""
    local = dict(env)
    after = {}
    for b in op.attrs['body']:
        if b.kind == 'bpassign':
            local[b.operands[0]] = local[b.operands[1]]
        elif b.kind == 'passign':
            after[b.operands[0]] = local[b.operands[1]]
        elif b.kind == 'read':
            local[b.results[0]] = local[b.operands[0]]
        else:
            for r, x in zip(b.results, eval_op(b, local, modules)):
                local[r] = x
    return [after[r] for r in op.attrs['regs']]


def evaluate(mod, inputs, modules):
    env = {}
    for (_, v, _), x in zip(mod.inputs, inputs):
        env[v] = x
    for op in mod.ops:
        for r, x in zip(op.results, eval_op(op, env, modules)):
            env[r] = x
    return [env[v] for _, v, _ in mod.outputs]


# --- generation --------------------------------------------------------------

class Gen:
    def __init__(self, rng, args, modules, prefix):
        self.rng = rng
        self.args = args
        self.modules = modules
        self.prefix = prefix
        self.tools = set(args.tools.split(',')) if args.tools else set()
        self.kinds = self.pick_kinds()

    def pick_kinds(self):
        kinds = VARIADIC + BINARY + ['icmp', 'parity', 'concat', 'replicate',
                                     'extract', 'mux', 'muxchain', 'const']
        if not ({'icarus', 'yosys'} & self.tools):
            kinds.append('reverse')
        if not self.args.no_aggregates:
            kinds.append('array')
            if 'icarus' not in self.tools:
                kinds.append('struct')
        if not self.args.classic:
            kinds += ['tree', 'tree', 'verbatim']
        return kinds

    # width choice: mostly narrow, some around 32/64, some very wide
    def width(self):
        r = self.rng.random()
        mx = self.args.max_width
        if r < 0.35:
            w = self.rng.randint(1, 8)
        elif r < 0.6:
            w = self.rng.randint(9, 31)
        elif r < 0.8:
            w = self.rng.choice([31, 32, 33, 63, 64, 65])
        else:
            w = self.rng.randint(66, 130)
        return max(1, min(w, mx))

    def value_for_width(self, w):
        r = self.rng.random()
        m = mask(w)
        if r < 0.12:
            return 0
        if r < 0.22:
            return m
        if r < 0.3:
            return 1
        if r < 0.38:
            return 1 << (w - 1)
        if r < 0.44:
            return m >> 1
        return self.rng.getrandbits(w)

    def new(self, kind, operands, t, hidden=False, **attrs):
        """A new operation; a hidden result is left out of the pools, so that
        its one user stays its only user."""
        name = 'v%d' % self.counter
        self.counter += 1
        self.target.append(Op(kind, [name], operands, [t], **attrs))
        self.mod.vtype[name] = t
        # Values made inside a procedural block are used there only.
        if t[0] == 'i' and not hidden and self.leaves is None:
            self.pool.setdefault(t[1], []).append(name)
            self.ints.append(name)
        return name

    def const(self, w, v=None, hidden=False):
        if v is None:
            v = self.value_for_width(w)
        name = self.new('const', [], ity(w), hidden=hidden, value=v & mask(w))
        self.const_values[name] = v & mask(w)
        return name

    def pick_any(self):
        # Prefer recent values to grow depth, sometimes anything.
        if self.rng.random() < 0.5:
            return self.ints[-1 - min(len(self.ints) - 1,
                                      int(self.rng.expovariate(0.3)))]
        return self.rng.choice(self.ints)

    def operand(self, w):
        """A value of width w: an existing one, or one adapted from another."""
        if self.rng.random() < 0.07:
            return self.const(w)
        same = self.pool.get(w)
        if same and self.rng.random() < 0.6:
            if self.rng.random() < 0.5:
                return same[-1]
            return self.rng.choice(same)
        src = self.pick_any()
        sw = self.mod.vtype[src][1]
        if sw == w:
            return src
        if sw > w:
            low = self.rng.randint(0, sw - w)
            return self.new('extract', [src], ity(w), low=low)
        # Widen: zero-extend, sign-extend, or replicate.
        r = self.rng.random()
        if r < 0.25 and w % sw == 0:
            return self.new('replicate', [src], ity(w), inwidth=sw)
        if r < 0.6:
            z = self.const(w - sw, 0)
            return self.new('concat', [z, src], ity(w), widths=[w - sw, sw])
        if sw == 1:
            return self.new('replicate', [src], ity(w), inwidth=1)
        msb = self.new('extract', [src], ity(1), low=sw - 1)
        ext = self.new('replicate', [msb], ity(w - sw), inwidth=1)
        return self.new('concat', [ext, src], ity(w), widths=[w - sw, sw])

    def cond(self):
        if self.pool.get(1) and self.rng.random() < 0.5:
            return self.rng.choice(self.pool[1])
        return self.operand(1)

    def shift_amount(self, w):
        if self.rng.random() < 0.25:
            amt = self.operand(w)
            if self.is_big_const(amt):
                amt = self.const(w, self.rng.randint(0, w + 2))
            return amt
        if self.rng.random() < 0.3:
            return self.const(w, self.rng.randint(0, w + 2))
        k = min(w, max(1, w.bit_length()))
        small = self.operand(k)
        if k == w:
            return small
        z = self.const(w - k, 0)
        return self.new('concat', [z, small], ity(w), widths=[w - k, k])

    def is_big_const(self, name):
        return self.const_values.get(name, 0) >= 1 << 32

    def guard_divisor(self, b, w, signed, hidden=False):
        if signed and w > 1:
            cleared = self.new('and', [b, self.const(w, mask(w) & ~2)], ity(w),
                               hidden=hidden)
            return self.new('or', [cleared, self.const(w, 1)], ity(w),
                            hidden=hidden)
        return self.new('or', [b, self.const(w, 1)], ity(w), hidden=hidden)

    def gen_op(self):
        kind = self.rng.choice(self.kinds)
        if kind in VARIADIC:
            w = self.width()
            n = self.rng.choice([2, 2, 2, 3, 4]) if kind != 'mul' else 2
            ops = [self.operand(w) for _ in range(n)]
            return self.new(kind, ops, ity(w))
        if kind in BINARY:
            w = self.width()
            if kind in ('divu', 'divs', 'modu', 'mods') and 'icarus' in self.tools:
                w = min(w, 64)
            if kind == 'shrs' and 'verilator' in self.tools:
                w = min(w, 32)
            a = self.operand(w)
            if kind.startswith('sh'):
                b = self.shift_amount(w)
            else:
                b = self.operand(w)
            if kind in ('divu', 'divs', 'modu', 'mods'):
                b = self.guard_divisor(b, w, kind in ('divs', 'mods'))
            return self.new(kind, [a, b], ity(w))
        if kind == 'icmp':
            w = self.width()
            pred = self.rng.choice(ICMP_PREDS)
            a = self.operand(w)
            if pred in ('weq', 'wne') or self.rng.random() < 0.15:
                b = self.const(w, a_value_hint(self, w))
            else:
                b = self.operand(w)
            return self.new('icmp', [a, b], ity(1), pred=pred, width=w)
        if kind == 'parity':
            w = self.width()
            return self.new('parity', [self.operand(w)], ity(1))
        if kind == 'concat':
            total = self.width()
            parts, widths = [], []
            left = total
            while left > 0 and len(parts) < 5:
                pw = self.rng.randint(1, left) if len(parts) < 4 else left
                parts.append(self.operand(pw))
                widths.append(pw)
                left -= pw
            return self.new('concat', parts, ity(sum(widths)), widths=widths)
        if kind == 'replicate':
            iw = self.rng.randint(1, 12)
            n = self.rng.randint(1, max(1, min(8, self.args.max_width // iw)))
            src = self.operand(iw)
            return self.new('replicate', [src], ity(iw * n), inwidth=iw)
        if kind == 'extract':
            src = self.pick_any()
            sw = self.mod.vtype[src][1]
            w = self.rng.randint(1, sw)
            low = self.rng.randint(0, sw - w)
            return self.new('extract', [src], ity(w), low=low)
        if kind == 'reverse':
            w = self.width()
            return self.new('reverse', [self.operand(w)], ity(w))
        if kind == 'mux':
            w = self.width()
            return self.new('mux', [self.cond(), self.operand(w),
                                    self.operand(w)], ity(w))
        if kind == 'muxchain':
            w = self.width()
            v = self.operand(w)
            for _ in range(self.rng.randint(2, 5)):
                other = self.operand(w)
                if self.rng.random() < 0.7:
                    v = self.new('mux', [self.cond(), other, v], ity(w))
                else:
                    v = self.new('mux', [self.cond(), v, other], ity(w))
            return v
        if kind == 'const':
            return self.const(self.width())
        if kind == 'tree':
            w = self.width()
            return self.reveal(self.tree(w, self.rng.randint(2, 9)))
        if kind == 'verbatim':
            w = self.width()
            return self.reveal(self.verbatim(w, self.rng.randint(0, 3)))
        if kind == 'param':
            return self.gen_param()
        if kind == 'array':
            return self.gen_array()
        if kind == 'struct':
            return self.gen_struct()
        raise ValueError(kind)

    # -- single-use trees ---------------------------------------------------

    def reveal(self, name):
        """Puts the root of a hidden tree into the pools."""
        t = self.mod.vtype[name]
        if name not in self.ints and t[0] == 'i':
            self.pool.setdefault(t[1], []).append(name)
            self.ints.append(name)
        return name

    def tree_leaf(self, w):
        if self.leaves is not None:
            # Inside a procedural block: a variable written before, a value
            # of the module, or a constant.
            written = [v for v in self.leaves if self.mod.vtype[v][1][1] == w]
            if written and self.rng.random() < 0.6:
                return self.new('read', [self.rng.choice(written)], ity(w),
                                hidden=True)
        return self.operand(w)

    def tree_ops_for(self, w):
        ops = list(TREE_OPS)
        if w > 64 and 'icarus' in self.tools:
            ops = [k for k in ops if k not in ('divu', 'divs', 'modu', 'mods')]
        if w > 32 and 'verilator' in self.tools:
            ops.remove('shrs')
        return ops

    def small_amount(self, b, w):
        if self.is_big_const(b):
            return self.const(w, self.rng.randint(0, min(w + 2, (1 << w) - 1)))
        return b

    def tree(self, w, depth):
        """A tree of width w whose inner values each have one user."""
        if depth <= 0 or self.rng.random() < 0.1:
            return self.tree_leaf(w)
        deeper, other = depth - 1, max(0, depth - 1 - self.rng.randint(1, 3))
        if self.rng.random() < 0.5:
            deeper, other = other, deeper
        r = self.rng.random()
        if w == 1 and r < 0.25:
            cw = self.width()
            pred = self.rng.choice([p for p in ICMP_PREDS if p not in ('weq', 'wne')])
            return self.new('icmp', [self.tree(cw, deeper), self.tree(cw, other)],
                            ity(1), hidden=True, pred=pred, width=cw)
        if r < 0.08 and not self.no_tree_muxes:
            c = self.tree(1, other - 1)
            return self.new('mux', [c, self.tree(w, deeper), self.tree(w, other)],
                            ity(w), hidden=True)
        if r < 0.14:
            return self.verbatim(w, depth - 1)
        kind = self.rng.choice(self.tree_ops_for(w))
        a = self.tree(w, deeper)
        if kind.startswith('sh'):
            # A narrow tree, zero-extended: Verilator rejects shift amounts
            # that fold to constants of more than 32 bits.
            k = min(w, max(1, w.bit_length()))
            b = self.small_amount(self.tree(k, other), k)
            if k < w:
                b = self.new('concat', [self.const(w - k, 0, hidden=True), b],
                             ity(w), hidden=True, widths=[w - k, k])
        else:
            b = self.tree(w, other)
        if kind in ('divu', 'divs', 'modu', 'mods'):
            b = self.guard_divisor(b, w, kind in ('divs', 'mods'), hidden=True)
        return self.new(kind, [a, b], ity(w), hidden=True)

    def verbatim(self, w, depth):
        if w == 1 and self.rng.random() < 0.3:
            cw = self.width()
            return self.new('vcmp', [self.tree(cw, depth), self.tree(cw, depth)],
                            ity(1), hidden=True, text='{{0}} < {{1}}')
        v = self.value_for_width(w)
        literal = "%d'h%x" % (w, v)
        # Longer texts are never inlined, and a procedural temporary would be
        # an automatic variable.
        if self.rng.random() < 0.1 and len(literal) <= 32:
            return self.new('verbatim', [], ity(w), hidden=True,
                            text=literal, model=lambda a, w, v=v: v)
        text, n, model = self.rng.choice(VERBATIM)
        ops = [self.tree(w, depth) for _ in range(n)]
        return self.new('verbatim', ops, ity(w), hidden=True,
                        text=text.replace('W', str(w)), model=model)

    # -- parameters ------------------------------------------------------

    def gen_param(self):
        widths = [4, 8, 13, 32, 32, 40]
        if 'icarus' in self.tools:
            # 32-bit parameters print untyped (check-sv-exclusions.txt).
            widths = [4, 8, 13, 31, 33, 40]
        w = self.rng.choice(widths)
        group = [p for p in self.mod.params if p[1] == w]
        while len(group) < 3:
            p = ('P%d' % len(self.mod.params), w, self.value_for_width(w))
            self.mod.params.append(p)
            group.append(p)
        text, value = self.param_expr(w, group, self.rng.randint(1, 4))
        if not text.startswith('#'):
            # A plain number is no parameter expression.
            name, _, value = group[0]
            text = '#hw.param.decl.ref<"%s"> : i%d' % (name, w)
        return self.new('param', [], ity(w), text=text, value=value)

    def param_expr(self, w, group, depth):
        """(attribute text, value) of a parameter expression of width w."""
        if depth == 0 or self.rng.random() < 0.15:
            if self.rng.random() < 0.25:
                v = self.rng.randint(1, 9)
                return '%d : i%d' % (v, w), v
            name, _, v = self.rng.choice(group)
            return '#hw.param.decl.ref<"%s"> : i%d' % (name, w), v
        kind = self.rng.choice(PARAM_OPS)
        a = self.param_expr(w, group, depth - 1)
        b = self.param_expr(w, group, self.rng.randint(0, depth - 1))
        if self.rng.random() < 0.5:
            a, b = b, a
        if kind in ('divu', 'divs', 'modu', 'mods') and b[1] == 0:
            kind = 'add'
        if kind == 'shrs' and w > 32 and 'verilator' in self.tools:
            kind = 'xor'
        op = Op(kind, ['x'], ['a', 'b'], [ity(w)])
        value = eval_op(op, {'a': a[1], 'b': b[1]}, {})[0]
        return ('#hw.param.expr.%s<%s, %s> : i%d' % (kind, a[0], b[0], w), value)

    # -- a procedural block ----------------------------------------------

    def gen_always(self):
        automatic_ok = 'icarus' not in self.tools
        nvars = self.rng.randint(2, 5)
        outer_vars, inner_vars, regs = [], [], []
        # Few widths, so that variables are often copied into each other.
        widths = [self.width(), self.width()]
        for i in range(nvars):
            w = self.rng.choice(widths)
            name = 'var%d' % i
            self.mod.vtype[name] = ('inout', ity(w))
            (inner_vars if automatic_ok and self.rng.random() < 0.6
             else outer_vars).append(name)
        for i in range(self.rng.randint(1, 3)):
            name = 'reg%d' % i
            self.mod.vtype[name] = ('inout', ity(self.width()))
            regs.append(name)
        body = []
        saved_target = self.target
        self.target = body
        self.leaves = []
        # Procedural temporaries would be automatic variables, which Icarus
        # does not read: everything inside is a single-use tree, and muxes,
        # which neverInlineMuxes spills, stay out when Icarus simulates.
        self.no_tree_muxes = not automatic_ok
        vars_ = outer_vars + inner_vars
        for _ in range(self.rng.randint(3, 9)):
            var = self.rng.choice(vars_)
            unwritten = [v for v in vars_ if v not in self.leaves]
            if unwritten and self.rng.random() < 0.5:
                # Some variables are written once: their declarations may
                # take the value as an initializer.
                var = self.rng.choice(unwritten)
            w = self.mod.vtype[var][1][1]
            if self.leaves and self.rng.random() < 0.4:
                # A plain copy of another variable: «l = r».
                src = [v for v in self.leaves if self.mod.vtype[v][1][1] == w]
                value = (self.new('read', [self.rng.choice(src)], ity(w), hidden=True)
                         if src else self.tree(w, self.rng.randint(0, 5)))
            else:
                value = self.tree(w, self.rng.randint(0, 5))
            body.append(Op('bpassign', [], [var, value], []))
            if var not in self.leaves:
                self.leaves.append(var)
        # «l = r» with l declared in the block and written once, r declared
        # in the module: l's initializer may not move above the write of r.
        pairs = [(l, r) for l in inner_vars if l not in self.leaves
                 for r in outer_vars if r in self.leaves
                 if self.mod.vtype[l] == self.mod.vtype[r]]
        if pairs:
            l, r = self.rng.choice(pairs)
            w = self.mod.vtype[l][1][1]
            body.append(Op('bpassign', [], [l, self.new('read', [r], ity(w))], []))
            self.leaves.append(l)
        for reg in regs:
            w = self.mod.vtype[reg][1][1]
            body.append(Op('passign', [], [reg, self.tree(w, self.rng.randint(0, 4))], []))
        self.target = saved_target
        self.leaves = None
        self.no_tree_muxes = False
        results = []
        for reg in regs:
            name = 'v%d' % self.counter
            self.counter += 1
            results.append(name)
            self.mod.vtype[name] = self.mod.vtype[reg][1]
        self.target.append(Op('always', results, [], [self.mod.vtype[r] for r in results],
                              body=body, regs=regs, outer_vars=outer_vars,
                              inner_vars=inner_vars))
        for r in results:
            self.reveal(r)

    def gen_array(self):
        n = self.rng.choice([2, 4, 8])
        ew = self.rng.randint(1, 16)
        at = ('a', n, ity(ew))
        r = self.rng.random()
        if r < 0.6:
            arr = self.new('array_create', [self.operand(ew) for _ in range(n)], at)
        elif r < 0.8:
            src = self.operand(n * ew)
            arr = self.new('bitcast', [src], at, srctype=ity(n * ew))
        else:
            half = ('a', n // 2, ity(ew))
            a1 = self.new('array_create', [self.operand(ew) for _ in range(n // 2)], half)
            a2 = self.new('array_create', [self.operand(ew) for _ in range(n // 2)], half)
            arr = self.new('array_concat', [a1, a2], at)
        if self.rng.random() < 0.3:
            other = self.new('array_create', [self.operand(ew) for _ in range(n)], at)
            arr = self.new('mux', [self.cond(), arr, other], at)
        iw = (n - 1).bit_length()
        results = []
        for _ in range(self.rng.randint(1, 3)):
            if self.rng.random() < 0.3 or 'icarus' in self.tools:
                # Hidden: an extract of the index constant elsewhere would
                # give it a wire, and Icarus reads no a[i][k] (see above).
                idx = self.const(iw, self.rng.randrange(n), hidden=True)
            else:
                idx = self.operand(iw)
            results.append(self.new('array_get', [arr, idx], ity(ew)))
        if n >= 4 and 'icarus' not in self.tools and self.rng.random() < 0.4:
            m = n // 2
            lo = self.rng.randint(0, n - m)
            sl = self.new('array_slice', [arr, self.const(iw, lo, hidden=True)], ('a', m, ity(ew)))
            results.append(self.new('array_get', [sl, self.const((m - 1).bit_length(), self.rng.randrange(m), hidden=True)], ity(ew)))
        if self.rng.random() < 0.4:
            results.append(self.new('bitcast', [arr], ity(n * ew), srctype=at))
        return results[-1]

    def gen_struct(self):
        nf = self.rng.randint(1, 4)
        fields = []
        for i in range(nf):
            fields.append(('f%d' % i, ity(self.rng.randint(1, 40))))
        st = ('s', tuple(fields))
        s = self.new('struct_create', [self.operand(ft[1]) for _, ft in fields], st)
        if self.rng.random() < 0.3:
            i = self.rng.randrange(nf)
            s = self.new('struct_inject', [s, self.operand(fields[i][1][1])], st, index=i)
        if self.rng.random() < 0.2:
            other = self.new('struct_create', [self.operand(ft[1]) for _, ft in fields], st)
            s = self.new('mux', [self.cond(), s, other], st)
        last = None
        for i in self.rng.sample(range(nf), self.rng.randint(1, nf)):
            last = self.new('struct_extract', [s], fields[i][1], index=i,
                            field=fields[i][0])
        return last

    def gen_instance(self, child):
        ins = [self.operand(t[1]) for _, _, t in child.inputs]
        names = []
        for _ in child.outputs:
            names.append('v%d' % self.counter)
            self.counter += 1
        types = [t for _, _, t in child.outputs]
        self.target.append(Op('instance', names, ins, types,
                               module=child.name, inst='u%d' % len(self.mod.ops)))
        for n, t in zip(names, types):
            self.mod.vtype[n] = t
            self.pool.setdefault(t[1], []).append(n)
            self.ints.append(n)

    def module(self, name, nops, children=(), shape='random', top=False):
        self.mod = Module(name)
        self.target = self.mod.ops
        self.nops = nops
        self.leaves = None
        self.no_tree_muxes = False
        self.pool, self.ints, self.counter = {}, [], 0
        self.const_values = {}
        saved_kinds = self.kinds
        if top and not self.args.classic:
            self.kinds = self.kinds + ['param']
        for i in range(self.rng.randint(2, 6)):
            w = self.width()
            v = 'in%d' % i
            self.mod.inputs.append(('in%d' % i, v, ity(w)))
            self.mod.vtype[v] = ity(w)
            self.pool.setdefault(w, []).append(v)
            self.ints.append(v)
        # An i1 input so that muxes have a free condition.
        self.mod.inputs.append(('sel', 'sel', ity(1)))
        self.mod.vtype['sel'] = ity(1)
        self.pool.setdefault(1, []).append('sel')
        self.ints.append('sel')
        for child in children:
            self.gen_instance(child)
        while len(self.mod.ops) < nops:
            if shape == 'deep':
                self.gen_deep_step()
            elif shape == 'wide':
                self.gen_wide_step()
            else:
                self.gen_op()
        if top and not self.args.classic and self.rng.random() < 0.7:
            self.mod.clock = 'clk'
            self.mod.inputs.append(('clk', 'clk', ity(1)))
            self.mod.vtype['clk'] = ity(1)
            self.gen_always()
        self.kinds = saved_kinds
        self.pick_outputs()
        return self.mod

    def gen_deep_step(self):
        # A long chain: each operation consumes the previous result.
        last = self.ints[-1]
        w = self.mod.vtype[last][1]
        kind = self.rng.choice(['add', 'xor', 'sub', 'and', 'or', 'mux'])
        other = self.operand(w) if self.rng.random() < 0.5 else self.rng.choice(self.ints[:8])
        if self.mod.vtype[other][1] != w:
            other = self.operand(w)
        if kind == 'mux':
            self.new('mux', [self.cond(), last, other], ity(w))
        else:
            self.new(kind, [last, other], ity(w))

    def gen_wide_step(self):
        # A balanced reduction over the inputs and constants.
        w = 16
        level = [self.operand(w) for _ in range(64)]
        while len(level) > 1 and len(self.mod.ops) < self.nops:
            nxt = []
            for i in range(0, len(level) - 1, 2):
                nxt.append(self.new(self.rng.choice(['add', 'xor', 'and', 'or']),
                                    [level[i], level[i + 1]], ity(w)))
            level = nxt

    def pick_outputs(self):
        used = set()
        for op in self.mod.ops:
            used.update(op.operands)
            for b in op.attrs.get('body', ()):
                used.update(b.operands)
        leaves = [v for v in self.ints if v not in used and v not in
                  {p[1] for p in self.mod.inputs}]
        cap = self.args.max_outputs
        if len(leaves) > cap:
            leaves = leaves[-cap:]
        if not leaves:
            leaves = [self.ints[-1]]
        for i, v in enumerate(leaves):
            self.mod.outputs.append(('out%d' % i, v, self.mod.vtype[v]))


def a_value_hint(gen, w):
    return gen.value_for_width(w)


# --- printers --------------------------------------------------------------

def mlir_const(v, w):
    if w == 1:
        return 'true' if v else 'false'
    return '%d : i%d' % (to_signed(v, w), w)


def mlir_string(text):
    return '"%s"' % text.replace('\\', '\\\\').replace('"', '\\"')


def print_mlir(mods, out):
    for m in mods:
        ports = ['in %%%s : %s' % (v, mlir_type(t)) for _, v, t in m.inputs]
        ports += ['out %s : %s' % (p, mlir_type(t)) for p, _, t in m.outputs]
        params = ''
        if m.params:
            params = '<%s>' % ', '.join('%s: i%d = %d' % (n, w, to_signed(v, w))
                                        for n, w, v in m.params)
        out.append('hw.module @%s%s(%s) {' % (m.name, params, ', '.join(ports)))
        print_ops(m, mods, m.ops, out, '  ')
        out.append('  hw.output %s : %s' % (
            ', '.join('%' + v for _, v, _ in m.outputs),
            ', '.join(mlir_type(t) for _, _, t in m.outputs)))
        out.append('}')


def print_ops(m, mods, ops_, out, indent):
        vt = m.vtype
        for op in ops_:
            r = '%' + op.results[0] if op.results else ''
            k = op.kind
            ops = ', '.join('%' + o for o in op.operands)
            t = op.types[0] if op.types else None
            if k == 'const':
                s = '%s = hw.constant %s' % (r, mlir_const(op.attrs['value'], t[1]))
            elif k in VARIADIC or k in BINARY:
                s = '%s = comb.%s %s : %s' % (r, k, ops, mlir_type(t))
            elif k == 'icmp':
                s = '%s = comb.icmp %s %s : i%d' % (r, op.attrs['pred'], ops, op.attrs['width'])
            elif k == 'parity':
                s = '%s = comb.parity %s : %s' % (r, ops, mlir_type(vt[op.operands[0]]))
            elif k == 'concat':
                s = '%s = comb.concat %s : %s' % (r, ops, ', '.join(
                    mlir_type(vt[o]) for o in op.operands))
            elif k == 'replicate':
                s = '%s = comb.replicate %s : (%s) -> %s' % (
                    r, ops, mlir_type(vt[op.operands[0]]), mlir_type(t))
            elif k == 'extract':
                s = '%s = comb.extract %s from %d : (%s) -> %s' % (
                    r, ops, op.attrs['low'], mlir_type(vt[op.operands[0]]), mlir_type(t))
            elif k == 'reverse':
                s = '%s = comb.reverse %s : %s' % (r, ops, mlir_type(t))
            elif k == 'mux':
                s = '%s = comb.mux %s : %s' % (r, ops, mlir_type(t))
            elif k == 'array_create':
                s = '%s = hw.array_create %s : %s' % (r, ops, mlir_type(t[2]))
            elif k == 'array_get':
                s = '%s = hw.array_get %%%s[%%%s] : %s' % (
                    r, op.operands[0], op.operands[1], mlir_type(vt[op.operands[0]]))
            elif k == 'array_slice':
                s = '%s = hw.array_slice %%%s[%%%s] : (%s) -> %s' % (
                    r, op.operands[0], op.operands[1],
                    mlir_type(vt[op.operands[0]]), mlir_type(t))
            elif k == 'array_concat':
                s = '%s = hw.array_concat %s : %s' % (r, ops, ', '.join(
                    mlir_type(vt[o]) for o in op.operands))
            elif k == 'struct_create':
                s = '%s = hw.struct_create (%s) : %s' % (r, ops, mlir_type(t))
            elif k == 'struct_extract':
                s = '%s = hw.struct_extract %%%s["%s"] : %s' % (
                    r, op.operands[0], op.attrs['field'], mlir_type(vt[op.operands[0]]))
            elif k == 'struct_inject':
                st = vt[op.operands[0]]
                s = '%s = hw.struct_inject %%%s["%s"], %%%s : %s' % (
                    r, op.operands[0], st[1][op.attrs['index']][0],
                    op.operands[1], mlir_type(st))
            elif k == 'bitcast':
                s = '%s = hw.bitcast %s : (%s) -> %s' % (
                    r, ops, mlir_type(op.attrs['srctype']), mlir_type(t))
            elif k == 'instance':
                child = next(c for c in mods if c.name == op.attrs['module'])
                ins = ', '.join('%s: %%%s: %s' % (p, o, mlir_type(t2)) for (p, _, t2), o
                                in zip(child.inputs, op.operands))
                outs = ', '.join('%s: %s' % (p, mlir_type(t2)) for p, _, t2 in child.outputs)
                s = '%s = hw.instance "%s" @%s(%s) -> (%s)' % (
                    ', '.join('%' + x for x in op.results), op.attrs['inst'],
                    child.name, ins, outs)
            elif k == 'param':
                s = '%s = hw.param.value %s = %s' % (r, mlir_type(t), op.attrs['text'])
            elif k in ('verbatim', 'vcmp'):
                s = '%s = sv.verbatim.expr %s (%s) : (%s) -> %s' % (
                    r, mlir_string(op.attrs['text']), ops,
                    ', '.join(mlir_type(vt[o]) for o in op.operands), mlir_type(t))
            elif k == 'read':
                s = '%s = sv.read_inout %%%s : !hw.inout<%s>' % (
                    r, op.operands[0], mlir_type(t))
            elif k in ('bpassign', 'passign'):
                s = 'sv.%s %%%s, %%%s : %s' % (k, op.operands[0], op.operands[1],
                                            mlir_type(vt[op.operands[1]]))
            elif k == 'always':
                for v in op.attrs['regs']:
                    out.append('%s%%%s = sv.reg : !hw.inout<%s>' % (
                        indent, v, mlir_type(vt[v][1])))
                for v in op.attrs['outer_vars']:
                    out.append('%s%%%s = sv.logic : !hw.inout<%s>' % (
                        indent, v, mlir_type(vt[v][1])))
                out.append('%ssv.always posedge %%%s {' % (indent, m.clock))
                for v in op.attrs['inner_vars']:
                    out.append('%s  %%%s = sv.logic : !hw.inout<%s>' % (
                        indent, v, mlir_type(vt[v][1])))
                print_ops(m, mods, op.attrs['body'], out, indent + '  ')
                out.append(indent + '}')
                for res, v in zip(op.results, op.attrs['regs']):
                    out.append('%s%%%s = sv.read_inout %%%s : !hw.inout<%s>' % (
                        indent, res, v, mlir_type(vt[v][1])))
                continue
            else:
                raise ValueError(k)
            out.append(indent + s)


def print_rtlil(mods, out):
    """The same netlist as Yosys RTLIL: aggregates become bit vectors."""
    for m in mods:
        out.append('module \\%s' % m.name)
        idx = 1
        for _, v, t in m.inputs:
            out.append('  wire width %d input %d \\%s' % (bitwidth(t), idx, v))
            idx += 1
        for p, _, t in m.outputs:
            out.append('  wire width %d output %d \\%s' % (bitwidth(t), idx, p))
            idx += 1
        vt = m.vtype
        for op in m.ops:
            for r, t in zip(op.results, op.types):
                out.append('  wire width %d \\%s' % (max(1, bitwidth(t)), r))
        cell_id = [0]

        def cell(ctype, params, conns):
            cell_id[0] += 1
            out.append('  cell %s $c%d' % (ctype, cell_id[0]))
            for k, v in params:
                out.append('    parameter \\%s %d' % (k, v))
            for k, v in conns:
                out.append('    connect \\%s %s' % (k, v))
            out.append('  end')

        def sig(v):
            return '\\' + v

        def binop(ctype, a, b, y, wa, wb, wy, signed=False):
            cell(ctype, [('A_SIGNED', int(signed)), ('A_WIDTH', wa),
                         ('B_SIGNED', int(signed)), ('B_WIDTH', wb), ('Y_WIDTH', wy)],
                 [('A', a), ('B', b), ('Y', y)])

        for op in m.ops:
            k = op.kind
            t = op.types[0] if op.types else None
            r = sig(op.results[0]) if op.results else None
            a = [sig(o) for o in op.operands]
            w = bitwidth(t) if t else 0
            if k in ('const', 'aconst'):
                out.append("  connect %s %d'%s" % (r, w, format(pack(t, op.attrs['value']), '0%db' % w)))
            elif k in VARIADIC:
                cur = a[0]
                for i, nxt in enumerate(a[1:]):
                    y = r if i == len(a) - 2 else '\\%s_t%d' % (op.results[0], i)
                    if y != r:
                        out.append('  wire width %d %s' % (w, y))
                    binop('$' + k, cur, nxt, y, w, w, w)
                    cur = y
                if len(a) == 1:
                    out.append('  connect %s %s' % (r, a[0]))
            elif k in BINARY:
                ctype = {'sub': '$sub', 'divu': '$div', 'divs': '$div',
                         'modu': '$mod', 'mods': '$mod', 'shl': '$shl',
                         'shru': '$shr', 'shrs': '$sshr'}[k]
                if k == 'shrs':
                    cell('$sshr', [('A_SIGNED', 1), ('A_WIDTH', w), ('B_SIGNED', 0),
                                   ('B_WIDTH', w), ('Y_WIDTH', w)],
                         [('A', a[0]), ('B', a[1]), ('Y', r)])
                else:
                    binop(ctype, a[0], a[1], r, w, w, w, k in ('divs', 'mods'))
            elif k == 'icmp':
                p = op.attrs['pred']
                cw = op.attrs['width']
                ctype = {'eq': '$eq', 'ne': '$ne', 'ceq': '$eqx', 'cne': '$nex',
                         'weq': '$eq', 'wne': '$ne'}.get(p) or \
                    {'lt': '$lt', 'le': '$le', 'gt': '$gt', 'ge': '$ge'}[p[1:]]
                binop(ctype, a[0], a[1], r, cw, cw, 1, p[0] == 's' and len(p) == 3)
            elif k == 'parity':
                iw = vt[op.operands[0]][1]
                cell('$reduce_xor', [('A_SIGNED', 0), ('A_WIDTH', iw), ('Y_WIDTH', 1)],
                     [('A', a[0]), ('Y', r)])
            elif k == 'concat':
                out.append('  connect %s { %s }' % (r, ' '.join(a)))
            elif k == 'replicate':
                n = w // op.attrs['inwidth']
                out.append('  connect %s { %s }' % (r, ' '.join([a[0]] * n)))
            elif k == 'extract':
                lo = op.attrs['low']
                out.append('  connect %s %s [%d:%d]' % (r, a[0], lo + w - 1, lo))
            elif k == 'reverse':
                out.append('  connect %s { %s }' % (r, ' '.join(
                    '%s [%d]' % (a[0], i) for i in range(w))))
            elif k == 'mux':
                cell('$mux', [('WIDTH', w)], [('A', a[2]), ('B', a[1]), ('S', a[0]), ('Y', r)])
            elif k in ('array_create', 'struct_create', 'array_concat'):
                out.append('  connect %s { %s }' % (r, ' '.join(a)))
            elif k == 'bitcast':
                out.append('  connect %s %s' % (r, a[0]))
            elif k == 'array_get' or k == 'array_slice':
                at = vt[op.operands[0]]
                ew = bitwidth(at[2])
                iw = vt[op.operands[1]][1]
                off = '\\%s_off' % op.results[0]
                out.append('  wire width %d %s' % (iw + ew.bit_length(), off))
                cell('$mul', [('A_SIGNED', 0), ('A_WIDTH', iw), ('B_SIGNED', 0),
                              ('B_WIDTH', ew.bit_length()), ('Y_WIDTH', iw + ew.bit_length())],
                     [('A', a[1]), ('B', "%d'%s" % (ew.bit_length(), format(ew, 'b'))), ('Y', off)])
                cell('$shiftx', [('A_SIGNED', 0), ('A_WIDTH', bitwidth(at)), ('B_SIGNED', 0),
                                 ('B_WIDTH', iw + ew.bit_length()), ('Y_WIDTH', w)],
                     [('A', a[0]), ('B', off), ('Y', r)])
            elif k in ('struct_extract', 'struct_inject'):
                st = vt[op.operands[0]]
                i = op.attrs['index']
                hi = bitwidth(st) - sum(bitwidth(ft) for _, ft in st[1][:i])
                fw = bitwidth(st[1][i][1])
                if k == 'struct_extract':
                    out.append('  connect %s %s [%d:%d]' % (r, a[0], hi - 1, hi - fw))
                else:
                    parts = []
                    if hi < bitwidth(st):
                        parts.append('%s [%d:%d]' % (a[0], bitwidth(st) - 1, hi))
                    parts.append(a[1])
                    if hi - fw > 0:
                        parts.append('%s [%d:0]' % (a[0], hi - fw - 1))
                    out.append('  connect %s { %s }' % (r, ' '.join(parts)))
            elif k == 'instance':
                child = next(c for c in mods if c.name == op.attrs['module'])
                cell_id[0] += 1
                out.append('  cell \\%s \\%s' % (child.name, op.attrs['inst']))
                for (p, _, _), o in zip(child.inputs, op.operands):
                    out.append('    connect \\%s \\%s' % (p, o))
                for (p, _, _), res in zip(child.outputs, op.results):
                    out.append('    connect \\%s \\%s' % (p, res))
                out.append('  end')
            else:
                raise ValueError(k)
        for p, v, _ in m.outputs:
            out.append('  connect \\%s \\%s' % (p, v))
        out.append('end')


# --- driver ------------------------------------------------------------------

def generate(args, seed=None, prefix=None):
    """Returns (modules, top) for one design."""
    seed = args.seed if seed is None else seed
    prefix = args.prefix if prefix is None else prefix
    rng = random.Random(seed)
    gen = Gen(rng, args, {}, prefix)
    mods = []
    nmods = args.modules
    # Children first; each later module instantiates up to two earlier ones
    # when instances are enabled, so the last module is the single top.
    for i in range(nmods):
        children = []
        if mods and not args.no_instances:
            k = min(len(mods), rng.randint(0, 2))
            children = rng.sample(mods[-4:], min(k, len(mods[-4:])))
        shape = args.shape
        gen.target = args.ops
        m = gen.module('%sm%d' % (prefix, i), args.ops, children, shape,
                       top=i == nmods - 1)
        mods.append(m)
    if args.no_instances or nmods == 1:
        top = mods[-1]
    else:
        top = mods[-1]
    return mods, top


def vectors(args, mods, top, seed):
    rng = random.Random(seed * 7919 + 17)
    gen = Gen(rng, args, {}, '')
    table = {m.name: m for m in mods}
    out = []
    for _ in range(args.vectors):
        ins = [0 if p == top.clock else gen.value_for_width(t[1])
               for p, _, t in top.inputs]
        out.append({'in': ins, 'out': evaluate(top, ins, table)})
    return out


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    add_options(p)
    p.add_argument('-o', '--output', default='-', help='.mlir output')
    p.add_argument('--vectors-out', help='JSON with inputs and expected outputs')
    p.add_argument('--rtlil-out', help='the same netlist as Yosys RTLIL')
    args = p.parse_args(argv)
    mods, top = generate(args)
    lines = []
    print_mlir(mods, lines)
    text = '\n'.join(lines) + '\n'
    if args.output == '-':
        sys.stdout.write(text)
    else:
        with open(args.output, 'w') as f:
            f.write(text)
    if args.vectors_out:
        with open(args.vectors_out, 'w') as f:
            json.dump({'top': top.name,
                       'inputs': [[p, t[1]] for p, _, t in top.inputs],
                       'outputs': [[p, t[1]] for p, _, t in top.outputs],
                       'vectors': vectors(args, mods, top, args.seed)}, f)
    if args.rtlil_out:
        lines = []
        print_rtlil(mods, lines)
        with open(args.rtlil_out, 'w') as f:
            f.write('\n'.join(lines) + '\n')


def add_options(p):
    p.add_argument('--seed', type=int, default=1)
    p.add_argument('--modules', type=int, default=1, help='number of modules')
    p.add_argument('--ops', type=int, default=40, help='operations per module')
    p.add_argument('--shape', choices=['random', 'deep', 'wide'], default='random')
    p.add_argument('--max-width', type=int, default=130)
    p.add_argument('--max-outputs', type=int, default=10)
    p.add_argument('--vectors', type=int, default=24)
    p.add_argument('--prefix', default='r_', help='prefix of module names')
    p.add_argument('--tools', default='icarus,verilator,yosys',
                   help='simulators/readers whose limits generation respects')
    p.add_argument('--no-aggregates', action='store_true')
    p.add_argument('--no-instances', action='store_true')
    p.add_argument('--classic', action='store_true',
                   help='no trees, parameters, verbatim expressions or '
                        'procedural blocks (what the RTLIL form can express)')


if __name__ == '__main__':
    main()
