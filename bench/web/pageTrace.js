#!/usr/bin/env node
'use strict';
// Where the time to the first frame goes: loads the minimal page and the game in turns (each in a
// new browser context, nothing cached), with a Chromium performance trace of each load, and
// prints for each page the median time of each kind of work on the page's main thread before its
// first frame (the performance mark first-frame), and the time the main thread was idle then:
//   node bench/web/pageTrace.js [ROUNDS] [SITE]   (5 rounds after one not counted; SITE: build-web/)
const fs = require('fs');
const os = require('os');
const path = require('path');
const repo = path.resolve(__dirname, '../..');
const { launchChromium } = require(path.join(repo, 'tests/web/pageDriver'));
const { serveFolder } = require(path.join(repo, 'tests/web/staticSite'));

const rounds = Number(process.argv[2] || 5);
const site = path.resolve(process.argv[3] || path.join(repo, 'build-web'));
const categories = ['toplevel', 'devtools.timeline', 'disabled-by-default-devtools.timeline', 'blink.user_timing', 'v8',
                    'v8.wasm', 'loading', 'blink'];
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The work of a trace's main thread between the page's navigation and its first frame (the
// mark first-frame): the self time of each kind of event (its time less that of the events
// inside it), in ms by name, with '(idle)' for the time in no event at all.
function workBeforeFirstFrame(events) {
  const main = events.find((e) => e.name === 'thread_name' && e.args.name === 'CrRendererMain' &&
                                  events.some((m) => m.pid === e.pid && m.name === 'first-frame'));
  if (!main) throw new Error('no main thread with the mark first-frame in the trace');
  const ofMain = events.filter((e) => e.pid === main.pid && e.tid === main.tid);
  const mark = ofMain.find((e) => e.name === 'first-frame');
  // From the navigation of the page that made the mark (the last one before it).
  const start = Math.max(...ofMain.filter((e) => e.name === 'navigationStart' && e.ts < mark.ts).map((e) => e.ts));
  const clip = (e) => ({ name: e.name, from: Math.max(e.ts, start), to: Math.min(e.ts + e.dur, mark.ts) });
  const spans = ofMain.filter((e) => e.ph === 'X' && e.ts + e.dur > start && e.ts < mark.ts).map(clip)
                      .sort((a, b) => a.from - b.from || b.to - a.to);
  const work = {};
  const add = (name, us) => { work[name] = (work[name] || 0) + us / 1000; };
  const open = [];  // the enclosing spans, innermost last, each with the time of its children
  let covered = 0;
  const close = (span) => add(span.name, span.to - span.from - span.children);
  for (const span of spans) {
    while (open.length && open[open.length - 1].to <= span.from) close(open.pop());
    span.children = 0;
    if (open.length) open[open.length - 1].children += span.to - span.from;
    else covered += span.to - span.from;
    open.push(span);
  }
  while (open.length) close(open.pop());
  add('(idle)', mark.ts - start - covered);
  add('(to first frame)', mark.ts - start);
  return work;
}

async function tracedLoad(browser, url, file) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.tracing.start({ path: file, categories });
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName('first-frame').length > 0, { timeout: 20000 });
  await new Promise((resolve) => setTimeout(resolve, 100));
  await page.tracing.stop();
  await context.close();
  return workBeforeFirstFrame(JSON.parse(fs.readFileSync(file, 'utf8')).traceEvents);
}

async function main() {
  const game = await serveFolder(site), minimal = await serveFolder(__dirname);
  const pages = { minimal: `${minimal.url}minimal.html`, game: game.url };
  const chromium = await launchChromium();
  const works = { minimal: [], game: [] };
  const file = path.join(os.tmpdir(), `pageTrace-${process.pid}.json`);
  const loadBefore = os.loadavg()[0].toFixed(1);
  try {
    for (let round = 0; round <= rounds; ++round) {
      for (const [name, url] of Object.entries(pages)) {
        const work = await tracedLoad(chromium.browser, url, file);
        if (round > 0) works[name].push(work);
      }
    }
  } finally {
    await chromium.close();
    fs.rmSync(file, { force: true });
    await game.close();
    await minimal.close();
  }
  console.log(`the machine's load average over the last minute: ${loadBefore} before the loads, ${os.loadavg()[0].toFixed(1)} after`);
  for (const [name, list] of Object.entries(works)) {
    console.log(`${name}: medians over ${rounds} loads, ms on the main thread before the first frame`);
    const names = [...new Set(list.flatMap(Object.keys))];
    const rows = names.map((n) => [n, median(list.map((w) => w[n] || 0))]).filter(([, ms]) => ms >= 0.1);
    for (const [n, ms] of rows.sort((a, b) => b[1] - a[1])) console.log(`  ${n.padEnd(40)} ${ms.toFixed(1).padStart(7)}`);
  }
}

main().catch((error) => {
  console.error(`pageTrace: ${error.stack || error}`);
  process.exit(1);
});
