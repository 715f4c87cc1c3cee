// Times the pairs whose ratios the native benchmark checks, the two of a pair alternately,
// and reports each one's median over the rounds in milliseconds a run.
'use strict';
importScripts('edition_bench.js');

const ROUNDS = 7;
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

createEdition().then((m) => {
  const pairs = {
    fibrek: [() => m._bench_fibrek(25, 40), () => m._bench_fibrek(30, 4)],
    binomrek1: [() => m._bench_binomrek1(20, 10, 40), () => m._bench_binomrek1(24, 12, 4)],
    qsrek1: [() => m._bench_qsrek1(1000, 400), () => m._bench_qsrek1(16000, 32)],
  };
  const result = {};
  for (const [name, [small, large]] of Object.entries(pairs)) {
    small(); // the first calls run before the engine's optimising tier takes over
    large();
    const smalls = [],
      larges = [];
    for (let round = 0; round < ROUNDS; ++round) {
      smalls.push(small());
      larges.push(large());
    }
    result[name] = { small: median(smalls), large: median(larges) };
  }
  postMessage(result);
});
