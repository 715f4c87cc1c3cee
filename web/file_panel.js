// What the file panel shows of a file and asks before it changes one: a name whole, as it has to
// be typed at a prompt (wrapped where it does not fit, blanks at its ends marked),
// sizes in B, KB and MB, and a question the page's own dialog asks.
import { t } from './language.js';

export const filePanel = (() => {
  const BLANK = '\u2423'; // ␣, in place of a blank at either end of a name

  // The name as shown, and the whole name for hover and for screen readers.
  function nameElement(name) {
    const element = document.createElement('span');
    element.className = 'name';
    element.title = name;
    const shown = document.createElement('span');
    shown.setAttribute('aria-hidden', 'true');
    shown.textContent = name.replace(/^ +| +$/g, (blanks) => BLANK.repeat(blanks.length));
    const spoken = document.createElement('span');
    spoken.className = 'for-screen-readers';
    spoken.textContent = name;
    element.append(shown, spoken);
    return element;
  }

  function sizeText(bytes) {
    const units = [
      [1024 * 1024, 'MB'],
      [1024, 'KB'],
    ];
    const [unit, label] = units.find(([unit]) => bytes >= unit) ?? [1, 'B'];
    const value = bytes / unit;
    const digits = unit > 1 && value < 10 ? 1 : 0;
    const shown = value.toLocaleString(document.documentElement.lang, {
      minimumFractionDigits: digits,
      maximumFractionDigits: digits,
    });
    return `${shown} ${label}`;
  }

  // Resolves to true for the first answer, false for the second (or Esc); one question at a time.
  let asking = Promise.resolve();
  function ask(question, yes, no = t('Mégse')) {
    const asked = asking.then(
      () =>
        new Promise((resolve) => {
          const dialog = document.createElement('dialog');
          dialog.id = 'question';
          const text = document.createElement('p');
          text.textContent = question;
          const buttons = document.createElement('form');
          buttons.method = 'dialog';
          const button = (label, value) => {
            const element = document.createElement('button');
            element.value = value;
            element.className = value;
            element.textContent = label;
            return element;
          };
          buttons.append(button(yes, 'yes'), button(no, 'no'));
          dialog.append(text, buttons);
          dialog.onclose = () => {
            dialog.remove();
            resolve(dialog.returnValue === 'yes');
          };
          document.body.append(dialog);
          dialog.showModal();
        }),
    );
    asking = asked;
    return asked;
  }

  return { nameElement, sizeText, ask };
})();
