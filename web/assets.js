// What the page starts its workers from, and the sample text: the single-file edition defines
// EDITION_ASSETS (the module, the worker and the sample text inside the page); the served site
// fetches them beside the page.
const embedded = self.EDITION_ASSETS ?? null;

export const SAMPLE = 'Proba';
export const singleFile = embedded !== null;

const bytesOf = (base64) => Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
const fetched = (name) =>
  fetch(name).then((response) => {
    if (!response.ok) throw new Error(`${name}: ${response.status}`);
    return response.arrayBuffer();
  });

export const moduleCode = embedded ? Promise.resolve(bytesOf(embedded.wasm).buffer) : fetched('edition.wasm');
export const workerUrl = embedded
  ? URL.createObjectURL(new Blob([embedded.worker], { type: 'text/javascript' }))
  : 'worker.js';
export const sampleBytes = async () => (embedded ? bytesOf(embedded.sample) : new Uint8Array(await fetched(SAMPLE)));
