// The page's listener side: how the game's sentences reach a screen reader (two live regions),
// the game's own voice (the browser's speech synthesis) and its sounds (Web Audio), with the
// listener's switches beside the game. What is said and played after each action is the
// module's (game/announcements.h, game/sounds.h); this only delivers it.
export const AstrodriftListening = (() => {
    // The order of the switches in game/sounds.h's ListeningSwitch.
    const Switch = {Speak: 0, Sounds: 1, Beacon: 2, LongMoves: 3};

    // Remembered for this tab's session only: a new visit starts from the defaults.
    function Remembered(name, fallback) {
        try {
            const value = sessionStorage.getItem("astrodrift-" + name);
            return value === null ? fallback : value === "on";
        } catch (error) {
            return fallback;
        }
    }
    function Remember(name, on) {
        try {
            sessionStorage.setItem("astrodrift-" + name, on ? "on" : "off");
        } catch (error) {
            // A page opened from a file in a locked-down browser keeps the switch for now only.
        }
    }

    // Two assertive live regions taken in turn, so each sentence is news to the screen reader,
    // and an assertive one is not held back behind what the focus reads. Orca also drops a
    // sentence equal to the one it said last, whichever region it came from (Alt+R twice): a
    // repeat is sent with a zero-width space after it, or without the one it had, which is not
    // heard. The container itself is not live; its text is the sentence last said.
    const Unheard = "\u200b";
    function Announcer(container, spoken) {
        const regions = [0, 1].map(() => {
            const region = document.createElement("div");
            region.setAttribute("aria-live", "assertive");
            region.setAttribute("aria-atomic", "true");
            return region;
        });
        let turn = 0;
        let last = "";
        let held = "";
        let timer = 0;

        function Now(text) {
            if (!text)
                return;
            if (!regions.every((region) => region.parentNode === container))
                container.replaceChildren(...regions);
            regions[1 - turn].replaceChildren();
            const sentence = document.createElement("p");
            const sent = text !== last.replace(Unheard, "") ? text : last.endsWith(Unheard) ? text : text + Unheard;
            last = sent;
            sentence.textContent = sent;
            regions[turn].replaceChildren(sentence);
            turn = 1 - turn;
            spoken(text);
        }
        function SayHeld() {
            clearTimeout(timer);
            timer = 0;
            const text = held;
            held = "";
            Now(text);
        }
        return {
            // Says text now, after a heading still held from the box.
            Say(text) {
                if (!text)
                    return;
                SayHeld();
                Now(text);
            },
            // Holds the sentence of a heading typed in the box until the typing pauses.
            Hold(text, milliseconds) {
                held = text;
                clearTimeout(timer);
                timer = setTimeout(SayHeld, milliseconds);
            },
            SayHeld,
        };
    }

    // The game's own voice, for a student with no screen reader: each sentence in place of the
    // one before, as a screen reader does.
    function Voice(language) {
        return {
            on: false,
            Speak(text) {
                if (!this.on || !window.speechSynthesis || !text)
                    return;
                speechSynthesis.cancel();
                const utterance = new SpeechSynthesisUtterance(text);
                utterance.lang = language;
                speechSynthesis.speak(utterance);
            },
            Stop() {
                if (window.speechSynthesis)
                    speechSynthesis.cancel();
            },
        };
    }

    // The sounds, made as they are played: nothing is loaded.
    function Sounds() {
        let context = null;
        function Context() {
            const Audio = window.AudioContext || window.webkitAudioContext;
            // A browser lets a page make sound only once the person has used it.
            if (!Audio || (navigator.userActivation && !navigator.userActivation.hasBeenActive))
                return null;
            if (!context)
                context = new Audio();
            if (context.state === "suspended")
                context.resume();
            return context;
        }
        // Starting the browser's audio takes long: on a slow computer, as long as the rest of the
        // page's opening. With nothing to play yet, it is started once the answer's frames are
        // drawn, so that it holds back neither them nor the first sound.
        let starting = false;
        function StartSoon() {
            if (starting)
                return;
            starting = true;
            requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(() => {
                starting = false;
                Context();
            })));
        }
        // One note: a wave from one pitch to another (Hz) over seconds, faded in and out.
        function Note(audio, {wave = "sine", from, to = from, start = 0, seconds, volume = 0.2, pan = 0}) {
            const at = audio.currentTime + start;
            const oscillator = audio.createOscillator();
            oscillator.type = wave;
            oscillator.frequency.setValueAtTime(from, at);
            oscillator.frequency.exponentialRampToValueAtTime(to, at + seconds);
            const gain = audio.createGain();
            gain.gain.setValueAtTime(0.0001, at);
            gain.gain.exponentialRampToValueAtTime(volume, at + 0.01);
            gain.gain.exponentialRampToValueAtTime(0.0001, at + seconds);
            let last = oscillator.connect(gain);
            if (pan !== 0 && audio.createStereoPanner) {
                const panner = audio.createStereoPanner();
                panner.pan.value = pan;
                last = last.connect(panner);
            }
            last.connect(audio.destination);
            oscillator.start(at);
            oscillator.stop(at + seconds + 0.02);
        }
        function Noise(audio, seconds, volume) {
            const buffer = audio.createBuffer(1, Math.floor(audio.sampleRate * seconds), audio.sampleRate);
            const samples = buffer.getChannelData(0);
            for (let i = 0; i < samples.length; ++i)
                samples[i] = (Math.random() * 2 - 1) * (1 - i / samples.length) ** 2;
            const source = audio.createBufferSource();
            source.buffer = buffer;
            const gain = audio.createGain();
            gain.gain.value = volume;
            source.connect(gain).connect(audio.destination);
            source.start();
        }
        const play = {
            engine: (audio) => Note(audio, {wave: "sawtooth", from: 90, to: 70, seconds: 0.3, volume: 0.12}),
            beam: (audio) => Note(audio, {wave: "square", from: 880, to: 1760, seconds: 0.15, volume: 0.08}),
            crash: (audio) => Noise(audio, 0.6, 0.4),
            raceEnd: (audio) => [523.25, 659.25, 783.99, 1046.5].forEach((pitch, i) =>
                Note(audio, {wave: "triangle", from: pitch, start: i * 0.14, seconds: 0.2, volume: 0.2})),
        };
        return {
            on: false,
            beacon: false,
            // answer: the module's PageAnswer, whose sounds and beacon say what to play.
            Play(answer) {
                if (!answer || (!this.on && !this.beacon))
                    return;
                const sounds = this.on && answer.sounds ? answer.sounds.split(",") : [];
                const beacon = this.beacon && answer.beacon;
                if (!sounds.length && !beacon && !context) {
                    StartSoon();
                    return;
                }
                const audio = Context();
                if (!audio)
                    return;
                for (const name of sounds)
                    play[name]?.(audio);
                if (beacon) {
                    Note(audio, {from: 300 + 600 * answer.beaconPitch, start: 0.35, seconds: 0.25,
                                 volume: 0.15, pan: answer.beaconPan});
                }
            },
        };
    }

    // How long a control waits before it takes the focus after a sentence, in milliseconds.
    // A screen reader speaks in turn what it is given, and the first key stops all of it. It
    // reads a control that takes the focus at once, but a live region's sentence only a moment
    // later (Orca 43: a tenth of a second after the change reaches it). So a sentence said as
    // the focus moves is heard after the control's name, its toolbar's and its description,
    // and a student's first key cuts it off: where the ship starts, after "Start Game", was
    // never heard. With this wait the sentence is heard first and the control after it.
    const SentenceBeforeFocus = 400;

    // The switches in the bar beside the game, never among the game's own controls.
    function Start({bar, narrator, label, language, setLongMoves}) {
        const voice = Voice(language);
        const sounds = Sounds();
        const announcer = Announcer(narrator, (text) => voice.Speak(text));
        const lessSound = matchMedia("(prefers-reduced-motion: reduce)").matches;
        const group = document.createElement("div");
        group.id = "ListeningSwitches";
        group.setAttribute("role", "group");
        const switches = [
            ["Speak", Switch.Speak, false, (on) => { voice.on = on; if (!on) voice.Stop(); }],
            ["Sounds", Switch.Sounds, !lessSound, (on) => { sounds.on = on; }],
            ["Beacon", Switch.Beacon, false, (on) => { sounds.beacon = on; }],
            ["LongMoves", Switch.LongMoves, false, (on) => setLongMoves(on)],
        ];
        for (const [name, which, fallback, apply] of switches) {
            const box = document.createElement("input");
            box.type = "checkbox";
            box.id = "Switch" + name;
            box.checked = Remembered(name, fallback);
            apply(box.checked);
            box.addEventListener("change", () => {
                Remember(name, box.checked);
                apply(box.checked);
            });
            // The box inside its label: a tap anywhere on the label is a tap on the switch.
            const text = document.createElement("label");
            text.htmlFor = box.id;
            text.append(box, label(which));
            const line = document.createElement("div");
            line.append(text);
            group.append(line);
        }
        bar.append(group);
        return {
            Say: (text) => announcer.Say(text),
            Hold: (text, milliseconds) => announcer.Hold(text, milliseconds),
            SayHeld: () => announcer.SayHeld(),
            // Moves the focus to element once the sentence said next has reached the screen
            // reader, unless the focus went somewhere on its own meanwhile.
            FocusAfterSentence(element) {
                const from = document.activeElement;
                setTimeout(() => {
                    const now = document.activeElement;
                    if (now === from || now === null || now === document.body)
                        element.focus();
                }, SentenceBeforeFocus);
            },
            Play: (answer) => sounds.Play(answer),
        };
    }

    return {Start};
})();
