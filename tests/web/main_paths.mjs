// Reads the programs' main paths (tests/e2e/main_paths.txt) and plays one in the page, its
// screen steps against the expected screens (tests/screens; UPDATE_SCREENS=1 rewrites them).
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const screens = path.join(path.dirname(fileURLToPath(import.meta.url)), '../screens');
const mask = '~';

function unquote(text, where) {
  const match = /^"((?:[^"\\]|\\.)*)"$/.exec(text.trim());
  if (!match) throw new Error(`${where}: a quoted text expected`);
  return match[1].replace(/\\(x[0-9a-fA-F]{2}|.)/g, (_, e) =>
    e[0] === 'x' ? String.fromCharCode(parseInt(e.slice(1), 16)) : ({ r: '\r', n: '\n', e: '\x1b' }[e] ?? e),
  );
}

// [{ program, steps: [{ kind, row, text, name, status, ms, english }] }]; `english` is the step's English
// keys or text where they differ.
export function readMainPaths(file) {
  const cases = [];
  for (const [index, line] of fs.readFileSync(file, 'utf8').split('\n').entries()) {
    const where = `${file}:${index + 1}`;
    if (line.trim() === '' || line.startsWith('#')) continue;
    const [kind, rest = ''] = [line.slice(0, line.indexOf(' ')), line.slice(line.indexOf(' ') + 1)];
    const steps = cases[cases.length - 1]?.steps;
    if (kind === 'program') cases.push({ program: rest.trim(), steps: [] });
    else if (kind === 'en') steps[steps.length - 1].english = unquote(rest, where);
    else steps.push(step(kind, rest, where));
  }
  return cases;
}

// A step of a main path from its line: the kind, and what the rest of the line gives.
function step(kind, rest, where) {
  if (kind === 'send') return { kind, text: unquote(rest, where) };
  if (kind === 'status') return { kind, status: Number(rest) };
  if (kind === 'pause') return { kind, ms: Number(rest) };
  if (kind === 'screen') return { kind, name: rest.trim() };
  const [, row, text] = /^(\d+) (.*)$/.exec(rest) ?? [];
  if (kind !== 'wait' || row === undefined) throw new Error(`${where}: unknown step`);
  return { kind, row: Number(row), text: unquote(text, where) };
}

// Keys as a user types them: Enter, Escape and Ctrl-C as keys, the rest as typed text.
export async function typeKeys(page, text) {
  for (const ch of text) {
    if (ch === '\r') await page.keyboard.press('Enter');
    else if (ch === '\x1b') await page.keyboard.press('Escape');
    else if (ch === '\x03') {
      await page.keyboard.down('Control');
      await page.keyboard.press('c');
      await page.keyboard.up('Control');
    } else await page.keyboard.type(ch);
  }
}

export const screenRows = (page) =>
  page.evaluate(() => {
    const buffer = editionPage.term.buffer.active;
    return Array.from({ length: 25 }, (_, y) =>
      buffer
        .getLine(buffer.baseY + y)
        .translateToString(true)
        .trimEnd(),
    );
  });

export const screenText = async (page) =>
  (await screenRows(page)).map((row, i) => `${String(i + 1).padStart(2)}|${row}`).join('\n');

// Polls check until it holds; a timeout names what was awaited and shows the page's screen.
export async function waitFor(what, check, timeoutMs, page = null) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    if (await check()) return;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}${page ? `\n${await screenText(page)}` : ''}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

export const endedWith = (page) =>
  page.evaluate(() => (document.body.dataset.state === 'ended' ? Number(document.body.dataset.status) : null));

// An expected screen: 25 rows, a mask standing for any one character (a blank too).
const screenFile = (name, language) => path.join(screens, `${name}.${language}.txt`);

function readScreen(file) {
  if (!fs.existsSync(file)) return null;
  const rows = fs.readFileSync(file, 'utf8').split('\n').slice(0, 25);
  return Array.from({ length: 25 }, (_, y) => rows[y] ?? '');
}

function rowMatches(expected, shown) {
  const want = Array.from(expected);
  const got = Array.from(shown);
  for (let x = 0; x < Math.max(want.length, got.length); x++) {
    const w = want[x] ?? ' ';
    if (w !== mask && w !== (got[x] ?? ' ')) return false;
  }
  return true;
}

const screenMatches = (expected, shown) => expected?.every((row, y) => rowMatches(row, shown[y])) ?? false;

function screenDifference(expected, shown) {
  if (expected === null) return 'no expected screen (UPDATE_SCREENS=1 writes it)';
  return expected
    .flatMap((row, y) =>
      rowMatches(row, shown[y])
        ? []
        : [`row ${y + 1} expected ${JSON.stringify(row)}`, `row ${y + 1}    shown ${JSON.stringify(shown[y])}`],
    )
    .join('\n');
}

// The screen seen, keeping the masks of the file it replaces.
function rewriteScreen(file, shown) {
  const old = readScreen(file) ?? [];
  const rows = shown.map((row, y) => {
    const masks = Array.from(old[y] ?? '');
    const cells = Array.from(row.padEnd(masks.length));
    return cells
      .map((c, x) => (masks[x] === mask ? mask : c))
      .join('')
      .trimEnd();
  });
  fs.writeFileSync(file, `${rows.join('\n')}\n`);
}

