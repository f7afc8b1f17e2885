// Sharing on the page (put ahead of the generated script, after page.js): "Share this game", the
// game's code with a copy button and, where the page has an address to give (served over HTTP,
// not opened from disk), a link to the page with the code in its fragment; the field where a
// code or a link is pasted; the sentence of a code that cannot be read; the question asked before
// a code that arrives during a game replaces it. The code still to deal with (asked about, or
// being opened) is kept for the tab, in its session storage, so that a reload takes it again
// before the code in the fragment: a question belongs to the tab its code came to, and the run
// (keep.js) may be another tab's. The game asks again about a code the player had agreed to open,
// and the page gives the same answer at once. A link declined leaves the address, so that a
// reload does not ask again. The game calls gameShare.takeCode, showOffer, showNotice, askToOpen,
// withdrawQuestion and keepCode; the page calls the game's ShareCodeArrived,
// ShareOpenAgreed and ShareOpenDeclined (gameBridge.call), once the game has taken its first code
// (before that the program may not be ready, and a code that comes waits for it). The code kept
// for the tab is read as the game starts only where the address holds one too (the kept one comes
// first); else once the first frame is out (the first read of the session storage cost that frame
// most of a millisecond), and handed to the game then (ShareKeptCodeArrived), as it would have
// been at the start.
var gameShare = (function () {
  const offer = document.getElementById('share');
  const link = document.getElementById('shareLink');
  const linkPart = document.getElementById('shareLinkPart');
  const code = document.getElementById('shareCode');
  const notice = document.getElementById('shareNotice');
  const question = document.getElementById('shareQuestion');
  const pasted = gamePage.fieldAfterFirstFrame('pastedField');
  const view = document.getElementById('view');
  const hasAddress = location.protocol === 'http:' || location.protocol === 'https:';
  const keptItem = 'twelveballs.shareCode';
  let keptRead = false;  // the kept code has been read (or replaced by the game's own)
  let pending = codeInFragment();
  let pendingKept = false;  // pending is the code the tab kept
  let agreedBefore = '';  // the kept code, if the player had agreed to open it
  let openAtOnce = false;  // the game is about to ask about the code the player had agreed to open
  let gameReady = false;  // the game has taken a code: it can be called

  function codeInFragment() { return location.hash.replace(/^#/, ''); }
  // { code, agreed } as keepCode kept it; code '' for none or what cannot be read. Nothing kept
  // throws nothing: the browser's first exception of a page costs it milliseconds (it works out
  // where in the script it stands), and this can run before the first frame.
  function keptCode() {
    try {
      const text = sessionStorage.getItem(keptItem);
      const { code, agreed } = text === null ? {} : JSON.parse(text);
      if (typeof code === 'string' && typeof agreed === 'boolean') return { code, agreed };
    } catch {}
    return { code: '', agreed: false };
  }
  function pageAddress() { return location.href.replace(/#.*$/, ''); }

  // The kept code becomes the one to take next, before any other.
  function readKept() {
    keptRead = true;
    const kept = keptCode();
    if (!kept.code) return;
    pending = kept.code;
    pendingKept = true;
    agreedBefore = kept.agreed ? kept.code : '';
  }
  function keptArrivesLate() {
    if (keptRead) return;
    readKept();
    if (pending) gameBridge.call('ShareKeptCodeArrived');
  }

  // A code for the game: taken at once when it is ready, else when it asks.
  function arrived(text) {
    pending = text;
    pendingKept = false;
    if (pending && gameReady) gameBridge.call('ShareCodeArrived');
  }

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
  function openAgreed() {
    question.hidden = true;
    if (gameReady) gameBridge.call('ShareOpenAgreed');
  }
  document.getElementById('shareOpen').addEventListener('click', () => {
    openAgreed();
    view.focus();
  });
  document.getElementById('shareKeep').addEventListener('click', () => {
    question.hidden = true;
    if (codeInFragment()) history.replaceState(history.state, '', pageAddress());
    if (gameReady) gameBridge.call('ShareOpenDeclined');
    view.focus();
  });
  document.getElementById('pasteForm').addEventListener('submit', (event) => {
    event.preventDefault();
    if (!pasted.value.trim()) return;
    arrived(pasted.value);
    // Refused (the game has said why at once): the text stays, to be mended.
    if (gameReady && notice.textContent) return;
    pasted.value = '';
    view.focus();
  });
  window.addEventListener('hashchange', () => arrived(codeInFragment()));

  return {
    // The code the page was opened with, or changed to or pasted since, or the one the tab kept;
    // each is handed over once: { code, keptForTheTab }.
    takeCode() {
      if (!gameReady && !keptRead) {
        if (pending) readKept();
        else gamePage.afterFirstFrame(keptArrivesLate);
      }
      gameReady = true;
      const taken = { code: pending, keptForTheTab: pending !== '' && pendingKept };
      pending = '';
      pendingKept = false;
      openAtOnce = taken.code !== '' && taken.code === agreedBefore;
      agreedBefore = '';
      return taken;
    },
    // The code of the game on screen to share, or '' for none.
    showOffer(shared) {
      // A screen reader hears that the game can be shared after what the game says next (the
      // verdict); the code itself is read from the section (and said with the help page).
      if (shared && shared !== code.textContent) {
        gameSpeech.follow(`Share this game: ${hasAddress ? 'its link and its code are' : 'its code is'} below the screen.`);
      }
      offer.hidden = !shared;
      linkPart.hidden = !hasAddress;
      const address = shared && hasAddress ? `${pageAddress()}#${shared}` : '';
      link.href = address;
      link.textContent = address;
      code.textContent = shared;
    },
    // Why a code could not be opened, or '' once another has been.
    showNotice(sentence) { notice.textContent = sentence; },
    askToOpen() {
      if (openAtOnce) {
        openAtOnce = false;
        setTimeout(openAgreed);  // once the game's call that asks has returned
        return;
      }
      question.hidden = false;
    },
    // The question no longer applies (the game it would end has ended).
    withdrawQuestion() { question.hidden = true; },
    // The code still to deal with, '' for none, and whether it is being opened (storage refused:
    // a reload forgets it).
    keepCode(code, agreed) {
      // Nothing to remove before the kept code is read: it comes to the game, which tells again.
      if (!keptRead && !code) return;
      keptRead = true;
      try {
        if (code) sessionStorage.setItem(keptItem, JSON.stringify({ code, agreed }));
        else sessionStorage.removeItem(keptItem);
      } catch {}
    },
  };
})();
