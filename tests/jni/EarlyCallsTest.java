import com.morvane.vork.NativeGame;
import com.morvane.vork.utils.AndroidToCUtils;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/** A host that calls the game from several threads before it starts: the calls take turns, and each has its effect. */
public final class EarlyCallsTest {
    private static final int DIAMOND = 101, ADD = 1;
    private static final int SOUND_MODE = 58, PRICE_MODE = 62;

    public static void main(String[] arguments) throws InterruptedException {
        // The game's entries, with the probe's beside them.
        System.loadLibrary("vork-probe");
        final int threads = 8, rounds = 300;
        List<Throwable> failures = Collections.synchronizedList(new ArrayList<>());
        List<Thread> callers = new ArrayList<>();
        for (int i = 0; i < threads; ++i) {
            final int mode = i;
            callers.add(new Thread(() -> {
                try {
                    for (int round = 0; round < rounds; ++round) {
                        AndroidToCUtils.updateSoundStatus(mode);
                        AndroidToCUtils.reportPayMode(mode);
                        AndroidToCUtils.getUserData(DIAMOND);
                        AndroidToCUtils.updateUserData(DIAMOND, ADD, "1");
                        AndroidToCUtils.updateGameStep("9,9");
                        AndroidToCUtils.updateLimitShopData("a", "b", "c", "d");
                        NativeGame.setFrameSize(1080 + mode, 1920);
                        Probe.takeTurn();
                    }
                } catch (Throwable failure) {
                    failures.add(failure);
                }
            }));
        }
        callers.forEach(Thread::start);
        for (Thread caller : callers)
            caller.join();
        Check.equal("failures", List.of(), failures);
        Check.equal("calls at once", 1, Probe.mostAtOnce());

        AndroidToCUtils.updateSoundStatus(0);
        AndroidToCUtils.reportPayMode(2);
        Check.equal("sound mode", 0, Probe.sessionNumber(SOUND_MODE));
        Check.equal("price mode", 2, Probe.sessionNumber(PRICE_MODE));
    }
}
