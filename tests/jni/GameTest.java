import static com.morvane.vork.utils.AndroidToCUtils.getUserData;
import static com.morvane.vork.utils.AndroidToCUtils.updateUserData;
import static com.morvane.vork.utils.CToAndroidUtils.calls;
import static com.morvane.vork.utils.CToAndroidUtils.documents;

import android.util.Log;
import com.morvane.vork.NativeGame;
import com.morvane.vork.utils.AndroidToCUtils;
import com.morvane.vork.utils.CToAndroidUtils;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.Set;

/** The whole game in libvork.so, started twice by a Java host. The one argument is the asset folder. */
public final class GameTest {
    private static final String USER = "userinfo4_6";
    private static final int ID = 100, DIAMOND = 101, POWER = 102, XIANCAO = 110, KEY = 112, GAME_PHONE = 199;
    private static final int ADD = 1, SUBTRACT = 2, SET = 3;
    private static final String FOREIGN_TEXT = "客服 \"Zoë\" 🌹";

    public static void main(String[] arguments) {
        System.loadLibrary("vork");
        NativeGame.setAssetFolder(arguments[0]);
        firstRun();
        pushes();
        pushesFromOtherThreads();
        amountsThatDoNotFit();
        balancesSetToAnyText();
        NativeGame.shutDown();
        secondRun();
        NativeGame.shutDown();
    }

    private static void start() {
        calls.clear();
        NativeGame.setFrameSize(1080, 1920);
        NativeGame.appInit();
        updateUserData(DIAMOND, SET, "1");
        Check.equal("calls before loading", List.of(), calls);
        NativeGame.step(120);
    }

    private static void firstRun() {
        AndroidToCUtils.updateSoundStatus(0);
        start();
        Check.equal("log", List.of("main: appInit"), Log.lines);
        Check.equal("documents", Set.of(USER, "levelCount"), documents.keySet());
        Check.equal("id, pushed from inside a host call", CToAndroidUtils.PLAYER_ID, getUserData(ID));
        Check.equal("diamonds", "50", getUserData(DIAMOND));

        NativeGame.enterBackground();
        Check.contains(documents.get(USER), "\"enter_out_time\":\"" + CToAndroidUtils.NOW + "\"");
        Check.contains(documents.get(USER), "\"sound_switcher\":\"0\"");
        NativeGame.enterForeground();
    }

    private static void pushes() {
        updateUserData(DIAMOND, ADD, "25");
        updateUserData(DIAMOND, ADD, null);
        updateUserData(GAME_PHONE, SET, FOREIGN_TEXT);
        Check.contains(documents.get(USER), "\"diamond\":\"75\"");
        Check.contains(documents.get(USER), FOREIGN_TEXT.replace("\"", "\\\""));
        Check.equal("a value that hosts may not read", "", getUserData(KEY));

        AndroidToCUtils.updateGameStep("44");
        Check.contains(documents.get("mapinfo4_1"), "\"level_normal1\":\"44,0\"");

        calls.clear();
        AndroidToCUtils.reportPayMode(1);
        AndroidToCUtils.updateLimitShopData("a", null, "c", "d");
        Check.equal("calls", List.of(), calls);
    }

    /** They wait for the next step on the game's thread, and none is lost. */
    private static void pushesFromOtherThreads() {
        final int threads = 4, additions = 200;
        List<Thread> pushers = new ArrayList<>();
        List<String> answers = Collections.synchronizedList(new ArrayList<>());
        for (int i = 0; i < threads; ++i) {
            pushers.add(new Thread(() -> {
                for (int j = 0; j < additions; ++j)
                    updateUserData(DIAMOND, ADD, "1");
                answers.add(getUserData(DIAMOND));
            }));
        }
        pushers.forEach(Thread::start);
        for (Thread pusher : pushers) {
            try {
                pusher.join();
            } catch (InterruptedException e) {
                throw new AssertionError(e);
            }
        }
        Check.equal("diamonds before the next step", "75", getUserData(DIAMOND));
        Check.equal("reads away from the game's thread", Collections.nCopies(threads, ""), answers);
        NativeGame.step(1);
        Check.equal("diamonds after it", Integer.toString(75 + threads * additions), getUserData(DIAMOND));
        updateUserData(DIAMOND, SUBTRACT, Integer.toString(threads * additions));
    }

    private static void amountsThatDoNotFit() {
        updateUserData(DIAMOND, SET, "2147483647");
        updateUserData(DIAMOND, ADD, "99999999999999999999");
        Check.equal("past the largest", "2147483647", getUserData(DIAMOND));
        // Adding has no floor; only a subtraction stops at 0.
        updateUserData(DIAMOND, ADD, "-99999999999999999999");
        Check.equal("the most negative added", "-1", getUserData(DIAMOND));
        updateUserData(DIAMOND, ADD, "-99999999999999999999");
        Check.equal("below the smallest", "-2147483648", getUserData(DIAMOND));
        updateUserData(DIAMOND, SUBTRACT, "5");
        Check.equal("below nothing", "0", getUserData(DIAMOND));
        updateUserData(DIAMOND, SET, "75");
        updateUserData(DIAMOND, SET, null);
        Check.equal("a null value", "75", getUserData(DIAMOND));
    }

    /** The game goes on with the number that the text begins with, and saves it as it writes any amount. */
    private static void balancesSetToAnyText() {
        updateUserData(KEY, SET, "+5");
        updateUserData(XIANCAO, SET, "1e3");
        updateUserData(POWER, SET, "0x10");
        Check.contains(documents.get(USER), "\"key\":\"5\"");
        Check.equal("xiancao", "1", getUserData(XIANCAO));
        Check.equal("power", "0", getUserData(POWER));
    }

    private static void secondRun() {
        start();
        Check.equal("toasts", List.of(), calls.stream().filter(call -> call.startsWith("showToast")).toList());
        Check.equal("xiancao as saved", "1", getUserData(XIANCAO));
        Check.equal("power as saved", "0", getUserData(POWER));
        Check.that("logged in, not registered: " + calls, calls.contains("login[]") && !calls.contains("register[]"));
        Check.equal("diamonds", "75", getUserData(DIAMOND));
        Check.equal("text", FOREIGN_TEXT, getUserData(GAME_PHONE));
    }
}
