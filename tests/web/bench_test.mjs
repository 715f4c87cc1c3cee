// The growth of the measured forms in headless Chromium holds to the same bounds as natively:
// FIBREK(30)/FIBREK(25) and BINOMREK1(24,12)/BINOMREK1(20,10) within 20 % of their call
// ratios, QSREK1's time per n·log2 n at 16000 values against 1000 between 0.75 and 1.33.
// Usage: node bench_test.mjs BENCH_FOLDER [NATIVE_BENCHMARKS]; with the native benchmark
// executable, a stopwatch reading takes at most 3 times the native one; FIBREK(30) against the
// native time is printed.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';

import { launchBrowser, serveSite } from './browser.mjs';

const [folder, nativeBenchmarks] = process.argv.slice(2);
const fibCalls = (2 * 1346269 - 1) / (2 * 121393 - 1);
const binomCalls = (2 * 2704156 - 1) / (2 * 184756 - 1);
const perNLogN = (n) => n * Math.log2(n);
const kNativeReadings = 1000; // the native stopwatch benchmark times batches of this many readings

// The native benchmarks' medians in seconds, by name.
function nativeMedians(names) {
  const printed = execFileSync(nativeBenchmarks, [`--benchmark_filter=^(${names.join('|')})/`], {
    encoding: 'utf8',
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  // biome-ignore lint/suspicious/noControlCharactersInRegex: the colours' escape sequences of the benchmarks
  const out = printed.replace(/\x1b\[[0-9;]*m/g, '');
  return Object.fromEntries(
    names.map((name) => {
      const [, time, unit] = new RegExp(`^${name}/\\S*_median\\s+([\\d.]+) (ns|us|ms)`, 'm').exec(out);
      return [name, Number(time) / { ns: 1e9, us: 1e6, ms: 1e3 }[unit]];
    }),
  );
}

test('the forms grow in the browser as natively, and cost about as much', async () => {
  const server = await serveSite(folder);
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    const r = await (await page.waitForFunction(() => window.benchResult, { timeout: 240000 })).jsonValue();
    const figures = {
      'FIBREK(30)/FIBREK(25)': [r.fibrek.large / r.fibrek.small, 0.8 * fibCalls, 1.2 * fibCalls],
      'BINOMREK1(24,12)/BINOMREK1(20,10)': [r.binomrek1.large / r.binomrek1.small, 0.8 * binomCalls, 1.2 * binomCalls],
      'QSREK1 per n·log2 n, 16000/1000': [
        r.qsrek1.large / perNLogN(16000) / (r.qsrek1.small / perNLogN(1000)),
        0.75,
        1.33,
      ],
    };
    for (const [name, [ratio, low, high]] of Object.entries(figures)) {
      console.log(`${name}: ${ratio.toFixed(3)} (bounds ${low.toFixed(3)}..${high.toFixed(3)})`);
    }
    console.log(
      `FIBREK(30) in the browser: ${r.fibrek.large.toFixed(2)} ms; a stopwatch reading ${(r.stopwatch * 1e6).toFixed(2)} ns`,
    );
    if (nativeBenchmarks) {
      const native = nativeMedians(['BM_FIBREK/30', 'BM_ELTELTSZMP']);
      const fibrek = r.fibrek.large / (native['BM_FIBREK/30'] * 1e3);
      const reading = r.stopwatch / ((native.BM_ELTELTSZMP / kNativeReadings) * 1e3);
      // FIBREK(30) is told, not held: each call costs the engine's own frame and stack check,
      // and its time moves by half with where the engine places the code.
      console.log(`FIBREK(30): the browser takes ${fibrek.toFixed(2)} times the native time`);
      console.log(`a stopwatch reading: the browser takes ${reading.toFixed(2)} times the native time`);
      figures['a stopwatch reading, browser / native'] = [reading, 0, 3];
    }
    for (const [name, [ratio, low, high]] of Object.entries(figures)) {
      assert.ok(ratio >= low && ratio <= high, `${name} = ${ratio} outside ${low}..${high}`);
    }
  } finally {
    await browser.close();
    server.close();
  }
});
