// The edition away from its server and out of sight, in a headless browser (WEB_BROWSER):
// the single HTML file opened from the file system, the served site after its server stopped,
// and a program that goes on while its tab is hidden.
// Usage: node offline_test.mjs SITE_FOLDER SINGLE_FILE.html NATIVE_BIN_FOLDER
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { assertAccessible } from './accessible.mjs';
import { browserName, launchBrowser, serveSite, stopServing } from './browser.mjs';
import { endedWith, playMainPath, readMainPaths, typeKeys, waitFor } from './main_paths.mjs';
import { nativeRunpack } from './native.mjs';
import {
  deleteFile,
  inHungarian,
  listed,
  openPage,
  putFile,
  rowHolds,
  stored,
  waitForListed,
  waitForPanel,
} from './panel.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const [site, singleFile, nativeBin] = process.argv.slice(2);
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'web-offline-'));
const proba = fs.readFileSync(path.join(here, '../../samples/Proba'));
const mainPath = (program) =>
  readMainPaths(path.join(here, '../e2e/main_paths.txt')).find((c) => c.program === program);
after(() => fs.rmSync(scratch, { recursive: true, force: true }));

// Runpack's main path up to its stored output, Proba.fhk.
async function runpackProba(page) {
  await waitFor('the prompt', rowHolds(page, 2, 'A tömörítendő fájl (Proba):'), 20000, page);
  await typeKeys(page, '\r');
  await waitFor('the conversion screen', rowHolds(page, 1, '"Proba.fhk" fájlba'), 20000, page);
  await typeKeys(page, 'x');
  await waitForListed(page, 'the output', (files) => 'Proba.fhk' in files);
}

describe('away from the server', () => {
  test('the single file runs from the file system and keeps its files over a reload', async () => {
    const copy = path.join(fs.mkdtempSync(path.join(scratch, 'stick-')), 'programok.html');
    fs.copyFileSync(singleFile, copy);
    const browser = await launchBrowser();
    try {
      const page = await openPage(browser, `${pathToFileURL(copy)}?program=Runpack`);
      await runpackProba(page);
      await page.reload();
      await waitForPanel(page);
      assert.deepEqual(await stored(page, 'Proba.fhk'), nativeRunpack(nativeBin, scratch, 'Proba', proba));
      assert.equal(await page.$eval('#storage-note', (p) => p.textContent), '');
    } finally {
      await browser.close();
    }
  });

  test('two copies of the single file keep their files apart, and each names its folder', async () => {
    const copies = ['anna', 'bela'].map((user) => {
      const copy = path.join(fs.mkdtempSync(path.join(scratch, `${user}-`)), 'programok.html');
      fs.copyFileSync(singleFile, copy);
      return copy;
    });
    const browser = await launchBrowser();
    try {
      const pages = [];
      for (const copy of copies) pages.push(await openPage(browser, pathToFileURL(copy).href));
      const [anna, bela] = pages;
      await putFile(anna, 'anna.txt', Buffer.from('Annáé'));
      await deleteFile(bela, 'Proba');
      for (const page of pages) {
        await page.reload();
        await waitForPanel(page);
      }
      assert.deepEqual(Object.keys(await listed(anna)).sort(), ['Proba', 'anna.txt']);
      assert.deepEqual(Object.keys(await listed(bela)), []);
      for (const [i, page] of pages.entries()) {
        const note = await page.$eval('#folder-note', (p) => p.textContent);
        assert.ok(note.endsWith(`${copies[i]}`), note);
      }
      await assertAccessible(anna, 'the single file naming its folder');
    } finally {
      await browser.close();
    }
  });

  test('the served site, once loaded, runs a program after its server has stopped', async () => {
    const server = await serveSite(site);
    const url = `http://127.0.0.1:${server.address().port}/`;
    const browser = await launchBrowser();
    try {
      const page = await openPage(browser, url);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000, polling: 100 });
      if (browserName() === 'chromium') {
        const cdp = await page.createCDPSession();
        const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors, [], 'the site installs as an app');
      }
      stopServing(server);
      await page.goto(inHungarian(`${url}?program=Rectrace`));
      await waitForPanel(page);
      await playMainPath(page, mainPath('Rectrace'));
    } finally {
      await browser.close();
      stopServing(server);
    }
  });
});

describe('in a hidden tab', () => {
  test('a conversion and a measurement go on while their tab is hidden', async () => {
    const server = await serveSite(site);
    const browser = await launchBrowser(browserName(), { throttled: true });
    try {
      const base = `http://127.0.0.1:${server.address().port}/`;
      const page = await openPage(browser, base);
      const input = Buffer.from('ab   cd\r\n'.repeat(300000));
      await putFile(page, 'nagy.txt', input);
      await page.click('button[data-program="Runpack"]');
      await waitFor('the prompt', rowHolds(page, 2, 'A tömörítendő fájl (Proba):'), 20000, page);
      const front = await browser.newPage();
      await front.bringToFront();
      assert.equal(await page.evaluate(() => document.visibilityState), 'hidden');
      // The keys of the whole conversion typed ahead, into the hidden tab.
      let begun = Date.now();
      await page.evaluate(() => editionPage.term.paste('nagy.txt\rx'));
      await waitFor('the stored output', async () => 'nagy.txt.fhk' in (await listed(page)), 20000);
      const converted = Date.now() - begun;
      assert.deepEqual(await stored(page, 'nagy.txt.fhk'), nativeRunpack(nativeBin, scratch, 'nagy.txt', input));

      await page.evaluate(() => {
        document.getElementById('stop').click();
        document.querySelector('button[data-program="Fibbench"]').click();
      });
      begun = Date.now();
      await page.evaluate(() => editionPage.term.paste('1\r '));
      await waitFor('the end of the table', async () => (await endedWith(page)) !== null, 20000);
      assert.equal(await endedWith(page), 0);
      assert.equal(await page.evaluate(() => document.visibilityState), 'hidden');
      console.log(
        `hidden: Runpack stored 2.7 MB coded in ${converted} ms; Fibbench N=1 ended in ${Date.now() - begun} ms`,
      );
    } finally {
      await browser.close();
      stopServing(server);
    }
  });
});
