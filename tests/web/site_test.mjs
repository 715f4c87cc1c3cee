// The browser edition in a headless browser (WEB_BROWSER: chromium, firefox): every program's
// main path with the same screens as on a terminal, the keys, Ctrl-C and Stop, and the files.
// Usage: node site_test.mjs SITE_FOLDER NATIVE_BIN_FOLDER [SCREENSHOT.png]
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { assertAccessible } from './accessible.mjs';
import { scratchFolder, servedSite } from './browser.mjs';
import { endedWith, playMainPath, readMainPaths, screenRows, typeKeys, waitFor } from './main_paths.mjs';
import {
  answer,
  catchDownloads,
  deleteFile,
  downloaded,
  listed as files,
  openPage,
  panelMessage as fileMessage,
  upload,
} from './panel.mjs';
import { nativeRunpack } from './native.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const [site, nativeBin, screenshot] = process.argv.slice(2);
const mainPaths = readMainPaths(path.join(here, '../e2e/main_paths.txt'));
const scratch = scratchFolder('web-test-');

let browser, base;
servedSite(site, (served) => {
  ({ browser, base } = served);
});

const open = (program) => openPage(browser, base + (program ? `?program=${program}` : ''));
const rowIs = (page, y, text) => async () => (await screenRows(page))[y - 1].endsWith(text);

describe('each program through its main path, in Hungarian and in English', () => {
  for (const language of ['hu', 'en']) {
    for (const mainPath of mainPaths) {
      test(`${mainPath.program} (${language})`, async () => {
        const page = await openPage(browser, `${base}?lang=${language}&program=${mainPath.program}`);
        await playMainPath(page, mainPath, { english: language === 'en' });
        await page.close();
      });
    }
  }
});

describe('keys', () => {
  test('typed ahead and pasted keys wait for the next key wait', async () => {
    const page = await open('Fibbench');
    await page.evaluate(() => editionPage.term.paste('1\r'));
    await typeKeys(page, ' '); // while the table is measured: the key for its end
    await waitFor('the end', async () => (await endedWith(page)) !== null, 30000, page);
    assert.equal(await endedWith(page), 0);
    assert.match((await screenRows(page))[8], /^ {3}1 \| {6}1 {2}\| {7}1 \|/);
    await page.close();
  });

  // Partbench's table at N = 16 measures for most of a minute, longer in a loaded browser: an
  // end that waited for the measurement would come after the timeout, with all 16 rows shown.
  test('Ctrl-C and Stop end a measurement at once, and the program starts again', async () => {
    const page = await open('Partbench');
    const tableRows = async () => (await screenRows(page)).filter((row) => /^ +\d+ \|/.test(row)).length;
    const ends = { 'Ctrl-C': () => typeKeys(page, '\x03'), Stop: () => page.click('#stop') };
    for (const [end, act] of Object.entries(ends)) {
      if (end === 'Stop') await page.click('#restart');
      await waitFor(`the prompt before ${end}`, rowIs(page, 4, ' N [1..16]:'), 20000, page);
      await typeKeys(page, '16\r');
      await waitFor('the table', async () => (await screenRows(page)).some((r) => r.includes('-------+')), 20000, page);
      await act();
      await waitFor(`the end by ${end}`, async () => (await endedWith(page)) !== null, 20000, page);
      assert.equal(await endedWith(page), 130, end);
      assert.ok((await tableRows()) < 16, `${end} waited for the measurement\n${await screenRows(page)}`);
    }
    await page.close();
  });
});

describe('the page', () => {
  test('shows a program at work beside the list and the files', { skip: !screenshot }, async () => {
    const page = await open('Partbench');
    await page.setViewport({ width: 1500, height: 620 });
    await waitFor('the prompt', rowIs(page, 4, ' N [1..16]:'), 20000, page);
    await typeKeys(page, '2\r');
    await waitFor('the second row', async () => (await screenRows(page))[8].length >= 71, 30000, page);
    await page.screenshot({ path: screenshot });
    await page.close();
  });
});

describe('files', () => {
  // Every byte value, runs long and short, no line structure: what Runpack must code exactly.
  const sample = Buffer.concat([
    Buffer.from(Array.from({ length: 256 }, (_, i) => i)),
    Buffer.alloc(300, 0x41),
    Buffer.from('ab\r\nccc\n\x1a after the end byte'),
    Buffer.alloc(5, 0xff),
  ]);

  test('an upload coded by Runpack downloads byte for byte as the native Runpack writes it, and survives a reload', async () => {
    const page = await open();
    await upload(page, scratch, 'minta', sample);
    await waitFor('the upload', async () => (await files(page)).minta === sample.length, 10000, page);

    await page.click('button[data-program="Runpack"]');
    await waitFor('the prompt', rowIs(page, 2, 'A tömörítendő fájl (Proba):'), 20000, page);
    await typeKeys(page, 'minta\r');
    await waitFor(
      'the conversion',
      async () => (await screenRows(page))[0].includes('"minta.fhk" fájlba'),
      20000,
      page,
    );
    await typeKeys(page, 'x');
    await waitFor('its end', async () => (await screenRows(page))[0].includes('Futamhossz-kódolás után'), 20000, page);
    await page.reload(); // while Runpack still runs: what it wrote and closed is kept
    await waitFor('the stored files', async () => 'minta.fhk' in (await files(page)), 10000, page);
    await catchDownloads(page);
    await page.click('#file-list li[data-name="minta.fhk"] .download');
    assert.deepEqual(await downloaded(page, 'minta.fhk'), nativeRunpack(nativeBin, scratch, 'minta', sample));
    assert.equal((await files(page)).minta, sample.length);

    await deleteFile(page, 'minta');
    await waitFor('the deletion', async () => !('minta' in (await files(page))), 10000, page);
    await page.close();
  });

  test('an empty, an oversized or an unopenable upload is refused and changes nothing', async () => {
    const page = await open();
    const before = await files(page);
    const cases = [
      ['üres.txt', 0, /üres/],
      ['óriás.bin', 256 * 1024 * 1024 + 1, /256 MB/],
      ['日本.txt', 3, /nem tudják megnyitni/],
    ];
    for (const [name, size, message] of cases) {
      const file = path.join(scratch, name);
      fs.writeFileSync(file, '');
      fs.truncateSync(file, size);
      await (await page.$('#upload')).uploadFile(file);
      await waitFor(`the refusal of ${name}`, async () => message.test(await fileMessage(page)), 10000);
      if (name === '日本.txt') assert.equal(await answer(page, 'no'), 'Feltölti „.txt” néven?');
      assert.deepEqual(await files(page), before);
    }
    await page.close();
  });

  test('a name the programs cannot type is refused naming its characters, and taken without them', async () => {
    const page = await open();
    const file = path.join(fs.mkdtempSync(path.join(scratch, 'untypable-')), 'ár€ 日lista.txt');
    fs.writeFileSync(file, 'tartalom');
    await (await page.$('#upload')).uploadFile(file);
    const refusal =
      'A(z) „ár€ 日lista.txt” nevű fájlt a programok nem tudják megnyitni, mert ezt nem tudják beírni: „€”, „日”. Nem töltöttem fel.';
    await waitFor('the refusal', async () => (await fileMessage(page)) === refusal, 10000);
    await page.waitForSelector('dialog#question[open]', { polling: 50 });
    await assertAccessible(page, 'the refusal and its offer');
    assert.equal(await answer(page, 'yes'), 'Feltölti „ár lista.txt” néven?');
    await waitFor('the file under the name offered', async () => (await files(page))['ár lista.txt'] === 8, 10000);
    await page.close();
  });
});
