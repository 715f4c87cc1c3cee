// The browser's timing tables tell the figures the native tables do: FIBITE's time per run
// within 3 times the native one (the clock and the timing loop cost as little as natively),
// and the three QuickSort forms within 15 % of each other, as natively.
// Usage: node tables_test.mjs SITE_FOLDER NATIVE_BIN_FOLDER
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { test } from 'node:test';

import { servedSite } from './browser.mjs';
import { endedWith, screenRows, typeKeys, waitFor } from './main_paths.mjs';
import { inHungarian } from './panel.mjs';

const [site, nativeBin] = process.argv.slice(2);

let browser, base;
servedSite(site, (served) => {
  ({ browser, base } = served);
});

// The table's rows as arrays of cells, from the screen or the native program's plain output.
const tableRows = (lines) => lines.filter((line) => /^ +\d+ +\|/.test(line)).map((line) => line.split('|').map(Number));

// The rows of the program's table in the browser, answered `answer` at its prompt.
async function browserTable(program, answer, rows) {
  const page = await browser.newPage();
  await page.goto(inHungarian(`${base}?program=${program}`));
  await page.waitForFunction(() => document.body.dataset.files !== undefined);
  await page.focus('#terminal textarea');
  await waitFor('the prompt', async () => (await screenRows(page))[3].includes(':'), 20000, page);
  await typeKeys(page, answer + '\r');
  await waitFor('the table', async () => tableRows(await screenRows(page)).length === rows, 120000, page);
  const table = tableRows(await screenRows(page));
  await typeKeys(page, ' ');
  await waitFor('the end', async () => (await endedWith(page)) !== null, 10000, page);
  await page.close();
  return table;
}

function nativeTable(program, answer) {
  const out = execFileSync(path.join(nativeBin, program), [], { input: `${answer}\n\n`, encoding: 'latin1' });
  return tableRows(out.split('\n'));
}

const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

test('FIBITE takes as little per run in the browser as natively', async () => {
  const [web, native] = [await browserTable('Fibbench', '4', 5), nativeTable('Fibbench', '4')];
  const ratio = median(web.map((row, i) => row[4] / native[i][4]));
  console.log(
    `FIBITE per run, browser: ${web.map((r) => r[4]).join(' ')}; native: ${native.map((r) => r[4]).join(' ')}`,
  );
  console.log(`browser / native: ${ratio.toFixed(2)} (at most 3)`);
  assert.ok(ratio <= 3, `FIBITE takes ${ratio} times the native time`);
});

// Each form is timed for a second of its own, one after the other, so a busy moment of the
// machine can fall on one of them: the table is taken again, up to three times.
test('the three QuickSort forms take the same time in the browser', async () => {
  const tables = [];
  for (let attempt = 0; attempt < 3; attempt++) {
    const [, , , rek1, rek2, ite] = (await browserTable('Partbench', '2', 2))[1];
    console.log(`QuickSort of 2000 values in the browser: QSREK1 ${rek1}, QSREK2 ${rek2}, QSITE ${ite}`);
    tables.push(`${rek1} ${rek2} ${ite}`);
    if (Math.max(rek1, rek2, ite) <= 1.15 * Math.min(rek1, rek2, ite)) return;
  }
  assert.fail(`more than 15 % apart in every table: ${tables.join('; ')}`);
});
