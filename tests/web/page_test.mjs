// The page around the terminal (WEB_BROWSER: chromium, firefox): its language and the one a
// program starts in, which program runs and the address that names it, its light and dark
// colours, the help beside each program, and access from the keyboard and for screen readers, checked by axe-core.
// Usage: node page_test.mjs SITE_FOLDER NATIVE_BIN_FOLDER
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { describe, test } from 'node:test';

import { assertAccessible } from './accessible.mjs';
import { browserName, scratchFolder, servedSite } from './browser.mjs';
import { endedWith, screenRows, typeKeys, waitFor } from './main_paths.mjs';
import { openPage, rowHolds, upload, waitForLoaded } from './panel.mjs';

const [site, nativeBin] = process.argv.slice(2);
const chromium = browserName() === 'chromium';
const scratch = scratchFolder('web-page-test-');

let browser, base;
servedSite(site, (served) => {
  ({ browser, base } = served);
});

// A page that asks for no language: the browser's preference (a headless browser's is en-US)
// or the one remembered.
async function openAsIs(query = '') {
  const page = await browser.newPage();
  page.on('pageerror', (error) => console.error('page error:', error.message));
  await page.goto(base + query);
  await waitForLoaded(page);
  return page;
}

const statusText = (page) => page.$eval('#status', (status) => status.textContent);
const address = (page) => page.evaluate(() => location.search);

// The page's texts outside the terminal: in English none has a Hungarian letter.
const pageText = (page) =>
  page.evaluate(() => {
    const copy = document.body.cloneNode(true);
    copy.querySelector('#terminal').remove();
    const names = [...copy.querySelectorAll('[aria-label], [alt]')].map(
      (element) => element.getAttribute('aria-label') ?? element.getAttribute('alt'),
    );
    return [copy.textContent, document.title, ...names].join('\n');
  });
const HUNGARIAN_LETTERS = /[áéíóöőúüű]/i;

describe('language', () => {
  test('the browser’s language first, the switch, and the choice remembered over a reload', async () => {
    const page = await openAsIs();
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    assert.doesNotMatch(await pageText(page), HUNGARIAN_LETTERS);
    assert.equal(await statusText(page), 'Choose a program.');

    await page.click('button[data-language="hu"]');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'hu');
    assert.equal(await statusText(page), 'Válasszon programot!');
    assert.match(await page.$eval('#program-list li[data-program="Runview"]', (li) => li.textContent), /listáz/);
    assert.equal(await page.$eval('#stop', (button) => button.textContent), 'Leállítás');

    await page.reload();
    await waitForLoaded(page);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'hu');
    assert.equal(await statusText(page), 'Válasszon programot!');
    await page.close();
  });

  test('a switch reaches at once every text and name: the notes, the chart, the touch keys, the upload', async () => {
    const page = await openPage(browser, `${base}?program=Fibbench`);
    await waitFor('the prompt', rowHolds(page, 4, ' N [0..30]:'), 20000, page);
    await typeKeys(page, '2\r');
    await page.waitForFunction(() => document.querySelector('#chart-panel img')?.src, { polling: 100 });
    await page.click('button[data-language="en"]');
    assert.doesNotMatch(await pageText(page), HUNGARIAN_LETTERS);
    const shown = () =>
      page.evaluate(() => ({
        chart: document.querySelector('#chart-panel h2').textContent,
        alt: document.querySelector('#chart-panel img').alt,
        note: document.getElementById('turn-note').textContent,
        up: document.querySelector('#touch-keys [data-key="↑"]').getAttribute('aria-label'),
        upload: document.getElementById('upload-label').textContent,
        copy: document.querySelector('#touch-keys [data-key="copy"]').textContent,
        theme: document.getElementById('theme-choice').textContent,
      }));
    assert.deepEqual(await shown(), {
      chart: 'Chart',
      alt: "The chart of the table's times",
      note: "Turn the phone sideways to see the terminal's 80 columns at a readable size.",
      up: 'Up',
      upload: 'Upload a file…',
      copy: 'Copy',
      theme: 'Appearance: System settingLightDark',
    });
    await page.click('button[data-language="hu"]');
    assert.deepEqual(await shown(), {
      chart: 'Grafikon',
      alt: 'A táblázat időinek grafikonja',
      note: 'Fordítsa el a telefont: fekvő helyzetben a terminál 80 oszlopa olvashatóan elfér.',
      up: 'Fel',
      upload: 'Fájl feltöltése…',
      copy: 'Másolás',
      theme: 'Megjelenés: A rendszer szerintVilágosSötét',
    });
    await page.close();
  });

  test('a program starts in the page’s language; ?lang= chooses and is remembered', async () => {
    const page = await openAsIs('?lang=en&program=Fibbench');
    await waitFor('the English prompt', rowHolds(page, 4, ' N [0..30]:'), 20000, page);
    assert.equal((await screenRows(page))[0].trim(), 'Fibonacci times');
    assert.equal(await statusText(page), 'Fibbench is running.');
    assert.doesNotMatch(await pageText(page), HUNGARIAN_LETTERS);
    await page.click('button[data-language="hu"]'); // the running program keeps its language
    assert.equal(await statusText(page), 'A Fibbench fut.');
    assert.equal((await screenRows(page))[0].trim(), 'Fibonacci times');
    await page.click('#stop');
    await page.click('#restart');
    await waitFor('the Hungarian title', rowHolds(page, 1, 'Fibonacci idők'), 20000, page);
    await page.close();

    const again = await openAsIs('?lang=en');
    await again.close();
    const remembered = await openAsIs();
    assert.equal(await remembered.evaluate(() => document.documentElement.lang), 'en');
    await remembered.close();
  });
});

