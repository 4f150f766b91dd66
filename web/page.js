// The page's side of the board and its events. The game itself runs in guizzoli.js, compiled from
// the same core as the desktop's window: this script only shows what it is told and passes on
// what the player does. Arrays below follow the order of the core's enums.
'use strict';

const byId = (id) => document.getElementById(id);
const counters = ['Tempo', 'Centri', 'Punteggio', 'Tentativi'].map(byId);
const circles = ['Cerchio', 'Shape1', 'Shape2'].map(byId);
const levels = ['Facile', 'Medio', 'Difficile', 'Impossibile'].map(byId);
const buttons = ['Inizia', 'Stop'].map(byId);
const area = byId('AreaGioco');

// The window's events, numbered as the core's WindowEvent.
const event = {IniziaClick: 0, StopClick: 1, Timer1Timer: 2, Inizia1Click: 3, Stop1Click: 4,
               InformazioniClick: 5};
// The sound theme's files the desktop plays, by the core's Sound: fanfare, chord, beep.
const soundFiles = ['sounds/complete.oga', 'sounds/dialog-warning.oga', 'sounds/bell.oga'];
const beep = 2;

let running = false; // until the core is ready, and again once the player has closed the game
const openBoxes = [];

function designed(element, property) {
    return Number(element.style.getPropertyValue(property));
}

// The tick source: enabling an enabled timer or setting the interval it has changes nothing;
// enabling it or giving it a new interval starts a fresh period. Each period is counted from the
// previous one's due time, so that the countdown does not drift by the timer's lateness.
const timer = {enabled: false, interval: 1000, due: 0, pending: 0};

function schedule() {
    clearTimeout(timer.pending);
    timer.pending = setTimeout(tick, Math.max(0, timer.due - performance.now()));
}

function startPeriod() {
    timer.due = performance.now() + timer.interval;
    schedule();
}

function tick() {
    timer.due += timer.interval;
    if (timer.due < performance.now()) { // the page was asleep: go on from now
        timer.due = performance.now() + timer.interval;
    }
    schedule();
    Module._guizzoli_event(event.Timer1Timer);
}

// A tada or a chord cuts short the one still playing, as system sounds do on the desktop; the
// beep plays beside them.
let sharedChannel = null;

function play(sound) {
    if (!running) {
        return;
    }
    const audio = new Audio(soundFiles[sound]);
    if (sound !== beep) {
        sharedChannel?.pause();
        sharedChannel = audio;
    }
    audio.play().catch(() => {}); // a browser may refuse sound before the first press
}

// The boxes: modal dialogs the browser stacks, the newest on top; the core goes on past a box
// once it is closed.
let lastBox = 0;

function showMessage(text) {
    if (!running) {
        return 0;
    }
    const box = ++lastBox;
    const dialog = document.createElement('dialog');
    dialog.className = 'box';
    dialog.setAttribute('role', 'alertdialog');
    dialog.setAttribute('aria-labelledby', `box${box}title`);
    dialog.setAttribute('aria-describedby', `box${box}text`);
    dialog.innerHTML = `<h2 class="boxtitle" id="box${box}title">Guizzoli</h2>` +
        `<p class="boxtext" id="box${box}text"></p>` +
        '<div class="boxbuttons"><button type="button" autofocus>OK</button></div>';
    dialog.querySelector('.boxtext').textContent = text;
    dialog.querySelector('button').addEventListener('click', () => closeBox(dialog, box));
    dialog.addEventListener('cancel', (e) => {
        e.preventDefault(); // Esc closes the box as OK does, never by the browser's own way
        closeBox(dialog, box);
    });
    document.body.append(dialog);
    dialog.showModal();
    openBoxes.push(dialog);
    return box;
}

function closeBox(dialog, box) {
    if (!dialog.open) {
        return;
    }
    dialog.close();
    dialog.remove();
    openBoxes.splice(openBoxes.indexOf(dialog), 1);
    Module._guizzoli_box_closed(box); // the handler goes on, and may end the game
    if (openBoxes.length === 0) {
        giveFocusBack();
    }
}

