// A file uploaded into the folder: refused with a reason when it is empty, too large, named so
// that the programs cannot open it (naming the characters they cannot type, and offering the
// name without them), or open for writing; a file of the same name replaced after a yes.
import { filePanel } from './file_panel.js';
import { refusal, refusedWhileWritten, showFiles, tell } from './file_list.js';
import { folder } from './folder.js';
import { t } from './language.js';
import { nameUsable } from './program_run.js';

const MAX_UPLOAD_BYTES = 256 * 1024 * 1024;

// The characters of a name that the programs cannot type: each tried alone between two letters.
async function untypable(name) {
  const refused = [];
  for (const character of new Set(name)) {
    if (!(await nameUsable(`x${character}x`))) refused.push(character);
  }
  return refused;
}

async function refuseName(file, name) {
  const refused = await untypable(name);
  if (refused.length === 0) {
    return tell(() => t('A(z) „%s” nevű fájlt a programok nem tudják megnyitni: nem töltöttem fel.', name));
  }
  const characters = refused.map((character) => `„${character}”`).join(', ');
  tell(() =>
    t(
      'A(z) „%s” nevű fájlt a programok nem tudják megnyitni, mert ezt nem tudják beírni: %s. Nem töltöttem fel.',
      name,
      characters,
    ),
  );
  const offered = [...name].filter((character) => !refused.includes(character)).join('');
  if (!(await nameUsable(offered))) return;
  if (await filePanel.ask(t('Feltölti „%s” néven?', offered), t('Feltöltés'))) upload(file, offered);
}

// A name handed over decomposed (as some systems spell accents) is stored as it is typed.
async function upload(file, name = file.name.normalize('NFC')) {
  if (file.size === 0) return tell(() => t('A(z) „%s” fájl üres: nem töltöttem fel.', name));
  if (file.size > MAX_UPLOAD_BYTES) return tell(() => t('A(z) „%s” fájl nagyobb 256 MB-nál: nem töltöttem fel.', name));
  if (!(await nameUsable(name))) return refuseName(file, name);
  const refused = () =>
    refusedWhileWritten(name, () => t('A(z) „%s” fájlt most írja a program: nem töltöttem fel.', name));
  if (refused()) return;
  if ((await folder.list()).some((listed) => listed.name === name)) {
    if (!(await filePanel.ask(t('Már van „%s” nevű fájl. Lecseréli a feltöltöttel?', name), t('Csere')))) return;
    if (refused()) return;
  }
  const bytes = new Uint8Array(await file.arrayBuffer());
  try {
    await folder.write(name, bytes);
    tell(null);
  } catch (error) {
    const why = await refusal(error, bytes.length);
    tell(() => t('A(z) „%s” fájlt nem töltöttem fel: %s', name, why()));
  }
  showFiles();
}

document.getElementById('upload').addEventListener('change', (event) => {
  const input = event.target;
  const file = input.files[0];
  input.value = '';
  if (file !== undefined) upload(file);
});
