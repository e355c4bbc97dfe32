#!/usr/bin/env python3
"""Exports random designs and checks them by simulation.

For every seed, utils/gen-random-design.py builds a design together with
input vectors and the outputs its own evaluator expects. Each design is
exported by orvix-verilog once per option set, wrapped in a testbench that
applies the vectors and compares every output, and simulated with Icarus
Verilog and/or Verilator. Designs and option sets are batched: one export per
option set holds every design, and one simulator build holds many benches;
a batch that fails is split up so that the failure is pinned to one design
and one option set.

The last line printed is "N passed, M failed" over (design, option set,
simulator) checks. Failing designs are kept in --keep-dir with the command
that reproduces the failure.
"""

import argparse
import collections
import copy
import concurrent.futures
import importlib.util
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

# After this many export failures in a row with no success, an option set is
# taken as broken and its remaining designs are not exported one by one.
HOPELESS = 12

HERE = os.path.dirname(os.path.abspath(__file__))

OPTION_SETS = [
    ('default', ''),
    ('narrow', 'lineWidthLimit=30'),
    ('tinyexpr', 'expressionSizeLimit=4'),
    ('nomuxinline', 'neverInlineMuxes'),
    ('spillnamed', 'spillNamedExpressions'),
    ('castarith', 'castArithmeticToResultWidth'),
    ('wireinst', 'wireInstanceInputs'),
    ('bare', 'keepDeclarationsBare'),
    ('wireidx', 'wireArrayIndices'),
]

# Option sets simulated by Verilator only: with wireArrayIndices every index
# is a wire, and Icarus reads no bit-select of a variably indexed element
# (utils/check-sv-exclusions.txt).
VERILATOR_ONLY = {'wireidx'}


def load_generator():
    spec = importlib.util.spec_from_file_location(
        'gen_random_design', os.path.join(HERE, 'gen-random-design.py'))
    mod = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(mod)
    return mod


class Design:
    """One seed: its modules under one option set's prefix, and its bench."""

    def __init__(self, seed, optset, prefix, mlir, top, vectors, mods):
        self.seed = seed
        self.optset = optset
        self.prefix = prefix
        self.mlir = mlir
        self.top = top
        self.vectors = vectors
        self.mods = mods
        self.sv = None          # exported module text
        self.export_error = None

    @property
    def key(self):
        return '%d/%s' % (self.seed, self.optset)


def hexlit(w, v):
    return "%d'h%x" % (w, v)


def testbench(d):
    top = d.top
    name = 'tb_' + d.prefix.rstrip('_')
    lines = ['module %s(output logic done);' % name]
    for p, _, t in top.inputs:
        lines.append('  logic [%d:0] i_%s;' % (t[1] - 1, p))
    for p, _, t in top.outputs:
        lines.append('  wire [%d:0] o_%s;' % (t[1] - 1, p))
    conns = ['.%s(i_%s)' % (p, p) for p, _, _ in top.inputs]
    conns += ['.%s(o_%s)' % (p, p) for p, _, _ in top.outputs]
    lines.append('  %s dut(%s);' % (top.name, ', '.join(conns)))
    lines.append('  integer errors;')
    lines.append('  initial begin')
    lines.append('    errors = 0; done = 0;')
    for n, vec in enumerate(d.vectors):
        for (p, _, t), v in zip(top.inputs, vec['in']):
            lines.append('    i_%s = %s;' % (p, hexlit(t[1], v)))
        lines.append('    #1;')
        if top.clock:
            # One clock edge: the registers take the values of these inputs.
            lines.append("    i_%s = 1'h1; #1; i_%s = 1'h0; #1;" % (top.clock, top.clock))
        for (p, _, t), v in zip(top.outputs, vec['out']):
            lit = hexlit(t[1], v)
            lines.append('    if (o_%s !== %s) begin errors = errors + 1; '
                         'if (errors <= 4) $display("MISMATCH %s vector %d '
                         '%s: got %%h, expected %%h", o_%s, %s); end'
                         % (p, lit, d.key, n, p, p, lit))
    lines.append('    $display("RESULT %s %%0d", errors);' % d.key)
    lines.append('    done = 1;')
    lines.append('  end')
    lines.append('endmodule')
    return name, '\n'.join(lines) + '\n'


