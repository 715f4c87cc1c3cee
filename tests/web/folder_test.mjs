// The stored folder in a headless browser (WEB_BROWSER: chromium, firefox): shared by the tabs
// of one browser, changed a whole file at a time, and served by the page while a program runs.
// Usage: node folder_test.mjs SITE_FOLDER NATIVE_BIN_FOLDER
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { scratchFolder, servedSite } from './browser.mjs';
import { endedWith, screenRows, typeKeys, waitFor } from './main_paths.mjs';
import { nativeRunpack } from './native.mjs';
import {
  catchDownloads,
  deleteFile,
  downloaded,
  listed,
  openPage,
  panelMessage,
  putFile,
  rowHolds,
  stored,
  upload,
  waitForListed,
  waitForPanel,
} from './panel.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const [site, nativeBin] = process.argv.slice(2);
const scratch = scratchFolder('web-folder-');
const proba = fs.readFileSync(path.join(here, '../../samples/Proba'));

let browser, base;
servedSite(site, (served) => {
  ({ browser, base } = served);
});

const open = (program) => openPage(browser, base + (program ? `?program=${program}` : ''));

const writingCount = (page) => page.evaluate(() => editionPage.writing.size);

// Runpack in the page up to the key that starts the conversion: its output is then open.
async function runpackUpToConversion(page, input) {
  await waitFor('the prompt', rowHolds(page, 2, 'A tömörítendő fájl (Proba):'), 20000, page);
  await typeKeys(page, `${input}\r`);
  await waitFor('the conversion screen', rowHolds(page, 1, 'fájl konverziója a tömör'), 20000, page);
  await waitFor('the output open', async () => (await writingCount(page)) === 1, 20000, page);
}

describe('one folder for all tabs', () => {
  test('two tabs whose programs write two files keep both, and each panel shows the other tab’s file', async () => {
    const [a, b] = [await open('Runpack'), await open('Leafmake')];
    // Both programs have started, each with the folder as it was, before either writes.
    await runpackUpToConversion(a, '');
    await waitFor('the prompt', rowHolds(b, 2, 'Listázandó fájl (Proba):'), 20000, b);
    await typeKeys(b, '\r');
    await waitFor('Leafmake', rowHolds(b, 1, '"Proba" fájl konverziója a lapozott "Proba.page" fájlba'), 20000, b);
    await typeKeys(a, 'x');
    await waitForListed(a, 'Proba.fhk in its own tab', (files) => 'Proba.fhk' in files);
    await waitForListed(b, 'Proba.fhk in the other tab', (files) => 'Proba.fhk' in files);
    await typeKeys(b, 'x');
    await waitForListed(b, 'Proba.page in its own tab', (files) => 'Proba.page' in files);
    await waitForListed(a, 'Proba.page in the other tab', (files) => 'Proba.page' in files);
    for (const page of [a, b]) {
      await page.reload();
      await waitForPanel(page);
      const files = await listed(page);
      assert.ok(
        ['Proba', 'Proba.fhk', 'Proba.page'].every((name) => name in files),
        Object.keys(files).join(', '),
      );
    }
    await Promise.all([a.close(), b.close()]);
  });

  test('two tabs writing one name keep the file of the one that closed it last', async () => {
    const a = await open('Runpack');
    const b = await open();
    await runpackUpToConversion(a, '');
    const other = Buffer.from('a másik lapé');
    await upload(b, scratch, 'Proba.fhk', other);
    await waitForListed(a, 'the other tab’s upload', (files) => files['Proba.fhk'] === other.length);
    await typeKeys(a, 'x'); // Runpack closes its output after the upload
    const coded = nativeRunpack(nativeBin, scratch, 'Proba', proba);
    await waitForListed(b, 'Runpack’s output', (files) => files['Proba.fhk'] === coded.length);
    assert.deepEqual(await stored(b, 'Proba.fhk'), coded);
    await upload(b, scratch, 'Proba.fhk', other); // and now the upload is the last
    await waitForListed(a, 'the upload again', (files) => files['Proba.fhk'] === other.length);
    assert.deepEqual(await stored(a, 'Proba.fhk'), other);
    await Promise.all([a.close(), b.close()]);
  });
});

