// The page: the program list, the 80x25 terminal and the file panel. Each program runs in a
// worker of its own (worker.js); the page passes keys in and output out, ends the worker for
// Ctrl-C and Stop (a program busy measuring reads no messages), and serves the file panel
// itself from the stored folder (folder.js), so the panel never waits for a busy program.
// The single-file edition defines EDITION_ASSETS (the module, the worker and the sample text
// inside the page); the served site fetches them beside the page.
'use strict';

const MAX_UPLOAD_BYTES = 256 * 1024 * 1024;
const SAMPLE = 'Proba';

const term = new Terminal({
  cols: 80,
  rows: 25,
  fontFamily: 'monospace',
  fontSize: 16,
  cursorBlink: true,
  minimumContrastRatio: 4.5, // the programs' dark colours on black, made readable (WCAG AA)
  theme: { background: '#000000', black: '#000000' }, // black as the programs' own background
});
term.open(document.getElementById('terminal'));
const encoder = new TextEncoder();
const stopButton = document.getElementById('stop');
const restartButton = document.getElementById('restart');
const statusLine = document.getElementById('status');
const fileMessage = document.getElementById('file-message');
say(statusLine, () => t('A program betöltése…'));

const embedded = self.EDITION_ASSETS ?? null;
const bytesOf = (base64) => Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
const fetched = (name) =>
  fetch(name).then((response) => {
    if (!response.ok) throw new Error(`${name}: ${response.status}`);
    return response.arrayBuffer();
  });
const moduleCode = embedded ? Promise.resolve(bytesOf(embedded.wasm).buffer) : fetched('edition.wasm');
const workerUrl = embedded
  ? URL.createObjectURL(new Blob([embedded.worker], { type: 'text/javascript' }))
  : 'worker.js';

// text: the status line as a function of the page's language.
function setState(state, text) {
  document.body.dataset.state = state;
  say(statusLine, text);
  stopButton.disabled = state !== 'running';
  restartButton.hidden = state !== 'ended';
}

// Workers: the one that runs the program, and a spare one loaded for the next run, which also
// answers whether a name can be opened by the programs.
let running = null; // { worker, program }
let spare = null;
let program = null;
const writing = new Set(); // the files the running program has open for writing
const nameChecks = new Map(); // id -> resolve
let nextCheck = 0;

function newWorker() {
  const worker = new Worker(workerUrl);
  worker.onmessage = (event) => {
    const message = event.data;
    if (message.type === 'checked') return nameChecks.get(message.id)?.(message.usable);
    if (message.type === 'ready') return worker.loaded();
    if (message.type === 'broken') return broken(worker, message.text);
    if (running?.worker === worker) answers[message.type](message);
  };
  worker.onerror = (event) => broken(worker, event.message);
  worker.ready = new Promise((resolve) => {
    worker.loaded = resolve;
  });
  moduleCode.then((wasm) => worker.postMessage({ type: 'load', wasm }));
  return worker;
}

// A worker that failed (its module did not load, or its script stopped) ends its run at once,
// saying why; the page stays usable, and the next start gets another worker.
function broken(worker, text) {
  worker.broken = text;
  worker.loaded();
  if (running?.worker === worker) ended(255, () => t('Hiba: %s', text));
}

function start(name) {
  const worker = spare;
  spare = newWorker();
  program = name;
  running = { worker, program: name };
  term.reset();
  chartPanel.clear();
  term.focus();
  delete document.body.dataset.status;
  setState('running', () => t('A %s fut.', name));
  programHooks.started(name);
  if (worker.broken !== undefined) return ended(255, () => t('Hiba: %s', worker.broken));
  // The worker runs it once its module is ready, keys typed meanwhile waiting there for the
  // program; it asks for each file the program opens.
  worker.postMessage({ type: 'run', program: name, language: pageLanguage });
}

function ended(status, text = () => t('A %s véget ért (kilépési kód: %s).', program, status)) {
  running?.worker.terminate();
  running = null;
  writing.clear();
  document.body.dataset.status = String(status);
  setState('ended', text);
  programHooks.ended(program);
  showFiles();
}

function stop() {
  if (running === null) return;
  term.write('^C');
  ended(STOP.INTERRUPTED);
}

// Stores the files the program closed, together, and tells the worker whether the store took them.
async function store(worker, files) {
  let ok = true;
  try {
    await folder.writeAll(files);
  } catch {
    ok = false;
  }
  worker.postMessage({ type: 'stored', ok });
  showFiles();
}

// A file the program opens, as the folder holds it now: a copy the worker may keep.
async function sendFile(worker, name) {
  let bytes = null;
  try {
    bytes = (await folder.read(name)) ?? null;
  } catch {
    // the program finds no such file
  }
  worker.postMessage({ type: 'file', bytes }, bytes === null ? [] : [bytes.buffer]);
}

