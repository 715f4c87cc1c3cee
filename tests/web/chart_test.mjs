// The growth chart beside the terminal while a timing table measures, and the table's CSV and
// chart in the folder once it ends, shaped as the native --csv and --svg write them (the times
// differ, so the shapes are compared: columns, rows, forms, points).
// Usage: node chart_test.mjs SITE_FOLDER NATIVE_BIN_FOLDER
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { assertAccessible } from './accessible.mjs';
import { browserName, scratchFolder, servedSite } from './browser.mjs';
import { endedWith, screenRows, screenText, typeKeys, waitFor } from './main_paths.mjs';
import { catchDownloads, downloaded, openPage, rowHolds, waitForListed } from './panel.mjs';

const [site, nativeBin] = process.argv.slice(2);
const scratch = scratchFolder('web-chart-');

let browser, base;
servedSite(site, (served) => {
  ({ browser, base } = served);
});

// Run in the page, whose DOMParser reads the browser's and the native chart alike.
function svgShape(text) {
  const svg = new DOMParser().parseFromString(text, 'image/svg+xml');
  if (svg.querySelector('parsererror') !== null) return null;
  const pairs = (line) => (line?.getAttribute('points') ?? '').split(' ').filter(Boolean).length;
  return {
    title: svg.querySelector('title')?.textContent,
    forms: [...svg.querySelectorAll('g.form')].map((form) => ({
      form: form.getAttribute('data-form'),
      points: form.querySelectorAll('.point').length,
      measured: pairs(form.querySelector('polyline.measured')),
      theory: pairs(form.querySelector('polyline.theory')),
    })),
    legends: svg.querySelectorAll('g.legend').length,
    emptyTexts: [...svg.querySelectorAll('text')].filter((text) => text.textContent === '').length,
    // One unit on the time axis: each tick in seconds with its own SI prefix.
    secondsTicks: [...svg.querySelectorAll('g.y-tick text')].every((tick) => /^\d+ [pnµm]?s$/.test(tick.textContent)),
    xTicks: [...svg.querySelectorAll('g.x-tick')].map((tick) => tick.getAttribute('data-value')),
  };
}

// The rows of the table on the screen and the chart shown beside it, read at one moment.
const screenAndChart = (page) =>
  page.evaluate(async () => {
    const buffer = editionPage.term.buffer.active;
    const rows = Array.from({ length: 25 }, (_, y) => buffer.getLine(buffer.baseY + y).translateToString(true));
    const tableRows = rows.filter((row) => /^ +\d+ +\|/.test(row)).length;
    const image = document.querySelector('#chart-panel img');
    if (document.getElementById('chart-panel').hidden || !image?.src) return { tableRows, chart: null };
    try {
      return { tableRows, chart: await (await fetch(image.src)).text() };
    } catch {
      return { tableRows, chart: undefined }; // replaced by the next row's chart meanwhile
    }
  });

// CSV cells; the table's cells hold no comma or quote.
const csvRows = (text) =>
  text
    .split('\r\n')
    .filter(Boolean)
    .map((line) => line.split(','));

// What the native program writes for the same answers, in Hungarian as the page speaks it.
function nativeFiles(program, answer) {
  const folder = fs.mkdtempSync(path.join(scratch, 'native-'));
  execFileSync(path.join(nativeBin, program), ['--csv', 't.csv', '--svg', 't.svg'], {
    cwd: folder,
    input: `${answer}\n\n`,
    env: { ...process.env, LANGUAGE: 'hu' },
    stdio: ['pipe', 'ignore', 'ignore'],
  });
  return {
    csv: fs.readFileSync(path.join(folder, 't.csv'), 'utf8'),
    svg: fs.readFileSync(path.join(folder, 't.svg'), 'utf8'),
  };
}

