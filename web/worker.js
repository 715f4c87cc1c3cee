// One program run: the module, its keys and its files, inside a Web Worker so that the page
// stays responsive while the program measures. The page starts a fresh worker for every run;
// a file the program opens is asked of the page then, and every file the program closes goes
// back to the page, which stores it. The folder itself is the page's business: this worker
// never opens the database.
import * as messages from './messages.js';
import { STOP } from './stop_numbers.js';

// The module's glue (edition.js) is a classic script, so the build bundles this worker into one
// classic script that loads it; the single file puts the glue in front of the bundle instead.
if (typeof self.createEdition !== 'function') importScripts('edition.js');

const FOLDER = '/files';

class ProgramEnd {
  constructor(status) {
    this.status = status;
  }
}

const keys = [];
let waiting = null; // the program's key wait: { wakeUp, timer }
let storing = null; // the wake-up of the store the page is doing
let fetching = null; // { name, wakeUp } of the file the page is reading
let module = null;

// Chromium's stack overflow is a RangeError, Firefox's an InternalError ("too much recursion").
const stackExhausted = (error) => error instanceof RangeError || error?.name === 'InternalError';

// What the module's imports call (see the platform's web units).
self.edition = {
  ProgramEnd,
  output(bytes) {
    postMessage(messages.output(bytes), [bytes.buffer]);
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
  // A program started by the one running (a converter's lister), and its end.
  programRuns(name, runs) {
    postMessage(messages.started(name, runs !== 0));
  },
  // A timing table's chart so far, an SVG document, for the page to show beside the terminal.
  showChart(bytes) {
    postMessage(messages.chart(bytes), [bytes.buffer]);
  },
  // A recursion's call tree, an SVG document, as its block appears, for the page to replay.
  showCallTree(bytes) {
    postMessage(messages.callTree(bytes), [bytes.buffer]);
  },
  // The page refuses panel actions on a file while the program writes it.
  writing(name, open) {
    postMessage(messages.writing(name, open !== 0));
  },
  // Closed files, stored by the page as one change of the folder; wakes up with 0 when the
  // browser refused them (its quota full).
  storeFiles(names, wakeUp) {
    const files = names.map((name) => ({ name, bytes: module.FS.readFile(name) }));
    storing = wakeUp;
    postMessage(
      messages.store(files),
      files.map((file) => file.bytes.buffer),
    );
  },
  // A file the program opens, as the stored folder holds it now.
  fetchFile(name, wakeUp) {
    fetching = { name, wakeUp };
    postMessage(messages.read(name));
  },
};

// The fetched file in place of the worker's copy: a new file, so that one the program still
// reads keeps its contents; none where the stored folder has none.
function fetched(bytes) {
  const { name, wakeUp } = fetching;
  fetching = null;
  const { FS } = module;
  try {
    if (FS.analyzePath(name).exists) FS.unlink(name);
    if (bytes !== null) FS.writeFile(name, bytes);
  } catch {
    // the program finds no such file, as for any file it cannot open
  }
  wakeUp(1);
}

function keysArrived(bytes) {
  keys.push(...bytes);
  if (waiting === null || keys.length === 0) return;
  const { wakeUp, timer } = waiting;
  waiting = null;
  clearTimeout(timer);
  wakeUp(keys.shift());
}

function openFolder() {
  const { FS } = module;
  FS.mkdir(FOLDER);
  FS.chdir(FOLDER);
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
  if (stackExhausted(error)) {
    module.stackRestore(stackTop);
    try {
      module._edition_stack_exhausted(moduleOffset(error));
    } catch (stop) {
      if (stop instanceof ProgramEnd) return stop.status;
      postMessage(messages.failure(String(stop)));
    }
    return STOP.STACK_OVERFLOW;
  }
  postMessage(messages.failure(String(error)));
  return 255;
}

// language: the page's, which the program's texts follow; deepestRecursion: 0, or the nested
// calls the stack is taken to hold instead of the measured (tests).
async function runProgram(program, language, deepestRecursion = 0) {
  let status;
  let stackTop;
  try {
    openFolder();
    stackTop = module.stackSave();
    status = await module.ccall(
      'edition_run',
      'number',
      ['string', 'string', 'number'],
      [program, language, deepestRecursion],
      {
        async: true,
      },
    );
  } catch (error) {
    status = endStatus(error, stackTop);
  }
  postMessage(messages.ended(status));
}

// The bytes in the module's memory for the call: a string argument would be on its stack,
// which a large file would overflow.
function withBytes(bytes, call) {
  const at = module._malloc(Math.max(bytes.length, 1));
  try {
    module.HEAPU8.set(bytes, at);
    return call(at, bytes.length);
  } finally {
    module._free(at);
  }
}

// Each run read, in one call of the module after another, then drawn: the module keeps none.
function compareRuns({ id, title, language, runs }) {
  const tables = runs.map(({ name, csv }) => {
    const [kind, ...details] = withBytes(new TextEncoder().encode(csv), (at, length) =>
      module.ccall('edition_compare_add', 'string', ['string', 'number', 'number'], [name, at, length]),
    ).split('\t');
    if (kind !== 'ok') return { problem: kind, row: Number(details[0]) };
    return { argument: details[0], first: Number(details[1]), last: Number(details[2]) };
  });
  const svg = module.ccall('edition_compare_chart', 'string', ['string', 'string'], [title, language]);
  return messages.compared(id, tables.some((table) => table.problem === undefined) ? svg : null, tables);
}

const requests = {
  [messages.ToWorker.RUN]: (run) => runProgram(run.program, run.language, run.deepestRecursion),
  [messages.ToWorker.FILE]: (file) => fetched(file.bytes),
  [messages.ToWorker.KEYS]: (keys) => keysArrived(keys.bytes),
  [messages.ToWorker.STORED]: (stored) => {
    const wakeUp = storing;
    storing = null;
    wakeUp(stored.ok ? 1 : 0);
  },
  // Whether a program can open a file of that name: asked of a worker that runs nothing yet.
  [messages.ToWorker.CHECK]: (check) => {
    const usable = module.ccall('edition_name_usable', 'number', ['string'], [check.name]) === 1;
    postMessage(messages.checked(check.id, usable));
  },
  [messages.ToWorker.COMPARE]: (request) => postMessage(compareRuns(request)),
};

// What a worker whose module did not load answers: the page ends its run, saying why; a
// name it cannot check is one the programs cannot open.
const unloaded = {
  [messages.ToWorker.CHECK]: (check) => postMessage(messages.checked(check.id, false)),
  [messages.ToWorker.COMPARE]: (request) =>
    postMessage(
      messages.compared(
        request.id,
        null,
        request.runs.map(() => ({ problem: 'unloaded', row: 0 })),
      ),
    ),
};

// The page's first message brings the module's code; the rest wait until it is ready.
let ready = null;
self.onmessage = (event) => {
  const received = event.data;
  if (ready === null) {
    ready = self.createEdition({ wasmBinary: received.wasm }).then(
      (instance) => {
        module = instance;
        postMessage(messages.ready());
      },
      (error) => postMessage(messages.broken(String(error))),
    );
    return;
  }
  if (module !== null) return requests[received.type](received);
  ready.then(() => (module === null ? unloaded[received.type]?.(received) : requests[received.type](received)));
};
