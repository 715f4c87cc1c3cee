// The page's language: Hungarian, the programs' own, or English. `?lang=` in the address
// chooses and is remembered; otherwise the remembered choice, otherwise the first of the two in
// the browser's preferred languages, Hungarian when neither is. Every text of the page goes
// through t(), looked up by the Hungarian text itself in the catalogues the build makes from the
// programs' PO files (catalogues.js), and a program started runs in the same language.
import { CATALOGUES } from './catalogues.js';

const LANGUAGES = ['hu', 'en'];
const LANGUAGE_KEY = 'language';

// Storage may be refused (a page opened from a file in some browsers): the choice then lasts
// as long as the page.
const rememberedLanguage = () => {
  try {
    return localStorage.getItem(LANGUAGE_KEY);
  } catch {
    return null;
  }
};
const rememberLanguage = (language) => {
  try {
    localStorage.setItem(LANGUAGE_KEY, language);
  } catch {
    // kept for this page only
  }
};

function firstLanguage() {
  const asked = new URLSearchParams(location.search).get('lang');
  if (LANGUAGES.includes(asked)) {
    rememberLanguage(asked);
    return asked;
  }
  const remembered = rememberedLanguage();
  if (LANGUAGES.includes(remembered)) return remembered;
  for (const preferred of navigator.languages ?? []) {
    const code = preferred.slice(0, 2).toLowerCase();
    if (LANGUAGES.includes(code)) return code;
  }
  return 'hu';
}

export let pageLanguage = firstLanguage();
document.documentElement.lang = pageLanguage;

// The text in the page's language, each "%s" filled in order.
export function t(hungarian, ...fills) {
  const text = (pageLanguage === 'hu' ? undefined : CATALOGUES[pageLanguage]?.[hungarian]) ?? hungarian;
  let next = 0;
  return text.replace(/%s/g, () => String(fills[next++] ?? ''));
}

// What is on the page now, shown again when the language changes: each element's text and
// accessible name as functions of the language, found by their marks.
const shownTexts = new WeakMap(); // element -> () => text
const shownNames = new WeakMap(); // element -> () => its accessible name
const languageHooks = [];

// Runs hook(language) after every change of language, for what the page shows other than by say().
export const onLanguageChange = (hook) => languageHooks.push(hook);

// Shows text() in element now and after every change of language; null empties it.
export const say = (element, text) => {
  if (text === null) {
    delete element.dataset.said;
    element.textContent = '';
    return;
  }
  shownTexts.set(element, text);
  element.dataset.said = '';
  element.textContent = text();
};

// Names element (for screen readers) with text() now and after every change of language.
export const named = (element, text) => {
  shownNames.set(element, text);
  element.dataset.named = '';
  element.setAttribute('aria-label', text());
};

// The page's fixed texts: elements by id, and attributes that name a control.
const FIXED_TEXTS = [
  ['page-title', () => t('Oktató konzolprogramok')],
  ['stop', () => t('Leállítás')],
  ['restart', () => t('Újraindítás')],
  ['files-title', () => t('Fájlok')],
  ['upload-label', () => t('Fájl feltöltése…')],
  ['stop-yes', () => t('Leállítás')],
  ['stop-no', () => t('Mégse')],
  ['to-list', () => t('A programok listája lent')],
];
const FIXED_NAMES = [
  ['programs', () => t('Programok')],
  ['terminal', () => t('A program terminálja')],
  ['files', () => t('Fájlok')],
  ['language-switch', () => t('Nyelv')],
];

function showFixedTexts() {
  document.title = t('Oktató konzolprogramok');
  for (const [id, text] of FIXED_TEXTS) document.getElementById(id).textContent = text();
  for (const [id, text] of FIXED_NAMES) document.getElementById(id).setAttribute('aria-label', text());
}

function useLanguage(language) {
  pageLanguage = language;
  rememberLanguage(language);
  document.documentElement.lang = language;
  // The address's choice gives way to this one (a page opened from a file may keep it).
  const address = new URL(location.href);
  if (address.searchParams.has('lang')) {
    address.searchParams.delete('lang');
    try {
      history.replaceState(history.state, '', address);
    } catch {
      // the remembered choice still wins over the browser's
    }
  }
  showFixedTexts();
  for (const element of document.querySelectorAll('[data-said]')) element.textContent = shownTexts.get(element)();
  for (const element of document.querySelectorAll('[data-named]')) {
    element.setAttribute('aria-label', shownNames.get(element)());
  }
  for (const hook of languageHooks) hook(language);
  showLanguageSwitch();
}

// The switch: each language named in itself, the one in use pressed.
const LANGUAGE_NAMES = { hu: 'Magyar', en: 'English' };
function showLanguageSwitch() {
  for (const button of document.querySelectorAll('#language-switch button')) {
    button.setAttribute('aria-pressed', String(button.lang === pageLanguage));
  }
}

function languageSwitch() {
  const place = document.getElementById('language-switch');
  for (const language of LANGUAGES) {
    const button = document.createElement('button');
    button.lang = language;
    button.dataset.language = language;
    button.textContent = LANGUAGE_NAMES[language];
    button.onclick = () => useLanguage(language);
    place.append(button);
  }
  showLanguageSwitch();
}

languageSwitch();
showFixedTexts();
