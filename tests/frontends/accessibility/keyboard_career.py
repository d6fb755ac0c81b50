"""A whole career played by keyboard alone, as a blind player would: each
step's keys, and the replay line that does the same in grindstar-replay, so
what a screen reader must say at each step comes from `grindstar-replay
--say`. The window and the page focus and order the same way, so the same
keys play both.

A step's keys are xdotool key names; "type:TEXT" types TEXT. A message box
the step leads to is dismissed with Return by whoever plays the steps.
"""

STEPS = [
    # The title, the name (the window opens in the text box, and Enter
    # there presses ok), a sponsor two down, a setup, the first event.
    ([], None),
    (["space"], "click frmSplash Command1"),
    (["type:zorp"], 'type Form1 Text1 "zorp"'),
    (["Return"], "click Form1 Command1"),
    (["Down", "Down", "space"], "click Form2 Option3"),
    (["shift+Tab", "shift+Tab", "Return"], "click Form2 Command1"),
    (["space"], "click Form3 Option1"),
    (["Tab", "Return"], "click Form3 Command1"),
    (["space"], "click Form4 Option1"),
    (["Tab", "Tab", "Tab", "Tab", "Return"], "click Form4 Command1"),
    # Five tricks for all 16 skill points; after each pick the focus is on
    # the next trick still on offer.
    (["Down", "space"], "click form5 Option2"),
    (["space"], "click form5 Option3"),
    (["Down", "space"], "click form5 Option5"),
    (["space"], "click form5 Option6"),
    (["space"], "click form5 Option7"),
    (["Tab", "Tab", "Tab", "Return"], "click form5 cmdb"),
    (["Return"], "click Form6 Command1"),
    (["Return"], "click Form7 Command1"),
    (["Return"], "click Form7 Command2"),
    (["Return"], "click Form7 Command3"),
    (["Return"], "click Form7 Command4"),
    (["Return"], "click Form7 Command5"),
    # The office's two lines, then a second competition: nothing of the
    # first may come back as news.
    (["Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Return"], "click Form11 Command4"),
    (["Tab", "Return"], "click Form11 Command5"),
    (["shift+Tab"] * 7 + ["Return"], "click Form11 Command2"),
    (["Down", "Down", "Down", "space"], "click Form4 Option4"),
    (["Tab", "Return"], "click Form4 Command1"),
    (["space"], "click form5 Option1"),
    (["space"], "click form5 Option2"),
    (["space"], "click form5 Option3"),
    (["space"], "click form5 Option4"),
    (["space"], "click form5 Option5"),
    (["Tab", "Tab", "Tab", "Return"], "click form5 cmdb"),
    (["Return"], "click Form6 Command1"),
    (["Return"], "click Form10 Command1"),
    (["Return"], "click Form10 Command2"),
    (["Return"], "click Form10 Command3"),
    (["Return"], "click Form10 Command4"),
    (["Return"], "click Form10 Command5"),
    # Sponsor demos: two at once (two message boxes in a row), then one
    # more, for 170 TV points.
    (["Tab", "Tab", "Return"], "click Form11 Command9"),
    (["space"], "click demo Option1"),
    (["Tab"] + ["Down"] * 6 + ["space"], "click demo Option8"),
    (["Tab", "Return"], "click demo Command1"),
    (["shift+Tab", "space"], "click demo Option8"),
    (["Tab", "Return"], "click demo Command1"),
    (["Tab", "Return"], "click demo Command2"),
    # Television, the X-Games, the final score and the credits.
    (["Tab", "Tab", "Tab", "Return"], "click Form11 Command6"),
    (["Return"], "click tv Command1"),
    (["space"], "click Form16 Option1"),
    (["space"], "click Form16 Option2"),
    (["space"], "click Form16 Option3"),
    (["space"], "click Form16 Option4"),
    (["space"], "click Form16 Option5"),
    (["Tab", "Tab", "Tab", "Return"], "click Form16 cmdb"),
    (["Return"], "click xgame Command1"),
    (["Return"], "click xgame Command2"),
    (["Return"], "click xgame Command3"),
    (["Return"], "click xgame Command4"),
    (["Return"], "click xgame Command5"),
    (["Return"], "click bcred Command1"),
    (["Tab", "Return"], "click bcred Command2"),
    (["Return"], "click cred Command1"),
]


def expected_output(replay):
    """What grindstar-replay --say prints for each step, as a list of lists
    of its JSON objects: each step's own output, found as the difference
    between playing the lines up to it and up to the one before."""
    import json
    import subprocess

    def run(lines):
        done = subprocess.run([replay, "--say"], input="\n".join(lines) + "\n", text=True,
                              capture_output=True, check=True)
        return [json.loads(line) for line in done.stdout.splitlines()]

    lines = []
    before = run(lines)
    per_step = [before]
    for _, line in STEPS[1:]:
        lines.append(line)
        after = run(lines)
        per_step.append(after[len(before):])
        before = after
    return per_step
