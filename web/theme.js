// The page's colours: as the system has them (prefers-color-scheme), or light or dark by the
// page's own setting, remembered as the language is. theme.css holds the colours and follows the
// system until a setting of light or dark marks the root element.
import { say, t } from './language.js';

const THEME_KEY = 'theme';
const THEMES = [
  ['system', () => t('A rendszer szerint')],
  ['light', () => t('Világos')],
  ['dark', () => t('Sötét')],
];

const remembered = () => {
  try {
    return localStorage.getItem(THEME_KEY);
  } catch {
    return null;
  }
};

// 'system' leaves the choice to the style sheet's media query.
function useTheme(theme) {
  if (theme === 'system') delete document.documentElement.dataset.theme;
  else document.documentElement.dataset.theme = theme;
}

const choice = document.createElement('label');
choice.id = 'theme-choice';
const label = document.createElement('span');
say(label, () => t('Megjelenés:'));
const select = document.createElement('select');
select.id = 'theme';
for (const [theme, text] of THEMES) {
  const option = document.createElement('option');
  option.value = theme;
  say(option, text);
  select.append(option);
}
choice.append(label, ' ', select);
document.getElementById('screen-reader-choice').after(choice);

const chosen = remembered();
select.value = THEMES.some(([theme]) => theme === chosen) ? chosen : 'system';
useTheme(select.value);
select.addEventListener('change', () => {
  useTheme(select.value);
  try {
    localStorage.setItem(THEME_KEY, select.value);
  } catch {
    // kept for this page only
  }
});
