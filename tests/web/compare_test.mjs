// Runs compared under the chart: this browser's earlier runs of a table and CSV files from
// elsewhere on one chart, downloaded as SVG and PNG; a file that is no table refused with why;
// the projector's view of the terminal and the chart together.
// Usage: node compare_test.mjs SITE_FOLDER NATIVE_BIN_FOLDER
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { assertAccessible } from './accessible.mjs';
import { scratchFolder, servedSite } from './browser.mjs';
import { screenRows, typeKeys, waitFor } from './main_paths.mjs';
import { catchDownloads, downloaded, openPage } from './panel.mjs';

const [site, nativeBin] = process.argv.slice(2);
const scratch = scratchFolder('web-compare-');

let browser, base;
servedSite(site, (served) => {
  ({ browser, base } = served);
});

const screenHolds = (page, pattern) => async () => (await screenRows(page)).some((row) => pattern.test(row));
const keptRuns = (page) => page.$$eval('.compare-runs li', (items) => items.length);

// A Choosebench table of N = n run to its end in the page, kept as a run once its files are stored.
async function runTable(page, n, runsBefore) {
  await waitFor('the prompt', screenHolds(page, /N \[1\.\.25\]:/), 20000, page);
  await typeKeys(page, `${n}\r`);
  await waitFor('the run kept', async () => (await keptRuns(page)) === runsBefore + 1, 90000, page);
}

// The native Choosebench's --csv file, as another machine's would be.
function nativeCsv(n) {
  const folder = fs.mkdtempSync(path.join(scratch, 'native-'));
  execFileSync(path.join(nativeBin, 'Choosebench'), ['--csv', 't.csv'], {
    cwd: folder,
    input: `${n}\n\n`,
    env: { ...process.env, LANGUAGE: 'hu' },
    stdio: ['pipe', 'ignore', 'ignore'],
  });
  return fs.readFileSync(path.join(folder, 't.csv'));
}

async function uploadCsv(page, name, bytes) {
  const file = path.join(fs.mkdtempSync(path.join(scratch, 'upload-')), name);
  fs.writeFileSync(file, bytes);
  await (await page.$('#compare-upload')).uploadFile(file);
}

// Run in the page: the series of a comparison's SVG, each with its forms and points.
function seriesOf(text) {
  const svg = new DOMParser().parseFromString(text, 'image/svg+xml');
  if (svg.querySelector('parsererror') !== null) return null;
  return [...svg.querySelectorAll('g.series')].map((series) => ({
    name: series.getAttribute('data-series'),
    forms: [...series.querySelectorAll('g.form')].map((form) => form.querySelectorAll('.point').length),
  }));
}

