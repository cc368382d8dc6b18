// The game's services in the page: fetch with the game's size and time limits, new tabs, the
// two-button alert as a panel over the game, and the goodbye screen when the game quits.
'use strict';

function makeServices(game) {
  async function fetchLimited(request, address, maxBytes, timeoutSeconds) {
    const abort = new AbortController();
    const timer = timeoutSeconds > 0 ? setTimeout(() => abort.abort(), timeoutSeconds * 1000) : null;
    try {
      const response = await fetch(address, { signal: abort.signal, cache: 'no-store' });
      if (response.status >= 400) throw new Error('HTTP status ' + response.status);
      const reader = response.body.getReader();
      const parts = [];
      let length = 0;
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        length += value.length;
        if (maxBytes > 0 && length > maxBytes) { abort.abort(); throw new Error('more than ' + maxBytes + ' bytes'); }
        parts.push(value);
      }
      const body = new Uint8Array(length);
      let at = 0;
      for (const p of parts) { body.set(p, at); at += p.length; }
      game.fetchDone(request, true, response.status, body, '');
    } catch (e) {
      game.fetchDone(request, false, 0, null, abort.signal.aborted && !String(e.message).startsWith('more than')
        ? 'timed out after ' + timeoutSeconds + ' s' : String(e.message || e));
    } finally {
      if (timer) clearTimeout(timer);
    }
  }

  function openTab(address) {
    try {
      window.open(address, '_blank', 'noopener,noreferrer');
      return true;
    } catch (e) {
      return false;
    }
  }

  function alert(request, title, message, yes, no) {
    const panel = document.createElement('div');
    panel.className = 'alert';
    panel.setAttribute('role', 'alertdialog');
    const box = document.createElement('div');
    box.className = 'alert-box';
    const heading = document.createElement('h2');
    heading.textContent = title;
    const text = document.createElement('p');
    text.textContent = message;
    const buttons = document.createElement('div');
    buttons.className = 'alert-buttons';
    for (const label of [yes, no].filter((t) => t)) {
      const button = document.createElement('button');
      button.textContent = label;
      button.addEventListener('click', () => { panel.remove(); game.alertDone(request, label); });
      buttons.appendChild(button);
    }
    box.append(heading, text, buttons);
    panel.appendChild(box);
    document.body.appendChild(panel);
  }

  function goodbye() {
    document.body.classList.add('gone');
    document.getElementById('goodbye').hidden = false;
  }

  return { fetch: fetchLimited, openTab, alert, goodbye };
}
