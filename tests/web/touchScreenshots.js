#!/usr/bin/env node
'use strict';
// Makes the phone screenshots of docs/screenshots again, from the built page in headless Chromium
// with a phone's touch emulated: upright and on its side, each played by taps to a weighing's
// second ball prompt, where the answer keys show.
//   node tests/web/touchScreenshots.js [SITE]      (SITE: the built page, build-web/ by default)
// The title's colours move all the time, so the pictures differ from run to run; look at them
// before committing them.
const path = require('path');
const { GamePage } = require('./pageDriver');
const { TouchPlayer } = require('./touchDriver');

const repo = path.resolve(__dirname, '../..');
const site = path.resolve(process.argv[2] || path.join(repo, 'build-web'));
const shots = [{ name: 'phonePortrait', width: 390, height: 844 }, { name: 'phoneLandscape', width: 844, height: 390 }];

async function main() {
  for (const shot of shots) {
    const game = await GamePage.open({ site, palette: [],
                                       viewport: { width: shot.width, height: shot.height, deviceScaleFactor: 2, isMobile: true, hasTouch: true } });
    try {
      await game.page.waitForFunction(() => window.firstFrameSeen, { timeout: 10000 });
      const player = new TouchPlayer(game);
      await player.press('F1');
      await new Promise((resolve) => setTimeout(resolve, 300));
      await player.press('F2');
      for (const line of ['2', 'A']) await player.typeLine(line);
      await new Promise((resolve) => setTimeout(resolve, 300));
      const file = path.join(repo, 'docs/screenshots', `${shot.name}.png`);
      await game.page.screenshot({ path: file });
      console.log(`wrote ${file}`);
    } finally {
      await game.close();
    }
  }
}

main().catch((error) => {
  console.error(`touchScreenshots: ${error.stack || error}`);
  process.exit(1);
});