def master(benches):
    """A top that holds every bench and finishes when all are done."""
    lines = ['module tb_all;']
    for i, (name, _) in enumerate(benches):
        lines.append('  wire d%d;' % i)
        lines.append('  %s b%d(.done(d%d));' % (name, i, i))
    done = ' & '.join('d%d' % i for i in range(len(benches))) or "1'b1"
    lines.append('  initial begin')
    lines.append('    #1;')
    lines.append('    wait (%s);' % done)
    lines.append('    $finish;')
    lines.append('  end')
    lines.append('endmodule')
    return '\n'.join(lines) + '\n'


MODULE_RE = re.compile(r'^module\s+(\w+)', re.M)


def split_modules(text):
    """Maps each top-level module name of an export to its text."""
    out = {}
    starts = [m for m in MODULE_RE.finditer(text)]
    for m in starts:
        end = text.find('\nendmodule', m.start())
        if end < 0:
            continue
        end = text.find('\n', end + 1)
        out[m.group(1)] = text[m.start():end if end >= 0 else len(text)] + '\n'
    return out


def limit_memory():
    # A runaway export must not take the machine down with it.
    import resource
    resource.setrlimit(resource.RLIMIT_AS, (8 << 30, 8 << 30))


def run(cmd, cwd=None, timeout=600, stdin=None, memory_limit=False):
    try:
        p = subprocess.run(cmd, cwd=cwd, input=stdin, capture_output=True,
                           text=True, timeout=timeout,
                           preexec_fn=limit_memory if memory_limit else None)
        return p.returncode, p.stdout, p.stderr
    except subprocess.TimeoutExpired:
        return -1, '', 'timed out after %d s' % timeout


