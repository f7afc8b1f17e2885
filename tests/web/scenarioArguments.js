'use strict';
// The arguments of a browser test script: SCENARIO SITE SCREENPLAY GOLDEN WORK. SITE is the
// built page (build-web/), SCREENPLAY the headless tool that gives the screens the canvas must
// show, GOLDEN the golden start-up screen, WORK a folder for those screens and for a screenshot
// of the page when a test fails. When SITE holds no built page the test is skipped: the process
// ends with code 77.
const fs = require('fs');
const path = require('path');

function scenarioArguments() {
  const [scenario, site, screenplay, goldenPath, work] = process.argv.slice(2);
  if (site && !fs.existsSync(path.join(site, 'twelveballs.wasm'))) {
    console.log(`SKIPPED: no page built in ${site} (scripts/web builds it)`);
    process.exit(77);
  }
  return { scenario, site, screenplay, goldenPath, work };
}

module.exports = { scenarioArguments };