// The console's attribute (background << 4 | text colour) of every cell; the ANSI order of the
// terminal's palette swaps blue and red, cyan and yellow, and the default colours are the
// console's normal ones.
export const screenColours = (page) =>
  page.evaluate(() => {
    const order = [0, 4, 2, 6, 1, 5, 3, 7];
    const colour = (index, isDefault, normal) => (isDefault ? normal : order[index & 7] | (index & 8));
    const buffer = editionPage.term.buffer.active;
    return Array.from({ length: 25 }, (_, y) => {
      const line = buffer.getLine(buffer.baseY + y);
      return Array.from({ length: 80 }, (_, x) => {
        const cell = line.getCell(x);
        return (
          (colour(cell.getBgColor(), cell.isBgDefault(), 0) << 4) | colour(cell.getFgColor(), cell.isFgDefault(), 7)
        );
      });
    });
  });

// A colours file (NAME.LANGUAGE.colours.txt, where colours matter): a legend line (".=07 #=0f"),
// then a row of symbols a screen row, the first symbol beyond a row's end. A blank's text
// colour is not seen: only its background counts.
function readColours(file) {
  if (!fs.existsSync(file)) return null;
  const [legendLine, ...rows] = fs.readFileSync(file, 'utf8').split('\n');
  const legend = legendLine.split(' ').map((entry) => [entry[0], parseInt(entry.slice(2), 16)]);
  return { legend, rows: Array.from({ length: 25 }, (_, y) => rows[y] ?? '') };
}

function coloursDifference(map, shown, colours) {
  const attribute = new Map(map.legend);
  for (let y = 0; y < 25; y++) {
    const cells = Array.from(shown[y]);
    for (let x = 0; x < 80; x++) {
      const expected = attribute.get(map.rows[y][x] ?? map.legend[0][0]);
      const blank = (cells[x] ?? ' ') === ' ';
      const seen = colours[y][x];
      if (expected !== undefined && (blank ? (expected & 0xf0) === (seen & 0xf0) : expected === seen)) continue;
      const hex = (n) => (n ?? 0).toString(16).padStart(2, '0');
      return `row ${y + 1} column ${x + 1}: shown ${hex(seen)}, expected ${hex(expected)}`;
    }
  }
  return '';
}

// Blank cells take the first legend entry of their background.
function rewriteColours(file, map, shown, colours) {
  const legend = [...map.legend];
  const symbolFor = (attr, blank) => {
    const found = legend.find(([, a]) => (blank ? (a & 0xf0) === (attr & 0xf0) : a === attr));
    if (found) return found[0];
    legend.push(['.#*+o%@&=-:x'[legend.length], attr]);
    return legend[legend.length - 1][0];
  };
  const rows = colours.map((row, y) => {
    const cells = Array.from(shown[y]);
    const symbols = row.map((attr, x) => symbolFor(attr, (cells[x] ?? ' ') === ' ')).join('');
    return symbols.replace(new RegExp(`\\${legend[0][0]}+$`), '');
  });
  const legendLine = legend.map(([symbol, attr]) => `${symbol}=${attr.toString(16).padStart(2, '0')}`).join(' ');
  fs.writeFileSync(file, `${legendLine}\n${rows.join('\n')}\n`);
}

// What differs from the screen's files, '' when nothing does.
async function screenFailure(page, name, language) {
  const file = screenFile(name, language);
  const expected = readScreen(file);
  const shown = await screenRows(page);
  if (!screenMatches(expected, shown)) return `${file}\n${screenDifference(expected, shown)}`;
  const coloursFile = path.join(screens, `${name}.${language}.colours.txt`);
  const map = readColours(coloursFile);
  const difference = map === null ? '' : coloursDifference(map, shown, await screenColours(page));
  return difference === '' ? '' : `${coloursFile}\n${difference}`;
}

async function expectScreen(page, name, language) {
  if (process.env.UPDATE_SCREENS === '1') {
    await new Promise((resolve) => setTimeout(resolve, 500));
    const shown = await screenRows(page);
    rewriteScreen(screenFile(name, language), shown);
    const coloursFile = path.join(screens, `${name}.${language}.colours.txt`);
    const map = readColours(coloursFile);
    if (map !== null) rewriteColours(coloursFile, map, shown, await screenColours(page));
    return;
  }
  try {
    await waitFor(name, async () => (await screenFailure(page, name, language)) === '', 20000);
  } catch {
    throw new Error(await screenFailure(page, name, language));
  }
}

// Plays the case on a page where its program has just started; throws on the first mismatch.
// In English, a step's English keys or text stand for its own where it has them.
export async function playMainPath(page, { program, steps }, { english = false } = {}) {
  for (const played of steps) {
    const step = english && played.english !== undefined ? { ...played, text: played.english } : played;
    const where = `${program}, ${step.kind} ${step.row ?? ''} ${JSON.stringify(step.text ?? step.name ?? step.status)}`;
    try {
      if (step.kind === 'send') await typeKeys(page, step.text);
      else if (step.kind === 'pause') await new Promise((resolve) => setTimeout(resolve, step.ms));
      else if (step.kind === 'wait') {
        await waitFor(where, async () => (await screenRows(page))[step.row - 1].includes(step.text), 60000);
      } else if (step.kind === 'status') {
        await waitFor(where, async () => (await endedWith(page)) !== null, 20000);
        const status = await endedWith(page);
        if (status !== step.status) throw new Error(`ended with ${status}`);
      } else {
        await expectScreen(page, step.name, english ? 'en' : 'hu');
      }
    } catch (error) {
      throw new Error(`${where}: ${error.message}\n${await screenText(page)}`);
    }
  }
}