class Checker:
    def __init__(self, args):
        self.args = args
        self.gen = load_generator()
        self.work = args.work_dir or tempfile.mkdtemp(prefix='orvix-rsim-')
        os.makedirs(self.work, exist_ok=True)
        self.results = {}     # (key, sim) -> (ok, reason)
        self.pool = concurrent.futures.ThreadPoolExecutor(args.jobs)
        self.lock = __import__('threading').Lock()
        self.failures_in, self.successes_in = {}, {}
        # Single exports get their own workers: the batch exports wait on them.
        self.one_pool = concurrent.futures.ThreadPoolExecutor(args.jobs)

    # -- generation ---------------------------------------------------------
    def make_designs(self, seeds, optsets):
        gopts = argparse.Namespace(
            modules=1, ops=self.args.ops, shape='random', max_width=130,
            max_outputs=8, vectors=self.args.vectors, prefix='',
            tools=self.args.tools, no_aggregates=self.args.no_aggregates,
            no_instances=self.args.no_instances, seed=0,
            classic=self.args.classic or self.args.reference)
        designs = []
        for seed in seeds:
            rng_mods = 1 if self.args.no_instances else 1 + seed % 3
            gopts.modules = rng_mods
            for k, (oname, _) in enumerate(optsets):
                prefix = 's%do%d_' % (seed, k)
                mods, top = self.gen.generate(gopts, seed=seed, prefix=prefix)
                lines = []
                self.gen.print_mlir(mods, lines)
                if k == 0:
                    vecs = self.gen.vectors(gopts, mods, top, seed)
                d = Design(seed, oname, prefix, '\n'.join(lines) + '\n', top,
                           vecs, [m.name for m in mods])
                d.modobjs = mods
                designs.append(d)
        return designs

    # -- export -------------------------------------------------------------
    def export(self, designs, options, tag, single=False):
        path = os.path.join(self.work, 'export-%s.mlir' % tag)
        if self.args.reference:
            # Check the generator, its evaluator and the benches on their own:
            # Yosys writes the Verilog from the RTLIL form of the same design.
            lines = []
            for d in designs:
                self.gen.print_rtlil(d.modobjs, lines)
            path = path[:-5] + '.il'
            with open(path, 'w') as f:
                f.write('\n'.join(lines) + '\n')
            cmd = ['yosys', '-q', '-p', 'read_rtlil %s; write_verilog -noattr %s'
                   % (path, path[:-3] + '.sv')]
            path = path[:-3] + '.mlir'
        else:
            with open(path, 'w') as f:
                f.write(''.join(d.mlir for d in designs))
            cmd = [self.args.orvix_verilog, path, '-o', path[:-5] + '.sv']
            if options:
                cmd.append('--lowering-options=' + options)
        timeout = self.args.export_timeout * (1 if single else min(len(designs), 20))
        rc, out, err = run(cmd, timeout=timeout, memory_limit=True)
        if rc == 0:
            with open(path[:-5] + '.sv') as f:
                text = f.read()
            mods = split_modules(text)
            for d in designs:
                missing = [m for m in d.mods if m not in mods]
                if missing:
                    d.export_error = 'module %s missing from the output' % missing[0]
                else:
                    d.sv = ''.join(mods[m] for m in d.mods)
            return
        if single:
            d = designs[0]
            d.export_error = first_error(err) or 'exit code %d' % rc
            return
        # Pin the failure down: every design on its own. When the first few
        # all fail the option set is broken as a whole; the rest are marked
        # instead of waiting for each of them.
        futs = []
        for i, d in enumerate(designs):
            futs.append(self.one_pool.submit(self.export_one, d, options, tag, i))
        for f in futs:
            f.result()

    def export_one(self, d, options, tag, i):
        with self.lock:
            hopeless = self.failures_in.get(tag, 0) >= HOPELESS and \
                not self.successes_in.get(tag)
        if hopeless:
            d.export_error = ('not exported: the first %d designs failed with '
                              'these options' % HOPELESS)
            return
        self.export([d], options, '%s-%d' % (tag, i), single=True)
        with self.lock:
            if d.export_error:
                self.failures_in[tag] = self.failures_in.get(tag, 0) + 1
            else:
                self.successes_in[tag] = 1

    # -- simulation ---------------------------------------------------------
    def simulate(self, sim, designs, tag):
        """Runs the designs in one build; splits the batch on a build failure."""
        if not designs:
            return
        d_dir = os.path.join(self.work, '%s-%s' % (sim, tag))
        os.makedirs(d_dir, exist_ok=True)
        benches = [testbench(d) for d in designs]
        files = []
        dut = os.path.join(d_dir, 'designs.sv')
        with open(dut, 'w') as f:
            f.write(''.join(d.sv for d in designs))
        files.append(dut)
        tbf = os.path.join(d_dir, 'benches.sv')
        with open(tbf, 'w') as f:
            f.write(''.join(b for _, b in benches))
            f.write(master(benches))
        files.append(tbf)
        if sim == 'icarus':
            rc, out, err = run(['iverilog', '-g2012', '-s', 'tb_all', '-o',
                                os.path.join(d_dir, 'sim.vvp')] + files)
            if rc == 0:
                rc, out, err2 = run(['vvp', '-n', os.path.join(d_dir, 'sim.vvp')])
                err += err2
            build_ok = rc == 0 or 'RESULT' in out
        else:
            rc, out, err = run(['verilator', '--binary', '-Wno-fatal',
                                '-Wno-DECLFILENAME', '-Wno-UNUSEDSIGNAL',
                                '-Wno-MULTITOP',
                                # Comparisons the random IR makes against
                                # zero or out of a value's range are
                                # constant; that is the design.
                                '-Wno-UNSIGNED', '-Wno-CMPCONST',
                                '--top-module', 'tb_all',
                                '-j', str(self.args.verilator_jobs),
                                '--Mdir', os.path.join(d_dir, 'obj'), '-o', 'sim']
                               + files, timeout=1800)
            warnings = verilator_warnings(out + err, dut)
            if rc == 0:
                rc, out, err2 = run([os.path.join(d_dir, 'obj', 'sim')])
                err += err2
            build_ok = rc == 0 or 'RESULT' in out
        if not build_ok:
            if len(designs) == 1:
                d = designs[0]
                self.results[(d.key, sim)] = (False, 'build: ' + source_line(
                    first_error(err + out) or 'exit %d' % rc))
                self.keep(d, sim, err + out)
                return
            half = len(designs) // 2
            self.simulate(sim, designs[:half], tag + 'a')
            self.simulate(sim, designs[half:], tag + 'b')
            return
        got = dict(re.findall(r'^RESULT (\S+) (\d+)$', out, re.M))
        mism = collections.defaultdict(list)
        for line in out.splitlines():
            if line.startswith('MISMATCH'):
                mism[line.split()[1]].append(line)
        for d in designs:
            if sim == 'verilator' and warnings.get(d.prefix) and not self.args.reference:
                self.results[(d.key, sim)] = (False, 'verilator warning: ' + warnings[d.prefix][0])
                self.keep(d, sim, '\n'.join(warnings[d.prefix]))
            elif d.key not in got:
                self.results[(d.key, sim)] = (False, 'no result (simulation died)')
                self.keep(d, sim, err + out)
            elif got[d.key] != '0':
                self.results[(d.key, sim)] = (False, '%s mismatches: %s' % (got[d.key], mism[d.key][0] if mism[d.key] else ''))
                self.keep(d, sim, '\n'.join(mism[d.key]))
            else:
                self.results[(d.key, sim)] = (True, '')
        if not self.args.keep_all:
            shutil.rmtree(d_dir, ignore_errors=True)

    def keep(self, d, sim, log):
        kd = os.path.join(self.args.keep_dir, 'seed%d-%s' % (d.seed, d.optset))
        os.makedirs(kd, exist_ok=True)
        with open(os.path.join(kd, 'design.mlir'), 'w') as f:
            f.write(d.mlir)
        if d.sv:
            with open(os.path.join(kd, 'design.sv'), 'w') as f:
                f.write(d.sv)
            with open(os.path.join(kd, 'tb.sv'), 'w') as f:
                f.write(testbench(d)[1])
        with open(os.path.join(kd, '%s.log' % sim), 'w') as f:
            f.write(log)
        opts = dict(OPTION_SETS)[d.optset]
        with open(os.path.join(kd, 'README'), 'w') as f:
            f.write('orvix-verilog design.mlir%s -o design.sv\n' % (
                ' --lowering-options=' + opts if opts else ''))
            f.write('%s: tb.sv + design.sv, top %s\n' % (sim, testbench(d)[0]))

    # -- driver -------------------------------------------------------------
    def check(self, seeds, sims, optsets):
        designs = self.make_designs(seeds, optsets)
        by_opt = collections.defaultdict(list)
        for d in designs:
            by_opt[d.optset].append(d)
        futs = [self.pool.submit(self.export, ds, dict(OPTION_SETS)[o], o)
                for o, ds in by_opt.items()]
        for f in futs:
            f.result()
        def simulated_by(d, sim):
            if sim == 'icarus' and d.optset in VERILATOR_ONLY:
                return False
            limit = self.args.icarus_seeds if sim == 'icarus' else self.args.verilator_seeds
            return limit is None or d.seed < seeds[0] + limit

        for d in designs:
            if d.export_error:
                for sim in sims:
                    if simulated_by(d, sim):
                        self.results[(d.key, sim)] = (False, 'export: ' + d.export_error)
                if not d.export_error.startswith('not exported'):
                    self.keep(d, 'export', d.export_error)
        good = [d for d in designs if d.sv is not None]
        tasks = []
        for sim in sims:
            chosen = [d for d in good if simulated_by(d, sim)]
            batch = self.args.batch if sim == 'icarus' else self.args.verilator_batch
            for i in range(0, len(chosen), batch):
                tasks.append((sim, chosen[i:i + batch], '%d' % i))
        sim_pool = concurrent.futures.ThreadPoolExecutor(self.args.jobs)
        for f in [sim_pool.submit(self.simulate, *t) for t in tasks]:
            f.result()
        return designs


