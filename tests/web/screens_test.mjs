// The page on the screens a class has (WEB_BROWSER: chromium, firefox): the layout at each size,
// the touch keys, copying from the terminal, and the file panel's names, sizes and questions.
// Usage: node screens_test.mjs SITE_FOLDER [SCREENSHOT_FOLDER]
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { assertAccessible } from './accessible.mjs';
import { browserName, scratchFolder, servedSite } from './browser.mjs';
import { endedWith, screenRows, typeKeys, waitFor } from './main_paths.mjs';
import { deleteFile, listed, openPage, putFile, rowHolds, stored, upload, waitForListed } from './panel.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const [site, shots] = process.argv.slice(2);
const scratch = scratchFolder('web-screens-');
const proba = fs.readFileSync(path.join(here, '../../samples/Proba'));
const chromium = browserName() === 'chromium';

let browser, base;
servedSite(site, (served) => {
  ({ browser, base } = served);
});

const open = (program) => openPage(browser, base + (program ? `?program=${program}` : ''));

// The terminal's font settles after a resize; polled by time, as a hidden tab has no frames.
async function settled(page) {
  let last = null;
  await waitFor(
    'the terminal’s font to settle',
    async () => {
      const now = await page.evaluate(() => document.body.dataset.fontSize);
      const same = now !== undefined && now === last;
      last = now;
      return same;
    },
    5000,
  );
}

// What the layout tests look at: the page's width beside the window's, each control's box, the
// terminal's 80x25 cells, and which of the touch keys and the note to turn the phone are shown.
const layout = (page) =>
  page.evaluate(() => {
    const visible = (element) =>
      element.getClientRects().length > 0 && getComputedStyle(element).visibility !== 'hidden';
    const outside = [...document.querySelectorAll('button, input, select, a')]
      .filter(visible)
      .map((element) => [element.textContent || element.id || element.tagName, element.getBoundingClientRect()])
      .filter(([, box]) => box.left < 0 || box.right > window.innerWidth)
      .map(([name, box]) => `${name} ${Math.round(box.left)}..${Math.round(box.right)}`);
    const cells = document.querySelector('#terminal .xterm-screen').getBoundingClientRect();
    return {
      pageWidth: document.documentElement.scrollWidth,
      windowWidth: window.innerWidth,
      windowHeight: window.innerHeight,
      outside,
      cells: { left: cells.left, right: cells.right, bottom: cells.bottom, width: cells.width },
      fontSize: Number(document.body.dataset.fontSize),
      columns: editionPage.term.cols,
      rows: editionPage.term.rows,
      touchKeys: visible(document.getElementById('touch-keys')),
      turnNote: visible(document.getElementById('turn-note')),
      keyboardHint: visible(document.getElementById('leave-hint')),
    };
  });

const showTouchKeys = (page) => page.addStyleTag({ content: '#touch-keys { display: flex; }' });

describe('the layout at each size', () => {
  // 200 % zoom halves the CSS pixels of a 1366x768 window and doubles the device's pixels per
  // CSS pixel: that is the window the page is laid out in, and what a device scale of 2 gives.
  const sizes = [
    { name: 'laptop-1366x768', viewport: { width: 1366, height: 768 } },
    { name: 'tablet-1024x768', viewport: { width: 1024, height: 768, hasTouch: true, isMobile: true }, touch: true },
    { name: 'zoom-200-1366x768', viewport: { width: 683, height: 384, deviceScaleFactor: 2 } },
    {
      name: 'phone-landscape-844x390',
      viewport: { width: 844, height: 390, hasTouch: true, isMobile: true },
      touch: true,
    },
    {
      name: 'phone-portrait-390x844',
      viewport: { width: 390, height: 844, hasTouch: true, isMobile: true },
      touch: true,
      upright: true,
    },
  ];
  for (const { name, viewport, touch = false, upright = false } of sizes) {
    test(name, async () => {
      const page = await open('Partbench');
      // Firefox emulates no touch screen: its window of the same size, the keys shown by style.
      const { hasTouch, isMobile, ...window } = viewport;
      await page.setViewport(chromium ? viewport : window);
      if (touch && !chromium) await showTouchKeys(page);
      await waitFor('the prompt', rowHolds(page, 4, ' N [1..16]:'), 20000, page);
      await typeKeys(page, '1\r');
      await waitFor('the table', async () => (await screenRows(page))[7].length >= 71, 30000, page);
      await settled(page);
      const seen = await layout(page);
      assert.ok(seen.pageWidth <= seen.windowWidth, `the page is ${seen.pageWidth} px wide`);
      assert.deepEqual(seen.outside, []);
      assert.deepEqual([seen.columns, seen.rows], [80, 25]);
      assert.ok(seen.cells.left >= 0 && seen.cells.right <= seen.windowWidth, JSON.stringify(seen.cells));
      if (!upright) {
        assert.ok(seen.cells.bottom <= seen.windowHeight, `the 25th row ends at ${seen.cells.bottom}`);
        assert.ok(seen.fontSize >= 9, `font ${seen.fontSize} px`);
      }
      assert.equal(seen.touchKeys, touch);
      assert.equal(seen.turnNote, upright);
      if (chromium) assert.equal(seen.keyboardHint, !touch, 'the F10 hint where there is a keyboard');
      console.log(`${name}: font ${seen.fontSize} px, the 80 columns ${Math.round(seen.cells.width)} px wide`);
      if (shots) await page.screenshot({ path: path.join(shots, `${browserName()}-${name}.png`) });
      await assertAccessible(page, `a table at ${name}`);
      await page.close();
    });
  }
});

