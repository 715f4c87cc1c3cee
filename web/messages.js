// The messages between the page and a program's worker, each named once, with its shape: the
// page (program_run.js) and the worker (worker.js) make them with these functions and tell them
// apart by these types. Buffers marked "transferred" go with their message, the sender keeps none.

// From the page to the worker.
export const ToWorker = Object.freeze({
  LOAD: 'load',
  RUN: 'run',
  KEYS: 'keys',
  FILE: 'file',
  STORED: 'stored',
  CHECK: 'check',
  COMPARE: 'compare',
});

// From the worker to the page.
export const ToPage = Object.freeze({
  READY: 'ready',
  BROKEN: 'broken',
  OUTPUT: 'output',
  FAILURE: 'failure',
  ENDED: 'ended',
  WRITING: 'writing',
  STORE: 'store',
  READ: 'read',
  CHART: 'chart',
  CALL_TREE: 'callTree',
  STARTED: 'started',
  CHECKED: 'checked',
  COMPARED: 'compared',
});

/** The module's code, always the first message; the worker answers `ready` or `broken`.
 * @param {ArrayBuffer} wasm @returns {{type: 'load', wasm: ArrayBuffer}} */
export const load = (wasm) => ({ type: ToWorker.LOAD, wasm });

/** Runs the program, in the page's language (`hu`, `en`); it asks for each file it opens (`read`).
 * @param {string} program @param {string} language
 * @returns {{type: 'run', program: string, language: string, deepestRecursion?: number}}
 * deepestRecursion, set by the tests alone: the nested calls the stack is taken to hold. */
export const run = (program, language) => ({ type: ToWorker.RUN, program, language });

/** What the terminal typed, for the program's key waits.
 * @param {Uint8Array} bytes UTF-8 @returns {{type: 'keys', bytes: Uint8Array}} */
export const keys = (bytes) => ({ type: ToWorker.KEYS, bytes });

/** The answer to `read`: the file as the folder holds it now, null where it holds none.
 * @param {Uint8Array | null} bytes transferred @returns {{type: 'file', bytes: Uint8Array | null}} */
export const file = (bytes) => ({ type: ToWorker.FILE, bytes });

/** The answer to `store`: whether the folder took the files (false: the program's close fails).
 * @param {boolean} ok @returns {{type: 'stored', ok: boolean}} */
export const stored = (ok) => ({ type: ToWorker.STORED, ok });

/** Whether the programs can open a file of that name: asked of a worker that runs nothing.
 * @param {number} id @param {string} name @returns {{type: 'check', id: number, name: string}} */
export const check = (id, name) => ({ type: ToWorker.CHECK, id, name });

/** Runs of a table on one chart: each run's CSV read, then drawn, in the page's language.
 * @param {number} id @param {string} title @param {string} language
 * @param {{name: string, csv: string}[]} runs
 * @returns {{type: 'compare', id: number, title: string, language: string, runs: {name: string, csv: string}[]}} */
export const compare = (id, title, language, runs) => ({ type: ToWorker.COMPARE, id, title, language, runs });

/** The module is loaded: the worker takes `run` and `check`. @returns {{type: 'ready'}} */
export const ready = () => ({ type: ToPage.READY });

/** The module did not load: the page ends the worker's run with this text.
 * @param {string} text @returns {{type: 'broken', text: string}} */
export const broken = (text) => ({ type: ToPage.BROKEN, text });

/** Terminal output (ANSI, UTF-8). @param {Uint8Array} bytes transferred
 * @returns {{type: 'output', bytes: Uint8Array}} */
export const output = (bytes) => ({ type: ToPage.OUTPUT, bytes });

/** An error that is neither the program's end nor a stack overflow, for the terminal; the `ended`
 * after it carries 255. @param {string} text @returns {{type: 'failure', text: string}} */
export const failure = (text) => ({ type: ToPage.FAILURE, text });

/** The run is over; the page ends the worker. @param {number} status
 * @returns {{type: 'ended', status: number}} */
export const ended = (status) => ({ type: ToPage.ENDED, status });

/** The program opened (open) or closed a file for writing; the panel leaves it alone meanwhile.
 * @param {string} name @param {boolean} open @returns {{type: 'writing', name: string, open: boolean}} */
export const writing = (name, open) => ({ type: ToPage.WRITING, name, open });

/** Files the program closed, to be stored together; the program waits for `stored`.
 * @param {{name: string, bytes: Uint8Array}[]} files the bytes transferred
 * @returns {{type: 'store', files: {name: string, bytes: Uint8Array}[]}} */
export const store = (files) => ({ type: ToPage.STORE, files });

/** A file the program opens; the program waits for `file`. @param {string} name
 * @returns {{type: 'read', name: string}} */
export const read = (name) => ({ type: ToPage.READ, name });

/** A timing table's chart so far, an SVG document. @param {Uint8Array} bytes transferred
 * @returns {{type: 'chart', bytes: Uint8Array}} */
export const chart = (bytes) => ({ type: ToPage.CHART, bytes });

/** One evaluation's call tree, an SVG document. @param {Uint8Array} bytes transferred
 * @returns {{type: 'callTree', bytes: Uint8Array}} */
export const callTree = (bytes) => ({ type: ToPage.CALL_TREE, bytes });

/** A lister the running program started began (runs) or ended, for the status line.
 * @param {string} name @param {boolean} runs @returns {{type: 'started', name: string, runs: boolean}} */
export const started = (name, runs) => ({ type: ToPage.STARTED, name, runs });

/** The answer to `check` of the same id. @param {number} id @param {boolean} usable
 * @returns {{type: 'checked', id: number, usable: boolean}} */
export const checked = (id, usable) => ({ type: ToPage.CHECKED, id, usable });

/** The answer to `compare` of the same id: the chart (null where no run could be read) and, for
 * each run, what its table holds or why it cannot be read (problem: 'rows', 'times', 'quote',
 * 'cells', 'number', 'unloaded'; row counted from 1, the header's being 1).
 * @param {number} id @param {string | null} svg
 * @param {({argument: string, first: number, last: number} | {problem: string, row: number})[]} tables
 * @returns {{type: 'compared', id: number, svg: string | null, tables: object[]}} */
export const compared = (id, svg, tables) => ({ type: ToPage.COMPARED, id, svg, tables });
