// Rectrace's call trees beside the terminal: each evaluation's tree as its block appears, with
// the screen's numbers; the replay stepping back and forth along the open calls, and Hanoi's
// discs on their pegs; the run's trees in the folder as the native --tree writes them; the
// panel in both languages, for axe-core, on the worksheet, and safe from what a drawing holds.
// Usage: node tree_test.mjs SITE_FOLDER NATIVE_BIN_FOLDER
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { assertAccessible } from './accessible.mjs';
import { scratchFolder, servedSite } from './browser.mjs';
import { endedWith, screenRows, typeKeys, waitFor } from './main_paths.mjs';
import { catchDownloads, downloaded, openPage, rowHolds, waitForListed } from './panel.mjs';

const [site, nativeBin] = process.argv.slice(2);
const scratch = scratchFolder('web-tree-');

let browser, base;
servedSite(site, (served) => {
  ({ browser, base } = served);
});

// The replies 4 and 2, as the screen's worked example has them, a key after each block.
const FIRST = '4\r';
const REST = ['a', 'b2\r', 'c', 'd', 'e'];

// The blocks on the screen: label, calls and depth, as the program counted them.
async function blocks(page) {
  const rows = await screenRows(page);
  const found = [];
  rows.forEach((row, y) => {
    const counted = /^ {4}hívásszám: +(\d+), max\.mélység: +(\d+)$/.exec(row);
    if (counted) found.push({ label: rows[y - 1].split(':')[0], calls: counted[1], depth: counted[2] });
  });
  return found;
}

// What the panel shows: the evaluation chosen, its calls, the step and the counts.
const panelState = (page) =>
  page.evaluate(() => {
    const panel = document.getElementById('tree-panel');
    const calls = [...panel.querySelectorAll('.tree g.call')];
    const orders = (selector) =>
      calls.filter((call) => call.matches(selector)).map((call) => Number(call.dataset.order));
    return {
      hidden: panel.hidden,
      choices: [...panel.querySelectorAll('.evaluations button')].map((choice) => choice.textContent),
      chosen: panel.querySelector('.evaluations button[aria-pressed="true"]')?.textContent,
      section: { ...panel.querySelector('.tree g.evaluation')?.dataset },
      titles: calls.map((call) => call.querySelector('title').textContent),
      current: orders('.current'),
      open: orders('.open'),
      hiddenCalls: calls.filter((call) => getComputedStyle(call).visibility === 'hidden').length,
      step: Number(panel.dataset.step),
      steps: Number(panel.dataset.steps),
      stepText: panel.querySelector('.step').textContent,
      counts: panel.querySelector('.call-counts').textContent,
      pegs: [...panel.querySelectorAll('.pegs g.peg')].map((peg) => peg.dataset.discs),
      pegsShown: !panel.querySelector('.pegs').hidden,
    };
  });

const kCounts = /^Hívásszám: (\d+) \/ (\d+), mélység: (\d+), max\. mélység: (\d+)$/;

// Rectrace at its first prompt, answered; a run in the page's language.
async function rectrace(url = `${base}?program=Rectrace`) {
  const page = await openPage(browser, url);
  await waitFor('the prompt', rowHolds(page, 4, 'N [0..20]:'), 20000, page);
  await typeKeys(page, FIRST);
  return page;
}

// Presses the panel's control and returns the panel's state after it.
async function press(page, control) {
  await page.click(`#tree-panel .${control}`);
  return panelState(page);
}

test('each evaluation of N = 4, K = 2 is drawn as its block appears, with the block’s numbers', async () => {
  const page = await rectrace();
  const fibo = [
    'Fibo(4) = 3',
    'Fibo(3) = 2',
    'Fibo(2) = 1',
    'Fibo(1) = 1',
    'Fibo(0) = 0',
    'Fibo(1) = 1',
    'Fibo(2) = 1',
    'Fibo(1) = 1',
    'Fibo(0) = 0',
  ];
  const expected = [
    { label: 'Fakt(4)', titles: ['Fakt(4) = 24', 'Fakt(3) = 6', 'Fakt(2) = 2', 'Fakt(1) = 1', 'Fakt(0) = 1'] },
    { label: 'Fibo(4)', titles: fibo },
    { label: 'BinomP(4,2)', nodes: 11 },
    { label: 'BinomS(4,2)', titles: ['BinomS(4,2) = 6', 'BinomS(4,1) = 4', 'BinomS(4,0) = 1'] },
    { label: 'Hanoi(4)', nodes: 31 },
  ];
  for (let i = 0; i < expected.length; ++i) {
    const { label, titles, nodes } = expected[i];
    await waitFor(`the block of ${label}`, async () => (await blocks(page)).length === i + 1, 20000, page);
    await waitFor(`the tree of ${label}`, async () => (await panelState(page)).chosen === label, 5000, page);
    const block = (await blocks(page))[i];
    const shown = await panelState(page);
    assert.equal(block.label, label);
    assert.deepEqual(
      shown.choices,
      expected.slice(0, i + 1).map((each) => each.label),
    );
    if (titles) assert.deepEqual(shown.titles, titles, label);
    else assert.equal(shown.titles.length, nodes, label);
    // Shown whole at first, its replay at the end: the counts are the block's.
    assert.equal(shown.step, shown.steps);
    assert.equal(shown.hiddenCalls, 0);
    const [, made, total, depth, deepest] = kCounts.exec(shown.counts);
    assert.deepEqual([made, total, depth, deepest], [block.calls, block.calls, '0', block.depth], label);
    assert.deepEqual([shown.section.calls, shown.section.depth], [block.calls, block.depth]);
    assert.equal(shown.pegsShown, label.startsWith('Hanoi'));
    await page.focus('#terminal textarea');
    if (i < REST.length) await typeKeys(page, REST[i]);
  }
  await waitFor('the end', async () => (await endedWith(page)) === 0, 10000, page);
  assert.equal((await panelState(page)).hidden, false, 'the trees stay after the run');
  await page.close();
});