const answers = {
  output: (message) => term.write(message.bytes),
  ended: (message) => ended(message.status),
  failure: (message) => term.write(`\r\n${message.text}\r\n`),
  writing: (message) => (message.open ? writing.add(message.name) : writing.delete(message.name)),
  store: (message) => store(running.worker, message.files),
  read: (message) => sendFile(running.worker, message.name),
  chart: (message) => chartPanel.show(message.bytes),
  started: (message) => programHooks.listerRuns(message.name, message.runs),
};

// What the page's other parts do when the page is ready, a program is chosen, starts, ends,
// or starts a lister of its own.
const programHooks = {
  loaded() {},
  chosen(name) {
    if (running === null && document.body.dataset.state !== 'loading') start(name);
  },
  started() {},
  ended() {},
  listerRuns() {},
};

// The file panel.
let listed = 0; // the latest listing asked for; an older one answering late is dropped
async function showFiles() {
  const asked = ++listed;
  const files = await folder.list();
  if (asked !== listed) return;
  const list = document.getElementById('file-list');
  list.replaceChildren(...files.map(fileItem));
  restoreSample.hidden = files.some((file) => file.name === SAMPLE);
  document.body.dataset.files = String(files.length);
}

function fileItem(file) {
  const item = document.createElement('li');
  item.dataset.name = file.name;
  item.dataset.size = String(file.size);
  const size = document.createElement('span');
  size.className = 'size';
  size.textContent = filePanel.sizeText(file.size);
  const download = document.createElement('button');
  download.className = 'download';
  say(download, () => t('Letöltés'));
  named(download, () => t('Letöltés: %s', file.name));
  download.onclick = () =>
    panelAction(downloadFile, file.name, () =>
      t('A(z) „%s” fájlt most írja a program: a lezárása után tölthető le.', file.name),
    );
  const remove = document.createElement('button');
  remove.className = 'delete';
  say(remove, () => t('Törlés'));
  named(remove, () => t('Törlés: %s', file.name));
  remove.onclick = () =>
    panelAction(
      removeFile,
      file.name,
      () => t('A(z) „%s” fájlt most írja a program: a lezárása után törölhető.', file.name),
      [t('Törli a(z) „%s” fájlt?', file.name), t('Törlés')],
    );
  item.append(filePanel.nameElement(file.name), size, download, remove);
  return item;
}

// text: the panel's message as a function of the page's language, or null for none.
const tell = (text) => say(fileMessage, text);

// The program has the file open for writing: the panel leaves it alone and says why
// (whileWritten: the message, as a function of the page's language).
function refusedWhileWritten(name, whileWritten) {
  if (!writing.has(name)) return false;
  tell(whileWritten);
  return true;
}

// An action on a file happens at once, or after a yes to its question, or the panel says why it
// cannot: the program may have opened the file while the question was open.
async function panelAction(action, name, whileWritten, question = null) {
  const refused = () => refusedWhileWritten(name, whileWritten);
  if (refused()) return;
  if (question !== null && !(await filePanel.ask(...question))) return;
  if (refused()) return;
  try {
    tell(null);
    await action(name);
  } catch (error) {
    const why = await refusal(error);
    tell(() => t('A(z) „%s” fájllal nem sikerült: %s', name, why()));
  }
  showFiles();
}

// Why the browser's storage refused, in the page's own words: the browsers' texts are
// technical, in English, and not even the same error for a full quota.
async function refusal(error, size = 0) {
  let full = error?.name === 'QuotaExceededError';
  try {
    const { usage, quota } = await navigator.storage.estimate();
    full ||= usage + size >= quota;
  } catch {
    // no estimate: the error's name is all there is
  }
  return full ? () => t('a böngésző tárhelye megtelt') : () => t('a böngésző tárhelye hibát jelzett');
}