describe('an output over an existing one', () => {
  // Text with runs, large enough that the conversion takes a while.
  const lines = Array.from(
    { length: 1000 },
    (_, i) => `${i % 7 === 0 ? '          ' : ''}sor ${i}: ${'*'.repeat(i % 23)}\r\n`,
  );
  const input = Buffer.from(lines.join('').repeat(200));
  const old = Buffer.from('régi, teljes kimenet');
  const files = { old };
  before(() => {
    files.new = nativeRunpack(nativeBin, scratch, 'arviz.txt', input);
  });

  const ends = {
    Stop: (page) => page.click('#stop'),
    'Ctrl-C': (page) => typeKeys(page, '\x03'),
    reload: (page) => page.reload(),
  };
  const moments = {
    'open, before the conversion': { start: false, settle: false, holds: ['old'] },
    'just after the conversion started': { start: true, settle: false, holds: ['old', 'new'] },
    'after the conversion': { start: true, settle: true, holds: ['new'] },
  };
  for (const [moment, { start, settle, holds }] of Object.entries(moments)) {
    test(`Stop, Ctrl-C and a reload ${moment} leave the old file or the new one, whole`, async () => {
      const page = await open();
      await putFile(page, 'arviz.txt', input);
      const seen = [];
      for (const [end, act] of Object.entries(ends)) {
        await putFile(page, 'arviz.txt.fhk', old);
        await page.click('button[data-program="Runpack"]');
        await runpackUpToConversion(page, 'arviz.txt');
        const pressed = Date.now();
        if (start) await typeKeys(page, 'x');
        if (settle) await waitFor('the output closed', async () => (await writingCount(page)) === 0, 20000, page);
        await act(page);
        if (end === 'reload') await waitForPanel(page);
        else await waitFor('the end', async () => (await endedWith(page)) === 130, 20000, page);
        const left = await stored(page, 'arviz.txt.fhk');
        const which = Object.keys(files).find((name) => left?.equals(files[name]));
        assert.ok(
          holds.includes(which),
          `${end}: ${left?.length} bytes, ${which ?? 'neither the old nor the new file'}`,
        );
        seen.push(`${end}: ${which} (${Date.now() - pressed} ms)`);
      }
      console.log(`${moment}: ${seen.join(', ')}`);
      await page.close();
    });
  }

  test('the panel says why it leaves alone a file the program writes', async () => {
    const page = await open();
    await putFile(page, 'arviz.txt.fhk', old);
    await page.click('button[data-program="Runpack"]');
    await runpackUpToConversion(page, 'arviz.txt');
    const cases = [
      ['.download', /most írja a program: a lezárása után tölthető le/],
      ['.delete', /most írja a program: a lezárása után törölhető/],
    ];
    for (const [button, message] of cases) {
      await page.click(`#file-list li[data-name="arviz.txt.fhk"] ${button}`);
      await waitFor(`the refusal of ${button}`, async () => message.test(await panelMessage(page)), 10000, page);
    }
    await upload(page, scratch, 'arviz.txt.fhk', Buffer.from('új'), null);
    await waitFor(
      'the refused upload',
      async () => /most írja a program: nem töltöttem fel/.test(await panelMessage(page)),
      10000,
      page,
    );
    assert.deepEqual(await stored(page, 'arviz.txt.fhk'), old);
    await page.close();
  });
});

describe('a store the browser refuses', () => {
  test('the panel says why in its own words, never in the browser’s', async () => {
    const page = await open();
    // The error the store fails with, whether the storage estimate is full, and what is said.
    const cases = [
      ['QuotaExceededError', false, 'a böngésző tárhelye megtelt'],
      ['InvalidStateError', true, 'a böngésző tárhelye megtelt'], // Firefox's, at times, when full
      ['UnknownError', false, 'a böngésző tárhelye hibát jelzett'],
    ];
    for (const [error, full, says] of cases) {
      await page.evaluate(
        (error, full) => {
          editionPage.folder.write = async () => {
            throw new DOMException('A mutation operation was attempted on a database', error);
          };
          navigator.storage.estimate = async () => ({ usage: full ? 100 : 0, quota: 100 });
        },
        error,
        full,
      );
      await upload(page, scratch, 'tele.txt', Buffer.from('tele'));
      const expected = `A(z) „tele.txt” fájlt nem töltöttem fel: ${says}`;
      await waitFor(`${error}: ${says}`, async () => (await panelMessage(page)) === expected, 10000, page);
    }
    await page.close();
  });
});

describe('the panel while a program measures', () => {
  test('a download, an upload and a deletion happen at once during a measurement', async () => {
    const page = await open('Partbench');
    await waitFor('the prompt', rowHolds(page, 4, ' N [1..16]:'), 20000, page);
    await typeKeys(page, '16\r');
    await waitFor('the table', async () => (await screenRows(page)).some((r) => r.includes('-------+')), 20000, page);
    // The table measures for most of a minute: all three done while it still runs, none waited.
    const begun = Date.now();
    await catchDownloads(page);
    await page.click('#file-list li[data-name="Proba"] .download');
    assert.deepEqual(await downloaded(page, 'Proba'), proba);
    const bytes = Buffer.from('mérés közben feltöltve');
    await upload(page, scratch, 'közben.txt', bytes);
    await waitForListed(page, 'the upload', (files) => files['közben.txt'] === bytes.length);
    await deleteFile(page, 'közben.txt');
    await waitForListed(page, 'the deletion', (files) => !('közben.txt' in files));
    assert.equal(await endedWith(page), null, 'the measurement still runs');
    console.log(`download, upload and deletion during Partbench: ${Date.now() - begun} ms`);
    await page.click('#stop');
    await page.close();
  });
});