test('a step back and forth moves the highlighted call along the open chain, by buttons and keys', async () => {
  const page = await rectrace();
  await typeKeys(page, 'a');
  await waitFor('the tree of Fibo(4)', async () => (await panelState(page)).chosen === 'Fibo(4)', 20000, page);
  let state = await press(page, 'to-start');
  assert.deepEqual([state.step, state.current, state.open], [0, [], []]);
  assert.equal(state.hiddenCalls, 9, 'no call made yet');
  assert.equal(state.stepText, 'Az első hívás előtt');
  for (let i = 0; i < 3; ++i) state = await press(page, 'forward');
  assert.deepEqual([state.current, state.open], [[2], [0, 1, 2]], 'Fibo(4), Fibo(3), Fibo(2) open');
  assert.equal(state.stepText, 'Hívás: Fibo(2)');
  assert.match(state.counts, /^Hívásszám: 3 \/ 9, mélység: 3, max\. mélység: 3$/);
  state = await press(page, 'forward');
  assert.deepEqual([state.current, state.open], [[3], [0, 1, 2, 3]]);
  assert.match(state.counts, /mélység: 4, max\. mélység: 4$/);
  state = await press(page, 'forward');
  assert.deepEqual([state.current, state.open], [[3], [0, 1, 2]], 'Fibo(1) returned');
  assert.equal(state.stepText, 'Visszatérés: Fibo(1) = 1');
  assert.match(state.counts, /^Hívásszám: 4 \/ 9, mélység: 3, max\. mélység: 4$/);
  state = await press(page, 'back');
  assert.deepEqual([state.current, state.open], [[3], [0, 1, 2, 3]], 'Fibo(1) open again');
  state = await press(page, 'back');
  assert.deepEqual([state.current, state.open, state.hiddenCalls], [[2], [0, 1, 2], 6]);

  // The same from the keyboard, in the tree itself.
  await page.focus('#tree-panel .tree');
  await page.keyboard.press('ArrowRight');
  assert.deepEqual((await panelState(page)).current, [3]);
  await page.keyboard.press('ArrowLeft');
  assert.deepEqual((await panelState(page)).current, [2]);
  await page.keyboard.press('End');
  state = await panelState(page);
  assert.deepEqual([state.step, state.steps, state.open], [18, 18, []], 'each call entered and returned');

  // Played at the fastest speed, from the start again, to the end.
  await page.$eval('#tree-panel input[type="range"]', (speed) => {
    speed.value = speed.max;
    speed.dispatchEvent(new Event('input'));
  });
  await page.click('#tree-panel .play');
  await waitFor('the replay to end', async () => (await panelState(page)).step === 18, 10000, page);
  state = await panelState(page);
  assert.match(state.counts, /^Hívásszám: 9 \/ 9, mélység: 0, max\. mélység: 4$/);
  assert.equal(await page.$eval('#tree-panel .play', (play) => play.getAttribute('aria-pressed')), 'false');
  await page.close();
});

