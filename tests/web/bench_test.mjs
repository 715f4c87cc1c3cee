// The growth of the measured forms in headless Chromium holds to the same bounds as natively:
// FIBREK(30)/FIBREK(25) and BINOMREK1(24,12)/BINOMREK1(20,10) within 20 % of their call
// ratios, QSREK1's time per n·log2 n at 16000 values against 1000 between 0.75 and 1.33.
// Usage: node bench_test.mjs BENCH_FOLDER [NATIVE_BENCHMARKS]; with the native benchmark
// executable it also prints the web edition's FIBREK(30) against the native one.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';

import { launchBrowser, serveSite } from './browser.mjs';

const [folder, nativeBenchmarks] = process.argv.slice(2);
const fibCalls = (2 * 1346269 - 1) / (2 * 121393 - 1);
const binomCalls = (2 * 2704156 - 1) / (2 * 184756 - 1);
const perNLogN = (n) => n * Math.log2(n);

test('the forms grow in the browser as their call counts say', async () => {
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
    console.log(`FIBREK(30) in the browser: ${r.fibrek.large.toFixed(2)} ms`);
    if (nativeBenchmarks) {
      const printed = execFileSync(nativeBenchmarks, ['--benchmark_filter=BM_FIBREK/30/'], { encoding: 'utf8' });
      // biome-ignore lint/suspicious/noControlCharactersInRegex: the colours' escape sequences of the benchmarks
      const out = printed.replace(/\x1b\[[0-9;]*m/g, '');
      const [, time, unit] = /BM_FIBREK\/30\/\S*_median\s+([\d.]+) (ns|us|ms)/.exec(out);
      const nativeMs = Number(time) / { ns: 1e6, us: 1e3, ms: 1 }[unit];
      console.log(
        `FIBREK(30) natively: ${nativeMs.toFixed(2)} ms; the browser takes ${(r.fibrek.large / nativeMs).toFixed(2)} times as long`,
      );
    }
    for (const [name, [ratio, low, high]] of Object.entries(figures)) {
      assert.ok(ratio >= low && ratio <= high, `${name} = ${ratio} outside ${low}..${high}`);
    }
  } finally {
    await browser.close();
    server.close();
  }
});