describe('theme', () => {
  // The colours that tell the themes apart: the page's, the chart's filter, the terminal's.
  const looks = (page) =>
    page.evaluate(() => ({
      page: getComputedStyle(document.body).backgroundColor,
      chart: getComputedStyle(document.querySelector('#chart-panel img')).filter,
      terminal: getComputedStyle(document.getElementById('terminal')).backgroundColor,
      cells: editionPage.term.options.theme.background,
    }));
  const LIGHT = { page: 'rgb(244, 244, 244)', chart: 'none', terminal: 'rgb(0, 0, 0)', cells: '#000000' };
  const DARK = { ...LIGHT, page: 'rgb(23, 25, 29)', chart: 'invert(1) hue-rotate(180deg)' };
  const system = (page, scheme) =>
    chromium && page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
  const choose = (page, theme) => page.select('#theme', theme);

  test('the page and its chart follow the system’s dark or the page’s setting, remembered; the terminal keeps its colours', async () => {
    const page = await openPage(browser, `${base}?program=Fibbench`);
    await waitFor('the prompt', rowHolds(page, 4, ' N [0..30]:'), 20000, page);
    await typeKeys(page, '2\r');
    await page.waitForFunction(() => document.querySelector('#chart-panel img')?.src, { polling: 100 });
    assert.equal(await page.$eval('#theme', (select) => select.value), 'system');
    assert.deepEqual(await looks(page), LIGHT, 'a light system');
    if (chromium) {
      await system(page, 'dark');
      assert.deepEqual(await looks(page), DARK, 'a dark system');
      await choose(page, 'light');
      assert.deepEqual(await looks(page), LIGHT, 'light on a dark system');
      await system(page, 'light');
    }
    await choose(page, 'dark');
    assert.deepEqual(await looks(page), DARK, 'dark on a light system');
    if (chromium) {
      await page.emulateMediaType('print');
      assert.equal(
        await page.evaluate(() => getComputedStyle(document.body).backgroundColor),
        'rgb(255, 255, 255)',
        'the worksheet prints light',
      );
      await page.emulateMediaType(null);
    }
    await page.click('#stop');
    await page.reload();
    await waitForLoaded(page);
    assert.equal(await page.$eval('#theme', (select) => select.value), 'dark', 'remembered');
    assert.equal(await page.evaluate(() => getComputedStyle(document.body).backgroundColor), DARK.page);
    await choose(page, 'system');
    assert.equal(await page.evaluate(() => getComputedStyle(document.body).backgroundColor), LIGHT.page);
    await page.close();
  });
});