test('N = 20, K = 10: each cut tree replayed from its start counts to its block’s numbers', async () => {
  const page = await openPage(browser, `${base}?program=Rectrace`);
  await waitFor('the prompt', rowHolds(page, 4, 'N [0..20]:'), 20000, page);
  await typeKeys(page, '20\rab10\rcd');
  await waitFor('the five blocks', async () => (await blocks(page)).length === 5, 30000, page);
  await waitFor('the five trees', async () => (await panelState(page)).choices.length === 5, 5000, page);
  const shownBlocks = await blocks(page);
  const choices = await page.$$('#tree-panel .evaluations button');
  for (let i = 0; i < choices.length; ++i) {
    await choices[i].click();
    let state = await press(page, 'to-start');
    assert.match(state.counts, /^Hívásszám: 0 \/ \d+, mélység: 0, max\. mélység: 0$/);
    state = await press(page, 'to-end');
    const [, made, total, depth, deepest] = kCounts.exec(state.counts);
    const block = shownBlocks[i];
    assert.deepEqual(
      [state.chosen, made, total, depth, deepest],
      [block.label, block.calls, block.calls, '0', block.depth],
    );
    assert.ok(state.titles.length <= 300, `${block.label}: ${state.titles.length} calls drawn`);
  }
  const last = await panelState(page);
  assert.deepEqual(last.pegs, ['', '', Array.from({ length: 20 }, (_, i) => 20 - i).join(' ')]);
  await page.close();
});

test('Hanoi(4)’s discs move along the moves, all on the right peg after the last', async () => {
  const page = await rectrace();
  await typeKeys(page, 'ab2\rcd');
  await waitFor('the tree of Hanoi(4)', async () => (await panelState(page)).chosen === 'Hanoi(4)', 20000, page);
  assert.deepEqual((await panelState(page)).pegs, ['', '', '4 3 2 1'], 'the run ended: all moved');
  let state = await press(page, 'to-start');
  assert.deepEqual(state.pegs, ['4 3 2 1', '', '']);
  // Into Hanoi(4), (3), (2), (1), (0) and back out of Hanoi(0): then Hanoi(1) moves its disc.
  for (let i = 0; i < 7; ++i) state = await press(page, 'forward');
  assert.equal(state.stepText, 'Korongmozgatás: Bal → Közép');
  assert.deepEqual(state.pegs, ['4 3 2', '1', ''], 'the first move of the trace');
  state = await press(page, 'back');
  assert.deepEqual(state.pegs, ['4 3 2 1', '', '']);
  state = await press(page, 'to-end');
  assert.deepEqual(state.pegs, ['', '', '4 3 2 1']);
  assert.match(state.counts, /^Hívásszám: 31 \/ 31, mélység: 0, max\. mélység: 5$/);
  // 31 calls entered and returned, and 15 moves.
  assert.equal(state.steps, 31 * 2 + 15);
  await page.close();
});

test('the run’s trees are in the folder as Rectrace.svg, as the native --tree writes them', async () => {
  const page = await rectrace();
  await typeKeys(page, REST.join(''));
  await waitFor('the end', async () => (await endedWith(page)) === 0, 20000, page);
  await waitForListed(page, 'the trees', (files) => 'Rectrace.svg' in files, 10000);
  await catchDownloads(page);
  await page.click('#file-list li[data-name="Rectrace.svg"] .download');
  const web = await downloaded(page, 'Rectrace.svg');
  const folder = fs.mkdtempSync(path.join(scratch, 'native-'));
  execFileSync(path.resolve(nativeBin, 'Rectrace'), ['--tree', 't.svg'], {
    cwd: folder,
    input: `${FIRST}${REST.join('')}`,
    env: { ...process.env, LANGUAGE: 'hu' },
    stdio: ['pipe', 'ignore', 'ignore'],
  });
  assert.ok(web.equals(fs.readFileSync(path.join(folder, 't.svg'))), 'the same bytes');
  await page.close();
});

test('the panel speaks the page’s language at once, has nothing serious for axe-core, and prints', async () => {
  const page = await rectrace();
  await typeKeys(page, 'ab2\rcd');
  await waitFor('the tree of Hanoi(4)', async () => (await panelState(page)).chosen === 'Hanoi(4)', 20000, page);
  await press(page, 'to-start');
  await press(page, 'forward');
  await page.click('button[data-language="en"]');
  let state = await panelState(page);
  assert.equal(state.stepText, 'Call: Hanoi(4)');
  assert.match(state.counts, /^Call count: 1 of 31, depth: 1, max\. depth: 1$/);
  const texts = () =>
    page.$eval('#tree-panel', (panel) => ({
      heading: panel.querySelector('h2').textContent,
      back: panel.querySelector('.back').textContent,
      tree: panel.querySelector('.tree').getAttribute('aria-label'),
      pegs: panel.querySelector('.pegs svg').getAttribute('aria-label'),
    }));
  assert.deepEqual(await texts(), {
    heading: 'Call tree',
    back: 'Back',
    tree: 'The call tree of Hanoi(4)',
    pegs: 'Discs on the pegs: Left: 4, Mid: 0, Right: 0',
  });
  for (const language of ['en', 'hu']) {
    await page.click(`button[data-language="${language}"]`);
    await assertAccessible(page, `the call tree's panel (${language})`);
  }
  state = await panelState(page);
  assert.equal(state.stepText, 'Hívás: Hanoi(4)');

  await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
  const printed = await page.$$eval('#worksheet svg.call-tree g.evaluation', (sections) =>
    sections.map((section) => section.dataset.call),
  );
  assert.deepEqual(printed, ['Fakt(4)', 'Fibo(4)', 'BinomP(4,2)', 'BinomS(4,2)', 'Hanoi(4)']);
  assert.equal(
    await page.$$eval('#worksheet svg.call-tree g.call', (calls) => calls.filter((c) => c.classList.length > 1).length),
    await page.$$eval('#worksheet svg.call-tree g.call.deepest, #worksheet svg.call-tree g.call.cut', (c) => c.length),
    'printed whole, none of the replay’s marks',
  );
  await page.close();
});