// With no box left, the first enabled tab stop takes the keyboard: Inizia idle, Stop in a game,
// unless an enabled control kept it.
function giveFocusBack() {
    const focused = document.activeElement;
    if (focused && focused !== document.body && !focused.disabled) {
        return;
    }
    buttons.find((button) => !button.disabled)?.focus();
}

// The core's board. Counters keep their value only as their text, as on the desktop.
window.guizzoliPage = {
    text: (counter) => counters[counter].textContent,
    setText: (counter, text) => { counters[counter].textContent = text; },
    setFontColor: (counter, r, g, b) => { counters[counter].style.color = `rgb(${r}, ${g}, ${b})`; },
    setLeft: (circle, left) => circles[circle].style.setProperty('--l', left),
    setTop: (circle, top) => circles[circle].style.setProperty('--t', top),
    circleWidth: (circle) => designed(circles[circle], '--w'),
    circleHeight: (circle) => designed(circles[circle], '--h'),
    setVisible: (circle, visible) => { circles[circle].hidden = !visible; },
    areaWidth: () => designed(area, '--w'),
    areaHeight: () => designed(area, '--h'),
    setAreaCaption: (caption) => { byId('AreaGiocoCaption').textContent = caption; },
    checked: (level) => levels[level].checked,
    setLevelEnabled: (level, enabled) => { levels[level].disabled = !enabled; },
    setButtonEnabled: (button, enabled) => { buttons[button].disabled = !enabled; },
    setTimerEnabled(enabled) {
        enabled = enabled && running;
        if (enabled === timer.enabled) {
            return;
        }
        timer.enabled = enabled;
        if (enabled) {
            startPeriod();
        } else {
            clearTimeout(timer.pending);
        }
    },
    setTimerInterval(milliseconds) {
        if (milliseconds === timer.interval) {
            return;
        }
        timer.interval = milliseconds;
        if (timer.enabled) {
            startPeriod();
        }
    },
    play,
    showMessage,
};

// A page cannot close its tab: leaving ends the game without a verdict, as closing the window
// does, and the closed page offers a fresh start, which like a new run of the program begins
// with no records.
function leave() {
    running = false;
    guizzoliPage.setTimerEnabled(false);
    sharedChannel?.pause();
    closeMenus();
    byId('Form1').hidden = true;
    byId('Chiuso').hidden = false;
    byId('Riapri').focus();
}
byId('Riapri').addEventListener('click', () => location.reload());

// Menus: a title opens its items; an item, or its shortcut, runs its command.
const menuCommands = {
    Inizia1: () => Module._guizzoli_event(event.Inizia1Click),
    Stop1: () => Module._guizzoli_event(event.Stop1Click),
    Esci: leave,
    Informazioni: () => Module._guizzoli_event(event.InformazioniClick),
};
const menuTitles = [byId('File1'), byId('N')];

function openMenu(title) {
    closeMenus();
    title.setAttribute('aria-expanded', 'true');
    const items = byId(title.getAttribute('aria-controls'));
    items.hidden = false;
    items.querySelector('button').focus();
}

function closeMenus() {
    for (const title of menuTitles) {
        title.setAttribute('aria-expanded', 'false');
        byId(title.getAttribute('aria-controls')).hidden = true;
    }
}

function openItems() {
    return menuTitles.filter((title) => title.getAttribute('aria-expanded') === 'true')
        .map((title) => byId(title.getAttribute('aria-controls')))[0];
}

for (const title of menuTitles) {
    title.addEventListener('click', () => {
        if (title.getAttribute('aria-expanded') === 'true') {
            closeMenus();
        } else {
            openMenu(title);
        }
    });
}
for (const [id, command] of Object.entries(menuCommands)) {
    byId(id).addEventListener('click', () => {
        closeMenus();
        command();
    });
}
document.addEventListener('pointerdown', (e) => {
    if (!e.target.closest('.menu')) {
        closeMenus();
    }
});

