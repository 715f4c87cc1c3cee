// Scanbench in headless Chromium offers only the length whose recursions this worker's stack
// holds, runs all five demonstrations at it, and a deeper recursion that still overflows ends
// as error stop 202 at the place it ran out, with the page usable.
// Usage: node recursion_test.mjs SITE_FOLDER
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { servedSite } from './browser.mjs';
import { endedWith, screenRows, typeKeys, waitFor } from './main_paths.mjs';
import { inHungarian, waitForPanel } from './panel.mjs';

const [site] = process.argv.slice(2);
const kPrompt = /^Sorozathossz \[11\.\.(\d+)\]:$/;

let browser, base;
servedSite(site, (served) => {
  ({ browser, base } = served);
});

// Scanbench at its prompt; `deepestRecursion` replaces the measured depth.
async function scanbench(deepestRecursion) {
  const page = await browser.newPage();
  if (deepestRecursion) {
    await page.evaluateOnNewDocument((depth) => {
      const post = Worker.prototype.postMessage;
      Worker.prototype.postMessage = function postMessage(message, ...rest) {
        return post.call(this, message?.type === 'run' ? { ...message, deepestRecursion: depth } : message, ...rest);
      };
    }, deepestRecursion);
  }
  await page.goto(inHungarian(`${base}?program=Scanbench`));
  await waitForPanel(page);
  await waitFor('the length prompt', async () => kPrompt.test((await screenRows(page))[2]), 30000, page);
  return page;
}

// The name of the module's function whose code holds the byte at `offset`, from its code
// section and the function names of its name section.
function functionAt(module, offset) {
  let p = 8;
  const leb = () => {
    let value = 0;
    for (let shift = 0; ; shift += 7) {
      const byte = module[p++];
      value += (byte & 0x7f) * 2 ** shift;
      if (byte < 0x80) return value;
    }
  };
  const readName = () => {
    const length = leb();
    const text = module.subarray(p, p + length).toString();
    p += length;
    return text;
  };
  let imported = 0;
  let index = -1;
  const names = new Map();
  while (p < module.length) {
    const id = module[p++];
    const size = leb();
    const end = p + size;
    if (id === 2) {
      for (let n = leb(); n > 0; --n) {
        readName();
        readName();
        const kind = module[p++];
        if (kind !== 0) throw new Error('only functions are imported');
        leb();
        ++imported;
      }
    } else if (id === 10) {
      for (let n = leb(), i = 0; i < n; ++i) {
        const length = leb();
        if (offset >= p && offset < p + length) index = imported + i;
        p += length;
      }
    } else if (id === 0 && readName() === 'name') {
      while (p < end) {
        const sub = module[p++];
        const subEnd = leb() + p;
        if (sub === 1) {
          for (let n = leb(); n > 0; --n) names.set(leb(), readName());
        }
        p = subEnd;
      }
    }
    p = end;
  }
  return names.get(index);
}

const rowWith = (page, text) => async () => (await screenRows(page)).some((row) => row.includes(text));

test('the length offered is what the stack holds, and all five demonstrations run at it', async () => {
  const page = await scanbench();
  const rows = await screenRows(page);
  const offered = Number(kPrompt.exec(rows[2])[1]);
  console.log(`Scanbench offers up to ${offered} elements`);
  assert.ok(offered >= 2000 && offered < 100000, rows.join('\n'));
  assert.equal(rows[3], '(A böngésző vermében legfeljebb ennyi fér el.)');
  await typeKeys(page, `${offered + 1}\r`);
  await waitFor('the prompt again', async () => kPrompt.test((await screenRows(page))[4]), 20000, page);
  await typeKeys(page, `${offered}\r`);
  for (const pass of ['search', 'search', 'search', 'mix', 'mix']) {
    if (pass === 'search') {
      await waitFor('the question', rowWith(page, 'A keresettet megtaláljuk?'), 20000, page);
      await typeKeys(page, 'n');
    } else {
      await waitFor('the degree prompt', rowWith(page, 'Rendezetlenségi fok'), 20000, page);
      await typeKeys(page, '\r');
    }
    await waitFor('the end of the pass', rowWith(page, 'Space-re kilép.'), 120000, page);
    await typeKeys(page, ' ');
  }
  await waitFor('the end', async () => (await endedWith(page)) !== null, 20000, page);
  assert.equal(await endedWith(page), 0);
  await page.close();
});

test('a recursion deeper than the stack holds is error stop 202 where it ran out, and the page goes on', async () => {
  const page = await scanbench(200000);
  assert.equal((await screenRows(page))[2], 'Sorozathossz [11..100000]:');
  await typeKeys(page, '100000\r');
  await waitFor('the question', rowWith(page, 'A keresettet megtaláljuk?'), 20000, page);
  await typeKeys(page, 'n');
  await waitFor('the error stop', async () => (await endedWith(page)) !== null, 60000, page);
  assert.equal(await endedWith(page), 202);
  const rows = await screenRows(page);
  const stop = rows.map((row) => /^Runtime error 202 at \$([0-9A-F]{8})$/.exec(row)).find(Boolean);
  assert.ok(stop, rows.join('\n'));
  const where = functionAt(fs.readFileSync(path.join(site, 'edition.wasm')), Number.parseInt(stop[1], 16));
  console.log(`the recursion ran out at $${stop[1]}, in ${where}`);
  assert.match(where, /^scanbench::LINELDREK\(/, 'the address is that of the recursion that ran out');
  await page.click('#restart');
  await waitFor('the prompt again', async () => kPrompt.test((await screenRows(page))[2]), 30000, page);
  await page.close();
});
