// Times the edition's measured forms on request. `growth`: the pairs whose ratios the native
// benchmark checks, the two of a pair alternately, each one's median over the rounds in
// milliseconds a run, and the stopwatch's reading inside a timing loop in milliseconds a
// reading. `fibrek30`: FIBREK(30)'s median in milliseconds a run, as the page's Fibbench times it.
'use strict';
importScripts('edition_bench.js');

const ROUNDS = 7;
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

const measurements = {
  growth(m) {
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
    const readings = [];
    for (let round = 0; round < ROUNDS; ++round) readings.push(m._bench_stopwatch(1000000));
    result.stopwatch = median(readings);
    return result;
  },
  fibrek30(m) {
    m._bench_fibrek(30, 16);
    const times = [];
    for (let round = 0; round < ROUNDS; ++round) times.push(m._bench_fibrek(30, 16));
    return median(times);
  },
};

const ready = createEdition();
self.onmessage = (event) => ready.then((m) => postMessage(measurements[event.data](m)));