def reduce_export_failure(checker, d, options, signature):
    """Shrinks a design whose export fails until no operation can go.

    A value is cut by turning it into a new input port of its module; what
    no output reaches any more is dropped. A step is kept when the export
    still fails with the same signature."""
    gen = checker.gen
    mods = [copy.deepcopy(m) for m in d.modobjs]
    tmp = tempfile.mkdtemp(prefix='reduce-', dir=checker.work)

    def fails(ms):
        lines = []
        gen.print_mlir(ms, lines)
        path = os.path.join(tmp, 'r.mlir')
        with open(path, 'w') as f:
            f.write('\n'.join(lines) + '\n')
        cmd = [checker.args.orvix_verilog, path, '-o', os.path.join(tmp, 'r.sv')]
        if options:
            cmd.append('--lowering-options=' + options)
        rc, _, err = run(cmd, timeout=checker.args.export_timeout, memory_limit=True)
        return rc != 0 and normalise(first_error(err) or 'exit code %d' % rc) == signature

    def prune(m):
        live = {v for _, v, _ in m.outputs}
        keep = []
        for op in reversed(m.ops):
            if any(r in live for r in op.results):
                keep.append(op)
                live.update(op.operands)
        m.ops = list(reversed(keep))
        m.inputs = [p for p in m.inputs if p[1] in live]

    def cut(m, value):
        op = next(o for o in m.ops if value in o.results)
        i = op.results.index(value)
        m.ops.remove(op)
        t = op.types[i]
        m.inputs.append(('cut_' + value, value, t))
        for j, r in enumerate(op.results):
            if r != value:
                m.inputs.append(('cut_' + r, r, op.types[j]))
        prune(m)

    def drop_modules(mods):
        # Modules nobody instantiates, but the top, can go.
        for m in list(mods[:-1]):
            trial = [x for x in mods if x.name != m.name]
            if not any(o.kind == 'instance' and o.attrs['module'] == m.name
                       for x in trial for o in x.ops) and fails(trial):
                mods = trial
        return mods

    # The first module that fails with what it instantiates becomes the top.
    for i in range(len(mods)):
        if fails(mods[:i + 1]):
            mods = mods[:i + 1]
            break
    # Only the top changes its ports: instances pass operands by position.
    mods = drop_modules(mods)
    top = mods[-1]
    for out in list(top.outputs):
        if len(top.outputs) > 1:
            saved = list(top.outputs)
            top.outputs = [o for o in top.outputs if o != out]
            if not fails(mods):
                top.outputs = saved
    prune(top)
    progress = True
    while progress:
        progress = False
        top = mods[-1]
        defined = {r for o in top.ops for r in o.results}
        candidates = [v for o in top.ops if o.kind != 'instance'
                      for v in o.operands if v in defined]
        for value in dict.fromkeys(candidates):
            trial = copy.deepcopy(mods)
            cut(trial[-1], value)
            if fails(trial):
                mods = trial
                progress = True
                break
    mods = drop_modules(mods)
    lines = []
    gen.print_mlir(mods, lines)
    return '\n'.join(lines) + '\n'