describe('which program runs', () => {
  test('the address names a known program in any case, and an unknown one leaves the list with one line', async () => {
    const page = await openPage(browser, `${base}?program=Partbench`);
    await waitFor('the prompt', rowHolds(page, 4, ' N [1..16]:'), 20000, page);
    assert.equal(await statusText(page), 'A Partbench fut.');
    assert.equal(await page.$eval('button[data-program="Partbench"]', (b) => b.getAttribute('aria-current')), 'true');
    await page.goto(`${base}?lang=hu&program=Foo`);
    await page.waitForFunction(() => document.body.dataset.state === 'idle', { polling: 100 });
    assert.equal(
      await page.$eval('#page-message', (p) => p.textContent),
      'Nincs „Foo” nevű program: válasszon a listából!',
    );
    await assertAccessible(page, 'the list saying the address names no program');
    assert.equal(await statusText(page), 'Válasszon programot!');
    assert.doesNotMatch(await address(page), /program=/);
    await page.goto(`${base}?lang=hu&program=partbench`); // typed in a lesson plan
    await waitFor('the prompt', rowHolds(page, 4, ' N [1..16]:'), 20000, page);
    assert.match(await address(page), /program=Partbench/);
    await page.close();
  });

  test('a program chosen before the page can start it waits, saying so, and starts when it can', async () => {
    const page = await browser.newPage();
    // The workers' module held back until the test lets it go: the page stays loading.
    await page.evaluateOnNewDocument(() => {
      const post = Worker.prototype.postMessage;
      const held = [];
      window.releaseModules = () => {
        window.released = true;
        for (const [worker, message, transfer] of held) post.call(worker, message, transfer);
      };
      Worker.prototype.postMessage = function posted(message, transfer) {
        if (message?.type !== 'load' || window.released) return post.call(this, message, transfer);
        held.push([this, message, transfer]);
      };
    });
    await page.goto(`${base}?lang=hu`);
    await page.waitForSelector('button[data-program="Fibbench"]', { polling: 100 });
    assert.equal(await page.evaluate(() => document.body.dataset.state), 'loading');
    await page.click('button[data-program="Partbench"]');
    await page.click('button[data-program="Fibbench"]'); // the last choice is the one
    assert.equal(await statusText(page), 'A Fibbench elindul, amint az oldal betöltődött…');
    await assertAccessible(page, 'a choice waiting for the page');
    await page.evaluate(() => window.releaseModules());
    await waitFor('Fibbench', rowHolds(page, 4, ' N [0..30]:'), 20000, page);
    assert.equal(await statusText(page), 'A Fibbench fut.');
    await page.close();
  });

  test('a converter’s lister is named with the converter that started it', async () => {
    const page = await openPage(browser, `${base}?lang=en&program=Runpack`);
    await waitFor('the prompt', rowHolds(page, 2, 'File to compress (Proba):'), 20000, page);
    await typeKeys(page, '\r');
    await waitFor('the conversion', rowHolds(page, 1, 'Compressing'), 20000, page);
    await typeKeys(page, 'xxx');
    await waitFor('the lister', rowHolds(page, 2, 'Listing mode'), 20000, page);
    assert.equal(await statusText(page), 'Runview (started by Runpack) is running.');
    await typeKeys(page, 'n');
    // The lister waits for a key where a page shows the prefix of its line 20, and after its last
    // page ends by itself: a key more would end Runpack.
    const pageNumber = async () => Number(/-- page (\d+)/.exec((await screenRows(page))[0])?.[1] ?? 0);
    const keyWait = async (after) => (await pageNumber()) > after && (await screenRows(page)).includes(' 20|');
    const runpackAgain = async () => (await statusText(page)) === 'Runpack is running.';
    for (let pages = 0; ; pages++) {
      await waitFor(
        `the page after ${pages}, or Runpack`,
        async () => (await runpackAgain()) || keyWait(pages),
        20000,
        page,
      );
      if (await runpackAgain()) break;
      assert.ok(pages < 10, `Runpack named again after the lister\n${await statusText(page)}`);
      await typeKeys(page, ' ');
    }
    await page.close();
  });

  test('choosing another program, Back and leaving ask before a run is stopped', async () => {
    const page = await openPage(browser, `${base}?program=Fibbench`);
    await waitFor('the prompt', rowHolds(page, 4, ' N [0..30]:'), 20000, page);
    const answer = async (button, running = 'Fibbench') => {
      await page.waitForSelector('#stop-question[open]');
      const question = await page.$eval('#stop-question p', (p) => p.textContent);
      assert.ok(question.startsWith(`A ${running} még fut.`), question);
      await page.click(button);
    };
    await page.click('button[data-program="Rectrace"]');
    await answer('#stop-no');
    assert.equal(await statusText(page), 'A Fibbench fut.');
    await page.click('button[data-program="Rectrace"]');
    await page.waitForSelector('#stop-question[open]');
    await page.keyboard.press('Enter'); // the question's default goes on
    assert.equal(await statusText(page), 'A Fibbench fut.');
    await page.click('button[data-program="Rectrace"]');
    await answer('#stop-yes');
    await waitFor('Rectrace', async () => (await statusText(page)) === 'A Rectrace fut.', 20000, page);
    assert.match(await address(page), /program=Rectrace/);

    await page.goBack();
    await answer('#stop-yes', 'Rectrace');
    await waitFor('Fibbench again', async () => (await address(page)).includes('program=Fibbench'), 20000, page);
    await waitFor('its prompt', rowHolds(page, 4, ' N [0..30]:'), 20000, page);
    await page.goForward();
    await answer('#stop-no');
    await waitFor('the running one named', async () => (await address(page)).includes('program=Fibbench'), 20000);
    assert.equal(await statusText(page), 'A Fibbench fut.');

    const leavingAsks = () =>
      page.evaluate(() => {
        const leaving = new Event('beforeunload', { cancelable: true });
        window.dispatchEvent(leaving);
        return leaving.defaultPrevented;
      });
    assert.equal(await leavingAsks(), true);
    await page.click('#stop');
    assert.equal(await endedWith(page), 130);
    assert.equal(await statusText(page), 'A Fibbench leállítva.');
    await assertAccessible(page, 'a stopped program, offered again');
    assert.equal(await leavingAsks(), false);
    await page.close();
  });
});

