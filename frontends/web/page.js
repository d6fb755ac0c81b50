// The page's side of the game (see page.h): it draws what the front end
// tells it and hands the player's input back by number. Player text goes in
// only as textContent or an input's value, never as markup.
mergeInto(LibraryManager.library, {
  $Page: {
    game: 0,
    panels: [],    // by number: {root, title, client}
    controls: [],  // by number: the element that takes input, or the label itself
    captions: [],  // by number: the element that shows the caption
    frames: [],    // by number: a frame's place in its panel
    namers: [],    // by number of an option: the elements that name it
    timers: [],
    MESSAGE_GAP: 100,  // ms between a message box and what comes before or after it
    front: null,
    raised: 0,
    waiting: false,  // a message box is up: nothing else reaches the game
    over: false,
    dismiss: null,

    text: function(pointer, length) {
      return new TextDecoder().decode(HEAPU8.subarray(pointer, pointer + length));
    },

    // Runs one piece of the player's input on the game, unless a message box
    // is up or the game has ended. The game decides where the focus goes.
    input: function(call) {
      if (Page.waiting || Page.over || !Page.game) return;
      document.getElementById('announcer').replaceChildren();
      call();
    },

    element: function(tag, className) {
      var element = document.createElement(tag);
      if (className) element.className = className;
      return element;
    },

    place: function(element, x, y, width, height) {
      element.style.left = x + 'px';
      element.style.top = y + 'px';
      element.style.width = width + 'px';
      element.style.height = height + 'px';
    },

    font: function(element, family, pointSize, bold) {
      family = UTF8ToString(family);
      if (family === 'Lucida Console') element.classList.add('mono');
      if (pointSize > 0) element.style.fontSize = pointSize + 'pt';
      if (bold) element.style.fontWeight = 'bold';
    },

    // Where a control goes: into its frame, at its place within the frame,
    // or onto the panel.
    add: function(panel, element, x, y, width, height, frame) {
      var parent = Page.panels[panel].client;
      if (frame >= 0 && Page.frames[frame]) {
        parent = Page.controls[frame];
        x -= Page.frames[frame].x + 1;
        y -= Page.frames[frame].y + 1;
      }
      Page.place(element, x, y, width, height);
      parent.appendChild(element);
    },

    // A click on the element is a click on that control of the game. A
    // pointer's click brings its time, for the double-click guard; a click
    // made by the keyboard (detail 0) does not.
    clickGoesTo: function(element, control) {
      element.addEventListener('click', function(event) {
        var time = event.detail > 0 ? event.timeStamp : -1;
        Page.input(function() { _web_click(Page.game, control, time); });
      });
    },

    // What Tab goes round: the panel's controls in the game's order, then
    // its close box.
    focusables: function(panel) {
      var all = Array.prototype.slice.call(panel.root.querySelectorAll('.client button, .client input'));
      all.push(panel.close);
      return all.filter(function(element) { return !element.disabled; });
    },

    raise: function(panel) {
      if (Page.front) Page.front.root.classList.remove('front');
      Page.front = panel;
      panel.root.classList.add('front');
      panel.root.style.zIndex = ++Page.raised;
      document.title = panel.title.textContent || 'Grindstar';
    },

    // Tab and Shift+Tab go round the panel's controls, as in a window; the
    // arrow keys move within a group of options without selecting.
    keys: function(panel, event) {
      var target = event.target;
      if (event.key === 'Tab') {
        var all = Page.focusables(panel);
        if (all.length === 0) return;
        var at = all.indexOf(target);
        var next = at < 0 ? 0 : (at + (event.shiftKey ? all.length - 1 : 1)) % all.length;
        all[next].focus();
        event.preventDefault();
        return;
      }
      if (event.key === 'Enter' && target.type === 'text') {
        // Enter in the text box presses the panel's button, as in any dialog.
        var button = panel.root.querySelector('.client button:not(:disabled)');
        if (button) button.click();
        event.preventDefault();
        return;
      }
      var step = {ArrowDown: 1, ArrowRight: 1, ArrowUp: -1, ArrowLeft: -1}[event.key];
      if (!step || target.type !== 'radio') return;
      var next = Page.controls[_web_next_option(Page.game, target.gsNumber, step)];
      if (next) next.focus();
      event.preventDefault();
    },

    // A message box is a new element each time, so a screen reader hears
    // each box of a series as it comes.
    messageBox: function() {
      var old = document.getElementById('message');
      var box = old.cloneNode(true);
      old.replaceWith(box);
      box.querySelector('#message-ok').addEventListener('click', function() {
        if (Page.dismiss) Page.dismiss();
      });
      box.addEventListener('cancel', function(event) {  // Escape
        event.preventDefault();
        if (Page.dismiss) Page.dismiss();
      });
      return box;
    },

    showMessage: function(text, done) {
      var box = Page.messageBox();
      document.getElementById('message-text').textContent = text;
      var before = document.activeElement;
      Page.waiting = true;
      Page.dismiss = function() {
        Page.dismiss = null;
        box.close();
        if (before && before.isConnected && !before.disabled) before.focus();
        // The handler goes on from its message once the page is live again
        // and a screen reader has followed the focus back: it then hears the
        // next box of a series as a box of its own, and the option states
        // the handler changes after it.
        setTimeout(function() {
          Page.waiting = false;
          done();
        }, Page.MESSAGE_GAP);
      };
      // The box comes up a moment after the page has shown what the handler
      // changed before it: a page behind a box is out of a screen reader's
      // reach, and a change made just as the box came would never be heard.
      setTimeout(function() {
        box.showModal();
        document.getElementById('message-ok').focus();
      }, Page.MESSAGE_GAP);
    },

    start: function() {
      document.getElementById('again').addEventListener('click', function() {
        location.reload();
      });
      // Leaving or reloading the page in the middle of a career asks first.
      window.addEventListener('beforeunload', function(event) {
        if (Page.over || !Page.game || !_web_career_under_way(Page.game)) return;
        event.preventDefault();
        event.returnValue = '';
      });
      // The test build's read-only look into the game: the replay runner's
      // state line.
      if (typeof _web_state === 'function') {
        window['grindstarState'] = function() {
          var pointer = _web_state(Page.game);
          var state = JSON.parse(UTF8ToString(pointer));
          _free(pointer);
          return state;
        };
      }
    },
  },

  page_panel__deps: ['$Page'],
  page_panel: function(panel, screen, width, height) {
    var root = Page.element('section', 'panel');
    root.dataset.screen = UTF8ToString(screen);
    root.hidden = true;
    root.tabIndex = -1;
    root.setAttribute('role', 'dialog');
    root.setAttribute('aria-modal', 'false');
    var bar = Page.element('div', 'titlebar');
    var title = Page.element('span', 'caption');
    title.id = 'panel' + panel;
    var close = Page.element('button', 'close');
    close.type = 'button';
    close.textContent = '\u2715';
    close.setAttribute('aria-label', 'Close');
    close.addEventListener('click', function() {
      Page.input(function() { _web_close(Page.game, panel); });
    });
    bar.append(title, close);
    var client = Page.element('div', 'client');
    client.style.width = width + 'px';
    client.style.height = height + 'px';
    var brief = Page.element('p', 'unseen');
    brief.id = 'brief' + panel;
    root.setAttribute('aria-describedby', brief.id);
    root.append(bar, client, brief);
    var entry = {root: root, title: title, client: client, close: close, brief: brief};
    root.addEventListener('keydown', function(event) { Page.keys(entry, event); });
    root.addEventListener('focusin', function() { if (Page.front !== entry) Page.raise(entry); });
    document.getElementById('desk').appendChild(root);
    Page.panels[panel] = entry;
  },

  page_panel_caption__deps: ['$Page'],
  page_panel_caption: function(panel, pointer, length) {
    var entry = Page.panels[panel];
    entry.title.textContent = Page.text(pointer, length);
    if (Page.front === entry) document.title = entry.title.textContent || 'Grindstar';
  },

  page_panel_names__deps: ['$Page'],
  page_panel_names: function(panel, name, nameLength, brief, briefLength) {
    var entry = Page.panels[panel];
    if (nameLength > 0) {
      entry.root.setAttribute('aria-label', Page.text(name, nameLength));
      entry.root.removeAttribute('aria-labelledby');
    } else {
      entry.root.removeAttribute('aria-label');
      entry.root.setAttribute('aria-labelledby', 'panel' + panel);
    }
    entry.brief.textContent = Page.text(brief, briefLength);
  },

  // A panel opens in front, at the top of the page and across its middle:
  // never off the visible page. The game then says where the focus goes.
  page_show_panel__deps: ['$Page'],
  page_show_panel: function(panel) {
    var entry = Page.panels[panel];
    clearTimeout(entry.leaving);
    entry.root.classList.remove('leaving');
    entry.root.hidden = false;
    var left = Math.max(0, (document.documentElement.clientWidth - entry.root.offsetWidth) / 2);
    entry.root.style.left = Math.floor(left) + 'px';
    entry.root.style.top = Math.max(0, window.scrollY) + 24 + 'px';
    Page.raise(entry);
  },

  page_forget_panel__deps: ['$Page'],
  page_forget_panel: function(panel) {
    var entry = Page.panels[panel];
    clearTimeout(entry.leaving);
    entry.root.remove();
    if (Page.front === entry) Page.front = null;
    Page.controls.forEach(function(element, control) {
      if (!entry.root.contains(element)) return;
      delete Page.controls[control];
      delete Page.captions[control];
      delete Page.namers[control];
      delete Page.frames[control];
    });
  },

  page_hide_panel__deps: ['$Page'],
  // A panel leaves in two steps: at once it is out of sight and out of
  // reach, and a moment later out of the page. A screen reader that saw the
  // panel holding its focus go before it heard the focus move into the next
  // panel would settle there unheard, saying neither the panel nor the
  // control.
  page_hide_panel: function(panel) {
    var entry = Page.panels[panel];
    entry.root.classList.add('leaving');
    clearTimeout(entry.leaving);
    entry.leaving = setTimeout(function() {
      entry.root.hidden = true;
      entry.root.classList.remove('leaving');
    }, 250);
    if (Page.front !== entry) return;
    var next = null;
    Page.panels.forEach(function(other) {
      var up = !other.root.hidden && !other.root.classList.contains('leaving');
      if (up && (!next || +other.root.style.zIndex > +next.root.style.zIndex)) next = other;
    });
    if (next) {
      Page.raise(next);
    } else {
      Page.front = null;
    }
  },

  page_label__deps: ['$Page'],
  page_label: function(panel, control, x, y, width, height, family, pointSize, bold, wrap, align,
                       named) {
    var label = Page.element(named >= 0 ? 'label' : 'div', wrap ? 'label wrap' : 'label');
    if (named >= 0) {
      label.htmlFor = 'c' + named;
      (Page.namers[named] = Page.namers[named] || []).push(label);
    }
    label.style.textAlign = ['left', 'center', 'right'][align];
    Page.font(label, family, pointSize, bold);
    Page.add(panel, label, x, y, width, height, -1);
    Page.controls[control] = label;
    Page.captions[control] = label;
  },

  page_button__deps: ['$Page'],
  page_button: function(panel, control, x, y, width, height, family, pointSize, bold) {
    var button = Page.element('button', 'button');
    button.type = 'button';
    button.id = 'c' + control;
    Page.font(button, family, pointSize, bold);
    Page.clickGoesTo(button, control);
    Page.add(panel, button, x, y, width, height, -1);
    button.gsNumber = control;
    Page.controls[control] = button;
    Page.captions[control] = button;
  },

  page_option__deps: ['$Page'],
  page_option: function(panel, control, x, y, width, height, family, pointSize, bold, frame) {
    var holder = Page.element('label', 'option');
    var option = Page.element('input');
    option.type = 'radio';
    option.id = 'c' + control;
    option.name = 'p' + panel + 'g' + frame;
    var caption = Page.element('span');
    holder.append(option, caption);
    Page.font(holder, family, pointSize, bold);
    // The game decides which option is selected; sync writes it back.
    Page.clickGoesTo(option, control);
    Page.add(panel, holder, x, y, width, height, frame);
    option.gsNumber = control;
    (Page.namers[control] = Page.namers[control] || []).push(holder);
    Page.controls[control] = option;
    Page.captions[control] = caption;
  },

  page_text_box__deps: ['$Page'],
  page_text_box: function(panel, control, x, y, width, height, family, pointSize, bold) {
    var box = Page.element('input', 'textbox');
    box.type = 'text';
    box.id = 'c' + control;
    box.autocomplete = 'off';
    box.spellcheck = false;
    Page.font(box, family, pointSize, bold);
    box.addEventListener('input', function() {
      Page.input(function() {
        var bytes = new TextEncoder().encode(box.value);
        var pointer = _malloc(bytes.length + 1);
        HEAPU8.set(bytes, pointer);
        _web_type(Page.game, control, pointer, bytes.length);
        _free(pointer);
      });
    });
    Page.add(panel, box, x, y, width, height, -1);
    box.gsNumber = control;
    Page.controls[control] = box;
  },

  page_frame__deps: ['$Page'],
  page_frame: function(panel, control, x, y, width, height) {
    var frame = Page.element('div', 'frame');
    frame.setAttribute('role', 'group');
    var caption = Page.element('span', 'frame-caption');
    caption.id = 'c' + control + 'caption';
    frame.setAttribute('aria-labelledby', caption.id);
    frame.appendChild(caption);
    Page.add(panel, frame, x, y, width, height, -1);
    Page.controls[control] = frame;
    Page.captions[control] = caption;
    Page.frames[control] = {x: x, y: y};
  },

  // A line runs from (x, y) to (x + width, y + height): a sunken rule.
  page_line__deps: ['$Page'],
  page_line: function(panel, control, x, y, width, height) {
    var line = Page.element('div', 'line');
    line.setAttribute('aria-hidden', 'true');
    var across = Math.abs(width) >= Math.abs(height);
    if (!across) line.classList.add('down');
    Page.add(panel, line, Math.min(x, x + width) - (across ? 0 : 1),
             Math.min(y, y + height) - (across ? 1 : 0), across ? Math.abs(width) : 2,
             across ? 2 : Math.abs(height), -1);
    Page.controls[control] = line;
  },

  page_control_name__deps: ['$Page'],
  page_control_name: function(control, name) {
    var element = Page.controls[control];
    if (element) element.dataset.control = UTF8ToString(name);
  },

  page_caption__deps: ['$Page'],
  page_caption: function(control, pointer, length) {
    var text = Page.text(pointer, length);
    var element = Page.captions[control];
    if (element.textContent !== text) element.textContent = text;
  },

  page_text__deps: ['$Page'],
  page_text: function(control, pointer, length) {
    var text = Page.text(pointer, length);
    var box = Page.controls[control];
    if (box.value !== text) box.value = text;  // the player's own typing stays put
  },

  page_checked__deps: ['$Page'],
  page_checked: function(control, checked) {
    Page.controls[control].checked = !!checked;
  },

  page_enabled__deps: ['$Page'],
  // A disabled option greys with its whole row: its caption and the labels
  // that name it.
  page_enabled: function(control, enabled) {
    var element = Page.controls[control];
    if (element.disabled !== !enabled) element.disabled = !enabled;
    (Page.namers[control] || []).forEach(function(namer) {
      namer.classList.toggle('off', !enabled);
    });
  },

  // A control's name is its aria-label; a label, which has no name of its
  // own, reads the text instead of its caption.
  page_accessible_name__deps: ['$Page'],
  page_accessible_name: function(control, pointer, length) {
    var element = Page.controls[control];
    var text = Page.text(pointer, length);
    if (Page.captions[control] === element && !element.htmlFor) {
      var spoken = element.spoken;
      if (!spoken) {
        spoken = element.spoken = Page.element('span', 'unseen');
        var shown = Page.captions[control] = Page.element('span');
        shown.setAttribute('aria-hidden', 'true');
        shown.textContent = element.textContent;
        element.replaceChildren(spoken, shown);
      }
      spoken.textContent = text;
    } else if (length > 0) {
      element.setAttribute('aria-label', text);
    } else {
      element.removeAttribute('aria-label');
    }
  },

  page_focus__deps: ['$Page'],
  page_focus: function(control) {
    var element = Page.controls[control];
    if (element) element.focus();
    else if (Page.front) Page.front.root.focus();
  },

  page_focused_control__deps: ['$Page'],
  page_focused_control: function() {
    var focused = document.activeElement;
    return focused && focused.gsNumber !== undefined ? focused.gsNumber : -1;
  },

  // Each announcement is a new paragraph of the live region, so the same
  // words twice are said twice.
  page_announce__deps: ['$Page'],
  page_announce: function(pointer, length) {
    var said = Page.element('p');
    said.textContent = Page.text(pointer, length);
    document.getElementById('announcer').replaceChildren(said);
  },

  page_message__deps: ['$Page'],
  page_message: function(pointer, length) {
    var text = Page.text(pointer, length);
    return Asyncify.handleSleep(function(wakeUp) { Page.showMessage(text, wakeUp); });
  },

  page_timer__deps: ['$Page'],
  page_timer: function(timer, interval) {
    clearInterval(Page.timers[timer]);
    Page.timers[timer] = interval > 0 ? setInterval(function() {
      Page.input(function() { _web_tick(Page.game, timer); });
    }, interval) : undefined;
  },

  page_ended__deps: ['$Page'],
  page_ended: function() {
    Page.over = true;
    Page.timers.forEach(function(timer) { clearInterval(timer); });
    Page.panels.forEach(function(entry) { entry.root.remove(); });
    Page.front = null;
    document.title = 'Grindstar';
    var ended = document.getElementById('ended');
    ended.hidden = false;
    document.getElementById('again').focus();
  },

  page_started__deps: ['$Page'],
  page_started: function(game) {
    Page.game = game;
    Page.start();
  },
});
