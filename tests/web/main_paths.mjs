// Reads the programs' main paths (tests/e2e/main_paths.txt) and plays one in the page.
import fs from 'node:fs';

function unquote(text, where) {
  const match = /^"((?:[^"\\]|\\.)*)"$/.exec(text.trim());
  if (!match) throw new Error(`${where}: a quoted text expected`);
  return match[1].replace(/\\(x[0-9a-fA-F]{2}|.)/g, (_, e) =>
    e[0] === 'x' ? String.fromCharCode(parseInt(e.slice(1), 16)) : ({ r: '\r', n: '\n', e: '\x1b' }[e] ?? e),
  );
}

// [{ program, steps: [{ kind, row, text, status, english }] }]; `english` is the step's English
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
  const [, row, text] = /^(\d+) (.*)$/.exec(rest) ?? [];
  if (!['wait', 'row', 'start'].includes(kind) || row === undefined) throw new Error(`${where}: unknown step`);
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

// Plays the case on a page where its program has just started; throws on the first mismatch.
// In English, a step's English keys or text stand for its own where it has them.
export async function playMainPath(page, { program, steps }, { english = false } = {}) {
  for (const played of steps) {
    const step = english && played.english !== undefined ? { ...played, text: played.english } : played;
    const where = `${program}, ${step.kind} ${step.row ?? ''} ${JSON.stringify(step.text ?? step.status)}`;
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
        const row = (await screenRows(page))[step.row - 1];
        const holds = step.kind === 'row' ? row === step.text : row.startsWith(step.text);
        if (!holds) throw new Error(`row ${step.row} is ${JSON.stringify(row)}`);
      }
    } catch (error) {
      throw new Error(`${where}: ${error.message}\n${await screenText(page)}`);
    }
  }
}