test('the worksheet printed: the title, the table as text, the chart and the notes, no controls', async () => {
  const page = await openPage(browser, `${base}?program=Fibbench&help`);
  assert.equal(await page.$eval('#help', (help) => help.hidden), false, 'the link opens the help');
  await waitFor('the prompt', rowHolds(page, 4, ' N [0..30]:'), 20000, page);
  await typeKeys(page, '2\r');
  await waitFor('the table', async () => (await screenRows(page)).some((row) => /^ +2 \|/.test(row)), 60000, page);
  await page.waitForFunction(() => document.querySelector('#chart-panel img')?.src, { polling: 100 });
  await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
  // Only Chromium's protocol emulates print media: elsewhere the content alone is checked.
  const printed = browserName() === 'chromium';
  if (printed) await page.emulateMediaType('print');
  const sheet = await page.evaluate(() => {
    const visible = (element) => element.getClientRects().length > 0;
    const worksheet = document.getElementById('worksheet');
    return {
      shown: visible(worksheet),
      title: worksheet.querySelector('h1')?.textContent,
      table: worksheet.querySelector('pre')?.textContent,
      chart: worksheet.querySelector('img')?.src === document.querySelector('#chart-panel img').src,
      notes: worksheet.querySelectorAll('p').length,
      controls: [...document.querySelectorAll('button, input, label')].filter(visible).length,
    };
  });
  assert.equal(sheet.shown, printed);
  assert.equal(sheet.title, 'Fibbench: Fibonacci idők');
  assert.match(sheet.table, / N \| +Fib\(N\)[\s\S]*\n +2 \| +1 +\|/);
  assert.equal(sheet.chart, true);
  assert.ok(sheet.notes > 0, 'the help’s notes');
  if (printed) assert.equal(sheet.controls, 0, 'nothing of the page’s controls');
  await assertAccessible(page, printed ? 'the worksheet printed' : 'a table with its help open');
  await page.close();
});

test('Fibbench grows its chart row by row and leaves the table as CSV and SVG shaped as natively', async () => {
  const rows = 3; // N = 2: the rows 0..2, enough to see the chart grow
  const page = await openPage(browser, `${base}?program=Fibbench`);
  await waitFor('the prompt', rowHolds(page, 4, ' N [0..30]:'), 20000, page);
  assert.equal(await page.$eval('#chart-panel', (panel) => panel.hidden), true, 'no chart before the table');
  await typeKeys(page, '2\r');

  // Each chart has a point per form for each row on the screen; the next row's chart may be
  // there a moment before its row.
  const seen = new Set();
  let last = null;
  await waitFor(
    'the table with its chart',
    async () => {
      const { tableRows, chart } = await screenAndChart(page);
      if (!chart) return false;
      const shape = await page.evaluate(svgShape, chart);
      assert.ok(shape !== null, `a chart that does not parse:\n${chart}`);
      const points = shape.forms.map((form) => form.points);
      assert.deepEqual(new Set(shape.forms.map((form) => form.measured)), new Set(points));
      assert.ok(
        points.every((n) => n === tableRows || n === tableRows + 1),
        `${points} points beside ${tableRows} rows\n${await screenText(page)}`,
      );
      if (points.every((n) => n === tableRows)) seen.add(tableRows);
      last = shape;
      return tableRows === rows && seen.has(rows);
    },
    120000,
    page,
  );
  assert.deepEqual(
    [...seen].sort((a, b) => a - b),
    [1, 2, 3],
    'a chart for every row',
  );
  assert.deepEqual(
    last.forms.map((form) => form.form),
    ['FIBREK', 'FIBITE'],
  );

  // The files are stored as the program closes them, at the table's end.
  await waitForListed(page, 'the table files', (files) => 'Fibbench.csv' in files && 'Fibbench.svg' in files, 20000);
  await catchDownloads(page);
  await page.click('#file-list li[data-name="Fibbench.csv"] .download');
  const csv = (await downloaded(page, 'Fibbench.csv')).toString('utf8');
  await page.click('#file-list li[data-name="Fibbench.svg"] .download');
  const svg = (await downloaded(page, 'Fibbench.svg')).toString('utf8');
  const native = nativeFiles('Fibbench', '2');

  const [web, expected] = [csvRows(csv), csvRows(native.csv)];
  assert.deepEqual(web[0], expected[0], 'the columns');
  assert.equal(web.length, rows + 1);
  assert.equal(web.length, expected.length);
  for (let i = 1; i < web.length; ++i) {
    assert.equal(web[i].length, expected[i].length, `row ${i}`);
    assert.deepEqual(web[i].slice(0, 3), expected[i].slice(0, 3), `row ${i}: N, Fib(N), calls`);
  }
  const shape = await page.evaluate(svgShape, svg);
  assert.deepEqual(shape, await page.evaluate(svgShape, native.svg));
  assert.deepEqual(shape, last, 'the last chart shown is the chart stored');
  assert.equal(shape.emptyTexts, 0, 'no empty text');
  assert.ok(shape.secondsTicks, 'the time ticks in seconds');

  await page.focus('#terminal textarea');
  await typeKeys(page, ' ');
  await waitFor('the end', async () => (await endedWith(page)) === 0, 10000, page);
  await page.click('#restart');
  assert.equal(await page.$eval('#chart-panel', (panel) => panel.hidden), true, 'a new run starts without a chart');
  await page.close();
});
