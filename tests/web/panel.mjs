// The page's file panel as the tests use it: what it lists and says, uploads, downloads, and the
// stored folder read directly, to see what a reload would find.
import fs from 'node:fs';
import path from 'node:path';

import { screenRows, waitFor } from './main_paths.mjs';

// The address in Hungarian, the page's own language, unless it asks for one: a headless
// browser prefers English.
export function inHungarian(url) {
  const address = new URL(url);
  if (!address.searchParams.has('lang')) address.searchParams.set('lang', 'hu');
  return address.href;
}

// A page of the site (or of the single file) once its folder is listed and its first worker
// loaded; with a program, that program started. Leaving a running program asks first: the tests that reload during a run
// say yes.
export async function openPage(browser, url) {
  const page = await browser.newPage();
  page.on('pageerror', (error) => console.error('page error:', error.message));
  page.on('dialog', (dialog) => (dialog.type() === 'beforeunload' ? dialog.accept() : undefined));
  await goto(page, inHungarian(url));
  await waitForPanel(page);
  return page;
}

// Chromium, loaded, now and then swaps a new tab's first frame while the driver waits on it,
// and the driver calls the navigation lost ("Navigating frame was detached"); the page itself
// did nothing. That one error gets a second try.
async function goto(page, url) {
  try {
    await page.goto(url);
  } catch (error) {
    if (!/Navigating frame was detached/.test(error.message)) throw error;
    await page.goto(url);
  }
}

// The folder listed and the loading over: only then does the page start the program its
// address names, or one chosen from the list. Polled by time: puppeteer's default polls by
// animation frame, which a hidden tab has none of.
export async function waitForLoaded(page) {
  await page.waitForFunction(
    () => document.body.dataset.files !== undefined && document.body.dataset.state !== 'loading',
    { polling: 100 },
  );
}

export async function waitForPanel(page) {
  await waitForLoaded(page);
  await page.focus('#terminal textarea');
}

// { name: size } as the panel lists them.
export const listed = (page) =>
  page.$$eval('#file-list li', (items) =>
    Object.fromEntries(items.map((item) => [item.dataset.name, Number(item.dataset.size)])),
  );
export const panelMessage = (page) => page.$eval('#file-message', (p) => p.textContent);

export const waitForListed = (page, what, check, timeoutMs = 10000) =>
  waitFor(what, async () => check(await listed(page)), timeoutMs, page);

export const rowHolds = (page, y, text) => async () => (await screenRows(page))[y - 1].includes(text);

// The panel's question, once it is asked, answered 'yes' or 'no'; resolves to its text.
export async function answer(page, reply) {
  const dialog = await page.waitForSelector('dialog#question[open]', { timeout: 20000, polling: 50 });
  const question = await dialog.$eval('p', (p) => p.textContent);
  await dialog.$eval(`button.${reply}`, (button) => button.click());
  await page.waitForFunction(() => document.getElementById('question') === null, { polling: 50 });
  return question;
}

// An upload over a listed name is asked about first, and answered with `reply`; null where the
// panel refuses it before asking.
export async function upload(page, scratch, name, bytes, reply = 'yes') {
  const replaces = name in (await listed(page));
  const file = path.join(fs.mkdtempSync(path.join(scratch, 'upload-')), name);
  fs.writeFileSync(file, bytes);
  await (await page.$('#upload')).uploadFile(file);
  if (replaces && reply !== null) return answer(page, reply);
}

// The panel's delete button, and the question answered.
export async function deleteFile(page, name, reply = 'yes') {
  await page.click(`#file-list li[data-name="${name}"] .delete`);
  return answer(page, reply);
}

// Bytes cross to the page and back as base64: a long array of numbers is slow over WebDriver BiDi.
const toPage = (bytes) => Buffer.from(bytes).toString('base64');
const fromPage = (base64) => (base64 === null ? undefined : Buffer.from(base64, 'base64'));
const inPage = () => {
  window.base64Of = (bytes) => {
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(text);
  };
  window.bytesOf = (base64) => Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
};

// The stored file's bytes (undefined when there is none), read as the next run would read it.
export async function stored(page, name) {
  await page.evaluate(inPage);
  return fromPage(
    await page.evaluate(async (name) => {
      const found = await editionPage.folder.read(name);
      return found === undefined ? null : base64Of(found);
    }, name),
  );
}

// Stores a file as an upload would, without the panel's checks and questions.
export async function putFile(page, name, bytes) {
  await page.evaluate(inPage);
  await page.evaluate(
    async (name, base64) => {
      await editionPage.folder.write(name, bytesOf(base64));
      await editionPage.showFiles(); // a tab hears of the other tabs' changes, not of its own
    },
    name,
    toPage(bytes),
  );
}

// The page's downloads are kept in the page instead of saved, in every browser alike.
export const catchDownloads = async (page) => {
  await page.evaluate(inPage);
  await page.evaluate(() => {
    window.downloads = {};
    HTMLAnchorElement.prototype.click = function keep() {
      fetch(this.href)
        .then((response) => response.arrayBuffer())
        .then((bytes) => {
          window.downloads[this.download] = base64Of(new Uint8Array(bytes));
        });
    };
  });
};

export async function downloaded(page, name, timeoutMs = 10000) {
  await waitFor(
    `the download of ${name}`,
    () => page.evaluate((name) => name in window.downloads, name),
    timeoutMs,
    page,
  );
  return fromPage(await page.evaluate((name) => window.downloads[name], name));
}