// Presses on the circles: any pointer, mouse, pen or touch; a touch or a pen's tip is a left
// press. Which circle is the one on top at that point, as the browser finds it.
const mouseButtons = {0: 0, 2: 1, 1: 2}; // the pointer's button: the core's Left, Right, Middle
circles.forEach((circle, index) => {
    circle.addEventListener('pointerdown', (e) => {
        e.preventDefault();
        const button = mouseButtons[e.button];
        if (running && button !== undefined) {
            Module._guizzoli_press(index, button);
        }
    });
});
// An assistive technology presses a circle as a button, with a click that no pointer made.
circles.forEach((circle, index) => {
    circle.addEventListener('click', (e) => {
        if (running && e.detail === 0) {
            Module._guizzoli_press(index, 0);
        }
    });
});
area.addEventListener('contextmenu', (e) => e.preventDefault());

buttons[0].addEventListener('click', () => Module._guizzoli_event(event.IniziaClick));
buttons[1].addEventListener('click', () => Module._guizzoli_event(event.StopClick));

// The keyboard belongs to the game while the page has it: the browser's own F5, F1 and the like
// never act here.
const shortcuts = {F5: 'Inizia1', F9: 'Stop1', F12: 'Esci', F1: 'Informazioni'};
const accessKeyed = [...buttons, ...levels];

function pressAccessKey(key) {
    const control = accessKeyed.find((c) => c.dataset.key === key && !c.disabled);
    if (!control) {
        return;
    }
    control.focus();
    control.click(); // a selector, clicked, selects itself
}

function onKeyDown(e) {
    const browsers = e.ctrlKey || e.metaKey; // Ctrl and Meta keys stay the browser's
    const modified = browsers || e.altKey || e.shiftKey;
    if (!running || browsers) {
        return;
    }
    if ((e.key in shortcuts || e.key === 'Enter' || e.key === 'Escape') && !modified) {
        e.preventDefault();
    }
    const box = openBoxes[openBoxes.length - 1];
    if (box) { // only the newest box takes keys; it closes on Enter and Esc
        if ((e.key === 'Enter' || e.key === 'Escape') && !modified) {
            box.querySelector('button').click();
        }
        return;
    }
    const items = openItems();
    if (items) {
        if (e.key === 'Escape') {
            closeMenus();
            return;
        }
        if (e.key === 'Enter' && items.contains(document.activeElement)) {
            document.activeElement.click();
            return;
        }
        const item = [...items.querySelectorAll('button')].find((b) => b.dataset.key === e.key.toLowerCase());
        item?.click();
        if (item || e.key.length === 1) {
            e.preventDefault();
            return;
        }
    }
    if (e.key in shortcuts) {
        if (!modified) {
            menuCommands[shortcuts[e.key]]();
        }
        return;
    }
    if (e.key === 'Enter' && !modified) {
        const focused = buttons.includes(document.activeElement) ? document.activeElement : buttons[0];
        if (!focused.disabled) {
            focused.click();
        }
    } else if (e.key === 'Escape' && !modified) {
        if (!buttons[1].disabled) {
            buttons[1].click();
        }
    } else if (e.altKey && (e.code === 'KeyF' || e.key === '?')) {
        e.preventDefault();
        openMenu(e.code === 'KeyF' ? menuTitles[0] : menuTitles[1]);
    } else if (e.key.length === 1) { // an access letter, in either case, alone or with Alt
        const key = e.key.toLowerCase();
        if (accessKeyed.some((c) => c.dataset.key === key)) {
            e.preventDefault();
            pressAccessKey(key);
        }
    }
}
document.addEventListener('keydown', onKeyDown);

// The core is ready: the window's creation puts the board idle, with no records.
var Module = {
    onRuntimeInitialized() {
        running = true;
        Module._guizzoli_create();
        buttons[0].focus();
        // From here a press is taken: the web benchmark's time to a playable page ends here.
        performance.mark('guizzoli-playable');
    },
};

// Kept for play offline, and installable, where the browser allows the page a worker: served
// over https or from the player's own machine. Opened from the disk, the page plays as it is.
if (navigator.serviceWorker && location.protocol !== 'file:') {
    window.addEventListener('load', () => navigator.serviceWorker.register('service-worker.js'));
}
