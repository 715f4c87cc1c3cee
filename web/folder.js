// The programs' folder, shared by every tab of the site: one IndexedDB database, changed a file
// at a time (or a run's table files together), each change one transaction, so two tabs never
// undo each other's files. Every change is announced on a BroadcastChannel, and each tab's panel
// lists the folder again. A page opened from a file keeps a folder of its own, named by its
// path, so two copies of it never share their files. Where the browser gives the page no
// IndexedDB (missing, blocked or throwing), the folder lives in the page's memory.

export const folder = (() => {
  // The page's own file, where it was opened from one: its folder's name.
  const ownFile = location.protocol === 'file:' ? decodeURIComponent(location.pathname) : null;
  const DATABASE = ownFile === null ? 'edition-folder' : `edition-folder ${ownFile}`;
  const SIZES = 'sizes'; // name -> size: the listing, read without the contents
  const CONTENTS = 'contents'; // name -> Uint8Array
  const STATE = 'state'; // 'seeded' once the sample text was put in
  const announcements = (() => {
    try {
      return new BroadcastChannel(DATABASE);
    } catch {
      return null; // a browser that blocks storage may refuse this too; the tab is then alone
    }
  })();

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

  // Names the programs can open, never a folder, checked before anything is stored.
  const checked = (files) => {
    const slashed = files.find((file) => file.name.includes('/'));
    if (slashed !== undefined) throw new TypeError(`not a name in the folder: ${slashed.name}`);
    return files;
  };

  async function openDatabase() {
    const request = indexedDB.open(DATABASE, 1);
    request.onupgradeneeded = () => {
      for (const store of [SIZES, CONTENTS, STATE]) request.result.createObjectStore(store);
    };
    const database = await done(request);
    // A browser may open the database and refuse every transaction on it.
    await done(database.transaction([STATE], 'readonly').objectStore(STATE).get('seeded'));
    return database;
  }

  // The IndexedDB folder. A put or delete names the file in both stores in one transaction.
  function stored(database) {
    // A connection the browser closes (its storage cleared or failing) is opened again.
    database.onclose = () => {
      opened = null;
    };
    const change = async (work) => {
      const transaction = database.transaction([SIZES, CONTENTS, STATE], 'readwrite');
      const applied = work(transaction);
      await committed(transaction);
      return applied;
    };
    const put = (transaction, name, bytes) => {
      transaction.objectStore(SIZES).put(bytes.length, name);
      transaction.objectStore(CONTENTS).put(bytes, name);
    };
    const read = (stores) => database.transaction(stores, 'readonly');
    return {
      persistent: true,
      list: async () => {
        const sizes = read([SIZES]).objectStore(SIZES);
        const [names, values] = await Promise.all([done(sizes.getAllKeys()), done(sizes.getAll())]);
        return names.map((name, i) => ({ name, size: values[i] }));
      },
      // Each read is the database's own copy.
      read: (name) => done(read([CONTENTS]).objectStore(CONTENTS).get(name)),
      write: (files) =>
        change((transaction) => {
          for (const { name, bytes } of files) put(transaction, name, bytes);
        }),
      remove: (name) =>
        change((transaction) => {
          transaction.objectStore(SIZES).delete(name);
          transaction.objectStore(CONTENTS).delete(name);
        }),
      // The sample text once for the folder, however many tabs start at the same moment.
      seed: (name, bytes) =>
        change((transaction) => {
          const state = transaction.objectStore(STATE);
          state.get('seeded').onsuccess = (event) => {
            if (event.target.result !== undefined) return;
            put(transaction, name, bytes);
            state.put(true, 'seeded');
          };
        }),
    };
  }

  // The folder in the page's memory. Whoever reads a file gets a copy of its own, so a worker
  // given it can never take the page's bytes away.
  function inMemory() {
    const files = new Map();
    return {
      persistent: false,
      list: async () => [...files].map(([name, bytes]) => ({ name, size: bytes.length })),
      read: async (name) => files.get(name)?.slice(),
      write: async (written) => {
        for (const { name, bytes } of written) files.set(name, bytes);
      },
      remove: async (name) => void files.delete(name),
      seed: async (name, bytes) => void files.set(name, bytes),
    };
  }

  let opened = null;
  const open = () => {
    opened ??= Promise.resolve()
      .then(openDatabase)
      .then(stored, () => inMemory());
    return opened;
  };
  const announced = (result) => {
    announcements?.postMessage('changed');
    return result;
  };

  return {
    open,
    ownFile,
    // Runs whenever another tab (or this tab's worker) changed the folder.
    onChange: (listener) => announcements?.addEventListener('message', listener),
    list: async () => (await (await open()).list()).sort((a, b) => (a.name < b.name ? -1 : 1)),
    read: async (name) => (await open()).read(name),
    write: async (name, bytes) => announced(await (await open()).write(checked([{ name, bytes }]))),
    // Files stored together: all of them, or none.
    writeAll: async (files) => announced(await (await open()).write(checked(files))),
    remove: async (name) => announced(await (await open()).remove(name)),
    seed: async (name, bytes) => announced(await (await open()).seed(name, bytes)),
  };
})();
