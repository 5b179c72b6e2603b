// The practice view (#view=practice): the practice window's three drills as tabs on one
// exercise of a level, the session's summary, and the worksheet through the browser's print.
// Every move is checked by the module; the page keeps only each drill's time.
import { conversionPanel, buildPanel, simplificationPanel } from './drills.mjs';
import { LargestSheet, fillSheet } from './sheet.mjs';
import { showSummary } from './summary.mjs';
import { Texts, minutes, said } from './texts.mjs';

const element = (id) => document.getElementById(id);
const Stored = 'velmora-practice-session';
const ClockHidden = 'velmora-practice-clock-hidden';

// The session is kept in the browser between visits, as the practice window keeps it between
// runs; where storage is off, it lasts as long as the page.
function keepSession(velmora) {
    try {
        localStorage.setItem(Stored, velmora.practiceSaved());
    } catch {
        // Not kept where storage is off or full.
    }
}

function takeUpSession(velmora) {
    try {
        const kept = localStorage.getItem(Stored);
        if (kept !== null)
            velmora.practiceRestore(kept);
    } catch {
        // Storage is off: the session starts empty.
    }
}

// Whether the learner hid the clock, remembered as the practice window remembers its box.
function clockHidden() {
    try {
        return localStorage.getItem(ClockHidden) === 'true';
    } catch {
        return false;
    }
}

function keepClockHidden(hidden) {
    try {
        localStorage.setItem(ClockHidden, String(hidden));
    } catch {
        // Not kept where storage is off or full.
    }
}

export function startPractice(velmora) {
    const view = element('practice-view');
    const level = element('practice-level');
    const tabs = [0, 1, 2].map((drill) => element(`practice-tab-${drill}`));
    const hosts = [0, 1, 2].map((drill) => element(`practice-panel-${drill}`));
    // The time spent on each drill of the exercise while its tab is in front of a visible page.
    const spent = [0, 0, 0];
    let front = 0;
    let since = null;

    const bank = () => {
        if (since !== null)
            spent[front] += performance.now() - since;
        since = view.hidden || document.hidden ? null : performance.now();
        tick();
    };

    // The time of the drill in front, as it runs; a learner whom a clock hurries can hide it.
    const clock = element('practice-clock');
    const showClock = element('practice-show-clock');
    const tick = () => {
        if (view.hidden || clock.hidden)
            return;
        const running = since === null ? 0 : performance.now() - since;
        clock.textContent = `${said(Texts.clock)}: ${minutes(spent[front] + running)}`;
    };
    showClock.checked = !clockHidden();
    clock.hidden = !showClock.checked;
    showClock.addEventListener('change', () => {
        clock.hidden = !showClock.checked;
        keepClockHidden(clock.hidden);
        tick();
    });
    setInterval(tick, 1000);

    const showTable = () => {
        keepSession(velmora);
        showSummary(element('practice-summary'), element('practice-summary-title'),
                    velmora.practiceSummary());
    };

    const finished = (drill) => (state) => {
        bank();
        velmora.practiceCount(drill, spent[drill]);
        showTable();
        return said(Texts.finished, state.result, state.mistakes, state.hints, state.undone,
                    minutes(spent[drill]));
    };

    const choose = (drill, focus) => {
        bank();
        front = drill;
        tabs.forEach((tab, index) => {
            const chosen = index === drill;
            tab.setAttribute('aria-selected', String(chosen));
            tab.tabIndex = chosen ? 0 : -1;
            hosts[index].hidden = !chosen;
        });
        if (focus === 'tab')
            tabs[drill].focus();
        else if (focus === 'drill')
            hosts[drill].querySelector('button:not(:disabled), select')?.focus();
    };

    const newExercise = () => {
        bank();
        // The drills left unfinished count their work, as the practice window's do.
        panels.forEach((panel) => velmora.practiceCount(panel.drill, spent[panel.drill]));
        const exercise = velmora.practiceNew(Number(level.value));
        element('practice-exercise').textContent = exercise;
        spent.fill(0);
        bank();
        panels.forEach((panel) => panel.start(panel.opening));
        showTable();
    };

    // «Дальше» leads from each drill to the next on the same exercise, and from the last to a
    // new exercise.
    const next = (drill) => () => {
        if (drill === 2)
            newExercise();
        choose((drill + 1) % 3, 'drill');
    };
    const makers = [conversionPanel, buildPanel, simplificationPanel];
    const panels = makers.map((make, drill) =>
        make(velmora, hosts[drill], { finished: finished(drill), next: next(drill) }));

    tabs.forEach((tab, drill) => {
        tab.addEventListener('click', () => choose(drill));
        // The tabs are one stop of Tab; the arrows, Home and End turn them.
        tab.addEventListener('keydown', (event) => {
            const turned = { ArrowRight: drill + 1, ArrowLeft: drill + 2, Home: 0, End: 2 }[event.key];
            if (turned === undefined)
                return;
            event.preventDefault();
            choose(turned % 3, 'tab');
        });
    });
    // The hint and undo keys of the practice window work anywhere in the view, on the drill in
    // front.
    view.addEventListener('keydown', (event) => {
        if (event.key === 'F1') {
            event.preventDefault();
            panels[front].hint();
        } else if ((event.ctrlKey || event.metaKey) && !event.shiftKey && !event.altKey &&
                   event.key.toLowerCase() === 'z' && event.target.tagName !== 'INPUT') {
            event.preventDefault();
            panels[front].undo();
        }
    });

    const sayLevel = () => {
        element('practice-level-meaning').textContent = velmora.levelWords(Number(level.value));
        element('practice-count-label').textContent = said(Texts.howMany, level.value);
    };
    level.addEventListener('change', sayLevel);
    element('practice-new').addEventListener('click', newExercise);
    element('practice-print').addEventListener('click', () => {
        const count = Number(element('practice-count').value);
        const status = element('practice-sheet-status');
        if (!Number.isInteger(count) || count < 1 || count > LargestSheet) {
            status.textContent = said(Texts.sheet.count, LargestSheet);
            return;
        }
        status.textContent = "";
        fillSheet(element('practice-sheet'), velmora, Number(level.value), count);
        window.print();
    });

    const retell = () => {
        element('view-practice').textContent = said(Texts.title);
        element('practice-title').textContent = said(Texts.title);
        element('practice-level-label').textContent = said(Texts.level);
        element('practice-new').textContent = said(Texts.newExercise);
        element('practice-print').textContent = said(Texts.print);
        element('practice-print').title = said(Texts.printTip);
        element('practice-exercise-label').textContent = said(Texts.exercise);
        element('practice-show-clock-label').textContent = said(Texts.showClock);
        tick();
        element('practice-tabs').setAttribute('aria-label', said(Texts.parts));
        tabs.forEach((tab, drill) => { tab.textContent = said(Texts.tabs[drill]); });
        sayLevel();
        panels.forEach((panel) => {
            panel.captions();
            panel.retell();
        });
        showTable();
    };
    // The language is the page's: its switch sets the document's.
    new MutationObserver(retell).observe(document.documentElement,
                                         { attributes: true, attributeFilter: ['lang'] });

    document.addEventListener('visibilitychange', bank);

    takeUpSession(velmora);
    choose(0);
    newExercise();
    retell();
    // The page shows and hides the view; the drill's time runs only while it is in sight.
    return { shown: bank };
}