// What --help prints, each paragraph in one line.
const helpParagraphs = (program) =>
  execFileSync(path.join(nativeBin, program), ['--help'], { encoding: 'utf8' })
    .trimEnd()
    .split('\n\n')
    .map((paragraph) => paragraph.replaceAll('\n', ' '));
// The files the page writes in place of the command line's options.
const TABLE_FILES = {
  Partbench: ['Partbench.csv', 'Partbench.svg'],
  Choosebench: ['Choosebench.csv', 'Choosebench.svg'],
  Fibbench: ['Fibbench.csv', 'Fibbench.svg'],
  Scanbench: ['Scanbench.csv'],
  Rectrace: ['Rectrace.svg'],
};

test('each program’s help says what its --help says but the command line, what the page does instead, and the notes', async () => {
  const page = await openPage(browser, base);
  const programs = await page.evaluate(() => editionPage.PROGRAMS.map((p) => p.name));
  assert.equal(programs.length, 9);
  for (const [language, paragraph, inBrowser, keys] of [
    ['en', 0, /^In the browser /, /^Keys: /],
    ['hu', 1, /^A böngészőben /, /^Billentyűk: /],
  ]) {
    await page.click(`button[data-language="${language}"]`);
    for (const program of programs) {
      await page.click(`button[data-help="${program}"]`);
      const shown = await page.$$eval('#help p', (lines) => lines.map((line) => line.textContent));
      const help = helpParagraphs(program)[paragraph];
      assert.ok(help.startsWith(shown[0]) && help.length > shown[0].length, `${program} (${language}): ${shown[0]}`);
      assert.match(shown[1], inBrowser, program);
      assert.match(shown.at(-1), keys, program);
      const all = shown.join('\n');
      assert.doesNotMatch(all, /--[a-z]|80x25|FILE|FÁJL/, `${program} (${language}): no command line`);
      for (const name of TABLE_FILES[program] ?? []) assert.ok(all.includes(name), `${program} (${language}): ${name}`);
    }
    await page.click(`button[data-help="${programs.at(-1)}"]`);
    assert.equal(await page.$eval('#help', (help) => help.hidden), true);
  }
  await page.close();
});

describe('a start that fails', () => {
  test('a worker whose module does not load ends its run saying why, and the next program starts', async () => {
    const page = await browser.newPage();
    // While the page says so, the workers it makes get a module that is no module.
    await page.evaluateOnNewDocument(() => {
      const post = Worker.prototype.postMessage;
      Worker.prototype.postMessage = function posted(message, transfer) {
        if (message?.type !== 'load' || !window.breakModules) return post.call(this, message, transfer);
        return post.call(this, { type: 'load', wasm: new Uint8Array([0, 97, 115, 109]).buffer });
      };
    });
    await page.goto(`${base}?lang=hu`);
    await waitForLoaded(page);
    await page.evaluate(() => {
      window.breakModules = true;
    });
    await page.click('button[data-program="Rectrace"]'); // loaded before; its spare is not
    await waitFor('Rectrace', rowHolds(page, 4, 'N [0..20]:'), 20000, page);
    await page.click('#stop');
    await page.evaluate(() => {
      window.breakModules = false;
    });
    await page.click('button[data-program="Leafmake"]');
    await waitFor('the failed start', async () => (await endedWith(page)) === 255, 10000, page);
    assert.match(await statusText(page), /^Hiba: /);
    await page.click('button[data-program="Rectrace"]');
    await waitFor('Rectrace again', rowHolds(page, 4, 'N [0..20]:'), 20000, page);
    await page.close();
  });
});

