"""The headless driver of one build (`BUILD/vork-drive`, docs/DRIVER.md) as the screen benchmark talks to it: one
command a line, one answer a line."""
import json
import subprocess


class DriveError(Exception):
    pass


class Drive:
    def __init__(self, build, folder, now, seed=None, reached=None):
        command = [f"{build}/vork-drive", "--save-dir", folder, "--now", str(int(now))]
        if seed is not None:
            command += ["--seed", str(seed)]
        if reached is not None:
            command += ["--reached", str(reached)]
        self.seed = seed
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True)

    def ask(self, line):
        """The answer to one command; a refusal raises, with the driver's own words."""
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        reply = self.process.stdout.readline()
        if not reply:
            raise DriveError(f"the driver ended at \"{line}\"")
        answer = json.loads(reply)
        if not answer.get("ok"):
            raise DriveError(f"\"{line}\": {answer.get('error')}")
        return answer

    def screens(self):
        answer = self.ask("screens")
        return answer["scene"], answer["popups"]

    def shows(self, path):
        try:
            return self.ask(f"widget {path}")["visible"]
        except DriveError:
            return False

    def close(self):
        """Ends the driver as closing the window ends the game, so that what it saved stays."""
        if self.process.poll() is None:
            self.process.stdin.close()
            self.process.wait()