def source_line(message):
    """Adds the text of the line a tool's message points at."""
    m = re.search(r'(\S+\.sv):(\d+)', message)
    if not m:
        return message
    try:
        with open(m.group(1)) as f:
            line = f.read().splitlines()[int(m.group(2)) - 1]
    except (OSError, IndexError):
        return message
    return '%s  [at: %s]' % (message, line.strip()[:120])


def first_error(text):
    for line in text.splitlines():
        if 'error' in line.lower():
            return line.strip()[:300]
    lines = [l for l in text.splitlines() if l.strip()]
    return lines[0][:300] if lines else ''


def verilator_warnings(text, dut_file):
    """Warnings that point into the exported designs, keyed by module prefix."""
    out = collections.defaultdict(list)
    try:
        with open(dut_file) as f:
            lines = f.read().splitlines()
    except OSError:
        return out
    owner = []
    cur = ''
    for line in lines:
        m = MODULE_RE.match(line)
        if m:
            cur = m.group(1).split('_')[0] + '_'
        owner.append(cur)
    for m in re.finditer(r'%Warning-(\w+): ([^:]+):(\d+):\d+: (.*)', text):
        if os.path.abspath(m.group(2)) != os.path.abspath(dut_file):
            continue
        n = int(m.group(3)) - 1
        if 0 <= n < len(owner):
            out[owner[n]].append('%s: %s (%s)' % (m.group(1), m.group(4), lines[n].strip()[:120]))
    return out