describe('a name is a name in the one folder', () => {
  const prompts = async (page) =>
    (await screenRows(page)).filter((row) => row.startsWith('A tömörítendő fájl (Proba):')).length;
  const paste = (page, text) => page.evaluate((text) => editionPage.term.paste(text), text);

  test('a typed name with a folder in it is refused at the prompt, and every program still starts', async () => {
    const page = await open('Runpack');
    await waitFor('the prompt', rowHolds(page, 2, 'A tömörítendő fájl (Proba):'), 20000, page);
    for (const typed of ['/dev/null', '/files/Proba', './Proba', '../files/Proba']) {
      const asked = await prompts(page);
      await paste(page, `${typed}\r`);
      await waitFor(`the prompt again after ${typed}`, async () => (await prompts(page)) === asked + 1, 20000, page);
    }
    await page.click('#stop');
    const names = Object.keys(await listed(page));
    assert.ok(!names.some((name) => name.includes('/')), names.join(', '));
    for (const [program, row, text] of [
      ['Rectrace', 4, 'N [0..20]:'],
      ['Leafmake', 2, 'Listázandó fájl (Proba):'],
    ]) {
      await page.click(`button[data-program="${program}"]`);
      await waitFor(`${program}’s prompt`, rowHolds(page, row, text), 20000, page);
      await page.click('#stop');
    }
    await page.close();
  });

  test('the folder stores no slashed name, and none of the files stored together with one', async () => {
    const page = await open();
    const refused = await page.evaluate(async () => {
      const bytes = () => new Uint8Array([1, 2, 3]);
      try {
        await editionPage.folder.writeAll([
          { name: 'jo.csv', bytes: bytes() },
          { name: '../jo.svg', bytes: bytes() },
        ]);
        return false;
      } catch {
        return true;
      }
    });
    assert.ok(refused);
    await page.reload();
    await waitForPanel(page);
    const names = Object.keys(await listed(page));
    assert.ok(!names.includes('jo.csv') && !names.some((name) => name.includes('/')), names.join(', '));
    await page.close();
  });

  test('an output name longer than the folder’s names is error 3, and nothing is stored', async () => {
    const page = await open();
    const name = '\u00e9'.repeat(127); // 254 bytes; its output, with ".fhk", would be 258
    await putFile(page, name, Buffer.from('egy sor\r\n'));
    await page.click('button[data-program="Runpack"]');
    await waitFor('the prompt', rowHolds(page, 2, 'A tömörítendő fájl (Proba):'), 20000, page);
    await paste(page, `${name}\rx`);
    await waitFor('the error stop', async () => (await endedWith(page)) !== null, 10000, page);
    assert.equal(await endedWith(page), 3);
    assert.ok(!Object.keys(await listed(page)).some((listed) => listed.startsWith(`${name}.`)));
    await page.close();
  });

  test('a decomposed name, uploaded or pasted at a prompt, is the composed one', async () => {
    const page = await open();
    await upload(page, scratch, 'Leve\u0301l.txt', Buffer.from('levél'));
    await waitForListed(page, 'the upload', (files) => 'Lev\u00e9l.txt' in files);
    await putFile(page, 'Pr\u00f3ba', proba);
    await page.click('button[data-program="Runpack"]');
    await waitFor('the prompt', rowHolds(page, 2, 'A tömörítendő fájl (Proba):'), 20000, page);
    await paste(page, 'Pro\u0301ba\rx');
    await waitForListed(page, 'the output', (files) => 'Pr\u00f3ba.fhk' in files);
    assert.deepEqual(await stored(page, 'Pr\u00f3ba.fhk'), nativeRunpack(nativeBin, scratch, 'Proba', proba));
    assert.ok(Object.keys(await listed(page)).every((name) => name === name.normalize('NFC')));
    await page.click('#stop');
    await page.close();
  });
});

describe('what a run stores', () => {
  // The names the page stores, one list for each change of the folder.
  const recordStores = (page) =>
    page.evaluate(() => {
      window.changes = [];
      window.reads = [];
      const { writeAll, read } = editionPage.folder;
      editionPage.folder.writeAll = (files) => {
        changes.push(files.map((file) => file.name).sort());
        return writeAll(files);
      };
      editionPage.folder.read = (name) => {
        reads.push(name);
        return read(name);
      };
    });

  test('a table and its chart are stored in one change', async () => {
    const page = await open();
    await recordStores(page);
    await page.click('button[data-program="Fibbench"]');
    await page.evaluate(() => editionPage.term.paste('1\r '));
    await waitFor('the end of the table', async () => (await endedWith(page)) !== null, 20000, page);
    assert.equal(await endedWith(page), 0);
    assert.deepEqual(await page.evaluate(() => changes), [['Fibbench.csv', 'Fibbench.svg']]);
    await page.close();
  });

  test('a program is given the files it opens, when it opens them, and no others', async () => {
    const page = await open();
    await putFile(page, 'nagy.bin', Buffer.alloc(8 * 1024 * 1024, 1));
    await recordStores(page);
    await page.click('button[data-program="Rectrace"]');
    await waitFor('Rectrace’s prompt', rowHolds(page, 4, 'N [0..20]:'), 20000, page);
    await page.click('#stop');
    assert.deepEqual(await page.evaluate(() => reads), []);
    await page.click('button[data-program="Runpack"]');
    await runpackUpToConversion(page, '');
    assert.deepEqual(await page.evaluate(() => reads), ['Proba']);
    await page.click('#stop');
    await page.close();
  });
});
