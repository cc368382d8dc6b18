// Touch, pen and mouse on the canvas as the game's pointers (the mouse is pointer 0, each finger
// gets the smallest free number from 1 while it touches), Escape and the browser's back gesture as
// the back key, and a hidden text field for typing (it brings up a phone's keyboard). Nothing of
// the page scrolls, zooms or selects text under a drag.
'use strict';

function makeInput(canvas, game, onGesture) {
  const fingers = new Map();  // pointerId -> pointer number
  let mouseHeld = false;

  function point(e) {
    const r = canvas.getBoundingClientRect();
    return [(e.clientX - r.left) * canvas.width / r.width, (e.clientY - r.top) * canvas.height / r.height];
  }
  function freeNumber() {
    const used = new Set(fingers.values());
    for (let n = 1; ; ++n) if (!used.has(n)) return n;
  }

  canvas.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    onGesture(e);
    if (e.pointerType === 'mouse') {
      if (e.button !== 0 || mouseHeld) return;
      mouseHeld = true;
      fingers.set(e.pointerId, 0);
    } else {
      if (fingers.has(e.pointerId)) return;
      fingers.set(e.pointerId, freeNumber());
    }
    canvas.setPointerCapture(e.pointerId);
    game.pointer(0, fingers.get(e.pointerId), ...point(e));
  });
  canvas.addEventListener('pointermove', (e) => {
    if (!fingers.has(e.pointerId)) return;
    e.preventDefault();
    // Moves the browser merged into this event, in order, so a quick stroke keeps its shape.
    const moves = e.getCoalescedEvents ? e.getCoalescedEvents() : [];
    for (const m of moves.length ? moves : [e]) game.pointer(1, fingers.get(e.pointerId), ...point(m));
  });
  const up = (e) => {
    if (!fingers.has(e.pointerId)) return;
    e.preventDefault();
    const number = fingers.get(e.pointerId);
    fingers.delete(e.pointerId);
    if (number === 0) mouseHeld = false;
    game.pointer(2, number, ...point(e));
    if (e.type === 'pointerup') onGesture(e);
  };
  canvas.addEventListener('pointerup', up);
  canvas.addEventListener('pointercancel', up);
  for (const type of ['contextmenu', 'selectstart', 'dragstart', 'gesturestart'])
    document.addEventListener(type, (e) => e.preventDefault());
  document.addEventListener('touchmove', (e) => e.preventDefault(), { passive: false });

  // The back key: Escape, and the browser's back (a step of history the page keeps for it).
  const typing = document.createElement('input');
  document.addEventListener('keydown', (e) => {
    onGesture(e);
    if (e.key === 'Escape' && e.target !== typing) { e.preventDefault(); game.back(); }
  });
  history.replaceState({ meadow: 'home' }, '');
  history.pushState({ meadow: 'game' }, '');
  window.addEventListener('popstate', () => { history.pushState({ meadow: 'game' }, ''); game.back(); });

  typing.type = 'text';
  typing.autocomplete = 'off';
  typing.setAttribute('aria-hidden', 'true');
  typing.className = 'typing';
  document.body.appendChild(typing);
  typing.addEventListener('input', () => { if (typing.value) game.text(typing.value); typing.value = ''; });
  typing.addEventListener('keydown', (e) => {
    if (e.key === 'Backspace') { e.preventDefault(); game.backspace(); }
    if (e.key === 'Enter') { e.preventDefault(); game.submit(); }
    if (e.key === 'Escape') { e.preventDefault(); game.back(); }
  });

  return {
    textFocus(focused) { if (focused) typing.focus(); else typing.blur(); },
  };
}
