// The page: the program list, the 80x25 terminal and the file panel. Each program runs in a
// worker of its own (worker.js); the page only passes keys in and output out, and ends the
// worker for Ctrl-C and Stop, since a program busy measuring reads no messages.
'use strict';

const MAX_UPLOAD_BYTES = 256 * 1024 * 1024;

const term = new Terminal({
  cols: 80,
  rows: 25,
  fontFamily: 'monospace',
  fontSize: 16,
  cursorBlink: true,
  theme: { background: '#000000', black: '#000000' }, // black as the programs' own background
});
term.open(document.getElementById('terminal'));
const encoder = new TextEncoder();
const stopButton = document.getElementById('stop');
const restartButton = document.getElementById('restart');
const statusLine = document.getElementById('status');
const fileMessage = document.getElementById('file-message');

let worker = null;
let workerUsed = false; // a worker runs one program; the next run gets a fresh one
let program = null;

function setState(state, text) {
  document.body.dataset.state = state;
  statusLine.textContent = text;
  stopButton.disabled = state !== 'running';
  restartButton.hidden = state !== 'ended';
}

function newWorker() {
  if (worker !== null) worker.terminate();
  worker = new Worker('worker.js');
  workerUsed = false;
  worker.onmessage = (event) => answers[event.data.type](event.data);
  worker.onerror = (event) => setState('ended', `Hiba: ${event.message}`);
  worker.postMessage({ type: 'list' });
}

function start(name) {
  if (workerUsed) newWorker();
  program = name;
  workerUsed = true;
  term.reset();
  term.focus();
  delete document.body.dataset.status;
  setState('running', `${name} fut.`);
  worker.postMessage({ type: 'run', program: name });
}

function ended(status) {
  document.body.dataset.status = String(status);
  setState('ended', `A ${program} véget ért (kilépési kód: ${status}).`);
  newWorker();
}

function stop() {
  if (document.body.dataset.state !== 'running') return;
  term.write('^C');
  ended(STOP.INTERRUPTED);
}

function showFiles(files) {
  const list = document.getElementById('file-list');
  list.replaceChildren(
    ...files.map((file) => {
      const item = document.createElement('li');
      item.dataset.name = file.name;
      const name = document.createElement('span');
      name.className = 'name';
      name.textContent = file.name;
      const size = document.createElement('span');
      size.className = 'size';
      size.textContent = `${file.size} B`;
      const download = document.createElement('button');
      download.className = 'download';
      download.textContent = 'Letöltés';
      download.onclick = () => worker.postMessage({ type: 'download', name: file.name });
      const remove = document.createElement('button');
      remove.className = 'delete';
      remove.textContent = 'Törlés';
      remove.onclick = () => worker.postMessage({ type: 'remove', name: file.name });
      item.append(name, size, download, remove);
      return item;
    }),
  );
  document.body.dataset.files = String(files.length);
}

function saveFile(name, bytes) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

const refusals = {
  name: (name) => `A(z) „${name}” nevű fájlt a programok nem tudják megnyitni: nem töltöttem fel.`,
  quota: (name) => `A böngésző tárhelye megtelt: a(z) „${name}” fájlt nem töltöttem fel.`,
};

const answers = {
  ready: () => {
    if (document.body.dataset.state === 'loading') setState('idle', 'Válasszon programot!');
  },
  output: (message) => term.write(message.bytes),
  ended: (message) => ended(message.status),
  failure: (message) => term.write(`\r\n${message.text}\r\n`),
  files: (message) => {
    fileMessage.textContent = '';
    showFiles(message.files);
  },
  refused: (message) => {
    fileMessage.textContent = refusals[message.reason](message.name);
  },
  download: (message) => saveFile(message.name, message.bytes),
};

term.onData((data) => {
  if (document.body.dataset.state !== 'running') return;
  if (data.includes('\x03')) return stop();
  worker.postMessage({ type: 'keys', bytes: encoder.encode(data) });
});

document.getElementById('upload').addEventListener('change', async (event) => {
  const input = event.target;
  const file = input.files[0];
  input.value = '';
  if (file === undefined) return;
  if (file.size === 0) {
    fileMessage.textContent = `A(z) „${file.name}” fájl üres: nem töltöttem fel.`;
  } else if (file.size > MAX_UPLOAD_BYTES) {
    fileMessage.textContent = `A(z) „${file.name}” fájl nagyobb 256 MB-nál: nem töltöttem fel.`;
  } else {
    const bytes = await file.arrayBuffer();
    worker.postMessage({ type: 'upload', name: file.name, bytes }, [bytes]);
  }
});

// The list from the programs' declarations (programs.js): a button and what the program does,
// its summary's `code` spans as code.
function listPrograms() {
  const list = document.getElementById('program-list');
  for (const { name, summary } of PROGRAMS) {
    const item = document.createElement('li');
    const button = document.createElement('button');
    button.dataset.program = name;
    button.textContent = name;
    button.onclick = () => {
      if (document.body.dataset.state !== 'running') start(name);
    };
    item.append(button, ' ');
    const shown = summary[document.documentElement.lang] ?? summary.en;
    shown.split('`').forEach((part, i) => {
      if (i % 2 === 0) {
        item.append(part);
      } else {
        const code = document.createElement('code');
        code.textContent = part;
        item.append(code);
      }
    });
    list.append(item);
  }
}

listPrograms();
stopButton.onclick = stop;
restartButton.onclick = () => start(program);

newWorker();
const wanted = new URLSearchParams(location.search).get('program');
if (wanted !== null) start(wanted);
