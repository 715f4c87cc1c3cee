// One program run: the module, its keys and its files, inside a Web Worker so that the page
// stays responsive while the program measures. The page starts a fresh worker for every run.
'use strict';
importScripts('stop_numbers.js', 'edition.js');

const DATA = '/data';
const FOLDER = `${DATA}/files`;
const SEEDED = `${DATA}/seeded`; // the sample text was put into the folder once

class ProgramEnd {
  constructor(status) {
    this.status = status;
  }
}

const keys = [];
let waiting = null; // the program's key wait: { wakeUp, timer }
let module = null;

// A store the browser refuses (its quota full) aborts the IndexedDB transaction, which the
// file system's sync never reports: the abort ends the store as failed instead.
let storeAborted = null;
const openTransaction = IDBDatabase.prototype.transaction;
IDBDatabase.prototype.transaction = function transaction(...args) {
  const opened = openTransaction.apply(this, args);
  opened.addEventListener('abort', () => storeAborted?.());
  return opened;
};

function store(callback) {
  let settled = false;
  const finish = (ok) => {
    if (settled) return;
    settled = true;
    storeAborted = null;
    callback(ok);
  };
  storeAborted = () => finish(false);
  module.FS.syncfs(false, (error) => finish(!error));
}
const stored = () => new Promise((resolve) => store(resolve));

// What the module's imports call (see the platform's web units).
self.edition = {
  ProgramEnd,
  output(bytes) {
    postMessage({ type: 'output', bytes }, [bytes.buffer]);
  },
  nextByte(timeoutMs, wakeUp) {
    if (keys.length > 0) return wakeUp(keys.shift());
    waiting = { wakeUp, timer: null };
    if (timeoutMs >= 0) {
      waiting.timer = setTimeout(() => {
        waiting = null;
        wakeUp(-2);
      }, timeoutMs);
    }
  },
  // The panel shows a file as soon as the program has closed it, not only once the program ends.
  storeFiles(wakeUp) {
    store((ok) => {
      postMessage({ type: 'files', files: listing() });
      wakeUp(ok ? 1 : 0);
    });
  },
};

function keysArrived(bytes) {
  keys.push(...bytes);
  if (waiting === null || keys.length === 0) return;
  const { wakeUp, timer } = waiting;
  waiting = null;
  clearTimeout(timer);
  wakeUp(keys.shift());
}

async function openFolder() {
  const { FS, IDBFS } = module;
  FS.mkdir(DATA);
  FS.mount(IDBFS, {}, DATA);
  await new Promise((resolve, reject) => FS.syncfs(true, (error) => (error ? reject(error) : resolve())));
  if (!FS.analyzePath(SEEDED).exists) {
    if (!FS.analyzePath(FOLDER).exists) FS.mkdir(FOLDER);
    const sample = await fetch('Proba');
    if (sample.ok) FS.writeFile(`${FOLDER}/Proba`, new Uint8Array(await sample.arrayBuffer()));
    FS.writeFile(SEEDED, '');
    await stored();
  }
  FS.chdir(FOLDER);
}

function listing() {
  const { FS } = module;
  return FS.readdir(FOLDER)
    .filter((name) => name !== '.' && name !== '..')
    .map((name) => ({ name, size: FS.stat(`${FOLDER}/${name}`).size }))
    .filter((file) => file.size !== undefined)
    .sort((a, b) => (a.name < b.name ? -1 : 1));
}

// The code offset of the innermost function of the module where the error was thrown: V8 and
// SpiderMonkey both show a frame of the module as "wasm-function[INDEX]:0xOFFSET".
function moduleOffset(error) {
  const frame = /wasm-function\[\d+\]:0x([0-9a-f]+)/.exec(String(error.stack));
  return frame ? Number.parseInt(frame[1], 16) : 0;
}

// The status the run ends with. A recursion deeper than the browser's stack ends as the
// error stop of a stack too small at the place it ran out, reported on the program's own console.
function endStatus(error, stackTop) {
  if (error instanceof ProgramEnd) return error.status;
  if (error instanceof RangeError) {
    module.stackRestore(stackTop);
    try {
      module._edition_stack_exhausted(moduleOffset(error));
    } catch (stop) {
      if (stop instanceof ProgramEnd) return stop.status;
      postMessage({ type: 'failure', text: String(stop) });
    }
    return STOP.STACK_OVERFLOW;
  }
  postMessage({ type: 'failure', text: String(error) });
  return 255;
}

// deepestRecursion: 0, or the nested calls the stack is taken to hold instead of the measured (tests).
async function run(program, deepestRecursion = 0) {
  const stackTop = module.stackSave();
  let status;
  try {
    status = await module.ccall('edition_run', 'number', ['string', 'number'], [program, deepestRecursion], {
      async: true,
    });
  } catch (error) {
    status = endStatus(error, stackTop);
  }
  await stored();
  postMessage({ type: 'ended', status });
}

// The file panel's requests; every change is stored before the answer.
async function upload(name, bytes) {
  if (!module.ccall('edition_name_usable', 'number', ['string'], [name])) {
    return { type: 'refused', reason: 'name', name };
  }
  const path = `${FOLDER}/${name}`;
  const existed = module.FS.analyzePath(path).exists;
  const before = existed ? module.FS.readFile(path) : null;
  module.FS.writeFile(path, bytes);
  if (await stored()) return { type: 'files', files: listing() };
  // The store is full: the folder goes back to what it held.
  if (before !== null) module.FS.writeFile(path, before);
  else module.FS.unlink(path);
  await stored();
  return { type: 'refused', reason: 'quota', name };
}

async function remove(name) {
  module.FS.unlink(`${FOLDER}/${name}`);
  await stored();
  return { type: 'files', files: listing() };
}

const requests = {
  run: (message) => run(message.program, message.deepestRecursion),
  keys: (message) => keysArrived(message.bytes),
  list: () => postMessage({ type: 'files', files: listing() }),
  upload: async (message) => postMessage(await upload(message.name, new Uint8Array(message.bytes))),
  download: (message) => {
    const bytes = module.FS.readFile(`${FOLDER}/${message.name}`);
    postMessage({ type: 'download', name: message.name, bytes }, [bytes.buffer]);
  },
  remove: async (message) => postMessage(await remove(message.name)),
};

// Messages that come before the module and the folder are ready wait for them.
const ready = createEdition().then(async (instance) => {
  module = instance;
  await openFolder();
  postMessage({ type: 'ready' });
});
self.onmessage = (event) => {
  if (event.data.type === 'keys' && module !== null) return keysArrived(event.data.bytes);
  ready.then(() => requests[event.data.type](event.data));
};