test('beside the terminal on a wide screen, both wholly in view; under it on a narrow one, never wider', async () => {
  for (const [width, height, beside] of [
    [1366, 768, true],
    [1920, 1080, true],
    [1024, 768, false],
    [844, 390, false],
    [390, 844, false],
  ]) {
    const page = await openPage(browser, `${base}?program=Rectrace`);
    await page.setViewport({ width, height });
    await waitFor('the prompt', rowHolds(page, 4, 'N [0..20]:'), 20000, page);
    // Hanoi(7): the tallest panel, its tree cut and its seven discs under it.
    await typeKeys(page, '7\rab3\rcd');
    await waitFor('the tree of Hanoi(7)', async () => (await panelState(page)).chosen === 'Hanoi(7)', 20000, page);
    const seen = await page.evaluate(() => {
      const box = (id) => document.getElementById(id).getBoundingClientRect();
      const [terminal, panel] = [box('terminal'), box('tree-panel')];
      return {
        pageWidth: document.documentElement.scrollWidth,
        beside: panel.left >= terminal.right && panel.top < terminal.bottom,
        inView: [terminal, panel].every(
          (b) => b.top >= 0 && b.left >= 0 && b.bottom <= innerHeight && b.right <= innerWidth,
        ),
      };
    });
    const where = `${width}x${height}`;
    assert.ok(seen.pageWidth <= width, `${where}: the page is ${seen.pageWidth} px wide`);
    assert.equal(seen.beside, beside, where);
    if (beside) assert.ok(seen.inView, `${where}: the terminal and the panel wholly in view`);
    await page.close();
  }
});

test('a drawing is taken in without its scripts, handlers or links', async () => {
  const page = await openPage(browser, base);
  const outcome = await page.evaluate(async () => {
    window.ran = [];
    const hostile = `<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" xmlns:x="http://www.w3.org/1999/xlink" onload="ran.push('svg')">
<g class="evaluation" data-recursion="fibo" data-call="Fibo(0)" data-calls="1" data-depth="1" data-width="90"
   data-height="60" onclick="ran.push('g')" style="background:url(https://example.invalid/)">
<script>ran.push('script')</script>
<foreignObject><iframe xmlns="http://www.w3.org/1999/xhtml" src="javascript:ran.push('iframe')"></iframe></foreignObject>
<image x:href="https://example.invalid/i.png" onerror="ran.push('image')"/>
<a x:href="javascript:ran.push('a')"><text>link</text></a>
<g class="call" data-order="0" data-parent="-1" data-depth="1" data-arguments="0" onmouseover="ran.push('call')">
<title>&lt;b&gt;Fibo(0)&lt;/b&gt;</title><rect x="0" y="0" width="80" height="40"/>
<text x="40" y="20">Fibo(0)</text><text class="outcome" x="40" y="34">= 0</text></g></g></svg>`;
    (await import('./tree_panel.js')).treePanel.add(new TextEncoder().encode(hostile));
    await new Promise((resolve) => setTimeout(resolve, 200));
    const panel = document.getElementById('tree-panel');
    const taken = panel.querySelector('.tree g.evaluation');
    return {
      ran: window.ran,
      elements: [...new Set([...taken.querySelectorAll('*')].map((e) => e.localName))].sort(),
      handlers: [taken, ...taken.querySelectorAll('*')].flatMap((e) =>
        [...e.attributes].map((a) => a.name).filter((name) => /^on|style|href/.test(name)),
      ),
      title: taken.querySelector('title').textContent,
    };
  });
  assert.deepEqual(outcome.ran, []);
  assert.deepEqual(outcome.elements, ['g', 'rect', 'text', 'title']);
  assert.deepEqual(outcome.handlers, []);
  assert.equal(outcome.title, '<b>Fibo(0)</b>', 'text stays text');
  await page.close();
});
