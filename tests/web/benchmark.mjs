// The browser edition's figures, measured as the native benchmark measures its own: each
// figure a ratio of medians over repetitions that take their two sides by turns, so that a
// busy moment of the machine falls on both, with its spread (the least and the largest ratio
// of one repetition) and its bounds. The exit status is 1 when a median lies outside them.
//   - the page's Fibbench against the benchmark's module: FIBREK(30) within 10 % of the
//     module's, and at most twice the native time;
//   - the module's growth: FIBREK(30)/FIBREK(25) and BINOMREK1(24,12)/BINOMREK1(20,10) within
//     20 % of their call ratios, QSREK1's time per n·log2 n at 16000 values against 1000
//     between 0.75 and 1.33; a stopwatch reading at most 3 times the native one;
//   - the page's tables: FIBITE's time per run at most 3 times the native table's, and the
//     three QuickSort forms of Partbench within 15 % of each other.
// Usage: node benchmark.mjs WEB_BUILD NATIVE_BIN [REPETITIONS]
//   WEB_BUILD: the web preset's build folder (its site/ and bench/); NATIVE_BIN: the ci
//   preset's bin/ (benchmarks, Fibbench); 3 repetitions unless told; WEB_BROWSER names one
//   browser, both are measured by default, one after the other.
import { execFileSync } from 'node:child_process';
import path from 'node:path';

import { launchBrowser, serveSite } from './browser.mjs';
import { browserTable, nativeTable } from './tables.mjs';

const [webBuild, nativeBin, repetitionsArg = '3'] = process.argv.slice(2);
const repetitions = Number(repetitionsArg);
const fibCalls = (2 * 1346269 - 1) / (2 * 121393 - 1);
const binomCalls = (2 * 2704156 - 1) / (2 * 184756 - 1);
const perNLogN = (n) => n * Math.log2(n);
const kNativeReadings = 1000; // the native stopwatch benchmark times batches of this many readings
const kTenThousandthsPerMs = 10; // the tables' times are in ten-thousandths of a second

const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The native benchmarks' medians in milliseconds, by name.
function nativeMedians(names) {
  const printed = execFileSync(path.join(nativeBin, 'benchmarks'), [`--benchmark_filter=^(${names.join('|')})/`], {
    encoding: 'utf8',
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  // biome-ignore lint/suspicious/noControlCharactersInRegex: the colours' escape sequences of the benchmarks
  const out = printed.replace(/\x1b\[[0-9;]*m/g, '');
  return Object.fromEntries(
    names.map((name) => {
      const [, time, unit] = new RegExp(`^${name}/\\S*_median\\s+([\\d.]+) (ns|us|ms)`, 'm').exec(out);
      return [name, Number(time) / { ns: 1e6, us: 1e3, ms: 1 }[unit]];
    }),
  );
}

// The benchmark's page, freshly loaded, so that each measurement has a module of its own as
// each run of a program has.
async function measureModule(browser, base, what) {
  const page = await browser.newPage();
  await page.goto(base);
  const result = await page.evaluate((w) => window.measure(w), what);
  await page.close();
  return result;
}

// One repetition: every measurement once, the page's and the native ones by turns.
async function repetition(browser, site, bench) {
  const fibbench = await browserTable(browser, site, 'Fibbench', '30', 31);
  const nativeFibbench = nativeTable(nativeBin, 'Fibbench', '4');
  const module = await measureModule(browser, bench, 'fibrek30');
  const growth = await measureModule(browser, bench, 'growth');
  const native = nativeMedians(['BM_FIBREK/30', 'BM_ELTELTSZMP']);
  const [, , , ...quicksorts] = (await browserTable(browser, site, 'Partbench', '2', 2))[1];
  const page = fibbench[30][3] / kTenThousandthsPerMs;
  return { fibbench, nativeFibbench, page, module, growth, native, quicksorts };
}

// Each figure: its bounds, and its two sides in one repetition.
const FIGURES = {
  "FIBREK(30), the page's Fibbench / the module": [[0.9, 1.1], (r) => [r.page, r.module]],
  "FIBREK(30), the page's Fibbench / native": [[0, 2], (r) => [r.page, r.native['BM_FIBREK/30']]],
  'FIBREK(30)/FIBREK(25) in the module': [
    [0.8 * fibCalls, 1.2 * fibCalls],
    (r) => [r.growth.fibrek.large, r.growth.fibrek.small],
  ],
  'BINOMREK1(24,12)/BINOMREK1(20,10) in the module': [
    [0.8 * binomCalls, 1.2 * binomCalls],
    (r) => [r.growth.binomrek1.large, r.growth.binomrek1.small],
  ],
  'QSREK1 per n·log2 n, 16000/1000, in the module': [
    [0.75, 1.33],
    (r) => [r.growth.qsrek1.large / perNLogN(16000), r.growth.qsrek1.small / perNLogN(1000)],
  ],
  'a stopwatch reading, the module / native': [
    [0, 3],
    (r) => [r.growth.stopwatch, r.native.BM_ELTELTSZMP / kNativeReadings],
  ],
  "FIBITE per run, the page's table / native, the rows' median": [
    [0, 3],
    (r) => [median(r.nativeFibbench.map((row, k) => r.fibbench[k][4] / row[4])), 1],
  ],
  "the page's QuickSort forms, slowest / fastest": [
    [1, 1.15],
    (r) => [Math.max(...r.quicksorts), Math.min(...r.quicksorts)],
  ],
};

// The figures of one browser, printed; whether every median lies within its bounds.
async function measureBrowser(name) {
  const servers = [await serveSite(path.join(webBuild, 'site')), await serveSite(path.join(webBuild, 'bench'))];
  const [site, bench] = servers.map((server) => `http://127.0.0.1:${server.address().port}/`);
  const browser = await launchBrowser(name);
  const taken = [];
  try {
    for (let i = 0; i < repetitions; ++i) taken.push(await repetition(browser, site, bench));
  } finally {
    await browser.close();
    for (const server of servers) server.close();
  }
  const ms = (time) => taken.map((r) => time(r).toFixed(2)).join(' ');
  console.log(
    `${name}: FIBREK(30) in ms, the page ${ms((r) => r.page)}; the module ${ms((r) => r.module)}; native ${ms((r) => r.native['BM_FIBREK/30'])}`,
  );
  let holds = true;
  for (const [figure, [[low, high], sides]] of Object.entries(FIGURES)) {
    const [numerators, denominators] = [0, 1].map((side) => taken.map((r) => sides(r)[side]));
    const ratios = numerators.map((n, i) => n / denominators[i]);
    const value = median(numerators) / median(denominators);
    const within = value >= low && value <= high;
    holds &&= within;
    console.log(
      `${name}: ${figure}: ${value.toFixed(3)} (${Math.min(...ratios).toFixed(3)} to ${Math.max(...ratios).toFixed(3)}),` +
        ` bounds ${low.toFixed(2)} to ${high.toFixed(2)}${within ? '' : ': OUTSIDE'}`,
    );
  }
  return holds;
}

let holds = true;
for (const name of process.env.WEB_BROWSER ? [process.env.WEB_BROWSER] : ['chromium', 'firefox']) {
  holds = (await measureBrowser(name)) && holds;
}
process.exitCode = holds ? 0 : 1;