describe('access', () => {
  const focusInTerminal = (page) => page.evaluate(() => document.activeElement?.closest('#terminal') !== null);

  test('the focus goes to the terminal at start, after Stop and restart; F10 leaves it, Tab only when idle', async () => {
    const page = await openPage(browser, base);
    await page.keyboard.press('Tab'); // no program yet: the page's next control
    assert.equal(await focusInTerminal(page), false);
    await page.click('button[data-program="Partbench"]');
    await waitFor('the prompt', rowHolds(page, 4, ' N [1..16]:'), 20000, page);
    assert.equal(await focusInTerminal(page), true);
    await page.keyboard.press('Tab'); // the program's key
    assert.equal(await focusInTerminal(page), true);
    await page.keyboard.press('F10');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'stop');
    await page.keyboard.press('Enter'); // the Stop button
    await waitFor('the end', async () => (await endedWith(page)) === 130, 20000, page);
    assert.equal(await focusInTerminal(page), true);
    await page.keyboard.press('Tab');
    assert.equal(await focusInTerminal(page), false, 'Tab leaves the ended program');
    await page.focus('#terminal textarea');
    await page.keyboard.press('F10');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'restart');
    await page.keyboard.press('Enter');
    await waitFor('the prompt again', rowHolds(page, 4, ' N [1..16]:'), 20000, page);
    assert.equal(await focusInTerminal(page), true);
    await page.close();
  });

  test('the screen-reader mode is switched on from the page and remembered', async () => {
    const page = await openPage(browser, base);
    await page.click('#screen-reader');
    assert.equal(await page.evaluate(() => editionPage.term.options.screenReaderMode), true);
    await page.reload();
    await waitForLoaded(page);
    assert.equal(await page.evaluate(() => editionPage.term.options.screenReaderMode), true);
    await page.click('#screen-reader');
    assert.equal(await page.evaluate(() => editionPage.term.options.screenReaderMode), false);
    await page.close();
  });

  test('axe-core finds nothing serious in the list, a run, the file panel and the help, in both languages', async () => {
    const page = await openPage(browser, base);
    for (const language of ['hu', 'en']) {
      await page.click(`button[data-language="${language}"]`);
      await assertAccessible(page, `the list (${language})`);
    }
    await page.click('button[data-program="Runview"]');
    await waitFor('the lister', rowHolds(page, 2, 'File to list'), 20000, page);
    await assertAccessible(page, 'a run');
    await upload(page, scratch, 'empty', Buffer.alloc(0));
    await page.waitForFunction(() => document.getElementById('file-message').textContent !== '', { polling: 100 });
    await assertAccessible(page, 'the file panel with its message');
    await page.click('button[data-help="Runview"]');
    await assertAccessible(page, 'the help');
    await page.click('button[data-program="Partbench"]');
    await page.waitForSelector('#stop-question[open]');
    await assertAccessible(page, 'the question before a stop');
    await page.close();
  });

  test('axe-core finds nothing serious on a phone: the touch keys, a table beside its chart, the question', async () => {
    const page = await openPage(browser, `${base}?program=Fibbench`);
    // Firefox emulates no touch screen: its window of the same size, the keys shown by style.
    if (browserName() === 'chromium')
      await page.setViewport({ width: 844, height: 390, hasTouch: true, isMobile: true });
    else await page.addStyleTag({ content: '#touch-keys { display: flex; }' });
    await waitFor('the prompt', rowHolds(page, 4, ' N [0..30]:'), 20000, page);
    await assertAccessible(page, 'the prompt with the touch keys');
    await typeKeys(page, '3\r');
    await page.waitForFunction(() => document.querySelector('#chart-panel img')?.src, { polling: 100 });
    await assertAccessible(page, 'the table and its chart');
    await page.click('#touch-keys [data-key="Ctrl-C"]');
    await page.waitForSelector('#stop-question[open]');
    await assertAccessible(page, 'the question of the Ctrl-C key');
    await page.close();
  });
});
