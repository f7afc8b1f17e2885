// Sharing on the page (put ahead of the generated script, after page.js): "Share this game", a
// link to the page with the game's code in its fragment and the code itself, each with a copy
// button; the sentence of a code that cannot be read; the question asked before a code that
// arrives during a game replaces it. The game calls gameShare.takeCode, showOffer, showNotice and
// askToOpen; the page calls the game's _gameShareCodeArrived and _gameShareOpenAgreed.
var gameShare = (function () {
  const offer = document.getElementById('share');
  const link = document.getElementById('shareLink');
  const code = document.getElementById('shareCode');
  const notice = document.getElementById('shareNotice');
  const question = document.getElementById('shareQuestion');
  const view = document.getElementById('view');
  let pending = codeInFragment();

  function codeInFragment() { return location.hash.replace(/^#/, ''); }
  function pageAddress() { return location.href.replace(/#.*$/, ''); }

  // Copies `text`; the button says whether it worked.
  async function copy(text, button) {
    const label = button.dataset.label || (button.dataset.label = button.textContent);
    try {
      await navigator.clipboard.writeText(text);
      button.textContent = 'Copied';
    } catch {
      button.textContent = 'Select and copy by hand';
    }
    setTimeout(() => { button.textContent = label; }, 2000);
  }

  document.getElementById('copyLink').addEventListener('click', (event) => copy(link.href, event.target));
  document.getElementById('copyCode').addEventListener('click', (event) => copy(code.textContent, event.target));
  document.getElementById('shareOpen').addEventListener('click', () => {
    question.hidden = true;
    _gameShareOpenAgreed();
    view.focus();
  });
  document.getElementById('shareKeep').addEventListener('click', () => {
    question.hidden = true;
    view.focus();
  });
  window.addEventListener('hashchange', () => {
    pending = codeInFragment();
    if (pending) _gameShareCodeArrived();
  });

  return {
    // The code the page was opened with, or changed to since; each is handed over once.
    takeCode() {
      const taken = pending;
      pending = '';
      return taken;
    },
    // The code of the game on screen to share, or '' for none.
    showOffer(shared) {
      // A screen reader hears that the game can be shared after what the game says next (the
      // verdict); the code itself is read from the section (and said with the help page).
      if (shared && shared !== code.textContent) gameSpeech.follow('Share this game: its link and its code are below the screen.');
      offer.hidden = !shared;
      const address = shared ? `${pageAddress()}#${shared}` : '';
      link.href = address;
      link.textContent = address;
      code.textContent = shared;
    },
    // Why a code could not be opened, or '' once another has been.
    showNotice(sentence) { notice.textContent = sentence; },
    askToOpen() { question.hidden = false; },
  };
})();
