// A program's life on the page: each program runs in a worker of its own (worker.js); the page
// passes keys in and output out, ends the worker for Ctrl-C and Stop (a program busy measuring
// reads no messages), and stores the files the program closes. The file panel is served from
// the stored folder (folder.js), so it never waits for a busy program.
import { moduleCode, workerUrl } from './assets.js';
import { chartPanel } from './chart_panel.js';
import { markWriting, noneWriting, showFiles } from './file_list.js';
import { folder } from './folder.js';
import { pageLanguage, say, t } from './language.js';
import * as messages from './messages.js';
import { STOP } from './stop_numbers.js';
import { term } from './terminal.js';
import { treePanel } from './tree_panel.js';

const { ToPage } = messages;
const encoder = new TextEncoder();
const stopButton = document.getElementById('stop');
const restartButton = document.getElementById('restart');
const statusLine = document.getElementById('status');
say(statusLine, () => t('A program betöltése…'));

// text: the status line as a function of the page's language.
export function setState(state, text) {
  document.body.dataset.state = state;
  say(statusLine, text);
  stopButton.disabled = state !== 'running';
  restartButton.hidden = state !== 'ended';
}

// Workers: the one that runs the program, and a spare one loaded for the next run, which also
// answers whether a name can be opened by the programs.
export let running = null; // { worker, program }
let spare = null;
let program = null;
const questions = new Map(); // id -> resolve: the spare worker's answers awaited
let nextQuestion = 0;

// What the page's other parts hear of the runs: a program started (name) or ended (name), a
// lister of the running one began or ended (name, runs), and the files it closed were stored
// (name, files).
const listeners = { started: [], ended: [], listerRuns: [], stored: [] };
export const onProgram = (event, listener) => listeners[event].push(listener);
const announce = (event, ...details) => {
  for (const listener of listeners[event]) listener(...details);
};

function newWorker() {
  const worker = new Worker(workerUrl);
  worker.onmessage = (event) => {
    const message = event.data;
    if (message.type === ToPage.CHECKED) return questions.get(message.id)?.(message.usable);
    if (message.type === ToPage.COMPARED) return questions.get(message.id)?.(message);
    if (message.type === ToPage.READY) return worker.loaded();
    if (message.type === ToPage.BROKEN) return broken(worker, message.text);
    if (running?.worker === worker) answers[message.type](message);
  };
  worker.onerror = (event) => broken(worker, event.message);
  worker.ready = new Promise((resolve) => {
    worker.loaded = resolve;
  });
  moduleCode.then((wasm) => worker.postMessage(messages.load(wasm)));
  return worker;
}

// The first spare worker; resolves once its module is loaded, or has failed to.
export function startWorkers() {
  spare = newWorker();
  return spare.ready;
}

// A worker that failed (its module did not load, or its script stopped) ends its run at once,
// saying why; the page stays usable, and the next start gets another worker.
function broken(worker, text) {
  worker.broken = text;
  worker.loaded();
  if (running?.worker === worker) ended(255, () => t('Hiba: %s', text));
}

export function start(name) {
  const worker = spare;
  spare = newWorker();
  program = name;
  running = { worker, program: name };
  term.reset();
  chartPanel.clear();
  treePanel.clear();
  term.focus();
  delete document.body.dataset.status;
  setState('running', () => t('A %s fut.', name));
  announce('started', name);
  if (worker.broken !== undefined) return ended(255, () => t('Hiba: %s', worker.broken));
  // The worker runs it once its module is ready, keys typed meanwhile waiting there for the
  // program; it asks for each file the program opens.
  worker.postMessage(messages.run(name, pageLanguage));
}

function ended(status, text = () => t('A %s véget ért (kilépési kód: %s).', program, status)) {
  running?.worker.terminate();
  running = null;
  noneWriting();
  document.body.dataset.status = String(status);
  setState('ended', text);
  announce('ended', program);
  showFiles();
}

export function stop() {
  if (running === null) return;
  term.write('^C');
  ended(STOP.INTERRUPTED, () => t('A %s leállítva.', program));
}

// Stores the files the program closed, together, and tells the worker whether the store took them.
async function store(worker, files) {
  let ok = true;
  try {
    await folder.writeAll(files);
  } catch {
    ok = false;
  }
  worker.postMessage(messages.stored(ok));
  if (ok) announce('stored', program, files);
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
  worker.postMessage(messages.file(bytes), bytes === null ? [] : [bytes.buffer]);
}

const answers = {
  [ToPage.OUTPUT]: (message) => term.write(message.bytes),
  [ToPage.ENDED]: (message) => ended(message.status),
  [ToPage.FAILURE]: (message) => term.write(`\r\n${message.text}\r\n`),
  [ToPage.WRITING]: (message) => markWriting(message.name, message.open),
  [ToPage.STORE]: (message) => store(running.worker, message.files),
  [ToPage.READ]: (message) => sendFile(running.worker, message.name),
  [ToPage.CHART]: (message) => chartPanel.show(message.bytes),
  [ToPage.CALL_TREE]: (message) => treePanel.add(message.bytes),
  [ToPage.STARTED]: (message) => announce('listerRuns', message.name, message.runs),
};

// A question for the spare worker's module, answered by the message of the same id.
function askSpare(message) {
  const id = nextQuestion++;
  return new Promise((resolve) => {
    questions.set(id, (answer) => {
      questions.delete(id);
      resolve(answer);
    });
    spare.postMessage(message(id));
  });
}

// Whether the programs can open a file of that name, as the spare worker's module says.
export const nameUsable = (name) => askSpare((id) => messages.check(id, name));

// Runs of a table ({name, csv}) read and drawn on one chart: messages.compared's svg and tables.
export const compareRuns = (title, runs) => askSpare((id) => messages.compare(id, title, pageLanguage, runs));

term.onData((data) => {
  if (running === null) return;
  if (data.includes('\x03')) return stop();
  // Pasted text spelt decomposed reaches the program as it is typed, composed.
  running.worker.postMessage(messages.keys(encoder.encode(data.normalize('NFC'))));
});

stopButton.onclick = stop;
restartButton.onclick = () => start(program);
