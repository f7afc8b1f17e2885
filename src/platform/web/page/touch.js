// The page's touch controls (put ahead of the generated script, after page.js): the seven command
// buttons and taps on the key bar that the screen shows. Every press goes to the game as a key
// going down, by its DOM name, through the same door as the canvas's keydown (pageKeyDown in
// webMain.cpp): the same translation, the same key queue and traps, the same frame. The game
// calls gameTouch.showInputMode after each run of the engine that changed it.
var gameTouch = (function () {
  const screenWidth = 640, screenHeight = 350;
  const view = document.getElementById('view');
  let running = false;  // the program has started: the game has told its first input mode

  function keyDown(key) {
    if (!running) return;
    Module['ccall']('pageKeyDown', 'number', ['string', 'number', 'number', 'number', 'number'], [key, 0, 0, 0, 0]);
  }

  // A button acts on its click (a tap, a mouse click, or Enter or Space while it has the focus)
  // and never takes the focus from the canvas, so that a keyboard keeps typing to the game.
  function onPress(button, act) {
    button.addEventListener('mousedown', (event) => event.preventDefault());
    button.addEventListener('click', act);
  }

  for (const button of document.querySelectorAll('#commands button')) {
    onPress(button, () => keyDown(button.dataset.key));
  }

  // A tap or click on the screen, in screen pixels: the game presses the key of the key-bar
  // legend it falls on, if any.
  view.addEventListener('click', (event) => {
    if (!running) return;
    const box = view.getBoundingClientRect();
    const x = Math.floor((event.clientX - box.left) * screenWidth / box.width);
    const y = Math.floor((event.clientY - box.top) * screenHeight / box.height);
    Module['_pageTapScreen'](x, y);
  });

  return {
    showInputMode() {
      running = true;
    },
  };
})();
