// The page's side of the browser layers: the canvas the display draws on, the overlay
// that starts a run, the keys that become messages, the sound output and capture mode.
// The C++ layers call these through Module.page.
Module.page = (() => {
  const canvas = document.getElementById('canvas');
  const overlay = document.getElementById('overlay');
  const stage = document.getElementById('stage');
  const capture = document.getElementById('capture');
  const page = {
    name: location.pathname.split('/').pop().replace(/\.html$/, '') || 'quova',
    keys: [],   // key events not yet taken by the Win32-style layer
    state: 'loading',
    frames: 0,  // frames presented since the page opened
    audio: null,
    samples: 0, // samples the music layer produced
    peak: 0,    // the loudest of them
  };

  function setState(state) {
    page.state = state;
    document.body.dataset.state = state;
  }

  // Opened from a file, the browser refuses the page its own code and data: say so and how
  // to serve it, instead of "loading…" for ever.
  if (location.protocol === 'file:') {
    overlay.textContent = 'This page must be served over http: run "make serve" and open the address it prints.';
    setState('stopped');
  }

  // Full screen where the browser allows it; the page plays the same without it.
  function enterFullScreen() {
    if (document.fullscreenElement || !stage.requestFullscreen) return;
    stage.requestFullscreen()
        .then(() => navigator.keyboard && navigator.keyboard.lock && navigator.keyboard.lock(['Escape']))
        .catch(() => {});
  }

  page.waitForClick = (invitation) => new Promise(resolve => {
    overlay.textContent = invitation;
    overlay.hidden = false;
    setState(page.state === 'loading' ? 'waiting' : 'played');
    overlay.addEventListener('click', () => {
      overlay.hidden = true;
      enterFullScreen();
      setState('playing');
      resolve();
    }, {once: true});
  });

  page.ended = () => {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
  };

  page.stop = (message) => {
    overlay.textContent = message;
    overlay.hidden = false;
    setState('stopped');
  };

  // The keys the programs know, by their virtual-key codes (which keyCode gives).
  const knownKeys = new Set([8, 9, 13, 16, 17, 18, 27, 32, 33, 34, 35, 36, 37, 38, 39, 40, 45, 46]);
  for (let key = 48; key <= 57; ++key) knownKeys.add(key);
  for (let key = 65; key <= 90; ++key) knownKeys.add(key);
  for (let key = 112; key <= 123; ++key) knownKeys.add(key);
  // The oldest key event not yet taken, as virtualKey | down << 16 | repeat << 17, or -1.
  page.takeKey = () => {
    const key = page.keys.shift();
    return key === undefined ? -1 : key.virtualKey | key.down << 16 | key.repeat << 17;
  };
  page.nextFrame = () => new Promise(resolve => requestAnimationFrame(resolve));

  // The page's query value of `name` in memory the caller frees, or 0 when there is none.
  page.query = (name) => {
    const value = new URLSearchParams(location.search).get(name);
    if (value === null) return 0;
    const size = lengthBytesUTF8(value) + 1;
    const copy = _malloc(size);
    stringToUTF8(value, copy, size);
    return copy;
  };

  function onKey(event, down) {
    if (page.state !== 'playing' || !knownKeys.has(event.keyCode)) return;
    page.keys.push({virtualKey: event.keyCode, down: down ? 1 : 0, repeat: event.repeat ? 1 : 0});
    event.preventDefault();
  }
  window.addEventListener('keydown', event => onKey(event, true));
  window.addEventListener('keyup', event => onKey(event, false));
  // A browser that keeps Escape for itself leaves full screen instead: that ends the run
  // as Escape does.
  document.addEventListener('fullscreenchange', () => {
    if (document.fullscreenElement || page.state !== 'playing') return;
    page.keys.push({virtualKey: 27, down: 1, repeat: 0}, {virtualKey: 27, down: 0, repeat: 0});
  });

  // The window is the canvas: shown, hidden, named.
  page.openWindow = (title) => { document.title = title; };
  page.showWindow = (visible) => { canvas.style.visibility = visible ? 'visible' : 'hidden'; };
  page.showCursor = (visible) => { stage.style.cursor = visible ? '' : 'none'; };

  let context = null;
  let image = null;
  let pixels = null;
  function fitCanvas() {
    const scale = Math.min(innerWidth / canvas.width, innerHeight / canvas.height);
    canvas.style.width = Math.floor(canvas.width * scale) + 'px';
    canvas.style.height = Math.floor(canvas.height * scale) + 'px';
  }
  window.addEventListener('resize', fitCanvas);

  page.openCanvas = (width, height) => {
    canvas.width = width;
    canvas.height = height;
    context = canvas.getContext('2d', {alpha: false});
    image = context.createImageData(width, height);
    pixels = new Uint32Array(image.data.buffer);
    fitCanvas();
  };

  // A frame of 0x00RRGGBB pixels at `bits`, rows `pitch` bytes apart, into the canvas's
  // RGBA bytes.
  page.present = (bits, width, height, pitch) => {
    const source = HEAPU32;
    for (let y = 0; y < height; ++y) {
      let from = (bits + y * pitch) >> 2;
      let to = y * width;
      for (let x = 0; x < width; ++x) {
        const pixel = source[from++];
        pixels[to++] = 0xFF000000 | (pixel & 0xFF) << 16 | (pixel & 0xFF00) | (pixel >>> 16 & 0xFF);
      }
    }
    context.putImageData(image, 0, 0);
    ++page.frames;
  };

  // Stereo at `rate`, `frames` per buffer, pulled from the music layer's mixer.
  page.openAudio = (rate, frames) => {
    let audio;
    try {
      audio = new AudioContext({sampleRate: rate});
    } catch (error) {
      return 0;
    }
    const node = audio.createScriptProcessor(frames, 0, 2);
    const analyser = audio.createAnalyser();
    node.onaudioprocess = (event) => {
      const output = event.outputBuffer;
      const count = output.length;
      const from = Module._MusicWebFill(count) >> 2;
      const samples = HEAPF32.subarray(from, from + 2 * count);
      const left = output.getChannelData(0);
      const right = output.getChannelData(1);
      for (let i = 0; i < count; ++i) {
        left[i] = samples[2 * i];
        right[i] = samples[2 * i + 1];
        page.peak = Math.max(page.peak, Math.abs(left[i]), Math.abs(right[i]));
      }
      page.samples += 2 * count;
    };
    node.connect(analyser);
    analyser.connect(audio.destination);
    audio.resume().catch(() => {});
    page.audio = {context: audio, node, analyser};
    return 1;
  };

  page.closeAudio = () => {
    if (!page.audio) return;
    page.audio.node.onaudioprocess = null;
    page.audio.node.disconnect();
    page.audio.context.close().catch(() => {});
    page.audio = null;
  };

  // Capture mode: hash lines into <pre id="capture">, data-done="1" at the end.
  page.captureLines = (text) => {
    capture.hidden = false;
    capture.append(text);
  };
  page.captureDone = (problem) => {
    capture.hidden = false;
    if (problem) {
      capture.dataset.error = problem;
      capture.append(problem + '\n');
    }
    capture.dataset.done = '1';
  };

  return page;
})();