describe('the table beside its chart', () => {
  const inView = (page, selector) =>
    page.$eval(selector, (element) => {
      const box = element.getBoundingClientRect();
      return box.top >= 0 && box.left >= 0 && box.bottom <= window.innerHeight && box.right <= window.innerWidth;
    });
  for (const [width, height] of [
    [1366, 768],
    [1920, 1080],
  ]) {
    test(`at ${width}x${height} the terminal and the growing chart are both wholly in view`, async () => {
      const page = await open('Fibbench');
      await page.setViewport({ width, height });
      await waitFor('the prompt', rowHolds(page, 4, ' N [0..30]:'), 20000, page);
      await typeKeys(page, '24\r');
      await page.waitForFunction(
        () => !document.getElementById('chart-panel').hidden && document.querySelector('#chart-panel img').complete,
        { polling: 100, timeout: 30000 },
      );
      await settled(page);
      assert.equal(await endedWith(page), null, 'still measuring');
      assert.equal(await inView(page, '#terminal .xterm-screen'), true, 'the terminal');
      assert.equal(await inView(page, '#chart-panel img'), true, 'the chart');
      assert.deepEqual(await page.evaluate(() => [window.scrollX, window.scrollY]), [0, 0]);
      const font = () => page.evaluate(() => Number(document.body.dataset.fontSize));
      const before = await font();
      await page.click('#list-fold');
      await settled(page);
      assert.ok((await font()) > before, 'the folded list gives the terminal room');
      assert.equal(await inView(page, '#chart-panel img'), true, 'the chart, the list folded');
      if (shots)
        await page.screenshot({ path: path.join(shots, `${browserName()}-side-by-side-${width}x${height}.png`) });
      await assertAccessible(page, `the table beside its chart, the list folded, at ${width}x${height}`);
      await page.close();
    });
  }

  for (const [width, height] of [
    [844, 390],
    [768, 1024],
  ]) {
    test(`on a touch screen of ${width}x${height} a program chosen below the terminal brings it into view`, async () => {
      const page = await open();
      const { hasTouch, isMobile, ...window } = { width, height, hasTouch: true, isMobile: true };
      await page.setViewport(chromium ? { width, height, hasTouch, isMobile } : window);
      await page.waitForFunction(() => document.body.dataset.state === 'idle', { polling: 100 });
      assert.equal(await inView(page, '#to-list'), true, 'the first view says where the list is');
      await assertAccessible(page, `the first view at ${width}x${height}`);
      await page.evaluate(() => document.querySelector('#program-list [data-program="Fibbench"]').scrollIntoView());
      assert.equal(await inView(page, '#terminal'), false, 'the list is below the terminal');
      await (chromium ? page.tap : page.click).call(page, '#program-list button[data-program="Fibbench"]');
      await waitFor('the prompt', rowHolds(page, 4, ' N [0..30]:'), 20000, page);
      const top = await page.$eval('#terminal', (box) => box.getBoundingClientRect().top);
      assert.ok(top >= 0 && top < 5, `the terminal's top at ${top}`);
      await page.close();
    });
  }
});

// A page whose touch keys are shown: by touch emulation where the browser has it, else by style.
async function touchPage(program) {
  const page = await open(program);
  if (chromium) await page.setViewport({ width: 1024, height: 768, hasTouch: true, isMobile: true });
  else await showTouchKeys(page);
  await page.waitForSelector('#touch-keys button', { visible: true, polling: 100 });
  return page;
}
const press = (page, key) =>
  chromium ? page.tap(`#touch-keys [data-key="${key}"]`) : page.click(`#touch-keys [data-key="${key}"]`);

