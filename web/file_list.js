// The file panel: the stored folder's files, each with its size, a download and a delete, the
// sample text back with one click once it is gone, and the panel's messages. A file the running
// program has open for writing is left alone until the program closes it.
import { SAMPLE, sampleBytes } from './assets.js';
import { filePanel } from './file_panel.js';
import { folder } from './folder.js';
import { named, say, t } from './language.js';

const fileMessage = document.getElementById('file-message');

export const writing = new Set(); // the files the running program has open for writing
export const markWriting = (name, open) => (open ? writing.add(name) : writing.delete(name));
export const noneWriting = () => writing.clear();

let listed = 0; // the latest listing asked for; an older one answering late is dropped
export async function showFiles() {
  const asked = ++listed;
  const files = await folder.list();
  if (asked !== listed) return;
  const list = document.getElementById('file-list');
  list.replaceChildren(...files.map(fileItem));
  restoreSample.hidden = files.some((file) => file.name === SAMPLE);
  document.body.dataset.files = String(files.length);
}

function fileItem(file) {
  const item = document.createElement('li');
  item.dataset.name = file.name;
  item.dataset.size = String(file.size);
  const size = document.createElement('span');
  size.className = 'size';
  size.textContent = filePanel.sizeText(file.size);
  const download = document.createElement('button');
  download.className = 'download';
  say(download, () => t('Letöltés'));
  named(download, () => t('Letöltés: %s', file.name));
  download.onclick = () =>
    panelAction(downloadFile, file.name, () =>
      t('A(z) „%s” fájlt most írja a program: a lezárása után tölthető le.', file.name),
    );
  const remove = document.createElement('button');
  remove.className = 'delete';
  say(remove, () => t('Törlés'));
  named(remove, () => t('Törlés: %s', file.name));
  remove.onclick = () =>
    panelAction(
      removeFile,
      file.name,
      () => t('A(z) „%s” fájlt most írja a program: a lezárása után törölhető.', file.name),
      [t('Törli a(z) „%s” fájlt?', file.name), t('Törlés')],
    );
  item.append(filePanel.nameElement(file.name), size, download, remove);
  return item;
}

// text: the panel's message as a function of the page's language, or null for none.
export const tell = (text) => say(fileMessage, text);

// The program has the file open for writing: the panel leaves it alone and says why
// (whileWritten: the message, as a function of the page's language).
export function refusedWhileWritten(name, whileWritten) {
  if (!writing.has(name)) return false;
  tell(whileWritten);
  return true;
}

// An action on a file happens at once, or after a yes to its question, or the panel says why it
// cannot: the program may have opened the file while the question was open.
async function panelAction(action, name, whileWritten, question = null) {
  const refused = () => refusedWhileWritten(name, whileWritten);
  if (refused()) return;
  if (question !== null && !(await filePanel.ask(...question))) return;
  if (refused()) return;
  try {
    tell(null);
    await action(name);
  } catch (error) {
    const why = await refusal(error);
    tell(() => t('A(z) „%s” fájllal nem sikerült: %s', name, why()));
  }
  showFiles();
}

// Why the browser's storage refused, in the page's own words: the browsers' texts are
// technical, in English, and not even the same error for a full quota.
export async function refusal(error, size = 0) {
  let full = error?.name === 'QuotaExceededError';
  try {
    const { usage, quota } = await navigator.storage.estimate();
    full ||= usage + size >= quota;
  } catch {
    // no estimate: the error's name is all there is
  }
  return full ? () => t('a böngésző tárhelye megtelt') : () => t('a böngésző tárhelye hibát jelzett');
}

async function downloadFile(name) {
  const bytes = await folder.read(name);
  if (bytes === undefined) return tell(() => t('A(z) „%s” fájl már nincs meg.', name));
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

const removeFile = (name) => folder.remove(name);

const restoreSample = document.createElement('button');
restoreSample.id = 'restore-sample';
restoreSample.hidden = true;
say(restoreSample, () => t('A minta (%s) visszaállítása', SAMPLE));
restoreSample.onclick = () =>
  panelAction(
    async (name) => folder.write(name, await sampleBytes()),
    SAMPLE,
    () => t('A(z) „%s” fájlt most írja a program: a lezárása után állítható vissza.', SAMPLE),
  );
document.getElementById('file-list').after(restoreSample);

// Opens the stored folder, says where the page keeps it, puts the sample text in once, and lists it.
export async function openFolder() {
  const stored = await folder.open();
  if (!stored.persistent) {
    say(document.getElementById('storage-note'), () =>
      t('Ez a böngésző ennek a lapnak nem ad tárhelyet: a fájlok csak a lap bezárásáig maradnak meg.'),
    );
  } else if (folder.ownFile !== null) {
    say(document.getElementById('folder-note'), () =>
      t('Ennek a lapnak saját mappája van a böngészőben: %s', folder.ownFile),
    );
  }
  try {
    await folder.seed(SAMPLE, await sampleBytes());
  } catch {
    // a full storage: the page works with what the folder holds
  }
  await showFiles();
}

folder.onChange(() => showFiles());
