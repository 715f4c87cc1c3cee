// What the native programs write, for the browser's files to equal.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

// The .fhk file the native Runpack makes of these bytes.
export function nativeRunpack(nativeBin, scratch, name, bytes) {
  const folder = fs.mkdtempSync(path.join(scratch, 'native-'));
  fs.writeFileSync(path.join(folder, name), bytes);
  execFileSync(path.join(nativeBin, 'Runpack'), [], {
    cwd: folder,
    input: `${name}\n\n\n\nn\n\n\n`,
    stdio: ['pipe', 'ignore', 'ignore'],
  });
  return fs.readFileSync(path.join(folder, `${name}.fhk`));
}