describe('the touch keys', () => {
  test('each key types what its physical key types, in both cursor key modes', async () => {
    const page = await touchPage();
    await page.evaluate(() => {
      window.typed = [];
      editionPage.term.onData((data) => window.typed.push(data));
    });
    const keys = [
      ['Enter', 'Enter'],
      ['Esc', 'Escape'],
      ['↑', 'ArrowUp'],
      ['↓', 'ArrowDown'],
      ['←', 'ArrowLeft'],
      ['→', 'ArrowRight'],
      ['PgUp', 'PageUp'],
      ['PgDn', 'PageDown'],
      ['Home', 'Home'],
      ['End', 'End'],
      ['⌫', 'Backspace'],
      ['Ctrl-C', 'Control+c'],
    ];
    const typedBy = async (act) => {
      await page.evaluate(() => {
        window.typed = [];
      });
      await act();
      return page.evaluate(() => window.typed.join(''));
    };
    for (const mode of ['\x1b[?1l', '\x1b[?1h']) {
      await page.evaluate((mode) => new Promise((resolve) => editionPage.term.write(mode, resolve)), mode);
      for (const [touchKey, physical] of keys) {
        const touched = await typedBy(() => press(page, touchKey));
        const expected = await typedBy(async () => {
          await page.focus('#terminal textarea');
          if (physical === 'Control+c') await typeKeys(page, '\x03');
          else await page.keyboard.press(physical);
        });
        assert.equal(JSON.stringify(touched), JSON.stringify(expected), `${touchKey}, mode ${JSON.stringify(mode)}`);
        assert.notEqual(touched, '', touchKey);
      }
    }
    // With no program running the physical Tab leaves the terminal; the touch key types it.
    assert.equal(await typedBy(() => press(page, 'Tab')), '\t');
    await page.close();
  });

  test('Ctrl-C asks before it stops a measuring program', async () => {
    const page = await touchPage('Fibbench');
    await waitFor('the prompt', rowHolds(page, 4, ' N [0..30]:'), 20000, page);
    await typeKeys(page, '30\r');
    const question = async () => {
      await press(page, 'Ctrl-C');
      await page.waitForSelector('#stop-question[open]', { polling: 50 });
      return page.$eval('#stop-question p', (p) => p.textContent);
    };
    assert.equal(await question(), 'A Fibbench még fut. Leállítja?');
    await page.click('#stop-no');
    assert.equal(await endedWith(page), null, 'still measuring');
    await question();
    await page.click('#stop-yes');
    await waitFor('the end', async () => (await endedWith(page)) === 130, 5000, page);
    await page.close();
  });

  // PgDn gives two codes (the help says so), each turning a page; Esc gives one.
  test('PgDn (two pages) and Esc (one) turn a lister’s pages as the keyboard does', async () => {
    const pageNumber = async (page) => Number(/-- (\d+)/.exec((await screenRows(page))[0])?.[1]);
    // Leafmake's lister on its first page, then the screen after each key; one tab at a time,
    // as a tab in the background gets no frames to tap in.
    const screensAfter = async (page, keys) => {
      await waitFor('the prompt', rowHolds(page, 2, 'Listázandó fájl (Proba):'), 20000, page);
      await typeKeys(page, '\r');
      await waitFor('the conversion', rowHolds(page, 1, 'fájl konverziója'), 20000, page);
      await typeKeys(page, 'x');
      await waitFor('the lister’s start', rowHolds(page, 1, 'Lapozott listázó program'), 20000, page);
      await typeKeys(page, 'x');
      await waitFor('the first page', rowHolds(page, 1, 'listázás -- 1'), 20000, page);
      const screens = [];
      for (const [key, act] of keys) {
        const from = await pageNumber(page);
        await act();
        await waitFor(`the page after ${key}`, async () => (await pageNumber(page)) > from, 20000, page);
        await new Promise((resolve) => setTimeout(resolve, 300)); // the page drawn whole
        screens.push({ page: await pageNumber(page), screen: (await screenRows(page)).join('\n') });
      }
      await page.close();
      return screens;
    };
    const touched = await touchPage('Leafmake');
    const byTouch = await screensAfter(touched, [
      ['PgDn', () => press(touched, 'PgDn')],
      ['Esc', () => press(touched, 'Esc')],
    ]);
    const typed = await open('Leafmake');
    const byKeyboard = await screensAfter(typed, [
      ['PgDn', () => typed.keyboard.press('PageDown')],
      ['Esc', () => typed.keyboard.press('Escape')],
    ]);
    assert.deepEqual(
      byTouch.map((shown) => shown.page),
      [3, 4],
    );
    assert.deepEqual(byTouch, byKeyboard);
  });

  test('the keyboard key brings up the text field for digits, ⌫ and Enter answer a prompt', async () => {
    const page = await touchPage('Partbench');
    await waitFor('the prompt', rowHolds(page, 4, ' N [1..16]:'), 20000, page);
    await page.evaluate(() => document.activeElement.blur());
    await press(page, 'keyboard');
    assert.ok(await page.evaluate(() => document.activeElement === document.querySelector('#terminal textarea')));
    await page.keyboard.type('27'); // as the phone's keyboard types into the field
    await press(page, '⌫');
    await press(page, 'Enter');
    await waitFor('the table of two rows', async () => (await screenRows(page))[8].length >= 71, 30000, page);
    assert.ok(
      await page.evaluate(() => document.activeElement === document.querySelector('#terminal textarea')),
      'the keys leave the keyboard up',
    );
    assert.match((await screenRows(page))[3], /^ N \[1\.\.16\]: ?2$/);
    await press(page, 'Ctrl-C');
    await page.waitForSelector('#stop-question[open]', { polling: 50 });
    await page.click('#stop-yes');
    await waitFor('the end', async () => (await endedWith(page)) === 130, 20000, page);
    await page.close();
  });
});

