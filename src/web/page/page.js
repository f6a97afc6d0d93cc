// The web edition's page: it loads the game folder into the module's file system, starts the
// game, and shows what the game asks for (its screen, menu bar, boxes, sounds and saved pictures).
// It holds no game state of its own: every change it shows comes from the module (Module.page).
'use strict';

(() => {
  const ScreenWidth = 800, ScreenHeight = 600;
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d');
  const menubar = document.getElementById('menubar');
  let game = null;  // the module, once started
  let boxTitle = '';

  // ---- The screen: the module's pixels onto the canvas, the canvas scaled to fit. ----

  const screen = {
    // The module's pixels, ready for the canvas, onto it at (left, top).
    blit(image, left, top) {
      context.putImageData(image, left, top);
    },
    fill(red, green, blue) {
      context.fillStyle = `rgb(${red}, ${green}, ${blue})`;
      context.fillRect(0, 0, ScreenWidth, ScreenHeight);
    },
  };

  // The largest scale that fits the window: a whole number of device pixels per game pixel when
  // one fits (each game pixel an exact square), else the fraction that fits, smoothed.
  function fitScreen() {
    const stage = document.getElementById('stage');
    const ratio = window.devicePixelRatio || 1;
    const fit = Math.min(stage.clientWidth * ratio / ScreenWidth, stage.clientHeight * ratio / ScreenHeight);
    const scale = fit >= 1 ? Math.floor(fit) : fit;
    const width = ScreenWidth * scale, height = ScreenHeight * scale;  // in device pixels
    canvas.style.width = `${width / ratio}px`;
    canvas.style.height = `${height / ratio}px`;
    // Centred on a whole device pixel, or each game pixel would straddle two.
    canvas.style.left = `${Math.floor((stage.clientWidth * ratio - width) / 2) / ratio}px`;
    canvas.style.top = `${Math.floor((stage.clientHeight * ratio - height) / 2) / ratio}px`;
    canvas.classList.toggle('whole-steps', fit >= 1);
  }
  window.addEventListener('resize', fitScreen);
  matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener?.('change', fitScreen);

  // The screen pixel under a pointer event, as the desktop takes it: the pixel the point lies in.
  function screenPixel(event) {
    const box = canvas.getBoundingClientRect();
    return [Math.floor((event.clientX - box.left) * ScreenWidth / box.width),
            Math.floor((event.clientY - box.top) * ScreenHeight / box.height)];
  }

  // The browser's buttons 0, 1, 2 are left, middle, right; the game's 0, 1, 2 left, right, middle.
  const GameButton = [0, 2, 1];
  function pointer(kind) {
    return (event) => {
      if (!game || (kind !== 2 && GameButton[event.button] === undefined)) return;
      if (kind === 0) canvas.setPointerCapture(event.pointerId);
      const [x, y] = screenPixel(event);
      game._tess_mouse(kind, kind === 2 ? 0 : GameButton[event.button], x, y);
    };
  }
  canvas.addEventListener('pointerdown', pointer(0));
  canvas.addEventListener('pointerup', pointer(1));
  canvas.addEventListener('pointermove', pointer(2));
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());

  // ---- Keys and the wheel: the game's keys go to the game, as the desktop's do. ----

  // The browser's names for the keys the game takes, as the game names them.
  const GameKeyNames = {
    ArrowUp: 'Up', ArrowDown: 'Down', ArrowLeft: 'Left', ArrowRight: 'Right', Enter: 'Enter', ' ': 'Space',
    PageDown: 'PageDown', PageUp: 'PageUp', Escape: 'Escape', 1: '1', 2: '2', 3: '3', p: 'P', P: 'P', F1: 'F1',
  };
  function gameKeyName(event) {
    if (event.altKey || event.metaKey) return undefined;
    if (event.key === 'Control') return 'Ctrl';
    if (event.ctrlKey) return event.key.toLowerCase() === 'q' ? 'Ctrl+Q' : undefined;
    return GameKeyNames[event.key];
  }

  // The game has the keys while nothing else on the page has them: a key meant for the menu bar,
  // a box or the link at the end stays there, and while a box is open it holds the keys, as the
  // desktop's modal boxes do. F10 takes the keys to the menu bar.
  document.addEventListener('keydown', (event) => {
    const toTheGame = event.target === document.body || event.target === canvas;
    if (!game || event.defaultPrevented || !toTheGame || document.querySelector('dialog[open]')) return;
    if (event.key === 'F10' && !event.altKey && !event.ctrlKey && !event.metaKey) {
      event.preventDefault();
      menubar.querySelector('button[tabindex="0"]')?.focus();
      return;
    }
    const name = gameKeyName(event);
    if (!name || (name === 'Ctrl' && event.repeat)) return;
    event.preventDefault();
    game.ccall('tess_key', null, ['string'], [name]);
  });
  // Ctrl skips the pages read for as long as it is held: it is let go wherever the keys are by
  // then, and when the page loses the keyboard, as the desktop's window lets it go.
  const letGoOfCtrl = () => game?.ccall('tess_key_up', null, ['string'], ['Ctrl']);
  document.addEventListener('keyup', (event) => { if (event.key === 'Control') letGoOfCtrl(); });
  window.addEventListener('blur', letGoOfCtrl);

  // The wheel over the screen turns the game's pages a whole notch at a time; what a fine-grained
  // wheel or a touchpad turns short of a notch is kept for the next turn.
  const NotchPixels = 100, NotchLines = 3;
  let wheelPixels = 0;
  canvas.addEventListener('wheel', (event) => {
    if (!game) return;
    event.preventDefault();
    const perUnit = [1, NotchPixels / NotchLines, NotchPixels][event.deltaMode] ?? 1;
    wheelPixels += event.deltaY * perUnit;
    const notches = Math.trunc(wheelPixels / NotchPixels + Math.sign(wheelPixels) * 1e-9);
    wheelPixels -= notches * NotchPixels;
    if (notches) game._tess_wheel(notches);
  }, { passive: false });

  // ---- The menu bar: a mirror of the game's items, reachable by keyboard. ----

  const items = new Map();  // the game's index -> { button, list, parent, entry }

  const menu = {
    add(index, parent, name, separatorFlag, submenuFlag, radioFlag) {
      const [separator, submenu, radio] = [separatorFlag, submenuFlag, radioFlag].map(Boolean);
      const entry = document.createElement('li');
      const owner = parent < 0 ? null : items.get(parent);
      const list = owner ? owner.list : menubar;
      if (separator) {
        entry.setAttribute('role', 'separator');
        list.append(entry);
        items.set(index, { entry, separator: true, parent: owner });
        return;
      }
      entry.setAttribute('role', 'none');
      const button = document.createElement('button');
      button.type = 'button';
      button.id = `menu-${name}`;
      button.dataset.name = name;
      button.setAttribute('role', radio ? 'menuitemradio' : 'menuitem');
      button.tabIndex = -1;
      const check = document.createElement('span');
      check.className = 'check';
      check.setAttribute('aria-hidden', 'true');
      const caption = document.createElement('span');
      button.append(check, caption);
      entry.append(button);
      const item = { index, button, caption, check, entry, parent: owner, list: null, top: !owner, radio };
      if (submenu) {
        const sub = document.createElement('ul');
        sub.setAttribute('role', 'menu');
        sub.hidden = true;
        entry.append(sub);
        button.setAttribute('aria-haspopup', 'menu');
        button.setAttribute('aria-expanded', 'false');
        if (owner) {
          const more = document.createElement('span');
          more.className = 'more';
          more.setAttribute('aria-hidden', 'true');
          more.textContent = '▸';
          button.append(more);
        }
        item.list = sub;
      }
      items.set(index, item);
      button.addEventListener('click', () => choose(item));
      button.addEventListener('mouseenter', () => hover(item));
      button.addEventListener('keydown', (event) => key(item, event));
      list.append(entry);
      if (!owner && menubar.querySelectorAll(':scope > li > button').length === 1) button.tabIndex = 0;
    },
    // An item shows a check mark only while the game has it checked, as the game's own menus do.
    sync(index, caption, checkedFlag, enabledFlag, visibleFlag) {
      const [checked, enabled, visible] = [checkedFlag, enabledFlag, visibleFlag].map(Boolean);
      const item = items.get(index);
      if (!item || item.separator) {
        if (item) item.entry.hidden = !visible;
        return;
      }
      item.caption.textContent = caption;
      item.check.textContent = checked ? '✓' : '';
      if (item.radio) item.button.setAttribute('aria-checked', String(checked));
      item.button.setAttribute('aria-disabled', String(!enabled));
      item.entry.hidden = !visible;
      item.enabled = enabled;
    },
  };

  const shown = (item) => !item.entry.hidden && !item.separator;
  const siblings = (item) => [...items.values()].filter((i) => i.parent === item.parent && shown(i));
  const isOpen = (item) => item.list && !item.list.hidden;

  function open(item, focusFirst) {
    if (!item.list) return;
    for (const other of siblings(item)) if (other !== item) close(other);
    item.list.hidden = false;
    item.button.setAttribute('aria-expanded', 'true');
    if (focusFirst) {
      const first = [...items.values()].find((i) => i.parent === item && shown(i));
      first?.button.focus();
    }
  }

  function close(item) {
    if (!item.list || item.list.hidden) return;
    for (const child of items.values()) if (child.parent === item) close(child);
    item.list.hidden = true;
    item.button.setAttribute('aria-expanded', 'false');
  }

  function closeAll() {
    for (const item of items.values()) if (item.top) close(item);
  }

  function choose(item) {
    if (item.list) {
      if (isOpen(item) && item.top) close(item);
      else open(item, false);
      return;
    }
    if (!item.enabled) return;
    closeAll();
    // A command chosen, the keys go back to the game, as the desktop's menu bar gives them back.
    item.button.blur();
    game?._tess_menu(item.index);
  }

  // Moving over the bar while one of its menus is open opens the one under the pointer.
  function hover(item) {
    if (item.top) {
      if (siblings(item).some(isOpen)) open(item, false);
    } else if (item.list) {
      open(item, false);
    } else {
      for (const other of siblings(item)) close(other);
    }
  }

  function topOf(item) {
    while (item.parent) item = item.parent;
    return item;
  }

  function step(item, by) {
    const row = siblings(item);
    const next = row[(row.indexOf(item) + by + row.length) % row.length];
    return next;
  }

  function moveAlongBar(item, by) {
    const top = topOf(item);
    const next = step(top, by);
    closeAll();
    top.button.tabIndex = -1;
    next.button.tabIndex = 0;
    next.button.focus();
    if (item !== top) open(next, true);
  }

  function key(item, event) {
    const handled = () => { event.preventDefault(); event.stopPropagation(); };
    switch (event.key) {
      case 'ArrowRight':
        if (!item.top && item.list) open(item, true);
        else moveAlongBar(item, 1);
        return handled();
      case 'ArrowLeft':
        if (!item.top && !item.parent.top) {
          close(item.parent);
          item.parent.button.focus();
        } else {
          moveAlongBar(item, -1);
        }
        return handled();
      case 'ArrowDown':
        if (item.top) open(item, true);
        else step(item, 1).button.focus();
        return handled();
      case 'ArrowUp':
        if (!item.top) step(item, -1).button.focus();
        return handled();
      case 'Home': case 'End': {
        const row = siblings(item);
        row[event.key === 'Home' ? 0 : row.length - 1].button.focus();
        return handled();
      }
      case 'Enter': case ' ':
        if (item.list) open(item, true);
        else choose(item);
        return handled();
      case 'Escape':
        if (item.parent) {
          close(item.parent);
          item.parent.button.focus();
        } else if (isOpen(item)) {
          close(item);
        } else {
          item.button.blur();
        }
        return handled();
      case 'Tab':
        closeAll();
        return undefined;
      default:
        return undefined;
    }
  }

  document.addEventListener('pointerdown', (event) => {
    if (!menubar.contains(event.target)) closeAll();
  });

  // ---- The boxes: modal dialogs, each with one OK button. ----

  let dialogs = null;
  let errorBoxOpen = false;

  // A box is laid out once the handler that asked for it has ended (a microtask: before any other
  // event can reach the game), so its layout is not the handler's time.
  function box(className, title, fill, onClose) {
    queueMicrotask(() => openBox(className, title, fill, onClose));
  }

  function openBox(className, title, fill, onClose) {
    const dialog = document.createElement('dialog');
    dialog.className = className;
    const heading = document.createElement('h2');
    heading.textContent = title;
    dialog.append(heading);
    fill(dialog);
    const buttons = document.createElement('div');
    buttons.className = 'buttons';
    const ok = document.createElement('button');
    ok.type = 'button';
    ok.textContent = 'OK';
    ok.addEventListener('click', () => dialog.close());
    buttons.append(ok);
    dialog.append(buttons);
    dialog.setAttribute('aria-label', title);
    dialog.addEventListener('close', () => {
      dialog.remove();
      onClose?.();
    });
    document.body.append(dialog);
    dialog.showModal();
    ok.focus();
  }

  // A new element with the given properties.
  function element(tag, properties) {
    return Object.assign(document.createElement(tag), properties);
  }

  function textBody(text, icon) {
    return (dialog) => {
      const body = element('div', { className: 'body' });
      if (icon) {
        const mark = element('span', { className: 'error-icon', textContent: '×' });
        mark.setAttribute('aria-hidden', 'true');
        body.append(mark);
      }
      body.append(element('p', { className: 'text', textContent: text }));
      dialog.append(body);
    };
  }

  function aboutBody(about) {
    return (dialog) => {
      const panel = element('div', { className: 'panel' });
      panel.append(element('img', { src: 'icon.png', alt: '' }));
      for (const field of ['product', 'version', 'author', 'comments']) {
        panel.append(element('div', { className: field, textContent: about[field] }));
      }
      dialog.append(panel);
    };
  }

  function rulesBody(rules) {
    return (dialog) => {
      const memo = document.createElement('textarea');
      memo.readOnly = true;
      memo.value = rules.text;
      memo.setAttribute('aria-label', rules.caption);
      dialog.append(memo);
    };
  }

  // A saved picture goes to the player's downloads, after the handler that saved it; the box
  // that says it was saved names it. Its bytes wait in the module's memory until then.
  const download = (name, at, size) => setTimeout(() => {
    const file = new Blob([game.HEAPU8.subarray(at, at + size)], { type: 'image/bmp' });
    game._tess_download_taken();
    offer(name, file);
  }, 0);
  function offer(name, file) {
    const url = URL.createObjectURL(file);
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  // ---- Sounds: the four cues, decoded once; a new one cuts off the one playing. ----

  let audio = null, playing = null;
  const sounds = new Map();  // path -> AudioBuffer

  function startAudio(files) {
    audio = new AudioContext();
    for (const [path, bytes] of files) {
      audio.decodeAudioData(bytes.slice().buffer).then((buffer) => sounds.set(path, buffer), () => {});
    }
    // Browsers let a page sound only after the player has done something on it.
    const resume = () => { if (audio.state === 'suspended') audio.resume(); };
    for (const type of ['pointerdown', 'keydown']) document.addEventListener(type, resume, true);
  }

  function playSound(path) {
    const buffer = sounds.get(path);
    if (!audio || audio.state !== 'running' || !buffer) return;
    if (playing) playing.stop();
    playing = audio.createBufferSource();
    playing.buffer = buffer;
    playing.connect(audio.destination);
    playing.addEventListener('ended', function ended() { if (playing === this) playing = null; });
    playing.start();
  }

  // ---- What the module calls. ----

  const page = {
    screen,
    menu,
    setBoxTitle(title) { boxTitle = title; },
    setCaption(caption) { document.title = caption; },
    setDialogs(texts) { dialogs = texts; },
    message(text) { box('message', boxTitle, textBody(text, false)); },
    // One error box at a time: errors that come while one is open (each tick may raise one) go
    // to the console, as the desktop sends them to its log.
    error(text) {
      if (errorBoxOpen) {
        console.error(text);
        return;
      }
      errorBoxOpen = true;
      box('error', boxTitle, textBody(text, true), () => { errorBoxOpen = false; });
    },
    dialog(name) {
      if (!dialogs) return;
      if (name === 'AboutBox') box('about', dialogs.about.caption, aboutBody(dialogs.about));
      else box('rules', dialogs.rules.caption, rulesBody(dialogs.rules));
    },
    download,
    playSound,
    close() {
      setTimeout(() => {
        game._tess_close();
        for (const dialog of document.querySelectorAll('dialog')) dialog.close();
        document.querySelector('nav').hidden = true;
        canvas.hidden = true;
        document.getElementById('ended').hidden = false;
      }, 0);
    },
  };

  // ---- Loading: the game folder into the module's file system. ----

  const progress = document.getElementById('progress');

  // The whole body of `response`, the bar counting the bytes as they arrive.
  async function readAll(response, onBytes) {
    const reader = response.body.getReader();
    const chunks = [];
    let received = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      received += value.length;
      onBytes(received);
    }
    const all = new Uint8Array(received);
    let at = 0;
    for (const chunk of chunks) {
      all.set(chunk, at);
      at += chunk.length;
    }
    return all;
  }

  // The archive and the atlas are sent gzip-compressed, the bar counting the archive's bytes as
  // they arrive; they are unpacked once the module is there, straight into its memory. A missing
  // file is left missing, so that the game says so itself.
  async function fetchCompressed(name, showProgress) {
    const response = await fetch(`${name}.gz`);
    if (!response.ok) return null;
    const total = Number(response.headers.get('Content-Length')) || 0;
    return readAll(response, (n) => { if (showProgress && total) progress.value = Math.min(n / total, 1); });
  }

  async function fetchPlain(name) {
    const response = await fetch(name);
    return response.ok ? new Uint8Array(await response.arrayBuffer()) : null;
  }

  async function fetchGameFolder() {
    const { files: plain, compressed } = await (await fetch('game-files.json')).json();
    const files = new Map(), packed = new Map();
    await Promise.all([
      ...plain.map(async (name) => { files.set(name, await fetchPlain(name)); }),
      ...compressed.map(async (name) => { packed.set(name, await fetchCompressed(name, name === 'data/kelbo_t.red')); }),
    ]);
    progress.value = 1;
    for (const map of [files, packed]) for (const [name, bytes] of map) if (!bytes) map.delete(name);
    return { files, packed };
  }

  // The bytes of a file sent gzip-compressed, unpacked into a new block of the module's memory as
  // they come out; a server that itself marks .gz files as gzip-encoded has had the browser unpack
  // them already, and those bytes are copied in. Returns the block's place and size.
  async function unpackIntoModule(module, bytes) {
    const gzip = bytes[0] === 0x1F && bytes[1] === 0x8B;
    // A gzip file ends with its unpacked size (modulo 4 GiB: far more than any game file).
    const end = bytes.length;
    const size = gzip ? (bytes[end - 4] | bytes[end - 3] << 8 | bytes[end - 2] << 16 | bytes[end - 1] << 24) >>> 0 : end;
    const at = module._malloc(Math.max(size, 1));
    if (!at) throw new Error(`no memory for ${size} bytes`);
    if (!gzip) {
      module.HEAPU8.set(bytes, at);
      return [at, size];
    }
    const reader = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip')).getReader();
    let filled = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      if (filled + value.length > size) throw new Error('a compressed game file unpacks past the size it gives');
      module.HEAPU8.set(value, at + filled);
      filled += value.length;
    }
    if (filled !== size) throw new Error('a compressed game file unpacks short of the size it gives');
    return [at, size];
  }

  // The file at `path` reads the `size` bytes of the module's memory at `at` (the block is its for
  // good), wherever the memory has grown to since: the module maps it there (MappedFile, which
  // looks for the node's moduleBlock). A write through the file system gives the node bytes of
  // its own again, no longer the block.
  function placeInModule(module, path, at, size) {
    module.FS.writeFile(path, new Uint8Array(0));
    const node = module.FS.lookupPath(path).node;
    Object.defineProperty(node, 'contents', {
      configurable: true,
      enumerable: true,
      get: () => module.HEAPU8.subarray(at, at + size),
      set(bytes) {
        delete node.moduleBlock;
        Object.defineProperty(node, 'contents', { value: bytes, writable: true, configurable: true, enumerable: true });
      },
    });
    node.usedBytes = size;
    node.moduleBlock = at;
  }

  // ?virtual-clock: the game's time stands still but for the test hook's advance.
  const virtualClock = new URLSearchParams(location.search).has('virtual-clock');

  async function start() {
    fitScreen();
    const [{ files, packed }, module] = await Promise.all([fetchGameFolder(), TesserineModule({ page })]);
    const folderOf = (name) => {
      const path = `/game/${name}`;
      module.FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      return path;
    };
    for (const [name, bytes] of files) module.FS.writeFile(folderOf(name), bytes);
    for (const [name, bytes] of packed) placeInModule(module, folderOf(name), ...await unpackIntoModule(module, bytes));
    module.FS.mkdirTree('/game');
    module.wake = () => module._tess_wake();
    game = module;
    document.getElementById('loading').hidden = true;
    game._tess_start(virtualClock);
    // After the first frame: making the audio context takes a while in some browsers.
    startAudio([...files].filter(([name]) => name.endsWith('.wav')));
  }

  // For the page's tests: the game on a clock that moves only when told (as the sim's `wait`),
  // its state and handler profile as the sim reports them, and the canvas's pixels.
  window.tesserine = {
    ready: start(),
    advance: (ms) => game._tess_advance(ms),
    state: () => JSON.parse(game.UTF8ToString(game._tess_state())),
    profile: () => JSON.parse(game.UTF8ToString(game._tess_profile())),
  };
})();