def normalise(reason):
    """A failure's signature, with paths, names and numbers taken out."""
    r = re.sub(r'(\S*/)?[\w.-]+\.(mlir|sv)(:\d+)*:?', 'FILE', reason)
    r = re.sub(r"'(hw|comb|sv)\.[\w.]+'", lambda m: m.group(0).replace("'", '`'), r)
    r = re.sub(r"'[^']*'", "'_'", r)
    r = re.sub(r'\d+', 'N', r)
    r = re.sub(r'\bs\w+o\w+_\w*', 'NAME', r)
    return r[:160]


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument('--orvix-verilog', default=shutil.which('orvix-verilog') or 'orvix-verilog')
    p.add_argument('--seeds', type=int, default=50, help='number of designs')
    p.add_argument('--first-seed', type=int, default=1)
    p.add_argument('--ops', type=int, default=40)
    p.add_argument('--vectors', type=int, default=16)
    p.add_argument('--sims', default='icarus,verilator')
    p.add_argument('--icarus-seeds', type=int, default=None,
                   help='simulate only this many seeds with Icarus')
    p.add_argument('--verilator-seeds', type=int, default=None,
                   help='simulate only this many seeds with Verilator')
    p.add_argument('--option-sets', default=','.join(o for o, _ in OPTION_SETS))
    p.add_argument('--tools', default='icarus,verilator,yosys',
                   help='tool limits generation respects')
    p.add_argument('--no-aggregates', action='store_true')
    p.add_argument('--no-instances', action='store_true')
    p.add_argument('--classic', action='store_true',
                   help='designs without trees, parameters, verbatim '
                        'expressions and procedural blocks')
    p.add_argument('--reference', action='store_true',
                   help='export with Yosys from RTLIL instead of orvix-verilog '
                        '(checks the generator and the benches)')
    p.add_argument('--export-timeout', type=float, default=5,
                   help='seconds allowed per design in an export')
    p.add_argument('--reduce', type=int, default=0, metavar='N',
                   help='shrink the first design of up to N kinds of export failure')
    p.add_argument('--batch', type=int, default=200, help='benches per Icarus build')
    p.add_argument('--verilator-batch', type=int, default=400)
    p.add_argument('--verilator-jobs', type=int, default=2)
    p.add_argument('-j', '--jobs', type=int, default=2)
    p.add_argument('--work-dir')
    p.add_argument('--keep-dir', default=None,
                   help='where failing designs are kept (default: WORK/failures)')
    p.add_argument('--keep-all', action='store_true')
    p.add_argument('-v', '--verbose', action='store_true', help='list every failure')
    args = p.parse_args()
    chosen = args.option_sets.split(',')
    unknown = [o for o in chosen if o not in dict(OPTION_SETS)]
    if unknown:
        p.error('unknown option set %s' % unknown[0])
    optsets = [o for o in OPTION_SETS if o[0] in chosen]
    sims = [s for s in args.sims.split(',') if s]
    c = Checker(args)
    if args.keep_dir is None:
        args.keep_dir = os.path.join(c.work, 'failures')
    seeds = list(range(args.first_seed, args.first_seed + args.seeds))
    c.designs = c.check(seeds, sims, optsets)

    passed = sum(1 for ok, _ in c.results.values() if ok)
    failed = len(c.results) - passed
    # Group failures by option set, simulator and signature so that one bug
    # shows as one line with its count and an example.
    groups = collections.OrderedDict()
    for (key, sim), (ok, reason) in sorted(c.results.items()):
        if ok:
            continue
        seed, opt = key.split('/')
        g = groups.setdefault((normalise(reason), sim), [])
        g.append((int(seed), opt, reason))
    per_opt = collections.Counter()
    for (key, sim), (ok, _) in c.results.items():
        if not ok:
            per_opt[(key.split('/')[1], sim)] += 1
    if per_opt:
        print('failures by option set and simulator:')
        for (o, s), n in sorted(per_opt.items()):
            print('  %-12s %-10s %d' % (o, s, n))
        print('failure kinds (count, simulator, first example):')
        for (sig, sim), items in sorted(groups.items(), key=lambda kv: -len(kv[1])):
            seed, opt, reason = items[0]
            print('  %4d %-10s seed %d/%s: %s' % (len(items), sim, seed, opt, reason))
            if args.verbose:
                for seed, opt, reason in items[1:]:
                    print('         seed %d/%s' % (seed, opt))
        print('failing designs are kept in', args.keep_dir)
        if args.reduce:
            done = 0
            seen = set()
            for (sig, sim), items in groups.items():
                if sig in seen:
                    continue
                seen.add(sig)
                seed, opt, reason = items[0]
                if not reason.startswith('export: ') or reason.startswith('export: not exported') or done >= args.reduce:
                    continue
                done += 1
                d = next(x for x in c.designs if x.seed == seed and x.optset == opt)
                small = reduce_export_failure(c, d, dict(OPTION_SETS)[opt],
                                              normalise(reason[len('export: '):]))
                path = os.path.join(args.keep_dir, 'reduced-seed%d-%s.mlir' % (seed, opt))
                with open(path, 'w') as f:
                    f.write(small)
                print('reduced reproducer of "%s" (%d lines): %s' % (
                    reason, small.count('\n'), path))
    print('%d passed, %d failed' % (passed, failed))
    sys.exit(1 if failed else 0)


if __name__ == '__main__':
    main()
