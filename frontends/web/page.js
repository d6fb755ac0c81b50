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
    // or onto the panel. The panel keeps each control's place in the game's
    // layout, for fitting it to a narrow page.
    add: function(panel, element, x, y, width, height, frame) {
      var entry = Page.panels[panel];
      var parent = entry.client;
      var item = {element: element, x: x, y: y, width: width, height: height, frame: null};
      if (frame >= 0 && Page.frames[frame]) {
        item.frame = Page.frames[frame];
        parent = item.frame.element;
        x -= item.frame.x + 1;
        y -= item.frame.y + 1;
      }
      Page.place(element, x, y, width, height);
      parent.appendChild(element);
      entry.items.push(item);
      return item;
    },

    // A row that takes a tap is never less than kRow high (nor a radio
    // less wide), and the caption beside it never less than kTarget: each
    // grows about its middle, so its text stays where the game put it, and
    // no further than the next row.
    kRow: 28,
    kTarget: 24,
    grow: function(y, height, least) {
      var more = Math.max(0, least - height);
      return {y: y - Math.floor(more / 2), height: height + more, top: Math.floor(more / 2)};
    },

    // Room between a panel and the page's edges, and how far a panel that
    // is still too wide once its blocks are stacked may shrink: a 28 px row
    // stays a 24 px target.
    kEdge: 4,
    kSmallest: 0.86,
    kStackGap: 10,
    kRowGap: 12,

    // Splits items into runs along one axis wherever nothing crosses the
    // gap: bands down the panel ('y') or columns across it ('x').
    runs: function(items, axis, glue) {
      var from = function(item) {
        return axis === 'x' ? item.x : glue && item.within ? item.within.y : item.y;
      };
      var to = function(item) {
        return axis === 'x' ? item.x + item.width
            : glue && item.within ? item.within.y + item.within.height : item.y + item.height;
      };
      var sorted = items.slice().sort(function(a, b) { return from(a) - from(b); });
      var runs = [], end = -Infinity;
      sorted.forEach(function(item) {
        if (from(item) >= end) runs.push({items: [], from: from(item), to: to(item)});
        var run = runs[runs.length - 1];
        run.items.push(item);
        run.to = end = Math.max(end, to(item));
      });
      return runs;
    },

    // The box round items; with glue, as high as the frames they are in.
    extent: function(items, glue) {
      var box = {left: Infinity, top: Infinity, right: -Infinity, bottom: -Infinity};
      items.forEach(function(item) {
        var frame = glue && item.within;
        box.left = Math.min(box.left, item.x);
        box.top = Math.min(box.top, frame ? frame.y : item.y);
        box.right = Math.max(box.right, item.x + item.width);
        box.bottom = Math.max(box.bottom, frame ? frame.y + frame.height : item.y + item.height);
      });
      return box;
    },

    // Lays items out within width from (left, top), as the game placed them
    // where they fit; otherwise band by band down the panel, and a block too
    // wide has its columns stacked, as many side by side as fit. A single
    // control still too wide is narrowed. Returns the height used. A frame
    // holds its band together (a shop's prices stay over their options).
    stack: function(items, width, left, top, glue) {
      var box = Page.extent(items, glue);
      if (box.right - box.left <= width) {
        items.forEach(function(item) {
          item.at = {x: left + item.x - box.left, y: top + item.y - box.top, width: item.width};
        });
        return box.bottom - box.top;
      }
      // Neighbouring bands that are each too wide and in columns, and close
      // as a table's rows are, make one block, whose columns then stack
      // whole: a results table stays whole beside the buttons that run
      // down its side.
      var bands = [];
      Page.runs(items, 'y', glue).forEach(function(band) {
        var box = Page.extent(band.items);
        band.columned = box.right - box.left > width && Page.runs(band.items, 'x').length > 1;
        var last = bands[bands.length - 1];
        if (last && last.columned && band.columned && band.from - last.to < Page.kRowGap) {
          last.items = last.items.concat(band.items);
          last.to = Math.max(last.to, band.to);
          last.merged = true;
        } else {
          bands.push(band);
        }
      });
      // A block that is one frame's rows and rows just outside it (a
      // shop's prices in the frame, its items under them) stacks its
      // columns across both, so the frame is then drawn round them all.
      bands.forEach(function(band) {
        var frames = band.items.map(function(item) { return item.within; });
        var frame = frames.find(Boolean);
        if (!band.merged || frames.some(function(f) { return f && f !== frame; })) return;
        band.items.forEach(function(item) { if (!item.within) item.joins = frame; });
      });
      if (bands.length > 1) {
        var y = top;
        bands.forEach(function(band, i) {
          if (i > 0) y += Math.max(0, band.from - bands[i - 1].to);
          y += Page.stack(band.items, width, left, y, glue);
        });
        return y - top;
      }
      // Columns that fit side by side once shrunk a little stay together,
      // so a table keeps its rows.
      var columns = Page.runs(items, 'x', glue);
      if (columns.length > 1) {
        var groups = Page.columnGroups(columns, width / Page.kSmallest);
        var down = top;
        if (groups.length === 1) {
          items.forEach(function(item) {
            item.at = {x: left + item.x - box.left, y: top + item.y - box.top, width: item.width};
          });
          return box.bottom - box.top;
        }
        // Columns of one frame stacked in it are each as high as their
        // controls, not the frame: each keeps the room it has above it in
        // the frame (so a shop's second row of prices stands clear of the
        // items above it), and the room below the frame's last row is kept
        // once, under them all.
        groups.forEach(function(group, i) {
          var own = Page.extent(group), held = Page.extent(group, glue);
          down += (i > 0 ? Page.kStackGap : 0) + own.top - held.top;
          down += Page.stack(group, width, left, down, false);
          if (i === groups.length - 1) down += held.bottom - own.bottom;
        });
        return down - top;
      }
      if (glue) return Page.stack(items, width, left, top, false);
      items.forEach(function(item) {
        var x = Math.max(0, Math.min(item.x - box.left, width - item.width));
        item.at = {x: left + x, y: top + item.y - box.top, width: Math.min(item.width, width)};
      });
      return box.bottom - box.top;
    },

    // Columns side by side in groups no wider than width, each group to be
    // stacked under the last. As many groups as taking columns in order
    // needs, but evened out where they fit so: four shop items make two
    // rows of two, not three and one left alone.
    columnGroups: function(columns, width) {
      var items = function(run) {
        return [].concat.apply([], run.map(function(column) { return column.items; }));
      };
      var greedy = [], start = null;
      columns.forEach(function(column) {
        if (start === null || column.to - start > width) {
          greedy.push([]);
          start = column.from;
        }
        greedy[greedy.length - 1].push(column);
      });
      var each = Math.ceil(columns.length / greedy.length), even = [];
      for (var i = 0; i < columns.length; i += each) {
        var run = columns.slice(i, i + each);
        if (run[run.length - 1].to - run[0].from > width) return greedy.map(items);
        even.push(run);
      }
      return even.map(items);
    },

    // A control narrowed to fit whose text no longer fits takes a smaller
    // font, so a long title is still read whole; but never one smaller
    // than kSmallestText: a text that would need it wraps instead, at the
    // size that makes it two lines (or kSmallestText), and takes up to
    // kMostLines lines' room (a label only: a button or option keeps its one
    // line). Returns the height it needs beyond its own.
    kSmallestText: 11,
    kMostLines: 4,
    fitText: function(item) {
      var element = item.element, style = element.style;
      if (item.font === undefined) item.font = style.fontSize;
      style.fontSize = item.font;
      style.whiteSpace = '';
      if (item.at.width >= item.width || element.scrollWidth <= element.clientWidth) return 0;
      var size = parseFloat(getComputedStyle(element).fontSize);
      var fitted = Math.floor(size * element.clientWidth / element.scrollWidth);
      if (fitted >= Page.kSmallestText || !element.classList.contains('label')) {
        style.fontSize = Math.max(fitted, Page.kSmallestText) + 'px';
        return 0;
      }
      style.whiteSpace = 'pre-wrap';
      style.fontSize = Math.min(size, Math.max(Page.kSmallestText, 2 * fitted)) + 'px';
      var lines = Math.max(1, Math.round(item.height / (size * 1.15)));
      return Math.max(0, Math.min(element.scrollHeight, item.height * Page.kMostLines / lines) -
                             item.height);
    },

    // Fits a panel to the page's width and centres it across. A desktop
    // page keeps the game's own layout; a narrow one stacks the panel's
    // blocks, and shrinks what is still too wide as a whole.
    fit: function(entry) {
      if (entry.root.hidden || !entry.root.isConnected) return;
      var room = document.documentElement.clientWidth - 2 * Page.kEdge - 2;
      // A frame is laid out by what is within it (its options, and the
      // labels the game set on it) and drawn round them after.
      if (!entry.grouped) {
        entry.grouped = true;
        entry.frames.forEach(function(frame) {
          frame.members = entry.items.filter(function(item) {
            var inside = item.frame === frame ||
                (!item.frame && !item.frameOf && !item.upright && item.x >= frame.x &&
                 item.y >= frame.y && item.x + item.width <= frame.x + frame.width &&
                 item.y + item.height <= frame.y + frame.height);
            if (inside) item.within = frame;
            return inside;
          });
        });
      }
      var items = entry.items.filter(function(item) {
        return !item.upright && !(item.frameOf && item.frameOf.members.length > 0);
      });
      entry.items.forEach(function(item) { item.joins = null; });
      var natural = entry.width <= room || items.length === 0;
      var width = entry.width, height = entry.height, scale = 1, edge = Infinity;
      if (natural) {
        entry.items.forEach(function(item) {
          item.at = {x: item.x, y: item.y, width: item.width};
        });
      } else {
        var box = Page.extent(items, true);
        var margin = Math.min(16, box.left);
        var used = Page.stack(items, room - 2 * margin, margin, box.top, true);
        height = Math.ceil(box.top + used + Math.max(8, entry.height - box.bottom));
        edge = room - margin;
      }
      // A frame takes in its controls where they now are, with its own
      // border round them, and no wider than the page.
      entry.frames.forEach(function(frame) {
        var inside = frame.members;
        if (inside.length === 0) {
          frame.at = frame.item.at;
          frame.atHeight = frame.height;
          return;
        }
        var was = Page.extent(inside);
        var now = {left: Infinity, top: Infinity, right: -Infinity, bottom: -Infinity};
        var takeIn = function(item) {
          now.left = Math.min(now.left, item.at.x);
          now.top = Math.min(now.top, item.at.y);
          now.right = Math.max(now.right, item.at.x + item.at.width);
          now.bottom = Math.max(now.bottom, item.at.y + item.height);
        };
        inside.forEach(takeIn);
        entry.items.forEach(function(item) { if (item.joins === frame) takeIn(item); });
        var right = frame.x + frame.width - was.right, below = frame.y + frame.height - was.bottom;
        var x = now.left - (was.left - frame.x), y = now.top - (was.top - frame.y);
        frame.at = {x: x, y: y};
        var wide = now.right - now.left + right + (was.left - frame.x);
        frame.item.at = {x: x, y: y, width: Math.max(now.right + 4 - x, Math.min(wide, edge - x))};
        frame.atHeight = now.bottom - now.top + below + (was.top - frame.y);
      });
      if (!natural) {
        var right = 0;
        entry.items.forEach(function(item) {
          if (item.at && !item.upright) right = Math.max(right, item.at.x + item.at.width);
        });
        width = Math.ceil(right + room - edge);
        scale = Math.min(1, room / width);
      }
      var draw = function(item) {
        var style = item.element.style;
        style.display = !natural && item.upright ? 'none' : '';
        if (!item.at) return;
        var x = item.at.x, y = item.at.y;
        if (item.frame) {
          x -= item.frame.at.x + 1;
          y -= item.frame.at.y + 1;
        }
        style.left = x + 'px';
        style.top = y + 'px';
        style.width = item.at.width + 'px';
        style.height = (item.frameOf ? item.frameOf.atHeight : item.at.height || item.height) + 'px';
      };
      entry.items.forEach(draw);
      // A text that wraps to fit pushes what is below it down, and the
      // frame it is in grows round it.
      var pushed = false;
      entry.items.filter(function(item) { return item.at && !item.frameOf; })
          .sort(function(a, b) { return a.at.y - b.at.y; })
          .forEach(function(item) {
            var more = Math.ceil(Page.fitText(item));
            if (more <= 0) return;
            var below = item.at.y + item.height;
            item.at.height = item.height + more;
            entry.items.forEach(function(other) {
              if (other.at && other !== item && other.at.y >= below) other.at.y += more;
            });
            entry.frames.forEach(function(frame) {
              // (A frame's own place moved with the items, when it is one.)
              if (frame.at.y >= below) {
                if (frame.at !== frame.item.at) frame.at.y += more;
              }
              else if (frame.at.y + frame.atHeight > item.at.y) frame.atHeight += more;
            });
            height += more;
            pushed = true;
          });
      if (pushed) entry.items.forEach(draw);
      var client = entry.client.style;
      client.width = width + 'px';
      client.height = height + 'px';
      client.transform = scale < 1 ? 'scale(' + scale + ')' : '';
      client.marginRight = Math.floor(width * scale - width) + 'px';
      client.marginBottom = Math.floor(height * scale - height) + 'px';
      entry.root.classList.toggle('stacked', !natural);
      var across = document.documentElement.clientWidth - entry.root.offsetWidth;
      entry.root.style.left = Math.max(Page.kEdge, Math.floor(across / 2)) + 'px';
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
      // The page's own files are kept for playing offline (sw.js); each
      // load asks the server for a newer build, to be kept for the next.
      if ('serviceWorker' in navigator) {
        navigator.serviceWorker.register('sw.js').then(function(registration) {
          return registration.update();
        }).catch(function() {});  // offline, or a host without the worker
      }
      // A turned phone or a narrowed window fits every panel again, and
      // the on-screen keyboard coming up leaves the box being typed in in
      // sight.
      window.addEventListener('resize', function() {
        Page.panels.forEach(Page.fit);
        var typing = document.activeElement;
        if (typing && typing.type === 'text') typing.scrollIntoView({block: 'nearest'});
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
    var entry = {root: root, title: title, client: client, close: close, brief: brief,
                 width: width, height: height, items: [], frames: []};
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

  // A panel opens in front, at the top of the page and across its middle,
  // fitted to the page's width. The game then says where the focus goes.
  page_show_panel__deps: ['$Page'],
  page_show_panel: function(panel) {
    var entry = Page.panels[panel];
    clearTimeout(entry.leaving);
    entry.root.classList.remove('leaving');
    entry.root.hidden = false;
    Page.fit(entry);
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
    if (named >= 0) {
      // A caption that names an option is part of its row's target.
      var row = Page.grow(y, height, Page.kTarget);
      label.style.paddingTop = row.top + 'px';
      y = row.y;
      height = row.height;
    }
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
    var row = Page.grow(y, height, Page.kRow);
    Page.add(panel, holder, x, row.y, Math.max(width, Page.kRow), row.height, frame);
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
    var item = Page.add(panel, frame, x, y, width, height, -1);
    Page.controls[control] = frame;
    Page.captions[control] = caption;
    var record = {element: frame, item: item, x: x, y: y, width: width, height: height};
    item.frameOf = record;
    Page.frames[control] = record;
    Page.panels[panel].frames.push(record);
  },

  // A line runs from (x, y) to (x + width, y + height): a sunken rule.
  page_line__deps: ['$Page'],
  page_line: function(panel, control, x, y, width, height) {
    var line = Page.element('div', 'line');
    line.setAttribute('aria-hidden', 'true');
    var across = Math.abs(width) >= Math.abs(height);
    if (!across) line.classList.add('down');
    var item = Page.add(panel, line, Math.min(x, x + width) - (across ? 0 : 1),
                        Math.min(y, y + height) - (across ? 1 : 0), across ? Math.abs(width) : 2,
                        across ? 2 : Math.abs(height), -1);
    // An upright rule parts columns side by side: stacked, it has nothing
    // to part.
    item.upright = !across;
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
  page_ended: function(pointer, length) {
    Page.over = true;
    Page.timers.forEach(function(timer) { clearInterval(timer); });
    Page.panels.forEach(function(entry) { entry.root.remove(); });
    Page.front = null;
    document.title = 'Grindstar';
    var ended = document.getElementById('ended');
    document.getElementById('recap').textContent = Page.text(pointer, length);
    ended.hidden = false;
    document.getElementById('again').focus();
  },

  page_started__deps: ['$Page'],
  page_started: function(game) {
    Page.game = game;
    Page.start();
  },
});
