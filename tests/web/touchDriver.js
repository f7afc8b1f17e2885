'use strict';
// Plays the game's page by touch alone, as a phone's player does: taps on the command buttons,
// the answer keys, Continue and the screen, through DevTools' touch events (puppeteer's
// touchscreen), never a key. It has the press and typeLine of GamePage (pageDriver.js), so that
// the steps of playSteps.js play by taps too; waitForScreen and screen() are the GamePage's.

const screenWidth = 640, screenHeight = 350;

class TouchPlayer {
  constructor(game) {
    this.game = game;
    this.page = game.page;
  }

  waitForScreen(...args) { return this.game.waitForScreen(...args); }
  screen() { return this.game.screen(); }

  // Taps the middle of the element that `selector` finds once it is shown.
  async tap(selector, what = selector) {
    const handle = await this.page.waitForSelector(selector, { visible: true, timeout: 10000 }).catch(() => {
      throw new Error(`${what} is not shown`);
    });
    await handle.scrollIntoView();  // on a window too short for all the controls the page scrolls
    const box = await handle.boundingBox();
    await this.page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  }

  // A command key (F1..F10) by its button; Enter, at a key wait, by Continue.
  async press(key) {
    if (/^F\d+$/.test(key)) return this.tap(`#commands button[data-key="${key}"]`, `the ${key} button`);
    if (key === 'Enter') return this.tap('#continue', 'Continue');
    throw new Error(`no button presses ${key}`);
  }

  // Each character of `line` by its answer key, then Enter.
  async typeLine(line) {
    for (const character of line) await this.tapAnswerKey(character);
    await this.tapAnswerKey('Enter');
  }

  async tapAnswerKey(label) {
    const index = await this.page.$$eval('#line button', (buttons, wanted) =>
      buttons.findIndex((button) => (button.getAttribute('aria-label') || button.textContent) === wanted), label);
    if (index < 0) throw new Error(`no answer key ${label}`);
    await this.tap(`#line button:nth-child(${index + 1})`, `the answer key ${label}`);
  }

  // A tap on the screen at (x, y) in screen pixels.
  async tapScreen(x, y) {
    const box = await (await this.page.$('#view')).boundingBox();
    await this.page.touchscreen.tap(box.x + (x + 0.5) * box.width / screenWidth, box.y + (y + 0.5) * box.height / screenHeight);
  }
}

// In the page: counts every keyboard event from now on (a game played by taps sees none).
function countKeyboardEvents() {
  window.keyboardEvents = 0;
  for (const type of ['keydown', 'keypress', 'keyup']) window.addEventListener(type, () => ++window.keyboardEvents, true);
}

module.exports = { TouchPlayer, countKeyboardEvents };