describe('copy', () => {
  // What the page gives the clipboard, seen where every browser lets a test see it.
  const watchClipboard = (page) =>
    page.evaluate(() => {
      window.copied = [];
      navigator.clipboard.writeText = async (text) => void window.copied.push(text);
    });
  const copied = (page) => page.evaluate(() => window.copied);
  const ctrl = async (page, ...keys) => {
    for (const key of keys) await page.keyboard.down(key);
    await page.keyboard.press('KeyC');
    for (const key of keys.reverse()) await page.keyboard.up(key);
  };

  test('Ctrl-C and Ctrl-Shift-C copy the selection and the program goes on; Ctrl-C without one stops it', async () => {
    const page = await open('Partbench');
    await waitFor('the prompt', rowHolds(page, 4, ' N [1..16]:'), 20000, page);
    await watchClipboard(page);
    await page.evaluate(() => editionPage.term.selectLines(3, 3));
    await ctrl(page, 'Control');
    await page.evaluate(() => editionPage.term.select(1, 3, 10));
    await ctrl(page, 'Control', 'Shift');
    await waitFor('the two copies', async () => (await copied(page)).length === 2, 20000, page);
    assert.deepEqual(await copied(page), [' N [1..16]:', 'N [1..16]:']);
    assert.equal(await endedWith(page), null, 'the program runs on');
    await page.evaluate(() => editionPage.term.clearSelection());
    await ctrl(page, 'Control');
    await waitFor('the end', async () => (await endedWith(page)) === 130, 20000, page);
    assert.equal((await copied(page)).length, 2);
    await page.close();
  });

  // A site served to the class's network over plain http has no clipboard API: the copy command.
  const withoutClipboardApi = (page) =>
    page.evaluate(() => {
      window.copied = [];
      Object.defineProperty(navigator, 'clipboard', { value: undefined });
      document.execCommand = (command) => command === 'copy' && window.copied.push(document.activeElement.value) > 0;
    });
  const copyNote = (page) => page.$eval('#copy-note', (note) => note.textContent);

  test('the copy key copies the run’s text, or the selection, by touch, with the clipboard API or without', async () => {
    for (const watch of [watchClipboard, withoutClipboardApi]) {
      const page = await touchPage('Partbench');
      await waitFor('the prompt', rowHolds(page, 4, ' N [1..16]:'), 20000, page);
      await watch(page);
      await press(page, 'copy');
      await waitFor('the copy', async () => (await copied(page)).length === 1, 5000, page);
      const rows = (await screenRows(page)).slice(0, 4).map((row) => row.trimEnd());
      assert.equal((await copied(page))[0], rows.join('\n'), watch.name);
      assert.equal(await copyNote(page), 'A terminál szövege a vágólapon.');
      if (watch === watchClipboard) await assertAccessible(page, 'the copy key’s note');
      await page.evaluate(() => editionPage.term.selectLines(3, 3));
      await press(page, 'copy');
      await waitFor('the second copy', async () => (await copied(page)).length === 2, 5000, page);
      assert.equal((await copied(page))[1], ' N [1..16]:', watch.name);
      assert.equal(await copyNote(page), 'A kijelölt szöveg a vágólapon.');
      assert.equal(await endedWith(page), null, 'the program runs on');
      await press(page, '↑');
      assert.equal(await copyNote(page), '', 'the note goes with the next key');
      await page.close();
    }
  });
});

