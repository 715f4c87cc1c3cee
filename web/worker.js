// One program run: the module, its keys and its files, inside a Web Worker so that the page
// stays responsive while the program measures. The page starts a fresh worker for every run;
// a file the program opens is asked of the page then, and every file the program closes goes
// back to the page, which stores it. The folder itself is the page's business: this worker
// never opens the database.
'use strict';
if (typeof createEdition !== 'function') importScripts('stop_numbers.js', 'edition.js');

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
  // A program started by the one running (a converter's lister), and its end.
  programRuns(name, runs) {
    postMessage({ type: 'started', name, runs: runs !== 0 });
  },
  // A timing table's chart so far, an SVG document, for the page to show beside the terminal.
  showChart(bytes) {
    postMessage({ type: 'chart', bytes }, [bytes.buffer]);
  },
  // The page refuses panel actions on a file while the program writes it.
  writing(name, open) {
    postMessage({ type: 'writing', name, open: open !== 0 });
  },
  // Closed files, stored by the page as one change of the folder; wakes up with 0 when the
  // browser refused them (its quota full).
  storeFiles(names, wakeUp) {
    const files = names.map((name) => ({ name, bytes: module.FS.readFile(name) }));
    storing = wakeUp;
    postMessage(
      { type: 'store', files },
      files.map((file) => file.bytes.buffer),
    );
  },
  // A file the program opens, as the stored folder holds it now.
  fetchFile(name, wakeUp) {
    fetching = { name, wakeUp };
    postMessage({ type: 'read', name });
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
      postMessage({ type: 'failure', text: String(stop) });
    }
    return STOP.STACK_OVERFLOW;
  }
  postMessage({ type: 'failure', text: String(error) });
  return 255;
}

// language: the page's, which the program's texts follow; deepestRecursion: 0, or the nested
// calls the stack is taken to hold instead of the measured (tests).
async function run(program, language, deepestRecursion = 0) {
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
  postMessage({ type: 'ended', status });
}

const requests = {
  run: (message) => run(message.program, message.language, message.deepestRecursion),
  file: (message) => fetched(message.bytes),
  keys: (message) => keysArrived(message.bytes),
  stored: (message) => {
    const wakeUp = storing;
    storing = null;
    wakeUp(message.ok ? 1 : 0);
  },
  // Whether a program can open a file of that name: asked of a worker that runs nothing yet.
  check: (message) => {
    const usable = module.ccall('edition_name_usable', 'number', ['string'], [message.name]) === 1;
    postMessage({ type: 'checked', id: message.id, usable });
  },
};

// What a worker whose module did not load answers: the page ends its run, saying why; a
// name it cannot check is one the programs cannot open.
const unloaded = {
  check: (message) => postMessage({ type: 'checked', id: message.id, usable: false }),
};

// The page's first message brings the module's code; the rest wait until it is ready.
let ready = null;
self.onmessage = (event) => {
  const message = event.data;
  if (ready === null) {
    ready = createEdition({ wasmBinary: message.wasm }).then(
      (instance) => {
        module = instance;
        postMessage({ type: 'ready' });
      },
      (error) => postMessage({ type: 'broken', text: String(error) }),
    );
    return;
  }
  if (module !== null) return requests[message.type](message);
  ready.then(() => (module === null ? unloaded[message.type]?.(message) : requests[message.type](message)));
};