async function downloadFile(name) {
  const bytes = await folder.read(name);
  if (bytes === undefined) return tell(() => t('A(z) „%s” fájl már nincs meg.', name));
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

const removeFile = (name) => folder.remove(name);

// The sample text back with one click, once it is gone.
const sampleBytes = async () => (embedded ? bytesOf(embedded.sample) : new Uint8Array(await fetched(SAMPLE)));
const restoreSample = document.createElement('button');
restoreSample.id = 'restore-sample';
restoreSample.hidden = true;
say(restoreSample, () => t('A minta (%s) visszaállítása', SAMPLE));
restoreSample.onclick = () =>
  panelAction(
    async (name) => folder.write(name, await sampleBytes()),
    SAMPLE,
    () => t('A(z) „%s” fájlt most írja a program: a lezárása után állítható vissza.', SAMPLE),
  );
document.getElementById('file-list').after(restoreSample);

function nameUsable(name) {
  const id = nextCheck++;
  return new Promise((resolve) => {
    nameChecks.set(id, (usable) => {
      nameChecks.delete(id);
      resolve(usable);
    });
    spare.postMessage({ type: 'check', id, name });
  });
}

// A name handed over decomposed (as some systems spell accents) is stored as it is typed.
async function upload(file) {
  const name = file.name.normalize('NFC');
  if (file.size === 0) return tell(() => t('A(z) „%s” fájl üres: nem töltöttem fel.', name));
  if (file.size > MAX_UPLOAD_BYTES) return tell(() => t('A(z) „%s” fájl nagyobb 256 MB-nál: nem töltöttem fel.', name));
  if (!(await nameUsable(name))) {
    return tell(() => t('A(z) „%s” nevű fájlt a programok nem tudják megnyitni: nem töltöttem fel.', name));
  }
  const refused = () =>
    refusedWhileWritten(name, () => t('A(z) „%s” fájlt most írja a program: nem töltöttem fel.', name));
  if (refused()) return;
  if ((await folder.list()).some((listed) => listed.name === name)) {
    if (!(await filePanel.ask(t('Már van „%s” nevű fájl. Lecseréli a feltöltöttel?', name), t('Csere')))) return;
    if (refused()) return;
  }
  const bytes = new Uint8Array(await file.arrayBuffer());
  try {
    await folder.write(name, bytes);
    tell(null);
  } catch (error) {
    const why = await refusal(error, bytes.length);
    tell(() => t('A(z) „%s” fájlt nem töltöttem fel: %s', name, why()));
  }
  showFiles();
}

term.onData((data) => {
  if (running === null) return;
  if (data.includes('\x03')) return stop();
  // Pasted text spelt decomposed reaches the program as it is typed, composed.
  running.worker.postMessage({ type: 'keys', bytes: encoder.encode(data.normalize('NFC')) });
});

document.getElementById('upload').addEventListener('change', (event) => {
  const input = event.target;
  const file = input.files[0];
  input.value = '';
  if (file !== undefined) upload(file);
});

// A text with `code` spans, as the programs' declarations write them, into element.
function showWithCode(element, text) {
  element.replaceChildren();
  text.split('`').forEach((part, i) => {
    if (i % 2 === 0) {
      element.append(part);
    } else {
      const code = document.createElement('code');
      code.textContent = part;
      element.append(code);
    }
  });
}

// The list from the programs' declarations (programs.js): a button and what the program does
// in the page's language. Choosing a program starts it; the page's other parts may ask first.
function listPrograms() {
  const list = document.getElementById('program-list');
  for (const { name, summary } of PROGRAMS) {
    const item = document.createElement('li');
    item.dataset.program = name;
    const button = document.createElement('button');
    button.dataset.program = name;
    button.textContent = name;
    button.onclick = () => programHooks.chosen(name);
    const text = document.createElement('span');
    text.className = 'summary';
    showWithCode(text, summary[pageLanguage] ?? summary.en);
    item.append(button, ' ', text);
    list.append(item);
  }
}
languageHooks.push(() => {
  for (const item of document.querySelectorAll('#program-list li')) {
    const { summary } = PROGRAMS.find((p) => p.name === item.dataset.program);
    showWithCode(item.querySelector('.summary'), summary[pageLanguage] ?? summary.en);
  }
});

listPrograms();
stopButton.onclick = stop;
restartButton.onclick = () => start(program);
folder.onChange(() => showFiles());

async function openFolder() {
  const stored = await folder.open();
  if (!stored.persistent) {
    say(document.getElementById('storage-note'), () =>
      t('Ez a böngésző ennek a lapnak nem ad tárhelyet: a fájlok csak a lap bezárásáig maradnak meg.'),
    );
  } else if (folder.ownFile !== null) {
    say(document.getElementById('folder-note'), () =>
      t('Ennek a lapnak saját mappája van a böngészőben: %s', folder.ownFile),
    );
  }
  try {
    await folder.seed(SAMPLE, await sampleBytes());
  } catch {
    // a full storage: the page works with what the folder holds
  }
  await showFiles();
}

// The served site works offline after its first visit; a page opened from a file has no
// service worker, and needs none.
if ('serviceWorker' in navigator && !embedded && location.protocol !== 'file:') {
  navigator.serviceWorker.register('service_worker.js').catch(() => {});
}

spare = newWorker();
Promise.all([spare.ready, openFolder()]).then(() => {
  setState('idle', () => t('Válasszon programot!'));
  programHooks.loaded();
});
