// The programs' folder, shared by every tab of the site: one IndexedDB database, changed a file
// at a time, each change one transaction, so two tabs never undo each other's files. Every
// change is announced on a BroadcastChannel, and each tab's panel lists the folder again.
// Where the browser gives the page no IndexedDB, the folder lives in the page's memory.
'use strict';

// biome-ignore lint/correctness/noUnusedVariables: the page's script (page.js) uses it
const folder = (() => {
  const DATABASE = 'edition-folder';
  const SIZES = 'sizes'; // name -> size: the listing, read without the contents
  const CONTENTS = 'contents'; // name -> Uint8Array
  const STATE = 'state'; // 'seeded' once the sample text was put in
  const announcements = typeof BroadcastChannel === 'function' ? new BroadcastChannel(DATABASE) : null;

  const done = (request) =>
    new Promise((resolve, reject) => {
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  const committed = (transaction) =>
    new Promise((resolve, reject) => {
      transaction.oncomplete = () => resolve();
      transaction.onabort = () => reject(transaction.error ?? new Error('aborted'));
    });

  function openDatabase() {
    const request = indexedDB.open(DATABASE, 1);
    request.onupgradeneeded = () => {
      for (const store of [SIZES, CONTENTS, STATE]) request.result.createObjectStore(store);
    };
    return done(request);
  }

  // The IndexedDB folder. A put or delete names the file in both stores in one transaction.
  function stored(database) {
    const change = async (work) => {
      const transaction = database.transaction([SIZES, CONTENTS, STATE], 'readwrite');
      const applied = work(transaction);
      await committed(transaction);
      return applied;
    };
    const read = (stores) => database.transaction(stores, 'readonly');
    return {
      persistent: true,
      list: async () => {
        const sizes = read([SIZES]).objectStore(SIZES);
        const [names, values] = await Promise.all([done(sizes.getAllKeys()), done(sizes.getAll())]);
        return names.map((name, i) => ({ name, size: values[i] }));
      },
      read: (name) => done(read([CONTENTS]).objectStore(CONTENTS).get(name)),
      readAll: async () => {
        const contents = read([CONTENTS]).objectStore(CONTENTS);
        const [names, values] = await Promise.all([done(contents.getAllKeys()), done(contents.getAll())]);
        return names.map((name, i) => ({ name, bytes: values[i] }));
      },
      write: (name, bytes) =>
        change((transaction) => {
          transaction.objectStore(SIZES).put(bytes.length, name);
          transaction.objectStore(CONTENTS).put(bytes, name);
        }),
      remove: (name) =>
        change((transaction) => {
          transaction.objectStore(SIZES).delete(name);
          transaction.objectStore(CONTENTS).delete(name);
        }),
      // The sample text once for the site, however many tabs start at the same moment.
      seed: (name, bytes) =>
        change((transaction) => {
          const state = transaction.objectStore(STATE);
          state.get('seeded').onsuccess = (event) => {
            if (event.target.result !== undefined) return;
            transaction.objectStore(SIZES).put(bytes.length, name);
            transaction.objectStore(CONTENTS).put(bytes, name);
            state.put(true, 'seeded');
          };
        }),
    };
  }

  function inMemory() {
    const files = new Map();
    return {
      persistent: false,
      list: async () => [...files].map(([name, bytes]) => ({ name, size: bytes.length })),
      read: async (name) => files.get(name),
      readAll: async () => [...files].map(([name, bytes]) => ({ name, bytes })),
      write: async (name, bytes) => void files.set(name, bytes),
      remove: async (name) => void files.delete(name),
      seed: async (name, bytes) => void files.set(name, bytes),
    };
  }

  let opened = null;
  const open = () => {
    opened ??= openDatabase().then(stored, () => inMemory());
    return opened;
  };
  const announced = (result) => {
    announcements?.postMessage('changed');
    return result;
  };

  return {
    open,
    // Runs whenever another tab (or this tab's worker) changed the folder.
    onChange: (listener) => announcements?.addEventListener('message', listener),
    list: async () => (await (await open()).list()).sort((a, b) => (a.name < b.name ? -1 : 1)),
    read: async (name) => (await open()).read(name),
    readAll: async () => (await open()).readAll(),
    write: async (name, bytes) => announced(await (await open()).write(name, bytes)),
    remove: async (name) => announced(await (await open()).remove(name)),
    seed: async (name, bytes) => announced(await (await open()).seed(name, bytes)),
  };
})();
