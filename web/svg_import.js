// A drawing the programs made (an SVG document) taken into the page as the page's own elements,
// so that its parts can be styled and highlighted. Only the elements and attributes such a
// drawing has are taken, text as text: nothing in it can run a script or load anything.
const SVG = 'http://www.w3.org/2000/svg';
const ELEMENTS = new Set(['g', 'rect', 'line', 'text', 'title']);
const ATTRIBUTES = new Set([
  'class',
  'x',
  'y',
  'x1',
  'y1',
  'x2',
  'y2',
  'width',
  'height',
  'rx',
  'fill',
  'stroke',
  'stroke-width',
  'stroke-dasharray',
  'text-anchor',
  'font-size',
  'font-weight',
  'transform',
]);
const DATA = /^data-[a-z-]+$/;

function taken(node) {
  if (node.nodeType === Node.TEXT_NODE) return document.createTextNode(node.data);
  if (node.nodeType !== Node.ELEMENT_NODE || node.namespaceURI !== SVG || !ELEMENTS.has(node.localName)) return null;
  const copy = document.createElementNS(SVG, node.localName);
  for (const { name, value } of node.attributes) {
    if (ATTRIBUTES.has(name) || DATA.test(name)) copy.setAttribute(name, value);
  }
  for (const child of node.childNodes) {
    const part = taken(child);
    if (part !== null) copy.append(part);
  }
  return copy;
}

/** The document's groups of that class directly under its root, as elements of the page;
 * none where the bytes are no SVG document. @param {Uint8Array} bytes @param {string} kind */
export function importedGroups(bytes, kind) {
  const parsed = new DOMParser().parseFromString(new TextDecoder().decode(bytes), 'image/svg+xml');
  const root = parsed.documentElement;
  if (parsed.querySelector('parsererror') !== null || root.namespaceURI !== SVG || root.localName !== 'svg') return [];
  return [...root.children].filter((child) => child.localName === 'g' && child.classList.contains(kind)).map(taken);
}

/** An empty drawing of that size and a margin around it (where thick borders may reach), to
 * put imported groups in. */
export function drawing(width, height, margin = 0) {
  const svg = document.createElementNS(SVG, 'svg');
  svg.setAttribute('viewBox', `${-margin} ${-margin} ${width + 2 * margin} ${height + 2 * margin}`);
  svg.setAttribute('font-family', 'DejaVu Sans, Verdana, Arial, sans-serif');
  svg.setAttribute('font-size', '12');
  return svg;
}

export const svgElement = (name) => document.createElementNS(SVG, name);
