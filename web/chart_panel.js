// The growth as a picture: while a timing table measures, its program sends the chart so far
// after each row (an SVG document), shown here beside the terminal. It is shown as an image,
// which runs no script and keeps its styles to itself, and it stays after the table ends, for
// the projector, until the next program starts.
import { onLanguageChange, say, t } from './language.js';

export const chartPanel = (() => {
  const panel = document.getElementById('chart-panel');
  const heading = document.createElement('h2');
  const image = document.createElement('img');
  const enlarge = document.createElement('button');
  enlarge.className = 'full-screen';
  // On the projector: the chart alone, as large as the screen.
  const fullScreen = () => panel.requestFullscreen?.().catch(() => {});
  enlarge.onclick = fullScreen;
  image.onclick = fullScreen;
  panel.append(heading, image, enlarge);
  say(heading, () => t('Grafikon'));
  say(enlarge, () => t('Teljes képernyő'));
  const describe = () => {
    image.alt = t('A táblázat időinek grafikonja');
  };
  describe();
  onLanguageChange(describe);
  let url = null;
  let shown = null; // the SVG shown, for its downloads

  return {
    element: panel,
    // The SVG shown, as text; null while none is.
    svg: () => (shown === null ? null : new TextDecoder().decode(shown)),
    // The chart's SVG bytes, the latest in place of the one before.
    show(bytes) {
      const previous = url;
      shown = bytes;
      url = URL.createObjectURL(new Blob([bytes], { type: 'image/svg+xml' }));
      enlarge.hidden = !document.fullscreenEnabled;
      image.src = url;
      if (previous !== null) URL.revokeObjectURL(previous);
      panel.hidden = false;
    },
    clear() {
      panel.hidden = true;
      image.removeAttribute('src');
      if (url !== null) URL.revokeObjectURL(url);
      url = null;
      shown = null;
    },
  };
})();
