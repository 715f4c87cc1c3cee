// The replay of one evaluation's calls, read from its drawing's data: each call's place in the
// order of the calls, its caller and its depth (and, for a cut call, how many calls and levels
// its subtree holds). A step enters a call, returns from one, or, for Hanoi, moves discs
// between a call's two callees, as the recursion does. Only data here, no drawing.

/** @typedef {{ order: number, parent: number, depth: number, calls: number, height: number,
 *   cut: boolean, discs: number, source: number, target: number }} Call */

/** The calls of a drawn section (g.evaluation), in their order. @returns {Call[]} */
export function callsOf(section) {
  return [...section.querySelectorAll('g.call')].map((call) => {
    const [discs, source, , target] = (call.dataset.arguments ?? '').split(',').map(Number);
    const cut = call.dataset.calls !== undefined;
    return {
      order: Number(call.dataset.order),
      parent: Number(call.dataset.parent),
      depth: Number(call.dataset.depth),
      calls: cut ? Number(call.dataset.calls) : 1,
      height: cut ? Number(call.dataset.height) : 1,
      cut,
      discs,
      source,
      target,
    };
  });
}

/** The steps of the replay: { kind: 'enter' | 'move' | 'return', call }, in the recursion's
 * order. A Hanoi call with discs moves its largest between its two callees; a cut one, whose
 * callees are counted and not kept, moves all its discs in one step. */
export function stepsOf(calls, hanoi) {
  const callees = calls.map(() => []);
  for (const call of calls) if (call.parent >= 0) callees[call.parent].push(call.order);
  const steps = [];
  const visit = (call) => {
    steps.push({ kind: 'enter', call });
    const moves = hanoi && calls[call].discs > 0;
    if (moves && calls[call].cut) steps.push({ kind: 'move', call });
    callees[call].forEach((callee, i) => {
      if (moves && i === 1) steps.push({ kind: 'move', call });
      visit(callee);
    });
    steps.push({ kind: 'return', call });
  };
  visit(0); // as deep as the drawing, a few dozen levels at most
  return steps;
}

/** Where the replay stands after `done` steps: each call 'future', 'open' or 'returned', the
 * open chain outermost first, the calls made and the depths as the bookkeeping counts them,
 * whether each call's outcome is there yet, and Hanoi's pegs (discs largest first). */
export function stateAfter(calls, steps, done, hanoi) {
  const status = calls.map(() => 'future');
  const outcome = calls.map(() => false);
  const open = [];
  let made = 0;
  let deepest = 0;
  const discs = hanoi ? calls[0].discs : 0;
  const pegs = [Array.from({ length: discs }, (_, i) => discs - i), [], []];
  for (const { kind, call } of steps.slice(0, done)) {
    const c = calls[call];
    if (kind === 'enter') {
      status[call] = 'open';
      open.push(call);
      made += c.calls;
      deepest = Math.max(deepest, c.depth + c.height - 1);
      // A call without discs to move has its outcome (nothing) at once.
      if (hanoi && c.discs === 0) outcome[call] = true;
    } else if (kind === 'move') {
      const moved = c.cut ? c.discs : 1;
      pegs[c.target].push(...pegs[c.source].splice(pegs[c.source].length - moved, moved));
      outcome[call] = true;
    } else {
      status[call] = 'returned';
      outcome[call] = true;
      open.pop();
    }
  }
  const depth = open.length === 0 ? 0 : calls[open[open.length - 1]].depth;
  return { status, outcome, open, made, depth, deepest, pegs };
}
