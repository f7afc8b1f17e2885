// The page around the game (put ahead of the generated script, after bridge.js): the screen
// canvas, which holds the game's picture at one canvas pixel per screen pixel (black from the
// load, at the size the game gives at start-up), and the visible canvas, which shows it at 4:3
// with sharp scaling; the focus hint, full screen and the page shown once the game has
// ended. The game calls gamePage.showRect, toggleFullScreen, showEnded and showStarted.
var gamePage = (function () {
  const stage = document.getElementById('stage');
  const view = document.getElementById('view');
  const screen = document.getElementById('screen');
  // The blank canvas's size until the game gives its own at start-up.
  let screenWidth = screen.width, screenHeight = screen.height;
  const hint = document.getElementById('hint');
  const ended = document.getElementById('ended');
  const screenContext = screen.getContext('2d');
  let viewContext = null;  // taken at the first layout: nothing is drawn on the view before it
  // No scale until the page is first laid out: until then nothing is drawn on the visible canvas,
  // which layout then fills from the screen canvas.
  let scaleX = 0, scaleY = 0, framesShown = 0;
  const afterFirstFrame = [];  // what waits for the first frame to be out

  // The text field in the template `templateId`, put in its place in the page once the first
  // frame is out; until then it can be set up, but is in no document.
  function fieldAfterFirstFrame(templateId) {
    const template = document.getElementById(templateId);
    const field = template.content.firstElementChild;
    afterFirstFrame.push(() => template.replaceWith(template.content));
    return field;
  }

  // Sharp scaling: the visible canvas holds the screen enlarged by whole numbers per axis
  // (nearest neighbour), the smallest enlargement that reaches the 4:3 area in device pixels;
  // the browser then brings it down to the area smoothly, by less than half, so every screen
  // pixel keeps an even size and the text stays crisp.
  // Called by the resize observer only, which also calls it once the page is first laid out:
  // the sizes are then known, so the script never forces a layout (none before the first frame).
  function layout() {
    let width = stage.clientWidth, height = stage.clientHeight;
    if (width * 3 > height * 4) width = height * 4 / 3; else height = width * 3 / 4;
    const ratio = window.devicePixelRatio || 1;
    scaleX = Math.max(1, Math.ceil(width * ratio / screenWidth));
    scaleY = Math.max(1, Math.ceil(height * ratio / screenHeight));
    view.style.width = width + 'px';
    view.style.height = height + 'px';
    if (view.width !== screenWidth * scaleX || view.height !== screenHeight * scaleY) {
      view.width = screenWidth * scaleX;
      view.height = screenHeight * scaleY;
    }
    showOnView(0, 0, screenWidth, screenHeight);
  }

  function showOnView(x, y, width, height) {
    if (!scaleX) return;
    if (!viewContext) viewContext = view.getContext('2d');
    viewContext.imageSmoothingEnabled = false;
    viewContext.drawImage(screen, x, y, width, height, x * scaleX, y * scaleY, width * scaleX, height * scaleY);
  }

  function clearToBlack() {
    screenContext.fillStyle = '#000';
    screenContext.fillRect(0, 0, screenWidth, screenHeight);
    showOnView(0, 0, screenWidth, screenHeight);
  }

  // The hint shows whenever the keys do not reach the game: the canvas (or the system keyboard's
  // field, touch.js) has lost the focus, or the page itself has, to the browser's own window or
  // another; a browser that has not yet given the page the keyboard keeps F1 and the rest for
  // itself. No hint once the game has ended.
  function showHint() {
    const keysReachGame = document.activeElement === view || document.activeElement.id === 'typing';
    hint.hidden = (document.hasFocus() && keysReachGame) || !ended.hidden || view.hidden;
  }
  document.addEventListener('focusin', showHint);
  document.addEventListener('focusout', () => setTimeout(showHint));  // once the focus has moved
  window.addEventListener('focus', showHint);
  window.addEventListener('blur', showHint);
  hint.addEventListener('click', () => view.focus());
  document.getElementById('full').addEventListener('click', () => { toggleFullScreen(); view.focus(); });

  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (stage.requestFullscreen) stage.requestFullscreen().catch(() => {});
  }

  // The game clears the screen as it starts (showStarted); setting a canvas's size clears it
  // too, so it is set only where the game's differs from the page's.
  gameBridge.whenStarted((numbers) => {
    ({ screenWidth, screenHeight } = numbers);
    if (screen.width !== screenWidth) screen.width = screenWidth;
    if (screen.height !== screenHeight) screen.height = screenHeight;
    new ResizeObserver(layout).observe(stage);  // which lays the canvas out first
  });
  // The game has the focus from the start, before the page has loaded: a screen reader that
  // finds the focus in the game as the page loads leaves it the keys, where one that finds none
  // reads the page from the top and leaves its reading position, in its browse mode, at the
  // page's end, so that digits and letters typed afterwards are its commands.
  view.focus({ preventScroll: true });
  showHint();

  return {
    // `rgba` is a view of the program's memory, which may move when it grows: it is used at once
    // (putImageData copies the pixels) and never kept.
    showRect(rgba, x, y, width, height) {
      screenContext.putImageData(new ImageData(rgba, width, height), x, y);
      showOnView(x, y, width, height);
      if (framesShown++ === 0) {
        performance.mark('first-frame');
        // The page's text and its text fields in a task after the frame that shows the picture.
        requestAnimationFrame(() => setTimeout(() => {
          document.body.classList.remove('starting');
          for (const run of afterFirstFrame.splice(0)) run();
        }));
      }
    },
    toggleFullScreen,
    fieldAfterFirstFrame,
    // Runs `run` in a task after the frame that shows the game's first picture.
    afterFirstFrame(run) { afterFirstFrame.push(run); },
    showEnded() {
      view.hidden = true;
      ended.hidden = false;
      hint.hidden = true;
      document.getElementById('again').focus();
    },
    showStarted() {
      framesShown = 0;
      clearToBlack();
      ended.hidden = true;
      view.hidden = false;
      view.focus();
      showHint();
    },
  };
})();
