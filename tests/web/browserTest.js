'use strict';
// What the browser test programs share: each runs one scenario, in headless Chromium,
//   node PROGRAM SCENARIO SITE SCREENPLAY GOLDEN WORK
// SITE is the built page (build-web/), SCREENPLAY the headless tool that gives the screens the
// canvas must show, GOLDEN the golden start-up screen, WORK a folder for those screens and for
// a screenshot of the page when a test fails. Exit code 0 passed, 77 skipped (no page built),
// 1 failed, 2 usage.
const fs = require('fs');
const path = require('path');
const { GamePage, findChromium } = require('./pageDriver');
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
  const context = {
    scenario, site, work,
    golden: null,
    failurePath: path.join(work || '.', `${scenario}.failed.png`),
    open(options = {}) { return GamePage.open({ site, palette: context.golden.palette, ...options }); },
    headless: (label, lines) => headlessScreens(screenplay, work, `${scenario}.${label}`, lines),
    // Runs the scenario named, through `run(scenario function)`, and exits.
    run(scenarios, run) {
      const main = async () => {
        if (!scenarios[scenario] || !site || !screenplay || !goldenPath || !work) {
          console.error(`usage: ${program} SCENARIO SITE SCREENPLAY GOLDEN WORK; scenarios: ${Object.keys(scenarios).join(' ')}`);
          return 2;
        }
        if (!findChromium()) throw new Error('no chromium on PATH (scripts/test installs it)');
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