// A PNG's width and height, from its header.
function pngSize(bytes) {
  assert.deepEqual([...bytes.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], 'a PNG');
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

test('two runs of Choosebench and an uploaded CSV on one chart, as SVG and PNG, and the chart as PNG', async () => {
  const other = await openPage(browser, `${base}?program=Choosebench`); // a tab open meanwhile
  const page = await openPage(browser, `${base}?program=Choosebench`);
  await catchDownloads(page);
  await runTable(page, 2, 0);
  await typeKeys(page, 'x');
  await page.waitForSelector('#restart:not([hidden])');
  await page.click('#restart');
  await runTable(page, 3, 1);

  await page.click('#chart-panel .chart-png');
  const chartPng = pngSize(await downloaded(page, 'Choosebench.png'));
  const shown = await page.$eval('#chart-panel > img', (image) => ({
    width: image.naturalWidth,
    height: image.naturalHeight,
  }));
  assert.deepEqual(chartPng, { width: shown.width * 2, height: shown.height * 2 }, 'the chart shown, twice its size');

  await uploadCsv(page, 'Anna gépe.csv', nativeCsv(4));
  await waitFor('the upload listed', async () => (await keptRuns(page)) === 3, 10000, page);
  for (const box of await page.$$('.compare-runs input:not(:checked)')) await box.click();
  await page.waitForFunction(() => document.querySelectorAll('.compare-runs input:checked').length === 3, {
    polling: 100,
  });
  await page.click('.compare-svg');
  // The chart drawn for the three may come after a drawing of fewer: the download is the last.
  let series = [];
  await waitFor(
    'three series',
    async () => {
      await page.evaluate(() => {
        window.downloads = {};
      });
      await page.click('.compare-svg');
      const svg = (await downloaded(page, 'Choosebench összehasonlítás.svg')).toString('utf8');
      series = await page.evaluate(seriesOf, svg);
      return series?.length === 3;
    },
    10000,
    page,
  );
  const names = series.map((one) => one.name);
  assert.ok(
    names.some((name) => /^Choosebench · .+ · K = 0…2$/.test(name)),
    names.join(' | '),
  );
  assert.ok(
    names.some((name) => /^Choosebench · .+ · K = 0…3$/.test(name)),
    names.join(' | '),
  );
  assert.ok(names.includes('Anna gépe.csv · K = 0…4'), names.join(' | '));
  for (const one of series) {
    const rows = Number(one.name.at(-1)) + 1;
    assert.equal(one.forms.length, 3, `${one.name}: the three forms`);
    for (const points of one.forms) assert.ok(points > 0 && points <= rows, `${one.name}: ${points} points`);
  }
  await page.click('.compare-png');
  const comparisonPng = pngSize(await downloaded(page, 'Choosebench összehasonlítás.png'));
  assert.equal(comparisonPng.width, 2 * 860);
  await assertAccessible(page, 'the comparison');

  // Kept by the browser: a page opened later lists them again, the dates in its language.
  await page.click('button[data-language="en"]');
  const english = await page.$$eval('.compare-runs .run-name', (names) => names.map((name) => name.textContent));
  assert.equal(english.length, 3);
  assert.equal(await page.$eval('.compare h3', (heading) => heading.textContent), 'Runs compared');
  await page.close();

  await waitFor('the other tab hears of the runs', async () => (await keptRuns(other)) === 2, 10000, other);
  await other.close();

  // Kept by the browser: a page opened later offers them before its table has a chart.
  const later = await openPage(browser, `${base}?program=Choosebench`);
  await waitFor('the prompt', screenHolds(later, /N \[1\.\.25\]:/), 20000, later);
  await later.waitForSelector('#files .compare-open:not([hidden])', { polling: 100 });
  await later.click('#files .compare-open');
  assert.equal(await keptRuns(later), 2, 'the two runs, not the upload');
  assert.equal(await later.$eval('#chart-panel > img', (image) => image.getClientRects().length), 0, 'no chart yet');
  for (const box of await later.$$('.compare-runs input')) await box.click();
  await later.waitForFunction(() => !document.querySelector('.compare-chart').hidden, { polling: 100 });
  await assertAccessible(later, 'the kept runs before a table');
  await later.close();
});

test('a file that is no table of the programs is refused, saying why, and the chart stays whole', async () => {
  const page = await openPage(browser, `${base}?program=Choosebench&lang=hu`);
  await waitFor('the prompt', screenHolds(page, /N \[1\.\.25\]:/), 20000, page);
  await typeKeys(page, '1\r');
  await page.waitForFunction(() => document.querySelector('#chart-panel > img')?.src, { polling: 100 });
  const message = () => page.$eval('.compare-message', (p) => p.textContent);
  const cases = [
    ['pontosvesszős.csv', 'K;hívDb1;Rek1-idő;Rek1-idő (s)\r\n0;1;0.1;1e-05\r\n', /nem a programok táblázata/],
    [
      'rövid sor.csv',
      'K,Rek1-idő,Rek1-idő (s)\r\n0,0.1,1e-05\r\n1,0.2\r\n',
      /„rövid sor\.csv” 3\. sorában nem annyi mező/,
    ],
    ['betű.csv', 'K,Rek1-idő,Rek1-idő (s)\r\n0,0.1,x\r\n', /„betű\.csv” 2\. sorában nem szám áll/],
    ['fejléc.csv', 'K,Rek1-idő,Rek1-idő (s)\r\n', /nincs mérés/],
    // Larger than the module's stack: read whole to its faulty last row.
    [
      'hosszú.csv',
      `K,Rek1-idő,Rek1-idő (s)\r\n${'1,0.1,1e-05\r\n'.repeat(200000)}1,0.1\r\n`,
      /„hosszú\.csv” 200002\. sorában nem annyi mező/,
    ],
    ['latin2.csv', Buffer.from([0x4b, 0x2c, 0xe9, 0x0d, 0x0a]), /nem UTF-8/],
  ];
  for (const [name, text, expected] of cases) {
    await uploadCsv(page, name, text);
    await waitFor(`the refusal of ${name}`, async () => expected.test(await message()), 10000, page);
    assert.match(await message(), /Nem került be az összehasonlításba\.$/);
  }
  const listed = await page.$$eval('.compare-runs .run-name', (names) => names.map((name) => name.textContent));
  assert.deepEqual(
    listed.filter((name) => cases.some(([file]) => name.startsWith(file))),
    [],
    'nothing taken',
  );
  assert.equal(await page.$eval('.compare-chart', (figure) => figure.hidden), true, 'no comparison drawn');
  await page.click('button[data-language="en"]');
  assert.match(await message(), /^“latin2\.csv” is not text in UTF-8.* It was not added to the comparison\.$/);
  await assertAccessible(page, 'the refusal');
  await page.close();
});

test('the projector’s view holds the terminal and the chart, wholly in view, and nothing else', async () => {
  const page = await openPage(browser, `${base}?program=Choosebench`);
  await page.setViewport({ width: 1366, height: 768 });
  await waitFor('the prompt', screenHolds(page, /N \[1\.\.25\]:/), 20000, page);
  await typeKeys(page, '2\r');
  await page.waitForFunction(() => document.querySelector('#chart-panel > img')?.src, { polling: 100 });
  await page.click('#chart-panel .projector');
  await page.waitForFunction(() => document.fullscreenElement === document.documentElement, { polling: 100 });
  const view = await page.evaluate(() => {
    const inView = (element) => {
      const box = element.getBoundingClientRect();
      return box.width > 0 && box.top >= 0 && box.left >= 0 && box.bottom <= innerHeight && box.right <= innerWidth;
    };
    const shown = (selector) => document.querySelector(selector).getClientRects().length > 0;
    const terminal = document.querySelector('#terminal .xterm-screen').getBoundingClientRect();
    const chart = document.querySelector('#chart-panel > img').getBoundingClientRect();
    return {
      terminal: inView(document.querySelector('#terminal .xterm-screen')),
      chart: inView(document.querySelector('#chart-panel > img')),
      sideBySide: terminal.right <= chart.left,
      others: ['#programs', '#files', '#controls', '.compare'].filter(shown),
      focused: document.activeElement === document.querySelector('#terminal textarea'),
    };
  });
  assert.deepEqual(view, { terminal: true, chart: true, sideBySide: true, others: [], focused: true });
  await page.evaluate(() => document.exitFullscreen());
  await page.waitForFunction(() => document.body.dataset.view === undefined, { polling: 100 });
  assert.equal(await page.$eval('#files', (files) => files.getClientRects().length > 0), true, 'the page as before');
  await page.close();
});
