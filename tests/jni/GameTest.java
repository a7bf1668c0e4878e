import static com.morvane.vork.utils.AndroidToCUtils.getUserData;
import static com.morvane.vork.utils.AndroidToCUtils.updateUserData;
import static com.morvane.vork.utils.CToAndroidUtils.calls;
import static com.morvane.vork.utils.CToAndroidUtils.documents;

import android.util.Log;
import com.morvane.vork.NativeGame;
import com.morvane.vork.utils.AndroidToCUtils;
import com.morvane.vork.utils.CToAndroidUtils;
import java.util.List;
import java.util.Set;

/** The whole game in libvork.so, started twice by a Java host. The one argument is the asset folder. */
public final class GameTest {
    private static final String USER = "userinfo4_6";
    private static final int ID = 100, DIAMOND = 101, KEY = 112, GAME_PHONE = 199;
    private static final int ADD = 1, SET = 3;
    private static final String FOREIGN_TEXT = "客服 \"Zoë\" 🌹";

    public static void main(String[] arguments) {
        System.loadLibrary("vork");
        NativeGame.setAssetFolder(arguments[0]);
        firstRun();
        pushes();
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

    private static void secondRun() {
        start();
        Check.that("logged in, not registered: " + calls, calls.contains("login[]") && !calls.contains("register[]"));
        Check.equal("diamonds", "75", getUserData(DIAMOND));
        Check.equal("text", FOREIGN_TEXT, getUserData(GAME_PHONE));
    }
}