describe('the file panel', () => {
  test('names whole, wrapped where they do not fit, blanks at the ends shown, for hover and screen readers too; sizes in B, KB, MB', async () => {
    const page = await open();
    const long = `egy nagyon hosszú nevű fájl, amely sehogy sem fér el a panelen ${'x'.repeat(60)}.txt`;
    const files = [
      [long, 5, '5 B'],
      [' szóköz elöl és hátul ', 1536, '1,5 KB'],
      ['húsz.bin', 20 * 1024, '20 KB'],
      ['nagy.bin', 3 * 1024 * 1024, '3,0 MB'],
    ];
    for (const [name, size] of files) await putFile(page, name, Buffer.alloc(size, 0x41));
    await waitForListed(page, 'the files', (listed) => files.every(([name]) => name in listed));
    const shown = await page.$$eval('#file-list li', (items) =>
      Object.fromEntries(
        items.map((item) => {
          const name = item.querySelector('.name');
          return [
            item.dataset.name,
            {
              title: name.title,
              shown: name.querySelector('[aria-hidden]').textContent,
              spoken: name.querySelector('.for-screen-readers').textContent,
              size: item.querySelector('.size').textContent,
              cut: name.scrollWidth > name.clientWidth,
              height: name.getBoundingClientRect().height,
              sizeHeight: item.querySelector('.size').getBoundingClientRect().height,
            },
          ];
        }),
      ),
    );
    for (const [name, , size] of files) {
      assert.equal(shown[name].title, name);
      assert.equal(shown[name].spoken, name);
      assert.equal(shown[name].size, size);
      assert.ok(!shown[name].cut, `${name}: whole`);
      if (name !== long) assert.ok(shown[name].height <= shown[name].sizeHeight + 1, `${name}: one line`);
    }
    assert.ok(shown[long].height > 2 * shown[long].sizeHeight, 'the long name wrapped');
    assert.equal(shown[' szóköz elöl és hátul '].shown, '␣szóköz elöl és hátul␣');
    await page.close();
  });

  test('a delete and an upload over a file are asked first; the sample comes back with one click', async () => {
    const page = await open();
    await putFile(page, 'kérdés.txt', Buffer.from('régi'));
    await waitForListed(page, 'the file', (files) => 'kérdés.txt' in files);
    assert.equal(await deleteFile(page, 'kérdés.txt', 'no'), 'Törli a(z) „kérdés.txt” fájlt?');
    assert.deepEqual(await stored(page, 'kérdés.txt'), Buffer.from('régi'));
    await upload(page, scratch, 'kérdés.txt', Buffer.from('új tartalom'), 'no');
    assert.deepEqual(await stored(page, 'kérdés.txt'), Buffer.from('régi'));
    assert.match(
      await upload(page, scratch, 'kérdés.txt', Buffer.from('új tartalom'), 'yes'),
      /^Már van „kérdés\.txt” nevű fájl\./,
    );
    await waitFor(
      'the replacement',
      async () => (await stored(page, 'kérdés.txt'))?.toString() === 'új tartalom',
      5000,
    );
    await page.click('#file-list li[data-name="kérdés.txt"] .delete');
    await page.waitForSelector('dialog#question[open]', { polling: 50 });
    await assertAccessible(page, 'the question before a delete');
    await page.keyboard.press('Escape'); // Esc is a no
    await page.waitForFunction(() => document.getElementById('question') === null, { polling: 50 });
    assert.ok('kérdés.txt' in (await listed(page)));
    await deleteFile(page, 'kérdés.txt');
    await waitForListed(page, 'the deletion', (files) => !('kérdés.txt' in files));

    assert.equal(
      await page.$eval('#restore-sample', (button) => button.hidden),
      true,
      'no restore while Proba is there',
    );
    await deleteFile(page, 'Proba');
    await waitForListed(page, 'Proba gone', (files) => !('Proba' in files));
    await assertAccessible(page, 'the panel offering the sample back');
    await page.click('#restore-sample');
    await waitForListed(page, 'Proba back', (files) => files.Proba === proba.length);
    assert.deepEqual(await stored(page, 'Proba'), proba);
    assert.equal(await page.$eval('#restore-sample', (button) => button.hidden), true);
    await page.close();
  });
});
