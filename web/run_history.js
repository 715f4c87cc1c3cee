// This browser's earlier runs of the timing tables, for comparing them: each run whose table
// was stored whole beside its chart (a run stopped midway has neither) is kept with its CSV,
// named by its program, its time and its table's span. They are kept apart from the programs'
// folder, in a database named as the folder's is, so every tab of the site shares them and a
// page opened from a file keeps its own; without storage, in the page's memory.
import { folder } from './folder.js';
import { compareRuns, onProgram } from './program_run.js';

const DATABASE = folder.ownFile === null ? 'edition-runs' : `edition-runs ${folder.ownFile}`;
const RUNS = 'runs'; // id -> { program, time, argument, first, last, csv }

const done = (request) =>
  new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });

function stored(database) {
  const runs = (mode) => database.transaction([RUNS], mode).objectStore(RUNS);
  return {
    list: async () => {
      const store = runs('readonly');
      const [ids, values] = await Promise.all([done(store.getAllKeys()), done(store.getAll())]);
      return values.map((run, i) => ({ ...run, id: ids[i] }));
    },
    add: (run) => done(runs('readwrite').add(run)),
    remove: (id) => done(runs('readwrite').delete(id)),
  };
}

function inMemory() {
  const runs = new Map();
  let next = 1;
  return {
    list: async () => [...runs].map(([id, run]) => ({ ...run, id })),
    add: async (run) => runs.set(next++, run),
    remove: async (id) => void runs.delete(id),
  };
}

let opened = null;
const open = () => {
  opened ??= (async () => {
    const request = indexedDB.open(DATABASE, 1);
    request.onupgradeneeded = () => request.result.createObjectStore(RUNS, { autoIncrement: true });
    const database = await done(request);
    await done(database.transaction([RUNS], 'readonly').objectStore(RUNS).count());
    return stored(database);
  })().catch(() => inMemory());
  return opened;
};

const listeners = [];
const heard = () => {
  for (const listener of listeners) listener();
};
// The other tabs hear of each change as well, as of the folder's.
const announcements = (() => {
  try {
    return new BroadcastChannel(DATABASE);
  } catch {
    return null; // a browser that blocks storage may refuse this too
  }
})();
announcements?.addEventListener('message', heard);
const changed = () => {
  announcements?.postMessage('changed');
  heard();
};

export const runHistory = {
  // The runs kept, the latest first.
  list: async () => (await (await open()).list()).sort((a, b) => b.time - a.time),
  remove: async (id) => {
    await (await open()).remove(id);
    changed();
  },
  // Runs whenever a run was kept or removed.
  onChange: (listener) => listeners.push(listener),
};

// The table's CSV beside its chart: a timing table complete, its span read as the page reads
// any table file.
onProgram('stored', async (program, files) => {
  const named = (ending) => files.find((file) => file.name === `${program}.${ending}`);
  const csvFile = named('csv');
  if (csvFile === undefined || named('svg') === undefined) return;
  const csv = new TextDecoder().decode(csvFile.bytes);
  const time = Date.now();
  const { tables } = await compareRuns('', [{ name: program, csv }]);
  if (tables[0].problem !== undefined) return;
  try {
    await (await open()).add({ program, time, ...tables[0], csv });
  } catch {
    return; // a full storage: the run is still in the folder
  }
  changed();
});
