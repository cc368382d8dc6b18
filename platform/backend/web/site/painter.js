// Draws the game's packed draw lists (canvas_renderer.h) on a 2D canvas. Textured quads become
// one drawImage each under the affine transform that maps the picture onto the quad; other
// textured triangles are clipped to each triangle; untextured triangles of one colour are filled
// as one path. Tinted pictures and rendered text are kept in small caches.
'use strict';

function makePainter(canvas, onPictureLoaded) {
  const screen = canvas.getContext('2d');
  const names = [];
  const pictures = new Map();  // address -> {image, width, height} once loaded, null while loading
  const failed = new Set();    // addresses that could not be loaded (drawn as missing)
  const targets = new Map();   // name id -> canvas
  const tinted = new Map();    // "source|r,g,b" -> canvas, most recent last
  const texts = new Map();     // "text|size|bold|r,g,b" -> canvas, most recent last
  const kTintedKept = 256, kTextsKept = 512;
  let firstFrameAt = null;

  function remember(cache, key, value, limit) {
    cache.set(key, value);
    if (cache.size > limit) cache.delete(cache.keys().next().value);
    return value;
  }
  function recall(cache, key) {
    const value = cache.get(key);
    if (value !== undefined) { cache.delete(key); cache.set(key, value); }
    return value;
  }

  function picture(address) {
    if (pictures.has(address)) return pictures.get(address);
    pictures.set(address, null);
    const image = new Image();
    image.decoding = 'async';
    image.src = address;
    image.decode().then(() => {
      pictures.set(address, { image, width: image.naturalWidth, height: image.naturalHeight, key: address });
      onPictureLoaded();
    }, () => { failed.add(address); console.warn('cannot load the picture ' + address); });
    return null;
  }

  function target(id, width, height) {
    let c = targets.get(id);
    width = Math.max(1, Math.round(width));
    height = Math.max(1, Math.round(height));
    if (!c) { c = document.createElement('canvas'); targets.set(id, c); }
    if (c.width !== width || c.height !== height) { c.width = width; c.height = height; }
    return c;
  }

  const channel = (v) => Math.round(Math.min(1, Math.max(0, v)) * 255);
  const css = (r, g, b, a) => `rgba(${channel(r)},${channel(g)},${channel(b)},${Math.min(1, Math.max(0, a))})`;

  function tint(source, r, g, b) {
    if (channel(r) === 255 && channel(g) === 255 && channel(b) === 255) return source.image;
    const key = `${source.key}|${channel(r)},${channel(g)},${channel(b)}`;
    const kept = recall(tinted, key);
    if (kept) return kept;
    const c = document.createElement('canvas');
    c.width = source.width;
    c.height = source.height;
    const t = c.getContext('2d');
    t.drawImage(source.image, 0, 0);
    t.globalCompositeOperation = 'multiply';
    t.fillStyle = css(r, g, b, 1);
    t.fillRect(0, 0, c.width, c.height);
    t.globalCompositeOperation = 'destination-in';
    t.drawImage(source.image, 0, 0);
    return remember(tinted, key, c, kTintedKept);
  }

  // One line of text in its colour, as SDL_ttf would size it: its advance wide, the font's height high.
  function text(string, size, bold, r, g, b) {
    const key = `${string}|${size}|${bold}|${channel(r)},${channel(g)},${channel(b)}`;
    const kept = recall(texts, key);
    if (kept) return kept;
    const c = document.createElement('canvas');
    const t = c.getContext('2d');
    const font = `${bold ? 'bold ' : ''}${size}px Andika, sans-serif`;
    t.font = font;
    const m = t.measureText(string);
    const ascent = m.fontBoundingBoxAscent || size * 0.9, descent = m.fontBoundingBoxDescent || size * 0.3;
    c.width = Math.max(1, Math.ceil(m.width));
    c.height = Math.max(1, Math.ceil(ascent + descent));
    t.font = font;
    t.textBaseline = 'alphabetic';
    t.fillStyle = css(r, g, b, 1);
    t.fillText(string, 0, ascent);
    const entry = { image: c, width: c.width, height: c.height, key };
    return remember(texts, key, entry, kTextsKept);
  }

  // The transform taking picture pixels (u * width, v * height) of three vertices to their places.
  function mapping(data, base, i0, i1, i2, width, height) {
    const at = (i) => base + i * 8;
    const p0x = data[at(i0) + 2] * width, p0y = data[at(i0) + 3] * height;
    const p1x = data[at(i1) + 2] * width - p0x, p1y = data[at(i1) + 3] * height - p0y;
    const p2x = data[at(i2) + 2] * width - p0x, p2y = data[at(i2) + 3] * height - p0y;
    const s0x = data[at(i0)], s0y = data[at(i0) + 1];
    const s1x = data[at(i1)] - s0x, s1y = data[at(i1) + 1] - s0y;
    const s2x = data[at(i2)] - s0x, s2y = data[at(i2) + 1] - s0y;
    const det = p1x * p2y - p2x * p1y;
    if (Math.abs(det) < 1e-9) return null;
    const a = (s1x * p2y - s2x * p1y) / det, c = (s2x * p1x - s1x * p2x) / det;
    const b = (s1y * p2y - s2y * p1y) / det, d = (s2y * p1x - s1y * p2x) / det;
    return [a, b, c, d, s0x - a * p0x - c * p0y, s0y - b * p0x - d * p0y];
  }

  function sourceRect(data, base, vertices, width, height) {
    let u0 = Infinity, v0 = Infinity, u1 = -Infinity, v1 = -Infinity;
    for (const i of vertices) {
      const u = data[base + i * 8 + 2], v = data[base + i * 8 + 3];
      u0 = Math.min(u0, u); u1 = Math.max(u1, u); v0 = Math.min(v0, v); v1 = Math.max(v1, v);
    }
    const x = Math.max(0, u0 * width), y = Math.max(0, v0 * height);
    return [x, y, Math.min(width, u1 * width) - x, Math.min(height, v1 * height) - y];
  }

  function isQuads(indices, count) {
    if (count % 6 !== 0) return false;
    for (let q = 0; q < count / 6; ++q) {
      const f = q * 4, i = q * 6;
      if (indices[i] !== f || indices[i + 1] !== f + 1 || indices[i + 2] !== f + 2 || indices[i + 3] !== f ||
          indices[i + 4] !== f + 2 || indices[i + 5] !== f + 3) return false;
    }
    return true;
  }

  function drawTextured(c, data, base, indices, source, imageAt) {
    const quads = isQuads(indices, indices.length);
    for (let t = 0; t < indices.length; t += quads ? 6 : 3) {
      const i0 = indices[t], i1 = indices[t + 1], i2 = indices[t + 2];
      const m = mapping(data, base, i0, i1, i2, source.width, source.height);
      if (!m) continue;
      const corners = quads ? [i0, i1, i2, indices[t + 5]] : [i0, i1, i2];
      const [sx, sy, sw, sh] = sourceRect(data, base, corners, source.width, source.height);
      if (sw <= 0 || sh <= 0) continue;
      const v = base + i0 * 8;
      c.globalAlpha = Math.min(1, Math.max(0, data[v + 7]));
      if (!quads) {
        c.save();
        c.beginPath();
        for (const i of corners) c.lineTo(data[base + i * 8], data[base + i * 8 + 1]);
        c.closePath();
        c.clip();
      }
      c.setTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
      c.drawImage(imageAt(v), sx, sy, sw, sh, sx, sy, sw, sh);
      c.setTransform(1, 0, 0, 1, 0, 0);
      if (!quads) c.restore();
    }
    c.globalAlpha = 1;
  }

  // Triangles of one colour in one path, each turned the same way, so they join without seams.
  function drawColoured(c, data, base, indices) {
    let style = null;
    const flush = () => { if (style !== null) { c.fillStyle = style; c.fill(); } };
    for (let t = 0; t < indices.length; t += 3) {
      const a = base + indices[t] * 8, b0 = base + indices[t + 1] * 8, b1 = base + indices[t + 2] * 8;
      const next = css((data[a + 4] + data[b0 + 4] + data[b1 + 4]) / 3, (data[a + 5] + data[b0 + 5] + data[b1 + 5]) / 3,
                       (data[a + 6] + data[b0 + 6] + data[b1 + 6]) / 3, (data[a + 7] + data[b0 + 7] + data[b1 + 7]) / 3);
      if (next !== style) { flush(); style = next; c.beginPath(); }
      const cross = (data[b0] - data[a]) * (data[b1 + 1] - data[a + 1]) - (data[b0 + 1] - data[a + 1]) * (data[b1] - data[a]);
      const [p, q] = cross >= 0 ? [b0, b1] : [b1, b0];
      c.moveTo(data[a], data[a + 1]);
      c.lineTo(data[p], data[p + 1]);
      c.lineTo(data[q], data[q + 1]);
      c.closePath();
    }
    flush();
  }

  function draw(data) {
    screen.setTransform(1, 0, 0, 1, 0, 0);
    screen.fillStyle = '#000';
    screen.fillRect(0, 0, canvas.width, canvas.height);
    let i = 0;
    while (i < data.length) {
      const targetId = data[i + 1], width = data[i + 2], height = data[i + 3], ox = data[i + 4], oy = data[i + 5];
      const clear = data[i + 6] !== 0, count = data[i + 11];
      const clearColour = css(data[i + 7], data[i + 8], data[i + 9], data[i + 10]);
      i += 12;
      const c = targetId < 0 ? screen : target(targetId, width, height).getContext('2d');
      c.setTransform(1, 0, 0, 1, 0, 0);
      c.imageSmoothingEnabled = true;
      if (clear) {
        c.clearRect(ox, oy, width, height);
        c.fillStyle = clearColour;
        c.fillRect(ox, oy, width, height);
      }
      for (let k = 0; k < count; ++k) {
        const kind = data[i], name = data[i + 1], size = data[i + 2], bold = data[i + 3] !== 0;
        const clipped = data[i + 4] !== 0;
        const clip = [data[i + 5] + ox, data[i + 6] + oy, data[i + 7], data[i + 8]];
        const vertexCount = data[i + 9], indexCount = data[i + 10];
        const vertices = data.subarray(i + 11, i + 11 + vertexCount * 8);
        const indices = data.subarray(i + 11 + vertexCount * 8, i + 11 + vertexCount * 8 + indexCount);
        i += 11 + vertexCount * 8 + indexCount;
        if (vertexCount === 0 || indexCount === 0) continue;
        // The camera's rectangle, narrowed by a clipping panel.
        let x0 = ox, y0 = oy, x1 = ox + width, y1 = oy + height;
        if (clipped) {
          x0 = Math.max(x0, clip[0]); y0 = Math.max(y0, clip[1]);
          x1 = Math.min(x1, clip[0] + clip[2]); y1 = Math.min(y1, clip[1] + clip[3]);
        }
        if (x1 <= x0 || y1 <= y0) continue;
        if (ox !== 0 || oy !== 0) for (let v = 0; v < vertexCount; ++v) { vertices[v * 8] += ox; vertices[v * 8 + 1] += oy; }
        let source = null;
        if (kind === 1 || kind === 2) source = name >= 0 ? picture(names[name]) : null;
        else if (kind === 3) { const t = targets.get(name); source = t ? { image: t, width: t.width, height: t.height, key: 'target:' + name } : null; }
        else if (kind === 4) source = text(names[name], size, bold, vertices[4], vertices[5], vertices[6]);
        if (kind !== 0 && !source) continue;
        c.save();
        c.beginPath();
        c.rect(x0, y0, x1 - x0, y1 - y0);
        c.clip();
        if (kind === 0) drawColoured(c, vertices, 0, indices);
        else if (kind === 3 || kind === 4) drawTextured(c, vertices, 0, indices, source, () => source.image);
        else drawTextured(c, vertices, 0, indices, source, (v) => tint(source, vertices[v + 4], vertices[v + 5], vertices[v + 6]));
        c.restore();
      }
    }
    if (firstFrameAt === null) firstFrameAt = performance.now();
  }

  return {
    name(id, string) { names[id] = string; },
    draw,
    firstFrameAt: () => firstFrameAt,
    picturesLoading: () => [...pictures.entries()].filter(([a, p]) => p === null && !failed.has(a)).length,
    picturesFailed: () => failed.size,
  };
}
