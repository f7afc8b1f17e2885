'use strict';
// What the browser test programs share: each runs one scenario, in headless Chromium (or the
// browser TWELVEBALLS_BROWSER names: firefox or webkit, for enginesTests.js),
//   node PROGRAM SCENARIO SITE SCREENPLAY GOLDEN WORK
// SITE is the built page (build-web/), SCREENPLAY the headless tool that gives the screens the
// canvas must show, GOLDEN the golden start-up screen, WORK a folder for those screens and for
// a screenshot of the page when a test fails. Exit code 0 passed, 77 skipped (no page built),
// 1 failed, 2 usage.
const fs = require('fs');
const path = require('path');
const { GamePage, findChromium, findFirefox } = require('./pageDriver');
const { findMiniBrowser } = require('./webkitDriver');

// The browser of each engine, and what installs it.
const engines = {
  chromium: [findChromium, 'no chromium on PATH (scripts/test installs it)'],
  firefox: [findFirefox, 'no firefox-esr on PATH (scripts/test installs it)'],
  webkit: [findMiniBrowser, 'no MiniBrowser (scripts/test installs webkit2gtk-driver)'],
};
const { headlessScreens } = require('./headlessScreens');
const { readIndexedPng } = require('./indexedPng');

function check(condition, message) {
  if (!condition) throw new Error(message);
}

// The test's arguments and what its scenarios use; skips at once when SITE holds no `builtFile`.
function browserTest(program, builtFile) {
  const [scenario, site, screenplay, goldenPath, work] = process.argv.slice(2);
  if (site && !fs.existsSync(path.join(site, builtFile))) {
    console.log(`SKIPPED: no page built in ${site} (scripts/web builds it)`);
    process.exit(77);
  }
  const engine = process.env.TWELVEBALLS_BROWSER || 'chromium';
  const context = {
    scenario, site, work, engine,
    golden: null,
    failurePath: path.join(work || '.', `${scenario}.failed.png`),
    open(options = {}) { return GamePage.open({ site, palette: context.golden.palette, engine, ...options }); },
    headless: (label, lines) => headlessScreens(screenplay, work, `${scenario}.${label}`, lines),
    // Runs the scenario named, through `run(scenario function)`, and exits.
    run(scenarios, run) {
      const main = async () => {
        if (!scenarios[scenario] || !site || !screenplay || !goldenPath || !work) {
          console.error(`usage: ${program} SCENARIO SITE SCREENPLAY GOLDEN WORK; scenarios: ${Object.keys(scenarios).join(' ')}`);
          return 2;
        }
        if (!engines[engine]) throw new Error(`TWELVEBALLS_BROWSER is ${engine}, not one of ${Object.keys(engines).join(' ')}`);
        if (!engines[engine][0]()) throw new Error(engines[engine][1]);
        fs.mkdirSync(work, { recursive: true });
        context.golden = readIndexedPng(goldenPath);
        await run(scenarios[scenario]);
        console.log(`passed: ${scenario}`);
        return 0;
      };
      main().then((code) => process.exit(code), (error) => {
        console.error(`FAILED: ${scenario}: ${error.message}`);
        process.exit(1);
      });
    },
  };
  return context;
}

module.exports = { browserTest, check };
