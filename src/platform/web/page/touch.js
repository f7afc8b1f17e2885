// The page's touch controls (put ahead of the generated script, after page.js): the seven command
// buttons, taps on the key bar that the screen shows, the answer keys and a hidden text field for
// the system keyboard. Every press goes to the game as a key going down, by its DOM name, through
// the same door as the canvas's keydown (the game's KeyDown, through gameBridge.call): the same
// translation, the same key queue and traps, the same frame.
//
// The answer keys follow the game's input mode, which the game tells (gameTouch.showInputMode)
// after each run of the engine that changed it: while a line is read, the keys that its answers
// use; while a single key is awaited, one "Continue"; otherwise none, since in the title loop a
// plain key ends the game.
//
// On a touch screen the controls are always shown; with a fine pointer, where a keyboard is the
// rule, they wait behind the "show keys" toggle.
var gameTouch = (function () {
  const view = document.getElementById('view');
  const line = document.getElementById('line');
  const continueButton = document.getElementById('continue');
  const typing = gamePage.fieldAfterFirstFrame('typingField');
  const toggle = document.getElementById('showKeys');
  const coarsePointer = matchMedia('(pointer: coarse)');
  let running = false;  // the program has started: the game has told its first input mode
  let keysAsked = false;  // the toggle is on

  // Whether the game took the key (and the browser's own action is to be prevented). `event`,
  // for a key of a real keyboard, gives the modifiers and whether it is an auto-repeat.
  function keyDown(key, event = {}) {
    if (!running) return false;
    const flags = [event.ctrlKey, event.altKey, event.metaKey, event.repeat].map(Number);
    return gameBridge.call('KeyDown', key, ...flags) !== 0;
  }

  // A button acts on its click (a tap, a mouse click, or Enter or Space while it has the focus)
  // and never takes the focus from the canvas or the text field, so that a keyboard, the system's
  // included, keeps typing where it typed.
  function onPress(button, act) {
    button.addEventListener('mousedown', (event) => event.preventDefault());
    button.addEventListener('click', act);
  }

  function addKey(label, { wide = false, name = null } = {}) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = label;
    if (wide) button.className = 'wide';
    if (name) button.setAttribute('aria-label', name);
    line.append(button);
    return button;
  }

  function showInputMode(shown) {
    const mode = gameBridge.numbers.inputMode;
    running = true;
    line.hidden = shown !== mode.line;
    continueButton.hidden = shown !== mode.key;
    // No answer is asked: keys typed on the system keyboard could end the game, so it closes.
    if (shown === mode.none && document.activeElement === typing) typing.blur();
  }

  // Nor does a touch between the buttons.
  for (const area of document.querySelectorAll('#commands, #answers')) {
    area.addEventListener('mousedown', (event) => event.preventDefault());
  }
  for (const button of document.querySelectorAll('#commands button')) {
    onPress(button, () => keyDown(button.dataset.key));
  }

  // The keys of every answer: the ball count and the review's game number (digits, and "&" with
  // H and A to F for the review's hexadecimal numbers), the ball letters A to L, H and L.
  for (const key of '1234567890&') onPress(addKey(key), () => keyDown(key));
  onPress(addKey('\u232b', { name: 'Backspace' }), () => keyDown('Backspace'));
  for (const key of 'ABCDEFGHIJKL') onPress(addKey(key), () => keyDown(key));
  onPress(addKey('keyboard', { wide: true }), () => typing.focus());
  onPress(addKey('Enter', { wide: true }), () => keyDown('Enter'));

  // One key for one wait: Continue goes until the game has run, so that a double tap cannot send
  // a second key on to the title loop.
  onPress(continueButton, () => {
    keyDown('Enter');
    continueButton.hidden = true;
    requestAnimationFrame(() => showInputMode(gameBridge.call('InputMode')));
  });

  // A tap or click on the screen, in screen pixels: the game presses the key of the key-bar
  // legend it falls on, if any. The canvas is no text field: touching it never opens the system
  // keyboard.
  view.addEventListener('click', (event) => {
    if (!running) return;
    const { screenWidth, screenHeight } = gameBridge.numbers;
    const box = view.getBoundingClientRect();
    const x = Math.floor((event.clientX - box.left) * screenWidth / box.width);
    const y = Math.floor((event.clientY - box.top) * screenHeight / box.height);
    gameBridge.call('TapScreen', x, y);
  });

  // The system keyboard. Soft keyboards send keydown with no key ("Unidentified") and give their
  // characters in input events only, so the characters come from input events: the field holds
  // one blank, so that a Backspace always has something to delete, and after each input what
  // came after the blank is typed, or a Backspace sent for what went. Keys with names (Enter,
  // Backspace, F1..F10 of a real keyboard) go down as on the canvas and are kept from the field.
  const kept = ' ';
  function resetTyping() {
    typing.value = kept;
    typing.setSelectionRange(kept.length, kept.length);
  }
  function typed() {
    const value = typing.value;
    if (value.startsWith(kept)) {
      for (const character of value.slice(kept.length)) keyDown(character === '\n' ? 'Enter' : character);
    } else {
      for (let gone = kept.length - value.length; gone > 0; --gone) keyDown('Backspace');
    }
    resetTyping();
  }
  typing.addEventListener('input', (event) => { if (!event.isComposing) typed(); });
  typing.addEventListener('compositionend', typed);
  typing.addEventListener('keydown', (event) => {
    if (event.key.length <= 1 || event.key === 'Tab' || event.isComposing) return;
    if (keyDown(event.key, event)) event.preventDefault();
  });
  typing.addEventListener('focus', resetTyping);  // the keys still reach the game: no hint (page.js)
  // Closing the system keyboard gives the keys back to the canvas.
  typing.addEventListener('blur', (event) => { if (!event.relatedTarget) view.focus({ preventScroll: true }); });
  resetTyping();

  function showControls() {
    document.body.classList.toggle('keys-shown', coarsePointer.matches || keysAsked);
    toggle.setAttribute('aria-pressed', String(keysAsked));
  }
  coarsePointer.addEventListener('change', showControls);
  onPress(toggle, () => {
    keysAsked = !keysAsked;
    showControls();
  });
  showControls();

  return { showInputMode };
})();
