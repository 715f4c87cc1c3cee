// The edition in a headless browser (WEB_BROWSER) that gives its pages no storage, as a user's
// who blocks cookies: the served site and the single file open, say so in one line, and keep
// every file in the tab's memory over any number of runs.
// Usage: node no_storage_test.mjs SITE_FOLDER SINGLE_FILE.html NATIVE_BIN_FOLDER
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { assertAccessible } from './accessible.mjs';
import { launchBrowser, scratchFolder, serveSite } from './browser.mjs';
import { endedWith, typeKeys, waitFor } from './main_paths.mjs';
import { nativeRunpack } from './native.mjs';
import { listed, openPage, rowHolds, stored, waitForListed } from './panel.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const [site, singleFile, nativeBin] = process.argv.slice(2);
const scratch = scratchFolder('web-no-storage-');
const proba = fs.readFileSync(path.join(here, '../../samples/Proba'));
const NOTE = 'Ez a böngésző ennek a lapnak nem ad tárhelyet: a fájlok csak a lap bezárásáig maradnak meg.';

let server;
let browser;
before(async () => {
  server = await serveSite(site);
  browser = await launchBrowser(undefined, { storage: false });
});
after(async () => {
  await browser?.close();
  server?.close();
});

// Runpack codes Proba, then Leafmake pages it: each run is given the files as the last left them.
async function runTwoPrograms(page) {
  await page.click('button[data-program="Runpack"]');
  await waitFor('Runpack’s prompt', rowHolds(page, 2, 'A tömörítendő fájl (Proba):'), 20000, page);
  await typeKeys(page, '\rx');
  await waitForListed(page, 'Proba.fhk', (files) => 'Proba.fhk' in files);
  await page.click('#stop');
  await page.click('button[data-program="Leafmake"]');
  await waitFor('Leafmake’s prompt', rowHolds(page, 2, 'Listázandó fájl (Proba):'), 20000, page);
  await typeKeys(page, '\rx');
  await waitForListed(page, 'Proba.page', (files) => 'Proba.page' in files);
  await page.click('#stop');
  await waitFor('the end', async () => (await endedWith(page)) !== null, 20000, page);
}

describe('a browser that gives the page no storage', () => {
  const pages = {
    'the served site': () => `http://127.0.0.1:${server.address().port}/`,
    'the single file': () => {
      const copy = path.join(fs.mkdtempSync(path.join(scratch, 'stick-')), 'programok.html');
      fs.copyFileSync(singleFile, copy);
      return pathToFileURL(copy).href;
    },
  };
  for (const [which, address] of Object.entries(pages)) {
    test(`${which} opens, says so, and keeps every file over two programs run twice`, async () => {
      const page = await openPage(browser, address());
      assert.equal(await page.$eval('#storage-note', (p) => p.textContent), NOTE);
      await assertAccessible(page, `${which} without storage, saying so`);
      await runTwoPrograms(page);
      await runTwoPrograms(page);
      const files = await listed(page);
      assert.equal(files.Proba, proba.length, JSON.stringify(files));
      assert.deepEqual(await stored(page, 'Proba'), proba);
      assert.deepEqual(await stored(page, 'Proba.fhk'), nativeRunpack(nativeBin, scratch, 'Proba', proba));
      await page.close();
    });
  }
});
