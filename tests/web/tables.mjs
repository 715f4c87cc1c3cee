// The timing programs' tables, from the page's terminal and from the native programs' output.
import { execFileSync } from 'node:child_process';
import path from 'node:path';

import { endedWith, screenRows, typeKeys, waitFor } from './main_paths.mjs';
import { inHungarian, waitForPanel } from './panel.mjs';

// The table's rows as arrays of cells.
export const tableRows = (lines) =>
  lines.filter((line) => /^ +\d+ +\|/.test(line)).map((line) => line.split('|').map(Number));

// Every line the terminal has shown, the rows scrolled off the screen included.
const shownLines = (page) =>
  page.evaluate(() => {
    const buffer = term.buffer.active;
    return Array.from({ length: buffer.length }, (_, y) => buffer.getLine(y).translateToString(true).trimEnd());
  });

// The rows of the program's table in the page, answered `answer` at its prompt; `rows` rows.
export async function browserTable(browser, base, program, answer, rows) {
  const page = await browser.newPage();
  await page.goto(inHungarian(`${base}?program=${program}`));
  await waitForPanel(page);
  await waitFor('the prompt', async () => (await screenRows(page))[3].includes(':'), 20000, page);
  await typeKeys(page, `${answer}\r`);
  const table = async () => tableRows(await shownLines(page));
  await waitFor('the table', async () => (await table()).length === rows, 60000 + rows * 5000, page);
  const shown = await table();
  await typeKeys(page, ' ');
  await waitFor('the end', async () => (await endedWith(page)) !== null, 10000, page);
  await page.close();
  return shown;
}

// The rows of the native program's table, answered `answer` at its prompt.
export function nativeTable(nativeBin, program, answer) {
  const out = execFileSync(path.join(nativeBin, program), [], { input: `${answer}\n\n`, encoding: 'latin1' });
  return tableRows(out.split('\n'));
}
